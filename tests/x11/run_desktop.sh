#!/usr/bin/env bash
# Runs one command on a classroom desktop of its own:
#
#   run_desktop.sh DESKTOP [--size WxH] -- command [arguments]
#
# DESKTOP is none (a kiosk session: the program alone on the server),
# openbox, xfwm4 (with xfce4-panel), icewm (with its task bar), fluxbox (with
# its toolbar), mutter, kwin (kwin_x11) and weston (with its panel; the
# program runs on weston's Xwayland, on the display weston picks). The X server comes from
# run_x11.sh, on the first free display of VORNALY_X11_DISPLAYS; weston draws
# its output into a window there, so a grab of that server shows what weston
# shows. The command runs with DISPLAY set to the server the program is to
# use, VORNALY_TEST_WM set to DESKTOP and VORNALY_GRAB_DISPLAY to the server
# whose root window shows the desktop as the pupil sees it.
set -uo pipefail

here=$(dirname "$(realpath "$0")")
if [[ ${1:-} != --inside ]]; then
  desktop=${1:?usage: $0 DESKTOP [--size WxH] -- command}
  shift
  size=1366x768
  if [[ ${1:-} == --size ]]; then
    size=$2
    shift 2
  fi
  [[ ${1:-} == -- ]] && shift
  exec "$here/run_x11.sh" --size "$size" -- "$0" --inside "$desktop" "$size" "$@"
fi
shift
desktop=$1 size=$2
shift 2

. "$here/desktop_processes.sh" desktop

wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
has_dock() { xprop -root _NET_CLIENT_LIST | grep -q "window id"; }

# Each part of the desktop in a process group of its own, so that it goes
# with everything it started.
start() {
  setsid "$@" >>"$scratch/desktop.log" 2>&1 &
  pids+=($!)
}

export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
grab=$DISPLAY

case $desktop in
none) ;; # a kiosk session: the program alone on the server
openbox) start openbox --sm-disable ;;
xfwm4)
  start dbus-run-session -- sh -c 'xfwm4 --replace --compositor=off & sleep 1; exec xfce4-panel'
  ;;
icewm) start icewm ;;
fluxbox)
  # No wallpaper: setting one would put up a message box about it.
  mkdir -p "$HOME/.fluxbox"
  echo "background: none" >"$HOME/.fluxbox/overlay"
  start fluxbox
  ;;
mutter) start dbus-run-session -- mutter --x11 --replace ;;
kwin) start dbus-run-session -- kwin_x11 --replace ;;
weston)
  w=${size%x*} h=${size#*x}
  cat >"$scratch/weston.ini" <<EOF
[core]
xwayland=true
[shell]
panel-position=top
[output]
name=screen0
mode=${w}x${h}
EOF
  start weston --config="$scratch/weston.ini" --backend=x11-backend.so --use-pixman \
    --width="$w" --height="$h" --socket=vornaly-wayland --log="$scratch/weston.log"
  # weston names the display its Xwayland listens on in its log.
  await grep -q "xserver listening on display" "$scratch/weston.log" ||
    { echo "weston did not come up on $DISPLAY" >&2; cat "$scratch/weston.log" >&2; exit 1; }
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log" | head -1)
  export WAYLAND_DISPLAY=vornaly-wayland
  ;;
*) echo "unknown desktop $desktop" >&2; exit 2 ;;
esac

if [[ $desktop == none ]]; then
  :
elif [[ $desktop == weston ]]; then
  # Xwayland starts at its first client; the window manager of weston then
  # announces itself on it.
  await wm_runs || { echo "weston's Xwayland did not come up" >&2; exit 1; }
else
  await wm_runs || { echo "$desktop did not come up on $DISPLAY" >&2; cat "$scratch/desktop.log" >&2; exit 1; }
fi
if [[ $desktop == xfwm4 ]]; then
  await has_dock || { echo "xfce4-panel did not come up" >&2; exit 1; }
fi
sleep 1 # the panels are drawn

export VORNALY_TEST_WM=$desktop VORNALY_GRAB_DISPLAY=$grab QT_QPA_PLATFORM=xcb
"$@"
