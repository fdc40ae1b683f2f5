#!/usr/bin/env bash
# Runs one command on a display of its own, as on a classroom computer:
#
#   run_x11.sh [--wm] [--size WxH] -- command [arguments]
#
# Starts Xvfb on the first free display of VORNALY_X11_DISPLAYS (a range such
# as "110-119"; 100-199 by default), with --wm also the openbox window
# manager, waits until they answer, runs the command with DISPLAY set and
# tears everything down. The command's exit status is the script's.
set -uo pipefail

wm=no
size=1024x768
while (($#)); do
  case $1 in
  --wm) wm=yes; shift ;;
  --size) size=$2; shift 2 ;;
  --) shift; break ;;
  *) break ;;
  esac
done
(($#)) || { echo "usage: $0 [--wm] [--size WxH] -- command" >&2; exit 2; }

range=${VORNALY_X11_DISPLAYS:-100-199}
first=${range%-*}
last=${range#*-}

server=
wmpid=
cleanup() {
  [[ -n $wmpid ]] && kill "$wmpid" 2>/dev/null && wait "$wmpid" 2>/dev/null
  [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to five seconds for a command to succeed.
await() {
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# Runners started at once take turns to choose a display.
exec 9>"${TMPDIR:-/tmp}/vornaly-x11-display.lock"
flock 9
display=
for n in $(seq "$first" "$last"); do
  # A lock file or socket left by another server: that display is taken.
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  server=$!
  if await xprop -display ":$n" -root _XROOTPMAP_ID && kill -0 "$server" 2>/dev/null; then
    display=:$n
    break
  fi
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=
done
flock -u 9
exec 9>&-
[[ -n $display ]] || { echo "no free X display in $range" >&2; exit 1; }
export DISPLAY=$display

if [[ $wm == yes ]]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wmpid=$!
  # openbox announces itself on the root window once it manages the screen.
  if ! await sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
    echo "openbox did not come up on $display" >&2
    exit 1
  fi
  export VORNALY_TEST_WM=openbox
else
  export VORNALY_TEST_WM=none
fi

export QT_QPA_PLATFORM=xcb
"$@"
