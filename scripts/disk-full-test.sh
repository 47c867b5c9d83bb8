#!/usr/bin/env bash
# The real game on a store that cannot take what it is given: a disk that fills up before a won
# level is saved, and a data folder that cannot be written. Checks that the player is told (the
# notice in the log), that the report says progress is not saved and why, that the win still
# shows for the rest of the run, and that the progress saved before is intact and still shown.
# usage: scripts/disk-full-test.sh [BUILD_DIR]      (build/test by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gcc -shared -fPIC -O1 -o "$work/store_faults.so" "$root/scripts/faults/store_faults.c" -ldl
# The preloaded library comes before the sanitizer runtime.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0
data=$work/data

play() {  # play LEVEL(w_l) REPORT [env...]; the log goes to REPORT.log
    local name=$1 report=$2
    shift 2
    env "$@" "$build/leapling" --headless --resources "$root/resources" --data-dir "$data" \
        --level "$(( ${name%_*} - 1 )):$(( ${name#*_} - 1 ))" --script "$root/content/levels/level_$name.win.txt" \
        --report "$report" >/dev/null 2>"$report.log"
}
check() {  # check REPORT [env...]
    local report=$1
    shift
    env "$@" "$build/leapling" --headless --resources "$root/resources" --data-dir "$data" --frames 2 \
        --report "$report" >/dev/null 2>"$report.log"
}
# expect REPORT PYTHON-CONDITION DESCRIPTION: the condition over r (the report) and p (its progress)
expect() {
    python3 - "$1" "$2" "$3" <<'PY'
import json, sys
r = json.load(open(sys.argv[1])); p = r["progress"]
if not eval(sys.argv[2]):
    print("FAILED: " + sys.argv[3] + "\n  report: " + json.dumps(r.get("progress")) + " " +
          json.dumps({k: r[k] for k in ("saving", "savingProblem") if k in r}))
    sys.exit(1)
PY
}
fail() { echo "FAILED: $*"; exit 1; }

play 1_1 "$work/first.json"
expect "$work/first.json" 'p["cash"] == 11 and "saving" not in r' "a plain win is saved"

play 1_2 "$work/full.json" LD_PRELOAD="$work/store_faults.so" LEAPLING_FAULT=full LEAPLING_FAULT_AT=1
expect "$work/full.json" 'r.get("saving") is False and r.get("savingProblem") == "disk full"' \
    "a full disk shows as not saving, for a full disk"
expect "$work/full.json" 'p["cash"] > 11 and p["unlockedLevels"]["0"][2] == 1' "the win stays in memory"
grep -q "Progress will not be saved: the disk is full." "$work/full.json.log" || fail "no notice of the full disk"
check "$work/after-full.json"
expect "$work/after-full.json" 'p["cash"] == 11 and p["unlockedLevels"]["0"][:2] == [1, 1] and "saving" not in r' \
    "the progress saved before the disk filled is intact"

check "$work/readonly.json" LD_PRELOAD="$work/store_faults.so" LEAPLING_FAULT=readonly
expect "$work/readonly.json" 'r.get("saving") is False and r.get("savingProblem") == "folder not writable"' \
    "a read-only folder shows as not saving, for a read-only folder"
expect "$work/readonly.json" 'p["cash"] == 11 and p["stars"]["0"][0] == 111' "a read-only store still shows the progress"
grep -q "Progress will not be saved: the save folder is read-only." "$work/readonly.json.log" ||
    fail "no notice of the read-only folder"
compgen -G "$data/*broken*" >/dev/null && fail "a store was moved aside: $(ls "$data")"
echo "disk full and read-only: noticed, reported, earlier progress intact"
