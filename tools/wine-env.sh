#!/usr/bin/env bash
# The Wine runner. Every Windows program of the project runs through here:
# a prefix private to the build tree, the Japanese locale (ANSI code page 932),
# no Gecko/Mono prompts, and a Wine server whose helper processes were started
# with no inherited pipes, so callers may read our output through a pipe.
#
#   wine-env.sh init  WINEDIR          create locale and prefix (idempotent)
#   wine-env.sh start WINEDIR          start the prefix's server and services
#   wine-env.sh stop  WINEDIR          stop them
#   wine-env.sh run   WINEDIR PROG ARGS...   run PROG (an .exe) under Wine
#
# WINEDIR holds the prefix (WINEDIR/prefix) and the locale (WINEDIR/locale).
set -euo pipefail
cmd=$1 dir=$2; shift 2
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

export WINEPREFIX=$dir/prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
LOCPATH=$dir/locale
# Set for Wine only: this shell has no such locale of its own.
jp=(env LOCPATH="$LOCPATH" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8)

server_up() {
  # wineserver -k0 only signals a running server; its status tells whether one is there.
  wineserver -k0 >/dev/null 2>&1
}

start() {
  if ! server_up; then
    # Persistent for the session; stop tears it down. All streams detached:
    # services started now must not hold a caller's pipe open.
    mkdir -p "$WINEPREFIX"
    "${jp[@]}" wineserver -p </dev/null >/dev/null 2>&1
    "${jp[@]}" wine wineboot </dev/null >/dev/null 2>&1
  fi
}

case $cmd in
  init)
    if [ ! -e "$LOCPATH/ja_JP.UTF-8/LC_CTYPE" ]; then
      mkdir -p "$LOCPATH"
      localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8" 2>/dev/null || true
    fi
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
      start
    fi
    ;;
  start) start ;;
  stop) wineserver -k </dev/null >/dev/null 2>&1 || true ;;
  run)
    start
    exec "${jp[@]}" wine "$@"
    ;;
  *) echo "usage: wine-env.sh init|start|stop|run WINEDIR [PROG ARGS...]" >&2; exit 2 ;;
esac
