#!/usr/bin/env bash
# Plays every level's winning input (content/levels/level_W_L.win.txt) headless and checks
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
for script in "$root"/content/levels/level_*_*.win.txt; do
  name="$(basename "$script" .win.txt)"
  IFS=_ read -r _ w l <<<"$name"
  world=$((w - 1)); level=$((l - 1))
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
done
exit $status
