#!/usr/bin/env bash
# Opens every level source in the real Tiled (headless) and saves it again: the result must be
# the source byte for byte (the sources are in exactly Tiled's own form, so an edit in the
# editor changes only what was edited), and every tile set each map names must load.
#
#   tools/check-tiled.sh
#
# Exit 0: all maps round-trip; 1: some map does not.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# A copy of what the maps use; saved at the same depth as content/levels, so the relative tile
# set paths come out the same.
mkdir -p "$tmp/content/levels" "$tmp/content/saved" "$tmp/resources/img"
cp "$root"/content/levels/*.tmx "$tmp/content/levels/"
cp -r "$root/resources/tiled" "$tmp/resources/"
cp -r "$root/resources/img/small" "$tmp/resources/img/"
status=0
for map in "$tmp"/content/levels/*.tmx; do
  name="$(basename "$map")"
  for tileset in $(grep -o 'source="[^"]*\.tsx"' "$map" | sed 's/source="\(.*\)"/\1/'); do
    if [ ! -f "$tmp/content/levels/$tileset" ]; then
      echo "$name: tile set $tileset not found"; status=1
    fi
  done
  out="$tmp/content/saved/$name"
  if ! tiled --export-map tmx "$map" "$out" >"$tmp/log" 2>&1 || [ ! -f "$out" ]; then
    echo "$name: Tiled could not open it: $(grep -v XDG_RUNTIME "$tmp/log" | head -1)"; status=1
  elif ! cmp -s "$map" "$out"; then
    echo "$name: saved by Tiled it differs:"; diff "$map" "$out" | head -5; status=1
  fi
done
[ $status = 0 ] && echo "check-tiled: every level map is as Tiled saves it"
exit $status
