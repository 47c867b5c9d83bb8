#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a packager relies on: every file in
# its place, the desktop entry, the AppStream metainfo and the man page valid, the man page naming
# exactly the options of --help, no path of the build or source tree compiled into the program,
# and the installed game validating and running on the installed resources.
#
#   scripts/check-install.sh BUILD_DIR [path/to/cmake]
set -euo pipefail
build="$(cd "$1" && pwd)"
cmake="${2:-cmake}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() {
  echo "check-install: $1" >&2
  exit 1
}
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in bin/leapling share/applications/leapling.desktop share/leapling/resources/json/gameconfig.json \
  share/metainfo/org.leapling.Leapling.metainfo.xml share/man/man6/leapling.6 \
  share/doc/leapling/LICENSE share/doc/leapling/LICENSE-CC-BY-SA-4.0 share/leapling/demo/demo_island.tmx \
  share/icons/hicolor/{64x64,128x128,256x256}/apps/leapling.png; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done

desktop-file-validate "$prefix/share/applications/leapling.desktop" || fail "the desktop entry is not valid"
for key in Keywords GenericName 'Name\[de\]'; do
  grep -q "^$key=" "$prefix/share/applications/leapling.desktop" || fail "the desktop entry has no $key"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.leapling.Leapling.metainfo.xml" >"$tmp/as.txt" 2>&1 ||
  { cat "$tmp/as.txt" >&2; fail "the metainfo is not valid"; }
for shot in $(grep -o 'screenshots/[a-z]*\.png' "$prefix/share/metainfo/org.leapling.Leapling.metainfo.xml"); do
  [ -f "$source_dir/docs/$shot" ] || fail "the metainfo shows docs/$shot, which the repository lacks"
done

# The man page renders without warnings and names the same options as --help.
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/leapling.6" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "the man page has warnings"; }
options() { grep -oE '(^|[ ,])-(-[a-z][a-z-]*|[a-z])\b' | tr -d ' ,' | sort -u; }
"$prefix/bin/leapling" --help | sed '/^Input script/,$d' | options >"$tmp/help.txt"
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man6/leapling.6" 2>/dev/null |
  sed -n '/^OPTIONS/,/^CONTROLS/p' | options >"$tmp/man.txt"
diff "$tmp/help.txt" "$tmp/man.txt" >&2 || fail "the man page's options differ from --help (< help, > man)"
for option in $({ grep -oE '`[^`]+`' "$source_dir/README.md" | tr -d '`'; grep '^leapling ' "$source_dir/README.md"; } |
  options); do
  grep -qxF -- "$option" "$tmp/help.txt" || fail "the README names $option, which --help does not know"
done

# Paths the program uses at run time; debug information may name the sources, that is not one.
objcopy --strip-debug "$prefix/bin/leapling" "$tmp/stripped"
for path in "$build" "$source_dir/resources" "$source_dir/desktop/demo"; do
  ! grep -qaF "$path" "$tmp/stripped" || fail "the installed program contains the path $path"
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
echo "check-install: the installed game, its entry, metainfo, man page and licence are in order"
