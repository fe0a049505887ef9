#!/usr/bin/env bash
# Builds and runs every test: the native build under the sanitizers, then
# both Windows builds, and the Windows suite of the one this host can run
# under Wine (tools/wine-choice.sh). Does all set-up first (root, Debian 12).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
. "$root/tools/xdisplay.sh"
wine="$root/tools/wine-env.sh"
windir=  # known once setup has installed Wine (below)
wowdir=$out/wow64/wine  # a 64-bit prefix for the 32-bit program (see below)
# Set before anything can start a Wine server, so none is ever left behind.
cleanup() {
  [ -n "$windir" ] && "$wine" stop "$windir" 2>/dev/null
  [ -e "$wowdir/arch" ] && "$wine" stop "$wowdir" 2>/dev/null
  stop_display
}
trap cleanup EXIT

"$root/tools/setup.sh" || exit 1
# Only now: on a fresh machine Wine is not there to probe before set-up.
. "$root/tools/wine-choice.sh"
windir=$out/$win_tree/wine

status=0
# The house style is .clang-format; a file out of it fails the run, as a
# warning does, so that no change lands half-formatted.
echo "== formatting (clang-format)"
if (cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror); then
  echo "every source file is in the house style"
else
  echo "FAILED: the files above are out of style (clang-format -i formats them)"
  status=1
fi

echo "== native build (AddressSanitizer, UBSan)"
if "$root/tools/build.sh" native; then
  ctest --test-dir "$out/native" --output-on-failure -j2 || status=1
else
  status=1
fi

# The checks of .clang-tidy over our sources as the native tree compiles
# them; a finding fails the run.
echo "== clang-tidy (.clang-tidy) over the native tree"
if [ -f "$out/native/compile_commands.json" ] &&
   run-clang-tidy -p "$out/native" -quiet "^$root/(src|tests)/" >"$out/native/tidy.txt" 2>&1; then
  echo "no finding"
else
  grep -E '(warning|error):' "$out/native/tidy.txt" || cat "$out/native/tidy.txt"
  echo "FAILED: clang-tidy has findings (above)"
  status=1
fi

echo "== Windows builds: 32-bit (shipped) and 64-bit"
built=1
for tree in win win64; do "$root/tools/build.sh" $tree || { status=1; built=0; }; done

# Needs no Wine: runs for both builds on every host.
echo "== Mirelon.exe's image, both builds: imported DLLs and header flags"
if ((built)); then
  python3 "$root/tests/image/test_exe_image.py" \
    "$out/win/src/app/Mirelon.exe" "$out/win64/src/app/Mirelon.exe" || status=1
fi

# The release must come out the same from every build of a commit: the
# shipped program alone (no tests), built twice in two folders, compared
# byte for byte (tools/reproducible.sh). Then its manifests and build record
# are read back against its zip.
echo "== reproducibility: the release built twice, in two folders"
started=$SECONDS
if bash "$root/tools/reproducible.sh" "$out/repro"; then
  echo "passed ($((SECONDS - started)) s)"
  echo "== the release's manifests and build record"
  python3 "$root/tests/release/test_manifests.py" "$out/repro/first/dist" || status=1
else
  echo "FAILED: the two builds differ or did not finish (see above)"
  status=1
fi

echo "== Windows tests: $win_why"
if ((built)); then
  # The windows of the GUI tests need a display; the server and its
  # services must see it from their start.
  if start_display && "$wine" stop "$windir" && "$wine" start "$windir" &&
     "$wine" run "$windir" "$out/$win_tree/tests/rig/rig_check.exe"; then
    ctest --test-dir "$out/$win_tree" --output-on-failure -j2 || status=1
  else
    echo "Windows tests not run: the Wine prefix is not usable (see above)"
    status=1
  fi
fi
# The 32-bit program on 64-bit Windows sees SysWOW64 where it names System32
# unless it says otherwise; only a 64-bit prefix shows whether it does.
if [ "$win_tree" = win ] && ((built)); then
  echo "== the 32-bit build in a 64-bit prefix (WoW64): System32 as itself"
  log=$out/wow64/result.txt
  if "$wine" init "$wowdir" win64 &&
     "$wine" run "$wowdir" "$out/win/tests/win32/listing/listing_win32_test.exe" \
       --gtest_filter='*Wow64*' >"$log" 2>&1 &&
     grep -q 'PASSED  \] 1 test' "$log"; then
    echo "passed"
  else
    cat "$log" 2>/dev/null
    echo "FAILED: the WoW64 listing test did not pass"
    status=1
  fi
  "$wine" stop "$wowdir"
else
  echo "== the 32-bit build in a 64-bit prefix (WoW64): skipped, this host runs no 32-bit code"
fi
exit $status
