# Sourced by the scripts that need a display for Wine's windows: a private
# Xvfb with the openbox window manager (without one, focus and window
# destruction misbehave under Wine).
#   start_display   starts both and exports DISPLAY; fails loudly
#   stop_display    stops what start_display started; always succeeds
xdisplay_pids=()

start_display() {
  # Another start may take the same free number at the same moment (parallel
  # test runs on one machine): the server whose pid the number's lock file
  # holds won it, the other exits, and its starter tries the next number. A
  # loaded machine may take seconds to answer.
  local n i pid started=
  for n in $(seq 90 120); do
    if [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; then continue; fi
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    pid=$!
    for i in $(seq 300); do
      kill -0 $pid 2>/dev/null || break
      if [ "$(tr -d ' \n' 2>/dev/null </tmp/.X$n-lock)" = "$pid" ] &&
         DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then
        started=1
        break
      fi
      sleep 0.1
    done
    if [ -n "$started" ]; then
      xdisplay_pids+=($pid)
      export DISPLAY=:$n
      break
    fi
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
  done
  if [ -z "$started" ]; then
    echo "xdisplay.sh: no Xvfb display could be started on :90 to :120" >&2
    return 1
  fi
  openbox --sm-disable >/dev/null 2>&1 &
  xdisplay_pids+=($!)
  for i in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "xdisplay.sh: openbox did not start on :$n" >&2
  return 1
}

stop_display() {
  local pid
  for pid in "${xdisplay_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Their exit status is that of processes just killed: not a failure of
  # ours, and under set -e (as in an exit trap) it would become the caller's.
  for pid in "${xdisplay_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  xdisplay_pids=()
}
