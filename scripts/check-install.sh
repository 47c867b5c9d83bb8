#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that the installed game validates and
# runs on the installed resources (not the source tree's), with its desktop entry and icons.
#
#   scripts/check-install.sh BUILD_DIR [path/to/cmake]
set -euo pipefail
build="$1"
cmake="${2:-cmake}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() {
  echo "check-install: $1" >&2
  exit 1
}
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in bin/leapling share/applications/leapling.desktop share/leapling/resources/json/gameconfig.json \
  share/icons/hicolor/{64x64,128x128,256x256}/apps/leapling.png; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if ! out="$("$prefix/bin/leapling" --check --data-dir "$tmp/data" 2>&1)"; then
  echo "$out" >&2
  fail "the installed content has problems"
fi
grep -qF "checked $prefix/share/leapling/resources:" <<<"$out" ||
  { echo "$out" >&2; fail "the installed game did not check the installed resources"; }
"$prefix/bin/leapling" --headless --frames 30 --data-dir "$tmp/data" --report "$tmp/report.json" \
  >/dev/null 2>&1 || fail "the installed game did not run"
grep -qF '"frames": 30' "$tmp/report.json" || fail "the installed game stopped early"
echo "check-install: the installed game runs on its installed resources"
