#!/usr/bin/env bash
# Sets up, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer, and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/test"
# With the level bot, whose resuming from a script has a check of its own.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLEAPLING_SANITIZE=ON -DLEAPLING_BENCH=OFF -DLEAPLING_LEVELBOT=ON
cmake --build "$build" -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/leak-suppressions.txt:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
# Once more with every program as a single process in a shuffled order: a test that leans on
# state left by another, or on running first, fails here. The seed follows the commit, so a
# failure repeats on the same commit and other commits try other orders.
seed=$(( 0x$(git -C "$root" rev-parse --short=8 HEAD 2>/dev/null || echo 1) % 99999 + 1 ))
for program in "$build"/*_tests "$build"/tools/*_tests; do
    [ -x "$program" ] || continue
    log="$program.shuffled.log"
    echo "one shuffled process: $(basename "$program") --gtest_shuffle --gtest_random_seed=$seed"
    if ! "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
done

# The same tests built by clang, whose sanitizers see what GCC's miss, and the fuzz targets with
# them: each runs for a few seconds from the shipped resources (scripts/fuzz.sh runs longer).
clang_build="$root/build/clang"
CC=clang CXX=clang++ cmake -S "$root" -B "$clang_build" -DCMAKE_BUILD_TYPE=Debug -DLEAPLING_SANITIZE=ON \
    -DLEAPLING_FUZZ=ON -DLEAPLING_BENCH=OFF -DLEAPLING_TOOLS=OFF
cmake --build "$clang_build" -j "$(nproc)"
ctest --test-dir "$clang_build" --output-on-failure -j "$(nproc)" --timeout 300
"$root/scripts/fuzz.sh" 8 "$clang_build"
# A share of the thousand kills (scripts/kill-test.sh runs them all).
"$root/scripts/kill-test.sh" 24 "$build" 2>/dev/null
"$root/scripts/disk-full-test.sh" "$build"
