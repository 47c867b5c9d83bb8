#!/usr/bin/env bash
# Draws every level of the world catalogue whole (leapling --preview, the small images) and
# writes it, halved, to docs/levels/level_W_L.png for the README.
#
#   scripts/level-previews.sh path/to/leapling
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:?usage: level-previews.sh path/to/leapling}"
out="$root/docs/levels"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
rm -f "$out"/level_*.png
# "W L map" for every level, worlds and levels from 0, in the catalogue's order.
python3 - "$root/resources/json/worlds.json" >"$tmp/levels" <<'PY'
import json, sys
for w, world in enumerate(json.load(open(sys.argv[1])).values()):
    for l, level in enumerate(world["levels"].values()):
        print(w, l, level["tilemap"][:-len(".tmx")])
PY
while read -r w l map; do
  "$game" --resources "$root/resources" --data-dir "$tmp/data" --window 480x270 --level "$w:$l" \
    --preview "$tmp/$map.png" >/dev/null
  convert "$tmp/$map.png" -scale 50% -strip "$out/$map.png"
  echo "docs/levels/$map.png"
done <"$tmp/levels"
