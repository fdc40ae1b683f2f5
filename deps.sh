#!/usr/bin/env bash
# deps.sh GROUP...: makes sure the Debian packages of the named groups are
# installed:
#   run      building and running the program (./run.sh)
#   tests    the tests (./test.sh)
#   windows  the Windows build, its setup program and its tests under wine
#            (./test.sh, tools/package.sh windows)
# As root it installs what is missing, starts no service and leaves none
# enabled, and keeps the test desktops out of the login screen's list of
# sessions. Otherwise it names everything missing at once, as one command
# to paste.

# Building and running: the compiler, Qt and the faces that stand in for the
# design's fonts; X11's headers for the program's own X connection.
BUILD_AND_RUN=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 fonts-urw-base35
  fonts-dejavu-core libx11-dev libxcb1-dev)

# The tests. Each line says which tests need its packages.
# X servers and the pupils' real keys, the X11 runner's tools.
TESTS=(xvfb xauth x11-utils libxtst-dev xdotool)
# The tests run the program in a Belarusian and a Russian desktop's locale.
TESTS+=(locales)
# The sanitizer build and the fuzz targets.
TESTS+=(clang-14 libclang-rt-14-dev)
# The format check (the build's format-check target) that test.sh runs first.
TESTS+=(clang-format-14)
# The Debian package: its checks and a fresh Debian 12 to install it in.
TESTS+=(lintian desktop-file-utils appstream mmdebstrap)
# The shared-folder classroom tests: an SMB server and its FUSE client.
TESTS+=(samba smbnetfs fuse3 iproute2)
# The classroom's stalled server write: strace holds one write of a computer back.
TESTS+=(strace)
# A user-space mount of a local folder, which the program takes as a share.
TESTS+=(bindfs)
# The key-to-frame benchmark watches the program's windows through DAMAGE.
TESTS+=(libxdamage-dev)
# The Yes/No boxes' keys are tried in a Latin and a Belarusian layout.
TESTS+=(x11-xkb-utils xkb-data)
# The desktops of the classrooms, each window manager with its panel, for the
# whole-program walk under every one of them; wmctrl and imagemagick read and
# grab the screen there.
TESTS+=(openbox xfwm4 xfce4-panel icewm fluxbox mutter kwin-x11 weston xwayland dbus-x11
  wmctrl imagemagick)
# The whole-program walk on Wayland desktops, the program a native Wayland
# client (Qt's Wayland plugin): GNOME's mutter, KWin and sway as compositors;
# wtype and grim type and grab on sway, KWin's fake input (its protocol from
# plasma-wayland-protocols, built with wayland-scanner) types on KWin, and
# mutter's screen cast reaches the test through PipeWire and GStreamer.
TESTS+=(qt6-wayland kwin-wayland sway wtype grim libwayland-dev libwayland-bin
  plasma-wayland-protocols pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools)
# The class sheet's print test: headless chromium prints it, poppler reads the PDF.
TESTS+=(chromium poppler-utils)

# The Windows build (packaging/windows/build.sh): Qt's base cross-built from
# Debian's source with MinGW-w64 and the host's Qt tools, the setup program
# made by NSIS, the tests run under wine.
WINDOWS_BUILD=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev ninja-build nsis wine
  wine64)

# The locales of the tests: a Belarusian or Russian classroom desktop.
TEST_LOCALES=(be_BY ru_RU)
# Qt's source package for the Windows build comes from Debian's own archive.
DEB_SRC_LINE="deb-src http://deb.debian.org/debian bookworm main"
DEB_SRC_FILE=/etc/apt/sources.list.d/vornaly-deb-src.list

set -uo pipefail
started=$SECONDS
phase() { echo "== set-up: $* ($((SECONDS - started)) s)"; }

wanted=()
want_locales=no
want_sources=no
for group in "$@"; do
  case $group in
  run) wanted+=("${BUILD_AND_RUN[@]}") ;;
  tests) wanted+=("${TESTS[@]}"); want_locales=yes ;;
  windows) wanted+=("${WINDOWS_BUILD[@]}"); want_sources=yes ;;
  *) echo "usage: $0 run|tests|windows..." >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
missing_locales=()
if [[ $want_locales == yes ]]; then
  for l in "${TEST_LOCALES[@]}"; do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || missing_locales+=("$l")
  done
fi
no_sources=no
if [[ $want_sources == yes ]] && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
  ! grep -rqs '^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  no_sources=yes
fi
((${#missing[@]} + ${#missing_locales[@]})) || [[ $no_sources == yes ]] || exit 0

# Without root: everything missing at once, and the one command that
# installs it. That is this script under sudo rather than a bare apt-get,
# which would start the SMB server and enable it at boot, and add the test
# desktops to the login screen.
if [[ $(id -u) -ne 0 ]]; then
  echo "Missing:"
  ((${#missing[@]})) && echo "  ${#missing[@]} packages: ${missing[*]}"
  ((${#missing_locales[@]})) && echo "  the locales ${missing_locales[*]/%/.UTF-8} (for the tests)"
  [[ $no_sources == yes ]] && echo "  the line \"$DEB_SRC_LINE\" in $DEB_SRC_FILE (Qt's source, for the Windows build)"
  echo "Install all of it with this one command (paste it as it is), then start again:"
  echo
  printf '  sudo %q' "$(realpath "$0")"
  printf ' %s' "$@"
  echo
  echo
  exit 1
fi

# What a package enables at boot and where the login screen finds its
# sessions, to tell afterwards what the installation added there.
enabled_services() {
  find /etc/systemd/system -path '*.wants/*' 2>/dev/null
  find /etc/rc[2-5].d -name 'S*' 2>/dev/null
}
login_sessions() {
  find /usr/share/xsessions /usr/share/wayland-sessions -name '*.desktop' 2>/dev/null
}

if [[ $no_sources == yes ]]; then
  echo "$DEB_SRC_LINE" >"$DEB_SRC_FILE"
fi
if ((${#missing[@]})); then
  services_before=$(enabled_services | sort)
  sessions_before=$(login_sessions | sort)
  # No service starts while it is installed: the tests start their own
  # servers, on the loopback address, when they need them.
  policy=/usr/sbin/policy-rc.d
  own_policy=no
  if [[ ! -e $policy ]]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod 755 "$policy" && own_policy=yes
  fi
  trap '[[ $own_policy == yes ]] && rm -f "$policy"' EXIT
  phase "installing ${#missing[@]} packages (apt-get)"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1
  [[ $own_policy == yes ]] && rm -f "$policy"
  own_policy=no
  # Nor is any enabled at boot.
  added=$(comm -13 <(echo "$services_before") <(enabled_services | sort))
  for unit in $(grep '^/etc/systemd/' <<<"$added" | xargs -r -n1 basename | sort -u); do
    deb-systemd-helper disable "$unit" 2>/dev/null ||
      find /etc/systemd/system -path "*.wants/$unit" -delete
    echo "not enabled at boot: $unit"
  done
  for script in $(grep '^/etc/rc' <<<"$added" | xargs -r -n1 basename | sed 's/^S[0-9]*//' |
    sort -u); do
    update-rc.d "$script" disable >/dev/null 2>&1 || find /etc/rc[2-5].d -name "S*$script" -delete
    echo "not started at boot: $script"
  done
  # The test desktops are no sessions of this computer's login screen:
  # each one's entry is moved aside (dpkg-divert --rename --remove FILE
  # brings it back).
  for session in $(comm -13 <(echo "$sessions_before") <(login_sessions | sort)); do
    dpkg-divert --quiet --local --rename --divert "$session.test-desktop" --add "$session" &&
      echo "not in the login screen's list: $session"
  done
elif [[ $no_sources == yes ]]; then
  apt-get update -q || exit 1
fi

for l in "${missing_locales[@]}"; do
  phase "making the locale $l.UTF-8"
  # Listed in locale.gen too, so that a later locale-gen keeps it.
  sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen 2>/dev/null
  localedef -i "$l" -f UTF-8 "$l.UTF-8" || exit 1
done
phase "done"
