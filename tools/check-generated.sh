#!/usr/bin/env bash
# Regenerates the game's resources into a temporary folder and compares them byte for byte
# with resources/. Exit 0: identical; 1: something differs (or generation failed).
#
#   tools/check-generated.sh [path/to/contentgen]
#
# Without an argument the generator is built on its own under build/contentgen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gen="${1:-}"
if [ -z "$gen" ]; then
  cmake -S "$root/tools" -B "$root/build/contentgen" -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF >/dev/null
  cmake --build "$root/build/contentgen" --target contentgen -j "$(nproc)" >/dev/null
  gen="$root/build/contentgen/contentgen"
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if ! "$gen" --content "$root/content" --out "$tmp"; then
  echo "check-generated: the generator failed" >&2
  exit 1
fi
if ! diff -r -q "$tmp" "$root/resources"; then
  echo "check-generated: resources/ is not what content/ generates; run: $gen --out resources" >&2
  exit 1
fi
echo "check-generated: resources/ matches content/"
