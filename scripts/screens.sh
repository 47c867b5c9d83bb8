#!/usr/bin/env bash
# Screenshots of every scene and popup at several window shapes, taken by the game's own headless
# --screenshot, to look at before calling a screen done.
#   scripts/screens.sh [BUILD_DIR] [OUT_DIR] [WxH ...]
# BUILD_DIR holds the leapling binary (default build/test), OUT_DIR receives <size>/<screen>.png
# (default build/screens). Without sizes: 480x320 1280x720 1920x1080 600x1000.
#   scripts/screens.sh --worlds [BUILD_DIR]
# instead writes the README's picture of each world, docs/worlds/world_N.png (N from 1, in the
# catalogue's order): its first level at 640x360, a third of the way through its winning input;
# and docs/worlds/overview.png, the world overview of a first start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --worlds ]; then
    game="${2:-$root/build/test}/leapling"
    [ -x "$game" ] || { echo "screens.sh: $game: no game binary there (build it first)" >&2; exit 2; }
    out="$root/docs/worlds"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$out"
    rm -f "$out"/world_*.png "$out"/overview.png
    # "W map" for the first level of every world, from 0, in the catalogue's order.
    python3 - "$root/resources/json/worlds.json" >"$work/worlds" <<'PY'
import json, sys
for w, world in enumerate(json.load(open(sys.argv[1])).values()):
    levels = list(world.get("levels", {}).values())
    if levels:
        print(w, levels[0]["tilemap"][:-len(".tmx")])
PY
    while read -r w map; do
        win="$root/content/levels/$map.win.txt"
        end=$(awk '$2 == "quit" {print $1}' "$win")
        shot=$((end / 3))
        { grep -v ' quit' "$win"; echo "$shot screenshot $work/$map.png"; } >"$work/script.txt"
        rm -rf "$work/data"
        "$game" --headless --resources "$root/resources" --data-dir "$work/data" --window 640x360 \
            --level "$w:0" --frames $((shot + 1)) --script "$work/script.txt" >/dev/null 2>"$work/log" ||
            { echo "screens.sh: world $((w + 1)) failed:" >&2; cat "$work/log" >&2; exit 1; }
        # Pixel art in few colours: an indexed PNG keeps the picture and a fraction of the bytes.
        convert "$work/$map.png" -strip +dither -colors 128 "PNG8:$out/world_$((w + 1)).png"
        echo "docs/worlds/world_$((w + 1)).png"
    done <"$work/worlds"
    # The world overview of a first start: play, then the worlds with their names and locks.
    printf '200 key-down enter\n201 key-up enter\n300 screenshot %s\n' "$work/overview.png" >"$work/script.txt"
    rm -rf "$work/data"
    "$game" --headless --resources "$root/resources" --data-dir "$work/data" --window 640x360 \
        --frames 301 --script "$work/script.txt" >/dev/null 2>"$work/log" ||
        { echo "screens.sh: the world overview failed:" >&2; cat "$work/log" >&2; exit 1; }
    convert "$work/overview.png" -strip +dither -colors 128 "PNG8:$out/overview.png"
    echo "docs/worlds/overview.png"
    exit 0
fi
build=${1:-$root/build/test}
out=${2:-$root/build/screens}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(480x320 1280x720 1920x1080 600x1000)
game="$build/leapling"
[ -x "$game" ] || { echo "screens.sh: $game: no game binary there (build it first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One headless run: a fresh data folder, the input script given on stdin, then the options.
run() {
    local name=$1 size=$2 frames=$3
    shift 3
    cat >"$work/$name.txt"
    rm -rf "$work/data"
    "$game" --headless --resources "$root/resources" --data-dir "$work/data" --window "$size" \
        --frames "$frames" --script "$work/$name.txt" "$@" >/dev/null 2>"$work/$name.log" ||
        { echo "screens.sh: $name at $size failed:" >&2; cat "$work/$name.log" >&2; return 1; }
}

# A level played by its win script, photographed where the script would have quit.
won() {
    local size=$1 shot=$2 level=$3 win="$root/content/levels/$4.win.txt" end
    end=$(awk '$2 == "quit" {print $1}' "$win")
    run "$4" "$size" $((end + 1)) --level "$level" < <(grep -v ' quit' "$win"; echo "$end screenshot $shot")
}

press() { echo "$1 key-down $2"; echo "$(($1 + 1)) key-up $2"; }

for size in "${sizes[@]}"; do
    dir="$out/$size"
    mkdir -p "$dir"
    # The menus, walked with the keys: the main view's buttons are play, the sharing targets and
    # settings, in that order.
    run menus "$size" 1100 <<EOF
30 screenshot $dir/splash.png
300 screenshot $dir/main.png
$(press 310 up)
$(press 311 enter)
400 screenshot $dir/settings.png
$(press 410 escape)
$(press 500 enter)
600 screenshot $dir/worlds.png
$(press 610 enter)
700 screenshot $dir/levels.png
$(press 710 enter)
800 screenshot $dir/level-card.png
1000 screenshot $dir/level.png
EOF
    # A sharing reward pays for a revive; then the first level's gap is walked into.
    run revive "$size" 1700 <<EOF
$(press 300 down)
$(press 310 enter)
330 screenshot $dir/main-reward.png
$(press 340 up)
$(press 350 enter)
$(press 450 enter)
$(press 550 enter)
850 key-down right
$(press 1014 up)
1650 screenshot $dir/revive.png
EOF
    run pause "$size" 200 --level 0:0 <<EOF
$(press 120 escape)
180 screenshot $dir/pause.png
EOF
    run lost "$size" 701 --level 0:0 <<EOF
1 key-down right
$(press 165 up)
700 screenshot $dir/lost.png
EOF
    # The win scripts are made for the default window; at other shapes they may miss the win.
    won "$size" "$dir/won.png" 0:0 level_1_1
    won "$size" "$dir/last-won.png" 1:3 level_2_4
    echo "$dir: $(ls "$dir" | tr '\n' ' ')"
done
