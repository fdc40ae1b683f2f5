#!/usr/bin/env bash
# The Debian package as a school's administrator meets it: built from the
# given build folder, checked by lintian, desktop-file-validate and
# appstreamcli, then installed with apt-get into a fresh minimal Debian 12
# chroot, started there on an X display, and removed again.
# Usage: tst_package.sh BUILD_DIR. Needs root and the Debian mirror.
set -euo pipefail
build=$(realpath "$1")
[[ $(id -u) == 0 ]] || { echo "SKIP: the package test needs root"; exit 77; }
started=$(date +%s)
work=$(mktemp -d /tmp/vornaly-package.XXXXXX)
root=$work/root
cleanup() {
    for m in "$root/tmp/.X11-unix" "$root/proc"; do
        mountpoint -q "$m" 2>/dev/null && umount "$m"
    done
    rm -rf "$work"
}
trap cleanup EXIT
step() { echo "== package: $* ($(($(date +%s) - started)) s)"; }

step "building"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vornaly_*_amd64.deb)

step "lintian"
report=$(lintian --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root privileges') || true
if grep -q '^[EW]:' <<<"$report"; then
    echo "$report"
    exit 1
fi
dpkg-deb -x "$deb" "$work/tree"
listed=$(cd "$work/tree/usr/share/vornaly/demo" && echo *)
[[ $listed == "9a.kl 9b.kl 9v.kl bor6.bmp" ]] || { echo "samples shipped: $listed"; exit 1; }

step "desktop entry and AppStream description"
hints=$(desktop-file-validate "$work"/tree/usr/share/applications/*.desktop 2>&1)
[[ -z $hints ]] || { echo "$hints"; exit 1; }
appstreamcli validate --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml

step "a minimal Debian 12"
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    head -1)
mmdebstrap --quiet --variant=minbase --skip=cleanup/apt/lists --aptopt='APT::Install-Recommends "false"' \
    --dpkgopt='path-exclude=/usr/share/doc/*' --dpkgopt='path-exclude=/usr/share/man/*' \
    --dpkgopt='path-exclude=/usr/share/locale/*' \
    bookworm "$root" "${mirror:-http://deb.debian.org/debian}"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
chroot "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q "./tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
grep -E 'newly installed' "$work/install.log"
grep -q '^Setting up vornaly' "$work/install.log" || { cat "$work/install.log"; exit 1; }
spool=$(stat -c '%a %U' "$root/var/spool/vornaly") || exit 1
[[ $spool == "1777 root" ]] || { echo "the spool folder is $spool, not 1777 root"; exit 1; }

step "starting it on an X display"
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
"$(dirname "$(realpath "$0")")/../x11/run_x11.sh" --size 1024x768 -- bash -c '
    root=$1
    chroot "$root" env HOME=/tmp/pupil DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        LANG=C.UTF-8 vornaly-start 2>"$root/tmp/stderr" &
    pid=$!
    for _ in $(seq 50); do
        [[ -f $root/tmp/pupil/Vornaly/bor6.bmp ]] && [[ $(readlink "/proc/$pid/exe") == */vornaly ]] && break
        sleep 0.1
    done
    sleep 1 # it must stay up, not end at once for a missing library or plugin
    if ! kill -0 "$pid" 2>/dev/null || [[ $(readlink "/proc/$pid/exe") != */vornaly ]]; then
        echo "the installed program did not keep running:"
        cat "$root/tmp/stderr"
        exit 1
    fi
    xwininfo -root -children | grep -q "\"Vornaly\"" || xwininfo -root -tree | grep -qi vornaly ||
        { echo "no window of the program"; exit 1; }
    [[ -n ${VORNALY_PACKAGE_SHOT:-} ]] && import -window root "$VORNALY_PACKAGE_SHOT"
    kill "$pid"
' _ "$root"
umount "$root/tmp/.X11-unix" "$root/proc"

step "apt-get purge vornaly"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q vornaly >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; exit 1; }
left=$(cd "$root" && find usr etc var/spool -path '*vornaly*')
[[ -z $left ]] || { echo "left after removal: $left"; exit 1; }
step "passed"
