# Sourced by the scripts: which Windows build the tests and tools run, and
# under which Wine. The shipped program is the 32-bit build; it runs under
# the 32-bit Wine wherever the host can execute 32-bit code. Some hosts
# cannot, and there the 64-bit build of the same tree runs under the 64-bit
# Wine. MIRELON_WINE64=1 forces the 64-bit path on any host.
#
# Sets win_tree (the build tree's name under the build folder: win or win64)
# and win_why (one line for logs).
if [ "${MIRELON_WINE64:-}" = 1 ]; then
  win_tree=win64
  win_why="the 64-bit build under the 64-bit Wine (forced by MIRELON_WINE64=1)"
elif /usr/lib/wine/wine --version >/dev/null 2>&1; then
  win_tree=win
  win_why="the 32-bit build under the 32-bit Wine (this host runs 32-bit code)"
else
  win_tree=win64
  win_why="the 64-bit build under the 64-bit Wine (this host runs no 32-bit code)"
fi
