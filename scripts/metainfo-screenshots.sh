#!/usr/bin/env bash
# Makes the screenshots the AppStream metainfo shows, with the game's own headless mode, into
# docs/screenshots/. Run it after a change of look and commit the pictures.
#
#   scripts/metainfo-screenshots.sh [path/to/leapling]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/test/leapling}"
out=docs/screenshots
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
shoot() { # name, extra arguments...
  local name="$1"
  shift
  "$game" --headless --window 1280x720 --lang en --data-dir "$tmp/data-$name" \
    --screenshot "$out/$name.png" "$@" >/dev/null
}
shoot main --frames 240
# The gear in the lower right corner opens the settings.
printf '240 touch-down 0 0.94 0.94\n242 touch-up 0 0.94 0.94\n' >"$tmp/settings.txt"
shoot settings --script "$tmp/settings.txt" --frames 330
# From the first button of the settings down to "Controls" and in.
{ printf '240 touch-down 0 0.94 0.94\n242 touch-up 0 0.94 0.94\n'
  for i in $(seq 0 7); do printf '%d key-down down\n%d key-up down\n' $((300 + 4 * i)) $((302 + 4 * i)); done
  printf '340 key-down enter\n342 key-up enter\n'; } >"$tmp/controls.txt"
shoot controls --script "$tmp/controls.txt" --frames 360
# Past the level's information, a few steps to the right.
printf '200 touch-down 0 0.5 0.5\n202 touch-up 0 0.5 0.5\n230 key-down right\n290 key-up right\n' >"$tmp/level.txt"
shoot level --level 0:0 --script "$tmp/level.txt" --frames 300
echo "screenshots in $out"
