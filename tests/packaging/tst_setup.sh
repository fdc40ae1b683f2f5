#!/usr/bin/env bash
# ./run.sh as a school's IT person meets it on a fresh minimal Debian 12
# (mmdebstrap) with no display: first as a user without root, who must be
# told everything missing and one command that installs it; then
# `sudo ./run.sh`, which only installs; then ./run.sh as the user again,
# which builds and ends with the no-display message. Only the packages of
# building and running may come in, no service may be enabled or started,
# no login session added. With --tests, then ./test.sh's set-up in the same
# way: one round without root, then everything the tests need, again with
# no service started or enabled and no login session added.
# Usage: tst_setup.sh [--tests] [SOURCE_DIR]. Needs root and the Debian mirror.
set -euo pipefail
[[ $(id -u) == 0 ]] || { echo "SKIP: the set-up test needs root"; exit 77; }
with_tests=no
[[ ${1:-} == --tests ]] && { with_tests=yes; shift; }
source=$(realpath "${1:-$(dirname "$0")/../..}")
started=$(date +%s)
work=$(mktemp -d /tmp/vornaly-setup.XXXXXX)
root=$work/root
cleanup() {
    mountpoint -q "$root/proc" 2>/dev/null && umount "$root/proc"
    rm -rf "$work"
}
trap cleanup EXIT
step() { echo "== set-up: $* ($(($(date +%s) - started)) s)"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# as_user COMMAND: a login shell of the user in the checkout, as after ssh;
# nproc, and so the build, takes four cores of the machine.
as_user() {
    chroot "$root" runuser -l pupil -c "cd ~/vornaly && env -u DISPLAY -u WAYLAND_DISPLAY OMP_NUM_THREADS=4 $1"
}
# The packages of one group of deps.sh.
group() { sed -n "/^$1=(/,/)\$/p; /^$1+=(/,/)\$/p" "$source/deps.sh" | tr -d '()' | sed "s/^$1+\?=//"; }
# What starts at boot, and the sessions the login screen offers.
# told COMMAND: what COMMAND tells a user without root, who must get a
# failure status and the one command to paste.
told() {
    local out status
    set +e
    out=$(as_user "$1" 2>&1)
    status=$?
    set -e
    echo "$out"
    ((status == 1)) || fail "$1 without root ended with status $status"
}
# Nothing of the chroot may still run: no server was started.
nothing_running() {
    local running
    running=$(for p in /proc/[0-9]*; do
        [[ $(readlink "$p/root" 2>/dev/null) == "$root" ]] && cat "$p/comm"
    done || true)
    [[ -z $running ]] || fail "left running: $running"
}
state() {
    chroot "$root" sh -c 'find /etc/systemd/system -path "*.wants/*"; find /etc/rc[2-5].d -name "S*"
        find /usr/share/xsessions /usr/share/wayland-sessions -name "*.desktop"; true' 2>/dev/null | sort
}

step "a minimal Debian 12 with sudo"
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    head -1)
mmdebstrap --quiet --variant=minbase --include=sudo --skip=cleanup/apt/lists \
    --dpkgopt='path-exclude=/usr/share/doc/*' --dpkgopt='path-exclude=/usr/share/man/*' \
    --dpkgopt='path-exclude=/usr/share/locale/*' \
    bookworm "$root" "${mirror:-http://deb.debian.org/debian}"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
chroot "$root" useradd --create-home --shell /bin/bash pupil
echo 'pupil ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/pupil"
mkdir "$root/home/pupil/vornaly"
(cd "$source" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar -cf - --ignore-failed-read) | tar -xf - -C "$root/home/pupil/vornaly"
chroot "$root" chown -R pupil:pupil /home/pupil/vornaly
packages_before=$(chroot "$root" dpkg-query -W -f='${Package}\n' | sort)
manual_before=$(chroot "$root" apt-mark showmanual | sort)
state_before=$(state)
disk_before=$(du -smx --exclude=home "$root" | cut -f1)

step "./run.sh as the user, without root"
said=$(told ./run.sh)
echo "$said"
[[ $said == *"  sudo /home/pupil/vornaly/deps.sh run"* ]] || fail "no command to paste"
named=$(sed -n 's/^  [0-9]* packages: //p' <<<"$said" | tr ' ' '\n' | sort)
wanted=$(group BUILD_AND_RUN | tr ' ' '\n' | sed '/^$/d' | sort)
[[ -n $named ]] || fail "no package named"
extra=$(comm -23 <(echo "$named") <(echo "$wanted"))
[[ -z $extra ]] || fail "named beyond building and running: $extra"
grep -q "locale\|deb-src" <<<"$said" && fail "the locales or deb-src asked for by ./run.sh"

step "sudo ./run.sh: the packages only"
as_user "sudo ./run.sh" >"$work/sudo.log" 2>&1 || { cat "$work/sudo.log"; fail "sudo ./run.sh failed"; }
grep '^== \|^Need to get\|^After this\|newly installed' "$work/sudo.log" || true
grep -q "Build and start the program as pupil: ./run.sh" "$work/sudo.log" ||
    { cat "$work/sudo.log"; fail "sudo ./run.sh did not hand over to the user"; }
[[ ! -e $root/home/pupil/vornaly/build ]] || fail "sudo ./run.sh made build/"

step "./run.sh as the user: build, and the no-display message"
set +e
as_user ./run.sh >"$work/run.log" 2>&1
status=$?
set -e
grep '^== ' "$work/run.log" || true
tail -2 "$work/run.log"
((status == 1)) || { tail -30 "$work/run.log"; fail "./run.sh ended with status $status"; }
grep -q "Не знойдзены экран" "$work/run.log" || fail "no Belarusian no-display message"
grep -q "No screen was found" "$work/run.log" || fail "no English line under it"
owners=$(find "$root/home/pupil/vornaly" ! -user "$(stat -c %u "$root/home/pupil")" | head -3)
[[ -z $owners ]] || fail "files of the checkout not the user's: $owners"

step "what came in"
new_manual=$(comm -13 <(echo "$manual_before") <(chroot "$root" apt-mark showmanual | sort))
extra=$(comm -23 <(echo "$new_manual") <(echo "$wanted"))
[[ -z $extra ]] || fail "installed beyond building and running: $extra"
new_packages=$(comm -13 <(echo "$packages_before") <(chroot "$root" dpkg-query -W -f='${Package}\n' | sort))
changed=$(diff <(echo "$state_before") <(state) | grep '^[<>]' || true)
[[ -z $changed ]] || fail "services or login sessions changed: $changed"
nothing_running
echo "$(wc -l <<<"$new_packages") packages, $(($(du -smx --exclude=home "$root" | cut -f1) - disk_before)) MB on disk"
if [[ $with_tests == no ]]; then
    step "passed"
    exit 0
fi

step "./test.sh as the user, without root"
said=$(told ./test.sh)
echo "$said"
[[ $said == *"  sudo /home/pupil/vornaly/deps.sh run tests windows"* ]] || fail "no command to paste"
grep -q "the locales be_BY.UTF-8 ru_RU.UTF-8" <<<"$said" || fail "the locales not asked for"
grep -q "deb-src" <<<"$said" || fail "the deb-src entry not asked for"

step "the pasted command"
as_user "sudo /home/pupil/vornaly/deps.sh run tests windows" >"$work/tests.log" 2>&1 ||
    { tail -30 "$work/tests.log"; fail "the set-up of the tests failed"; }
grep '^== \|^Need to get\|^After this\|newly installed\|^not ' "$work/tests.log" || true
as_user "./deps.sh run tests windows" || fail "something still missing after the set-up"
changed=$(diff <(echo "$state_before") <(state) | grep '^[<>]' || true)
[[ -z $changed ]] || fail "services or login sessions changed: $changed"
nothing_running
step "passed"
