#!/usr/bin/env bash
# Checks a compiled help file: check_chm.sh Mirelon.chm MESSAGES_H VERSION
# (MESSAGES_H: the program's list of its messages, src/base/messages.h;
# VERSION: the program's version, as the version page shows it)
# What must hold for the program and the viewer: the program finds the help
# window by the title "ミレロン ヘルプ" in CP932, so the title bytes of the
# default window must be exactly those; the viewer shows the contents and
# index from toc.hhc and index.hhk, decoded as CP932 (LCID 0x411), so both must
# be there and name every page; every page must be CP932 text labelled
# Shift_JIS; the errors page must explain every message that the program's
# list holds, and the settings page must show the program's name and VERSION
# as its version page does, and the history with VERSION's entry.
set -uo pipefail

[ $# -eq 3 ] || { echo "usage: check_chm.sh Mirelon.chm MESSAGES_H VERSION" >&2; exit 2; }
chm=$1 messages_h=$2 version=$3
chmls=${CHMLS:-chmls}
[ -s "$chm" ] || { echo "FAIL: $chm is missing or empty" >&2; exit 1; }
command -v "$chmls" >/dev/null || { echo "FAIL: chmls not found (Debian package fp-utils)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

title="ミレロン ヘルプ"
window=main
# page | its heading (also its name in the contents) | further texts it must hold, ";"-separated
pages=(
  "index.htm|ミレロンの概要|同時に 1 つしか起動できません;一覧を作っている間;Esc;順番を待ちます;出力の設定"
  "drop.htm|フォルダやファイルをドロップする|a10.txt は a2.txt より前"
  "listing.htm|一覧ファイルの形式|ミレロンfiles1.txt;CR LF;Shift_JIS"
  "output.htm|出力の設定|Shift_JIS (J);UTF-8 (U);BOM;「?」;ファイルシステムの順 (F);エクスプローラーと同じ順 (E);サブフォルダの中も一覧にする (D);写真\\2024\\旅行.jpg;Listing"
  "settings.htm|設定ダイアログ|出力の設定;結果をクリップボードにコピーする;保存先フォルダ;テキストエディタの指定;notepad.exe;バージョン情報;\"エディタのパス\" \"一覧ファイルのパス\";ミレロン Version $version;更新履歴;Ver.$version ("
  "table.htm|項目と絞り込みの設定|テキスト (X);TSV (T);CSV (V);サイズ (Z);更新日時 (M);作成日時 (R);属性 (A);名前をフルパスで書き出す (P);件数と合計の行を付ける (テキストのみ) (L);両方 (B);ファイルだけ (I);フォルダだけ (K);隠しファイルと隠しフォルダを除く (H);含める名前のパターン;除く名前のパターン;ファイル 2 個、フォルダ 1 個、合計 1,235,801 バイト;フォルダ,名前,種類,サイズ,更新日時;\"見積, 2024.xlsx\";Excel;ダブルクリック;貼り付け;「=」で始まる名前;node_modules\\;Listing"
  "keys.htm|キー操作|Alt+S;Alt+H;Alt+O;Alt+C;Esc;Tab;Enter;Space;フォーカスのある「設定(S)」か「ヘルプ(H)」を押します;作っている途中の一覧を中止します;Ctrl+Tab;「環境設定」;「出力」;「バージョン情報」;「項目」;「絞り込み」"
  "files.htm|ファイルの保存場所|Mirelon.ini"
  "errors.htm|エラー メッセージ|"
  "unblock.htm|ヘルプが表示されないとき|許可する;このページは表示できません"
  "sendto.htm|送る・貼り付け|shell:sendto;送る;アイコン;もう起動しているときは;Ctrl+V;Shift+Insert;何も起こりません"
)
# The messages as the program shows them: each text of the list, its
# escapes undone, as an extended regular expression whose "%s" parts match
# any text.
[ -s "$messages_h" ] || { echo "FAIL: no message list $messages_h" >&2; exit 1; }
mapfile -t error_messages < <(
  sed -n 's/^inline constexpr wchar_t k[A-Za-z0-9]*\[\] = L"\(.*\)";$/\1/p' "$messages_h" |
    sed -e 's/\\"/"/g' -e 's/\\\\/\\/g' |
    sed -e 's/[][\\.^$*+?(){}|]/\\&/g' -e 's/%s/.+/g')
declared=$(grep -c '^inline constexpr wchar_t k' "$messages_h")
[ ${#error_messages[@]} -gt 0 ] && [ ${#error_messages[@]} -eq "$declared" ] || {
  echo "FAIL: read ${#error_messages[@]} of the $declared messages of $messages_h (one line each)" >&2
  exit 1; }

# Everything is read from one extraction: $d/NAME is the chm's /NAME; the
# checks add NAME.txt (decoded from CP932) and NAME.plain (without tags).
d=$tmp/chm
"$chmls" extractall "$chm" "$d" >/dev/null 2>&1 || { echo "FAIL: chmls cannot read $chm" >&2; exit 1; }
have() { [ -f "$d/$1" ]; }
decode() { iconv -f CP932 -t UTF-8 "$d/$1" >"$d/$1.txt" 2>/dev/null; }
u16() { od -An -v --endian=little -tu2 -j "$2" -N2 "$d/$1" | tr -d ' \n'; }
u32() { od -An -v --endian=little -tu4 -j "$2" -N4 "$d/$1" | tr -d ' \n'; }
hex() { od -An -v -tx1 | tr -d ' \n'; }
# cstr NAME OFFSET: hex of the zero-terminated string at OFFSET of NAME
cstr() { tail -c +"$(($2 + 1))" "$d/$1" | head -z -n1 | tr -d '\0' | hex; }
cp932() { printf '%s' "$1" | iconv -f UTF-8 -t CP932 | hex; }
ascii() { printf '%s' "$1" | hex; }

# The default window: #SYSTEM names it and gives the language; #WINDOWS holds
# its title and files as offsets into #STRINGS.
if have '#SYSTEM'; then
  size=$(stat -c %s "$d/#SYSTEM") off=4 lcid= default_window=
  while [ $((off + 4)) -le "$size" ]; do
    code=$(u16 '#SYSTEM' $off) len=$(u16 '#SYSTEM' $((off + 2)))
    case $code in
      4) lcid=$(u32 '#SYSTEM' $((off + 4))) ;;
      5) default_window=$(cstr '#SYSTEM' $((off + 4))) ;;
    esac
    off=$((off + 4 + len))
  done
  [ "$lcid" = $((0x411)) ] || fail "#SYSTEM: language is '$lcid', not 1041 (0x411, Japanese)"
  [ "$default_window" = "$(ascii $window)" ] || fail "#SYSTEM: default window is not '$window'"
else
  fail "no #SYSTEM"
fi

if have '#WINDOWS' && have '#STRINGS'; then
  count=$(u32 '#WINDOWS' 0) entry_size=$(u32 '#WINDOWS' 4) found=
  for ((i = 0; i < ${count:-0}; i++)); do
    e=$((8 + i * entry_size))
    [ "$(cstr '#STRINGS' "$(u32 '#WINDOWS' $((e + 0x08)))")" = "$(ascii $window)" ] && found=$e
  done
  if [ -z "$found" ]; then
    fail "#WINDOWS: no window '$window'"
  else
    field() { cstr '#STRINGS' "$(u32 '#WINDOWS' $((found + $1)))"; }
    got=$(field 0x14)
    [ "$got" = "$(cp932 "$title")" ] ||
      fail "#WINDOWS: title bytes $got, not $(cp932 "$title") (\"$title\" in CP932)"
    [ "$(field 0x60)" = "$(ascii toc.hhc)" ] || fail "#WINDOWS: contents file is not toc.hhc"
    [ "$(field 0x64)" = "$(ascii index.hhk)" ] || fail "#WINDOWS: index file is not index.hhk"
    [ "$(field 0x68)" = "$(ascii index.htm)" ] || fail "#WINDOWS: default page is not index.htm"
  fi
else
  fail "no #WINDOWS or #STRINGS"
fi

# chmcmd writes the Japanese keywords of a binary index as "?"; the viewer
# would show that index in place of index.hhk.
have '$WWKeywordLinks/BTree' && fail "holds a binary index, whose Japanese keywords chmcmd garbles"

for f in toc.hhc index.hhk; do
  if ! have $f; then fail "no $f"; : >"$d/$f.txt"
  elif ! decode $f; then fail "$f is not CP932 text"; fi
done

unknown=$(cd "$d" && find . -name '*.htm' | sed 's|^\./||')
for row in "${pages[@]}"; do
  IFS='|' read -r page heading musts <<<"$row"
  unknown=$(grep -v -x -F "$page" <<<"$unknown")
  grep -q -F "\"Local\" value=\"$page\"" "$d/toc.hhc.txt" || fail "toc.hhc does not list $page"
  grep -q -F "\"Name\" value=\"$heading\"" "$d/toc.hhc.txt" || fail "toc.hhc has no entry \"$heading\""
  grep -q -E "\"Local\" value=\"${page//./\\.}(#[^\"]*)?\"" "$d/index.hhk.txt" || fail "index.hhk does not name $page"
  have "$page" || { fail "no page $page"; continue; }
  decode "$page" || { fail "$page is not CP932 text"; continue; }
  grep -q -i 'charset=Shift_JIS"' "$d/$page.txt" || fail "$page does not declare charset=Shift_JIS"
  grep -q -F "<h1>$heading</h1>" "$d/$page.txt" || fail "$page lacks the heading \"$heading\""
  sed -e 's/<[^>]*>//g' "$d/$page.txt" >"$d/$page.plain"
  IFS=';' read -r -a texts <<<"$musts"
  for text in "${texts[@]}"; do
    grep -q -F -- "$text" "$d/$page.plain" || fail "$page lacks \"$text\""
  done
done
[ -z "$unknown" ] || fail "pages that this check, the contents and the index do not know: $(echo $unknown)"

separator=$(printf -- '-%.0s' {1..50})
if [ -f "$d/listing.htm.plain" ] && ! grep -q -x -- "$separator" "$d/listing.htm.plain"; then
  fail "listing.htm shows no separator line of exactly 50 hyphens"
fi
# The settings page, the pages that describe the defaults the output page
# changes, and the index lead to the output page.
for page in settings.htm listing.htm drop.htm; do
  [ -f "$d/$page.txt" ] && ! grep -q 'href="output.htm' "$d/$page.txt" && fail "$page does not link to output.htm"
done
# The settings page and the keys page lead to the page of the table's settings.
for page in settings.htm keys.htm; do
  [ -f "$d/$page.txt" ] && ! grep -q 'href="table.htm' "$d/$page.txt" && fail "$page does not link to table.htm"
done
grep -q -F '"Local" value="output.htm#encoding"' "$d/index.hhk.txt" ||
  fail "index.hhk does not lead to output.htm#encoding"
# What the window does while a listing runs (the count, Esc, the queue, a
# close) is found from the index too.
grep -q -F '"Local" value="index.htm#running"' "$d/index.hhk.txt" ||
  fail "index.hhk does not lead to index.htm#running"
# The keys page names every key of the main window, the paste keys too.
if [ -f "$d/keys.htm.plain" ]; then
  for key in Ctrl+V Shift+Insert; do
    grep -q -F -- "$key" "$d/keys.htm.plain" || fail "keys.htm lacks \"$key\""
  done
fi
if [ -f "$d/errors.htm.plain" ]; then
  for message in "${error_messages[@]}"; do
    grep -q -E -- "$message" "$d/errors.htm.plain" || fail "errors.htm lacks the message /$message/"
  done
  # Each example ("例: ...") is a message of the list exactly as the box shows
  # it: its "%s" filled (the system's text without its final "。", which the
  # program trims), then the "." that the box adds after a last character
  # above ".". Each message the page explains (class "msg") is one of the
  # list, so that a message the program no longer shows leaves the page too.
  while IFS= read -r problem; do fail "errors.htm: $problem"; done < <(
    python3 - "$messages_h" "$d/errors.htm.txt" <<'PY' || echo "the examples could not be checked (python3 failed)"
import html, re, sys
patterns = []
for line in open(sys.argv[1], encoding="utf-8"):
    m = re.fullmatch(r'inline constexpr wchar_t k\w+\[\] = L"(.*)";\n?', line)
    if m:
        text = m.group(1).replace('\\"', '"').replace("\\\\", "\\")
        patterns.append("(?:.*[^。])?".join(re.escape(part) for part in text.split("%s")))
page = open(sys.argv[2], encoding="utf-8").read()
examples = [html.unescape(re.sub(r"<[^>]*>", "", p)).strip()
            for p in re.findall(r"<p[^>]*>(.*?)</p>", page, re.S)]
examples = [e[len("例:"):].strip() for e in examples if e.startswith("例:")]
if not examples:
    print("no examples (\"例: ...\") found")
for explained in re.findall(r'<p class="msg">(.*?)</p>', page, re.S):
    text = html.unescape(re.sub(r"<[^>]*>", "", explained)).strip()
    if not any(re.fullmatch(p.replace("(?:.*[^。])?", ".+"), text) for p in patterns):
        print(f"explains a message the program does not have: {text}")
for shown in examples:
    if len(shown) >= 2 and shown.endswith(".") and shown[-2] > ".":
        message = shown[:-1]
    elif shown and shown[-1] > ".":
        print(f"example lacks the \".\" the box adds: {shown}")
        continue
    else:
        message = shown
    if not any(re.fullmatch(p, message) for p in patterns):
        print(f"example is no message as the box shows it: {shown}")
PY
  )
fi

if [ $failures -ne 0 ]; then
  echo "$chm: $failures check(s) failed" >&2
  exit 1
fi
echo "$chm: ok (${#pages[@]} pages)"
