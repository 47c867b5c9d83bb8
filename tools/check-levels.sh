#!/usr/bin/env bash
# Plays every listed level's winning input (content/levels/level_W_L.win.txt) headless and checks
# from the run's report that the level is won with all three stars.
#
#   tools/check-levels.sh path/to/leapling [resources]
#
# Exit 0: every level won with three stars; 1: some level was not.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:?usage: check-levels.sh path/to/leapling [resources]}"
res="${2:-$root/resources}"
status=0
# "world level map" for every level of the catalogue, from 0 and in its order: a world's place
# there may differ from the digit in its maps' names.
while read -r world level name; do
  script="$root/content/levels/$name.win.txt"
  if [ ! -f "$script" ]; then
    echo "$name: no win script"
    status=1
    continue
  fi
  last="$(awk '$2 == "quit" { print $1 }' "$script" | tail -1)"
  tmp="$(mktemp -d)"
  "$game" --resources "$res" --data-dir "$tmp" --headless --level "$world:$level" \
    --script "$script" --frames "$((last + 5))" --report "$tmp/report.json" >/dev/null 2>&1 || true
  verdict="$(python3 - "$tmp/report.json" "$world" "$level" <<'PY' 2>/dev/null || echo "no report"
import json, sys
r = json.load(open(sys.argv[1]))
w, l = sys.argv[2], int(sys.argv[3])
stars = r["progress"]["stars"][w][l]
print("ok" if r["level"]["outcome"] == "won" and stars == 111 else
      "%s, stars %s" % (r["level"]["outcome"], stars))
PY
)"
  rm -rf "$tmp"
  echo "$name: $verdict"
  [ "$verdict" = ok ] || status=1
done < <(python3 - "$res/json/worlds.json" <<'PY'
import json, sys
for w, world in enumerate(json.load(open(sys.argv[1])).values()):
    for l, level in enumerate(world["levels"].values()):
        print(w, l, level["tilemap"][:-len(".tmx")])
PY
)
exit $status
