#!/usr/bin/env bash
# Checks what `cmake --install` makes of a Release build folder:
#   scripts/install-check.sh <release-build-folder>
# Installs it into a fresh temporary prefix, then checks that
#  - the program, its two modules, its shipped data, the desktop entry and the icon are there;
#  - hardening-check passes on the program and the modules (PIE, stack protector, fortified
#    functions, read-only relocations, immediate binding);
#  - no installed file carries the path of the build folder or of the source folder;
#  - the INSTALLED program starts offscreen with a fresh home to its main window, loads both
#    modules from <prefix>/lib/quelbrix/, fills the program folder from <prefix>/share/quelbrix/
#    and exits cleanly.
# Prints each check; exits non-zero at the first that fails.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
  echo "usage: $0 <release-build-folder>" >&2
  exit 2
fi
build="$(cd "$1" && pwd -P)"
source="$(cd "$(dirname "$0")/.." && pwd -P)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
home="$work/home"
mkdir -p "$home"

fail() {
  echo "install-check: FAILED: $*" >&2
  exit 1
}
ok() { echo "install-check: ok: $*"; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
ok "installed into a temporary prefix"

program="$prefix/bin/quelbrix"
modules=("$prefix/lib/quelbrix/quelbrix_net.so" "$prefix/lib/quelbrix/quelbrix_media.so")
for f in "$program" "${modules[@]}" "$prefix/share/quelbrix/DXCC.md" "$prefix/share/quelbrix/CW_TONE.WAV" \
         "$prefix/share/applications/quelbrix.desktop" "$prefix/share/icons/hicolor/scalable/apps/quelbrix.svg"; do
  [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$program" ] || fail "bin/quelbrix is not executable"
ok "bin/quelbrix, lib/quelbrix/ (2 modules), share/quelbrix/, desktop entry and icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/quelbrix.desktop" || fail "desktop entry"
  ok "desktop entry validates"
fi

command -v hardening-check >/dev/null || fail "hardening-check not found (Debian package devscripts)"
# Control-flow protection is reported, not required: it is only marked when every object
# linked in (the system's start files too) carries it, and Debian's start files do not.
hardening-check --nocfprotection "$program" >"$work/hardening.log" 2>&1 ||
  { cat "$work/hardening.log" >&2; fail "hardening-check on bin/quelbrix"; }
# The modules are built with the same flags, but the few libc calls of these small wrappers all
# copy into buffers whose size the compiler cannot see, so none becomes a checked (_chk) call
# and hardening-check finds no fortified function to count: their fortify line is shown, and
# everything else is required.
hardening-check --nocfprotection --nofortify "${modules[@]}" >>"$work/hardening.log" 2>&1 ||
  { cat "$work/hardening.log" >&2; fail "hardening-check on lib/quelbrix/"; }
sed 's/^/  /' "$work/hardening.log"
ok "hardening-check: PIE, stack protector, fortify (program), RELRO, BIND_NOW"

leaked=0
while IFS= read -r -d '' f; do
  for path in "$build" "$source"; do
    n="$(grep -caF "$path" "$f" || true)"
    if [ "$n" != 0 ]; then
      echo "  ${f#"$prefix"/} holds $path ($n lines)" >&2
      leaked=1
    fi
  done
done < <(find "$prefix" -type f -print0)
[ "$leaked" = 0 ] || fail "installed files carry the build's or the source's path"
ok "no installed file holds $build or $source"

# The installed program, as an operator starts it: fresh home (default program folder), no
# display, no variables of ours; it closes its main window right after showing it.
set +e
(cd "$work" && env -u QUELBRIX_HOME -u QUELBRIX_RES HOME="$home" TZ=Asia/Tokyo QT_QPA_PLATFORM=offscreen \
  QUELBRIX_QUIT_AFTER_MS=200 QUELBRIX_TEST_MODULES=1 timeout 60 "$program") >"$work/run.out" 2>"$work/run.err"
status=$?
set -e
sed 's/^/  /' "$work/run.out"
if [ "$status" != 0 ]; then
  sed 's/^/  /' "$work/run.err" >&2
  fail "the installed program exited with $status"
fi
grep -qF "quelbrix: main window shown" "$work/run.out" || fail "no main window shown"
ok "the installed program showed its main window and exited cleanly"
for m in quelbrix_net.so quelbrix_media.so; do
  grep -qxF "quelbrix: module $m loaded from $prefix/lib/quelbrix/$m" "$work/run.out" ||
    fail "$m not loaded from lib/quelbrix/"
done
ok "both modules loaded from lib/quelbrix/"
folder="$home/.local/share/quelbrix"
for f in DXCC.md CW_TONE.WAV bandmap_JA.bmf; do
  cmp -s "$prefix/share/quelbrix/$f" "$folder/$f" || fail "$f not copied from share/quelbrix/ into the program folder"
done
[ -f "$folder/quelbrix.ini" ] || fail "no settings file written"
ok "shipped data copied from share/quelbrix/ into a fresh program folder"
echo "install-check: all checks passed"
