#!/usr/bin/env bash
# Checks what `cmake --install` makes of a Release build folder:
#   scripts/install-check.sh <release-build-folder>
# The program loads its modules and runs its console tool only from beside itself or from the
# lib/quelbrix/ of the prefix the build was configured with, so the build is configured for a
# fresh temporary prefix and rebuilt (the prefix it had is set back, and the build brought up to
# date again, at the end); a build already configured for the empty folder that
# QBX_INSTALL_CHECK_PREFIX names (as CI's is) is installed there as it is. Installs it there,
# then checks that
#  - the program, its two modules, the console tool korvemat, its shipped data, the desktop
#    entry and the icon are there;
#  - hardening-check passes on the program, the tool and the modules (PIE, stack protector,
#    fortified functions, read-only relocations, immediate binding);
#  - no installed file carries the path of the build folder or of the source folder, nor a
#    switch of the whole-program tests (QUELBRIX_TEST_...);
#  - the INSTALLED program starts offscreen with a fresh home to its main window, loads both
#    modules from <prefix>/lib/quelbrix/, finds korvemat there, fills the program folder from
#    <prefix>/share/quelbrix/ and exits cleanly;
#  - korvemat runs from the install tree;
#  - a copy of the program in a folder anyone may write refuses the module beside it, and says
#    why.
# Prints each check; exits non-zero at the first that fails.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
  echo "usage: $0 <release-build-folder>" >&2
  exit 2
fi
build="$(cd "$1" && pwd -P)"
source="$(cd "$(dirname "$0")/.." && pwd -P)"
work="$(mktemp -d)"
prefix="$work/prefix"
home="$work/home"
mkdir -p "$home"
old_prefix="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
ready=0
if [ -n "${QBX_INSTALL_CHECK_PREFIX:-}" ] && [ "$old_prefix" = "$QBX_INSTALL_CHECK_PREFIX" ] &&
   [ -d "$old_prefix" ] && [ -z "$(ls -A "$old_prefix")" ]; then
  prefix="$old_prefix"
  old_prefix=""
  ready=1
fi
restore() {
  status=$?
  if [ -n "$old_prefix" ]; then
    { cmake -DCMAKE_INSTALL_PREFIX="$old_prefix" "$build" && cmake --build "$build" --parallel 4; } >"$work/restore.log" 2>&1 ||
      { cat "$work/restore.log" >&2; echo "install-check: the build's install prefix could not be set back" >&2; }
  fi
  rm -rf "$work"
  [ "$ready" = 1 ] && rm -rf "${prefix:?}"/*
  exit "$status"
}
trap restore EXIT

fail() {
  echo "install-check: FAILED: $*" >&2
  exit 1
}
ok() { echo "install-check: ok: $*"; }

if [ "$ready" = 0 ]; then
  { cmake -DCMAKE_INSTALL_PREFIX="$prefix" "$build" && cmake --build "$build" --parallel 4; } >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "configuring and building for the prefix $prefix"; }
fi
cmake --install "$build" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
ok "configured for, built for and installed into a temporary prefix"

program="$prefix/bin/quelbrix"
tool="$prefix/lib/quelbrix/korvemat"
modules=("$prefix/lib/quelbrix/quelbrix_net.so" "$prefix/lib/quelbrix/quelbrix_media.so")
for f in "$program" "$tool" "${modules[@]}" "$prefix/share/quelbrix/DXCC.md" "$prefix/share/quelbrix/CW_TONE.WAV" \
         "$prefix/share/applications/quelbrix.desktop" "$prefix/share/icons/hicolor/scalable/apps/quelbrix.svg"; do
  [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done
[ -x "$program" ] || fail "bin/quelbrix is not executable"
[ -x "$tool" ] || fail "lib/quelbrix/korvemat is not executable"
ok "bin/quelbrix, lib/quelbrix/ (2 modules and korvemat), share/quelbrix/, desktop entry and icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/quelbrix.desktop" || fail "desktop entry"
  ok "desktop entry validates"
fi

command -v hardening-check >/dev/null || fail "hardening-check not found (Debian package devscripts)"
# Control-flow protection is reported, not required: it is only marked when every object
# linked in (the system's start files too) carries it, and Debian's start files do not.
hardening-check --nocfprotection "$program" >"$work/hardening.log" 2>&1 ||
  { cat "$work/hardening.log" >&2; fail "hardening-check on bin/quelbrix"; }
hardening-check --nocfprotection "$tool" >>"$work/hardening.log" 2>&1 ||
  { cat "$work/hardening.log" >&2; fail "hardening-check on lib/quelbrix/korvemat"; }
# The modules are built with the same flags, but the few libc calls of these small wrappers all
# copy into buffers whose size the compiler cannot see, so none becomes a checked (_chk) call
# and hardening-check finds no fortified function to count: their fortify line is shown, and
# everything else is required.
hardening-check --nocfprotection --nofortify "${modules[@]}" >>"$work/hardening.log" 2>&1 ||
  { cat "$work/hardening.log" >&2; fail "hardening-check on lib/quelbrix/"; }
sed 's/^/  /' "$work/hardening.log"
ok "hardening-check: PIE, stack protector, fortify (program and tool), RELRO, BIND_NOW"

# The switches of the whole-program tests (typed keys, kills, answered messages, failing writes)
# are compiled only into the test builds.
while IFS= read -r -d '' f; do
  if grep -qaF "QUELBRIX_TEST_" "$f"; then
    fail "${f#"$prefix"/} holds a test switch (QUELBRIX_TEST_...)"
  fi
done < <(find "$prefix" -type f -print0)
ok "no installed file holds a switch of the tests (QUELBRIX_TEST_...)"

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
  QUELBRIX_QUIT_AFTER_MS=200 QUELBRIX_MODULE_REPORT=1 timeout 60 "$program") >"$work/run.out" 2>"$work/run.err"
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
grep -qxF "quelbrix: tool korvemat at $tool" "$work/run.out" || fail "korvemat not found in lib/quelbrix/"
ok "korvemat found in lib/quelbrix/"
folder="$home/.local/share/quelbrix"
for f in DXCC.md CW_TONE.WAV bandmap_JA.bmf; do
  cmp -s "$prefix/share/quelbrix/$f" "$folder/$f" || fail "$f not copied from share/quelbrix/ into the program folder"
done
[ -f "$folder/quelbrix.ini" ] || fail "no settings file written"
ok "shipped data copied from share/quelbrix/ into a fresh program folder"
# korvemat from the install tree: without arguments it asks for the database and ends with 2.
set +e
"$tool" >"$work/tool.out" 2>&1
status=$?
set -e
[ "$status" = 2 ] && [ -s "$work/tool.out" ] || { cat "$work/tool.out" >&2; fail "lib/quelbrix/korvemat exited with $status"; }
ok "korvemat runs from lib/quelbrix/"

# A copy of the installed program with a module beside it in a folder anyone may write: the
# module is refused, and the report says why; the other module still comes from lib/quelbrix/.
# (The copy's data is named, as share/quelbrix/ is not beside it; a question would be answered.)
open="$work/open"
mkdir "$open"
cp "$program" "${modules[0]}" "$open/"
chmod 0777 "$open"
set +e
(cd "$work" && env HOME="$home" QUELBRIX_HOME="$work/open-home" QUELBRIX_RES="$prefix/share/quelbrix" TZ=Asia/Tokyo \
  QT_QPA_PLATFORM=offscreen QUELBRIX_QUIT_AFTER_MS=200 QUELBRIX_MODULE_REPORT=1 QUELBRIX_TEST_ANSWER_MESSAGES=1 \
  timeout 60 "$open/quelbrix") >"$work/open.out" 2>"$work/open.err"
status=$?
set -e
sed 's/^/  /' "$work/open.out"
[ "$status" = 0 ] || { sed 's/^/  /' "$work/open.err" >&2; fail "the copy in a folder anyone may write exited with $status"; }
grep -qF "quelbrix: module quelbrix_net.so refused: $open/quelbrix_net.so を読み込めません: $open はだれでも書き込めます" \
  "$work/open.out" || fail "the module in a folder anyone may write was not refused with its reason"
grep -qxF "quelbrix: module quelbrix_media.so loaded from $prefix/lib/quelbrix/quelbrix_media.so" "$work/open.out" ||
  fail "the copy did not load the other module from lib/quelbrix/"
ok "a module in a folder anyone may write is refused, and the report says why"
echo "install-check: all checks passed"
