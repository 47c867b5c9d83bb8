#!/usr/bin/env bash
# Kills the real game again and again while it plays and saves, and checks after every kill that
# progress it had acknowledged never went backwards and that no store was moved aside.
# usage: scripts/kill-test.sh [KILLS] [BUILD_DIR] [SEED]   (1000 kills by default; build/test)
# Kills alternate between the n-th write or fsync of the store (before it, or half-way through
# a write: a torn write), through scripts/faults/store_faults.c preloaded, and a SIGKILL at a
# random moment of the run. The eight original levels are played in turn with their win scripts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build=${2:-$root/build/test}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -shared -fPIC -O1 -o "$work/store_faults.so" "$root/scripts/faults/store_faults.c" -ldl
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The preloaded library comes before the sanitizer runtime. Leaks are looked for in every run
# that ends; a killed one never gets to.
export ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
data=$work/data
mkdir -p "$data"
RANDOM=${3:-20261224}

levels=(1_1 1_2 1_3 1_4 2_1 2_2 2_3 2_4)
play() {  # play LEVEL_INDEX REPORT [env...]
    local name=${levels[$1]} report=$2
    shift 2
    env "$@" "$build/leapling" --headless --resources "$root/resources" --data-dir "$data" \
        --level "$(( ${name%_*} - 1 )):$(( ${name#*_} - 1 ))" --script "$root/content/levels/level_$name.win.txt" \
        --report "$report" >/dev/null 2>&1
}
check() {  # the progress a fresh start shows, as its report
    "$build/leapling" --headless --resources "$root/resources" --data-dir "$data" --frames 2 \
        --report "$1" >/dev/null 2>&1
}
# Fails when the second report's progress is behind the first's anywhere.
not_behind() {
    python3 - "$1" "$2" <<'PY'
import json, sys
a, b = (json.load(open(p))["progress"] for p in sys.argv[1:3])
def flat(p):
    out = [("cash", p["cash"])]
    out += [("world %d" % i, v) for i, v in enumerate(p["unlockedWorlds"])]
    for name in ("unlockedLevels", "stars"):
        for world, values in p[name].items():
            out += [("%s %s/%d" % (name, world, i), v) for i, v in enumerate(values)]
    return out
behind = [f"{k}: {x} -> {y}" for (k, x), (_, y) in zip(flat(a), flat(b)) if y < x]
if behind:
    print("progress went backwards: " + ", ".join(behind))
    sys.exit(1)
PY
}

# How many store writes and fsyncs each level's run makes.
counts=()
for i in "${!levels[@]}"; do
    play "$i" "$work/count.json" LD_PRELOAD="$work/store_faults.so" LEAPLING_FAULT=count \
        LEAPLING_FAULT_COUNT="$work/count"
    counts+=("$(cat "$work/count")")
done
rm -rf "$data" && mkdir -p "$data"
check "$work/acknowledged.json"

outcomes=""
for ((k = 1; k <= kills; k++)); do
    level=$(( (k - 1) % ${#levels[@]} ))
    if (( k % 3 == 0 )); then
        how="random"
        play "$level" "$work/killed.json" &
        pid=$!
        sleep "0.$(printf '%03d' $(( RANDOM % 700 )))"
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    else
        mode=$([ $(( k % 3 )) = 1 ] && echo kill || echo torn)
        at=$(( RANDOM % ${counts[$level]} + 1 ))
        how="$mode at store call $at/${counts[$level]}"
        play "$level" "$work/killed.json" LD_PRELOAD="$work/store_faults.so" LEAPLING_FAULT="$mode" \
            LEAPLING_FAULT_AT="$at" || true
    fi
    check "$work/after.json"
    if ! not_behind "$work/acknowledged.json" "$work/after.json"; then
        echo "kill $k (level ${levels[$level]}, $how): acknowledged progress lost"
        exit 1
    fi
    if compgen -G "$data/*broken*" >/dev/null; then
        echo "kill $k (level ${levels[$level]}, $how): the store was moved aside: $(ls "$data")"
        exit 1
    fi
    # The same level played to its end: what it reports is acknowledged from now on.
    play "$level" "$work/acknowledged.json"
    not_behind "$work/after.json" "$work/acknowledged.json" || { echo "kill $k: a finished run lost progress"; exit 1; }
    outcomes+="${how%% *} "
done
echo "$kills kills: $(tr ' ' '\n' <<<"$outcomes" | grep -c '^kill$') before a store call," \
     "$(tr ' ' '\n' <<<"$outcomes" | grep -c '^torn$') torn writes," \
     "$(tr ' ' '\n' <<<"$outcomes" | grep -c '^random$') at random moments; no progress lost, nothing moved aside"
