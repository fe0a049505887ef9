#!/usr/bin/env bash
# Compiles the help file: build_chm.sh SRC_DIR OUT_DIR VERSION CHANGES writes
# OUT_DIR/Mirelon.chm, with VERSION (the program's, "1.1.0") in place of
# @MIRELON_VERSION@ in the pages, and the version history CHANGES
# (docs/release/CHANGES.txt, which the Readme takes too) as HTML in place of
# @MIRELON_HISTORY@ (tools/history.py, which also checks that its newest
# entry is VERSION's).
# The sources stay UTF-8 in the repository (pages say charset=UTF-8 there so
# they preview in a browser). chmcmd only gets the title, contents and index
# right from CP932 with Language=0x411, so every text file is converted into
# OUT_DIR/chm-stage, pages are relabelled Shift_JIS, and chmcmd runs there.
# The times of day that chmcmd writes are cleared afterwards
# (chm_clear_times.py), so that every build gives the same bytes.
# chmcmd reports some failures only in its output (a missing project ends with
# status 0), and never reports a broken link, so both are checked here.
set -euo pipefail

die() { echo "build_chm.sh: error: $*" >&2; exit 1; }

[ $# -eq 4 ] || die "usage: build_chm.sh SRC_DIR OUT_DIR VERSION CHANGES"
src=$(cd "$1" && pwd) || die "no source folder $1"
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$3
[[ $version =~ ^[0-9]+(\.[0-9]+)+$ ]] || die "version '$version' is not of the form 1.1.0"
here=$(cd "$(dirname "$0")" && pwd)
history_html=$(python3 "$here/../tools/history.py" --html "$4" "$version") ||
  die "the version history $4 cannot go into the help"
chmcmd=${CHMCMD:-chmcmd}
command -v "$chmcmd" >/dev/null || die "chmcmd not found (Debian package fp-utils)"
command -v python3 >/dev/null || die "python3 not found"
project=Mirelon.hhp
chm=Mirelon.chm
[ -f "$src/$project" ] || die "$src/$project is missing"

rm -f "$out/$chm"
stage=$out/chm-stage
rm -rf "$stage"
mkdir "$stage"

shopt -s nullglob
for f in "$src"/*; do
  name=${f##*/}
  case $name in
    *.htm)
      grep -q 'charset=UTF-8"' "$f" || die "$name: declares no charset=UTF-8"
      sed -e 's/charset=UTF-8"/charset=Shift_JIS"/' -e "s/@MIRELON_VERSION@/$version/g" "$f" |
        HISTORY=$history_html python3 -c \
          'import os, sys; sys.stdout.write(sys.stdin.read().replace("@MIRELON_HISTORY@", os.environ["HISTORY"]))' |
        iconv -f UTF-8 -t CP932 >"$stage/$name" || die "$name: cannot be converted to CP932"
      grep -q 'charset=Shift_JIS"' "$stage/$name" || die "$name: no charset=Shift_JIS after conversion" ;;
    *.hhp | *.hhc | *.hhk | *.css)
      iconv -f UTF-8 -t CP932 "$f" >"$stage/$name" || die "$name: cannot be converted to CP932" ;;
    *)
      cp "$f" "$stage/" ;;
  esac
done

if grep -l '@MIRELON_' "$stage"/* >&2; then die "these files hold a @MIRELON_...@ that nothing fills in"; fi

# Every local link (href/src of the pages, Local of contents and index) must
# name a file of the help, and its #anchor an id of that file.
broken=0
check_link() {  # FROM TARGET
  local target=$2 file anchor
  case $target in http:* | https:* | mailto:* | "") return ;; esac
  file=${target%%#*}
  anchor=
  [[ $target == *#* ]] && anchor=${target#*#}
  [ -n "$file" ] || file=$1
  if [ ! -f "$src/$file" ]; then
    echo "build_chm.sh: $1: link to missing file $target" >&2; broken=1
  elif [ -n "$anchor" ] && ! grep -q "id=\"$anchor\"" "$src/$file"; then
    echo "build_chm.sh: $1: link to missing anchor $target" >&2; broken=1
  fi
}
for f in "$src"/*.htm; do
  while read -r target; do check_link "${f##*/}" "$target"; done \
    < <(grep -o -E '(href|src)="[^"]*"' "$f" | sed -E 's/^[a-z]+="(.*)"$/\1/')
done
for f in "$src"/*.hhc "$src"/*.hhk; do
  while read -r target; do check_link "${f##*/}" "$target"; done \
    < <(grep -o -E 'name="Local" value="[^"]*"' "$f" | sed -E 's/.*value="(.*)"$/\1/')
done
[ $broken -eq 0 ] || die "broken links in the help sources"

status=0
log=$(cd "$stage" && "$chmcmd" "$project" 2>&1) || status=$?
if [ $status -ne 0 ] || grep -q -i -E 'warning|error|exception|can.t find' <<<"$log" ||
   [ ! -s "$stage/$chm" ]; then
  printf '%s\n' "$log" >&2
  die "chmcmd failed (status $status)"
fi
python3 "$here/chm_clear_times.py" "$stage/$chm" || die "cannot clear the compile times"
mv "$stage/$chm" "$out/$chm"
