#!/usr/bin/env bash
# The bot resumed from a script goes on from where the script left the player: the script walks
# past the route's first two waypoints, and the bot must win from there, not walk back for them.
# usage: check-prefix.sh LEVELBOT RESOURCES
set -euo pipefail
bot=$1 resources=$2
here=$(cd "$(dirname "$0")/../.." && pwd)/tests/fixtures/levelbot
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! timeout 240 "$bot" --resources "$resources" --level-file "$here/corridor.tmx" --jobs 2 \
    --route "$here/corridor.route.txt" --prefix "$here/corridor.prefix.txt" --out "$out/win.txt" 2>"$out/log"; then
    cat "$out/log"
    echo "check-prefix: the bot did not win the corridor from the prefix"
    exit 1
fi
# The prefix ends at frame 770 eight tiles from the flag: under 3 s of running. Going back to
# the first waypoint and on to the flag takes over 15 s.
won=$(sed -n 's/^won at frame \([0-9]*\).*/\1/p' "$out/log")
if [ -z "$won" ] || [ "$won" -gt 1100 ]; then
    cat "$out/log"
    echo "check-prefix: won at frame ${won:-?}, expected by frame 1100 (did it go back to the start?)"
    exit 1
fi
grep -q '^250 key-down right$' "$out/win.txt" || { echo "check-prefix: the prefix is not in the script"; exit 1; }
echo "check-prefix: won at frame $won"
