#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF -DLEAPLING_BENCH=OFF
cmake --build "$root/build/release" --target leapling -j "$(nproc)"
exec "$root/build/release/leapling" --resources "$root/resources" "$@"
