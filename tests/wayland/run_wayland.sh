#!/usr/bin/env bash
# Runs one command on a Wayland desktop of its own, the program a native
# Wayland client there:
#
#   run_wayland.sh COMPOSITOR [--size WxH] -- command [arguments]
#
# COMPOSITOR is sway (headless, with its bar, run with the command as a user of
# its own: sway refuses to run as root), kwin (kwin_wayland on its virtual
# output, with Xwayland) or mutter (GNOME's window manager as a headless
# Wayland compositor with a virtual monitor, its screen cast through
# PipeWire). The command runs with WAYLAND_DISPLAY set, VORNALY_TEST_COMPOSITOR
# set to COMPOSITOR, VORNALY_TEST_SIZE to the screen's size, and what the
# compositor's own tools need (SWAYSOCK; the session bus). Exits 77 (a skip)
# where the compositor is not installed or cannot run here.
set -uo pipefail

here=$(dirname "$(realpath "$0")")
skip() {
  echo "SKIP: $*" >&2
  exit 77
}

if [[ ${1:-} != --inside ]]; then
  compositor=${1:?usage: $0 COMPOSITOR [--size WxH] -- command}
  shift
  size=1366x768
  if [[ ${1:-} == --size ]]; then
    size=$2
    shift 2
  fi
  [[ ${1:-} == -- ]] && shift
  case $compositor in
  sway) command -v sway >/dev/null && command -v grim >/dev/null && command -v wtype >/dev/null ||
    skip "sway, grim or wtype not installed" ;;
  kwin) command -v kwin_wayland >/dev/null || skip "kwin_wayland not installed" ;;
  mutter) command -v mutter >/dev/null && command -v gst-launch-1.0 >/dev/null ||
    skip "mutter or gst-launch-1.0 not installed" ;;
  *) echo "unknown compositor $compositor" >&2; exit 2 ;;
  esac
  exec "$0" --inside "$compositor" "$size" "$@"
fi
shift
compositor=$1 size=$2
shift 2
w=${size%x*} h=${size#*x}

. "$here/../x11/desktop_processes.sh" wayland
chmod 755 "$scratch"
# A compositor that cannot run on this machine (no GPU emulation, a
# container's limits) makes the leg a skip, with what it said.
failed() {
  tail -30 "$scratch/compositor.log" >&2
  skip "$compositor did not come up: $1"
}

# The user the desktop and the command run as: sway takes no root, so as root
# the runner makes a user of its own for it.
as_user=()
user=$(id -un)
if [[ $compositor == sway && $(id -u) -eq 0 ]]; then
  user=vornaly-wayland
  id "$user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" ||
    skip "no user of its own for sway"
  as_user=(setpriv "--reuid=$user" "--regid=$(id -g "$user")" --clear-groups)
fi

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_RUNTIME_DIR=$scratch/run \
  XDG_DATA_HOME=$scratch/home/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
chown -R "$user" "$scratch/home" "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=vornaly-wl-$compositor

# Each part of the desktop in a process group of its own, so that it goes
# with everything it started.
start() {
  setsid "${as_user[@]}" "$@" >>"$scratch/compositor.log" 2>&1 &
  pids+=($!)
}
# The session bus of the desktop: the compositor's D-Bus interfaces and the
# test's calls meet there.
bus() {
  start dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus"
  await test -S "$XDG_RUNTIME_DIR/bus" || failed "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
}

case $compositor in
sway)
  # A bar at the top, as a sway desktop has; the switcher, and another
  # workspace and back, on keys for the walk (the first workspace named in
  # the bindings is the one sway starts on).
  cat >"$scratch/home/sway.config" <<EOF
output HEADLESS-1 resolution ${w}x${h} position 0 0
bar {
  position top
}
bindsym Mod1+Tab focus next
bindsym Mod4+1 workspace 1
bindsym Mod4+2 workspace 2
EOF
  chown "$user" "$scratch/home/sway.config"
  # sway names its socket itself (wayland-N, in the runner's own folder).
  unset WAYLAND_DISPLAY
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    start sway -c "$scratch/home/sway.config"
  socket_named() { ls "$XDG_RUNTIME_DIR" | grep -qx 'wayland-[0-9]*' && ls "$XDG_RUNTIME_DIR"/sway-ipc.*; }
  await socket_named || failed "no socket"
  WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR" | grep -x 'wayland-[0-9]*' | head -1)
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* | head -1)
  export WAYLAND_DISPLAY SWAYSOCK
  await "${as_user[@]}" swaymsg -t get_outputs || failed "no answer on $SWAYSOCK"
  ;;
kwin)
  bus
  # The switcher switches without its pictures of the windows (the desktop's
  # own look of them is not installed with KWin alone).
  printf '%s\n' '[TabBox]' 'ShowTabBox=false' 'HighlightWindows=false' >"$XDG_CONFIG_HOME/kwinrc"
  # The installed binary carries a file capability that a container may
  # refuse to execute; a copy carries none.
  cp "$(command -v kwin_wayland)" "$scratch/kwin_wayland"
  # The test reads the screen through KWin's screenshot interface and its
  # windows through scripts, and types through fake input: allowed here
  # without the desktop files that grant them in a session.
  KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
    start "$scratch/kwin_wayland" --virtual --xwayland --width "$w" --height "$h" \
    --socket "$WAYLAND_DISPLAY"
  kwin_answers() {
    dbus-send --session --print-reply --dest=org.kde.KWin /KWin org.kde.KWin.supportInformation |
      grep -q "Xwayland"
  }
  await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || failed "no socket"
  await kwin_answers || failed "no answer on the session bus"
  ;;
mutter)
  bus
  # The screen cast's frames go through PipeWire (and its session manager,
  # which links the test's reader to the stream).
  command -v pipewire >/dev/null && command -v wireplumber >/dev/null ||
    skip "pipewire or wireplumber not installed"
  start pipewire
  await test -S "$XDG_RUNTIME_DIR/pipewire-0" || failed "no PipeWire"
  start wireplumber
  start mutter --wayland --headless --no-x11 --virtual-monitor "$size" \
    --wayland-display="$WAYLAND_DISPLAY"
  mutter_answers() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
      grep -q org.gnome.Mutter.ScreenCast
  }
  await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || failed "no socket"
  await mutter_answers || failed "no screen cast on the session bus"
  ;;
esac
sleep 1 # the bar is drawn

# The compositor's output, where KWin prints what the test's scripts find.
chmod 644 "$scratch/compositor.log"
export VORNALY_TEST_COMPOSITOR=$compositor VORNALY_TEST_SIZE=$size QT_QPA_PLATFORM=wayland \
  VORNALY_COMPOSITOR_LOG=$scratch/compositor.log
"${as_user[@]}" "$@"
