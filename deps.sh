#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: makes sure the Debian packages the
# program needs to build, run and be tested are installed.
PACKAGES=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 fonts-urw-base35
  fonts-dejavu-core xvfb xauth clang-14 libclang-rt-14-dev locales
  openbox x11-utils libx11-dev libxtst-dev libxcb1-dev
  xdotool lintian desktop-file-utils appstream mmdebstrap)
# The shared-folder classroom tests: an SMB server and its FUSE client.
PACKAGES+=(samba smbnetfs fuse3 iproute2)
# A user-space mount of a local folder, which the program takes as a share.
PACKAGES+=(bindfs)
# The key-to-frame benchmark watches the program's windows through DAMAGE.
PACKAGES+=(libxdamage-dev)
# The Yes/No boxes' keys are tried in a Latin and a Belarusian layout.
PACKAGES+=(x11-xkb-utils xkb-data)
# The format check (the build's format-check target) that test.sh runs first.
PACKAGES+=(clang-format-14)
# The desktops of the classrooms, each window manager with its panel, for the
# whole-program walk under every one of them; wmctrl and imagemagick read and
# grab the screen there.
PACKAGES+=(xfwm4 xfce4-panel icewm fluxbox mutter kwin-x11 weston xwayland dbus-x11
  wmctrl imagemagick)
# The whole-program walk on Wayland desktops, the program a native Wayland
# client (Qt's Wayland plugin): GNOME's mutter, KWin and sway as compositors;
# wtype and grim type and grab on sway, KWin's fake input (its protocol from
# plasma-wayland-protocols, built with wayland-scanner) types on KWin, and
# mutter's screen cast reaches the test through PipeWire and GStreamer.
PACKAGES+=(qt6-wayland kwin-wayland sway wtype grim libwayland-dev libwayland-bin
  plasma-wayland-protocols pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools)
# The class sheet's print test: headless chromium prints it, poppler reads the PDF.
PACKAGES+=(chromium poppler-utils)
# The Windows build (packaging/windows/build.sh): Qt's base cross-built from
# Debian's source with MinGW-w64 and the host's Qt tools, the setup program
# made by NSIS, the tests run under wine.
PACKAGES+=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev ninja-build nsis wine wine64)

# Qt's source package for the Windows build comes from Debian's own archive.
sources=/etc/apt/sources.list.d/vornaly-deb-src.sources
new_sources=no
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  if [[ $(id -u) -eq 0 ]]; then
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' >"$sources"
    new_sources=yes
  else
    echo "No deb-src entry for Qt's source. Add one, for example $sources:"
    echo "  Types: deb-src / URIs: http://deb.debian.org/debian / Suites: bookworm / Components: main"
    exit 1
  fi
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ $new_sources == yes ]] && ! ((${#missing[@]})); then
  apt-get update -q || exit 1
fi
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
fi

# The locales a Belarusian or Russian classroom desktop starts programs in;
# the tests run the program under them.
for l in be_BY ru_RU; do
  locale -a 2>/dev/null | grep -qx "$l.utf8" && continue
  if [[ $(id -u) -eq 0 ]]; then
    # Listed in locale.gen too, so that a later locale-gen keeps it.
    sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen 2>/dev/null
    localedef -i "$l" -f UTF-8 "$l.UTF-8" || exit 1
  else
    echo "Missing locale $l.UTF-8. Make it with:"
    echo "  sudo localedef -i $l -f UTF-8 $l.UTF-8"
    exit 1
  fi
done
