#!/usr/bin/env bash
# Runs every fuzz target for a fixed time each, from seed corpora made of the shipped resources.
# usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [BUILD_DIR]
#   The build folder is configured with clang, -DLEAPLING_SANITIZE=ON -DLEAPLING_FUZZ=ON and built
#   when it lacks the targets. Found inputs that crash stay in BUILD_DIR/fuzz-findings; the grown
#   corpora in BUILD_DIR/fuzz-corpus, so a longer run goes on where the last one stopped.
# Prints one line per target with the executions it ran; exits 1 when any target found a fault.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-$root/build/fuzz}
targets=(tmx_fuzz tile_data_fuzz plist_fuzz json_config_fuzz input_script_fuzz records_fuzz store_fuzz)

if [ ! -x "$build/store_fuzz" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLEAPLING_SANITIZE=ON \
        -DLEAPLING_FUZZ=ON -DLEAPLING_BENCH=OFF -DLEAPLING_TOOLS=OFF -DLEAPLING_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
fi

# Seeds: the shipped files of each kind. The JSON target reads its first byte as the file to
# replace, so each seed gets the index of the file it came from.
seed() {
    local target=$1 dir=$build/fuzz-corpus/$1
    mkdir -p "$dir"
    [ -n "$(ls -A "$dir")" ] && return 0
    case $target in
        tmx_fuzz) cp "$root"/content/levels/*.tmx "$dir"/ ;;
        tile_data_fuzz)
            printf '\0\0001,2,3' >"$dir/csv"
            printf '\001\000AQAAAA==' >"$dir/base64"
            printf '\002\000eJxjZGBgAAAACAAC' >"$dir/zlib" ;;
        plist_fuzz) cp "$root"/resources/img/small/*.plist "$dir"/ ;;
        json_config_fuzz)
            local i=0
            for f in json/gameconfig.json json/worlds.json json/characters/block.json json/characters/bullet.json \
                     json/characters/enemy.json json/characters/player.json json/characters/upgrade.json \
                     json/localization/en.json; do
                { printf "\\$(printf '%03o' $i)"; cat "$root/resources/$f"; } >"$dir/$i"
                i=$((i + 1))
            done ;;
        input_script_fuzz) cp "$root"/content/levels/*.win.txt "$dir"/ ;;
        records_fuzz) printf '\004\001\000\000\000\157\000\000\000' >"$dir/stars" ;;
        store_fuzz)
            python3 - "$dir/store" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("PRAGMA application_id = 1279610956; PRAGMA user_version = 1;"
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);")
db.executemany("INSERT INTO settings VALUES (?, ?, ?)",
               [(" player_cash", 2, 26), ("sound_fx", 1, 1), ("stars0", 3, bytes([111, 0, 0, 0]))])
db.commit()
PY
            ;;
    esac
}

dictionary() {
    case $1 in
        tmx_fuzz) echo "-dict=$root/fuzz/dictionaries/tmx.dict" ;;
        plist_fuzz) echo "-dict=$root/fuzz/dictionaries/plist.dict" ;;
        json_config_fuzz) echo "-dict=$root/fuzz/dictionaries/json.dict" ;;
        input_script_fuzz) echo "-dict=$root/fuzz/dictionaries/input_script.dict" ;;
    esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
mkdir -p "$build/fuzz-findings"
for target in "${targets[@]}"; do
    seed "$target"
    log="$build/fuzz-findings/$target.log"
    if "$build/$target" "$build/fuzz-corpus/$target" $(dictionary "$target") -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-findings/$target-" >"$log" 2>&1; then
        status=ok
    else
        status=FAULT
        failed=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$target: ${runs:-?} executions in ${seconds}s: $status"
    [ "$status" = ok ] || tail -40 "$log"
done
exit $failed
