#!/usr/bin/env bash
# Four computers of a classroom run the whole program in one shared folder on
# an SMB server, each on its own client mount and its own X display (two of
# them under a window manager), in the pupils' locale. Their pupils finish
# their runs and leave the results screen at the same moments; every results
# line and every protocol block must arrive. Exits 77 (skipped) where root,
# FUSE, the server, the client, Xvfb or openbox are missing.
#   tst_shareprogram.sh TST_SHAREDPROGRAM SHARE_WORKER [one-home]
# one-home: six computers, and the class logs in with one account whose home
# lies on the server, so that all six keep their records in one data folder.
set -uo pipefail
program=$(realpath "$1") worker=$(realpath "$2") mode=${3:-}
here=$(dirname "$0")
source "$here/classroom.sh" # and xdisplays.sh
computers=4 rounds=2
[[ $mode == one-home ]] && computers=6

reason=$(classroom_skip_reason)
for tool in Xvfb openbox xdpyinfo iconv; do
    [[ -n $reason ]] || command -v "$tool" >/dev/null || reason="$tool is not installed"
done
if [[ -n $reason ]]; then
    echo "SKIPPED: the shared-folder classroom cannot run here: $reason"
    exit 77
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/vornaly-classroom.XXXXXX")
wm_pids=()
finish() {
    local pid
    for pid in "${wm_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${wm_pids[@]}"; do wait "$pid" 2>/dev/null; done
    drop_x_displays
    classroom_down
}
trap finish EXIT
trap 'exit 1' INT TERM HUP
classroom_up "$root" "$computers" || exit 1
expected=$root/expected
mkdir -p "$expected" "$root/xdg"
chmod 700 "$root/xdg"

# The class list, and a "Protokol" that another computer began earlier.
printf '%s\r\n' "Алесь Барысевіч" "Ганна Вайцэховіч" "Зміцер Галубовіч" "Кастусь Дземідовіч" \
    "Марыя Ермаловіч" "Пятрусь Жукоўскі" | iconv -f UTF-8 -t CP1251 >"$SHARE_DIR/9a.kl"
# The account's home: on the server for every computer, or each computer's own.
data_of() { echo "$root/client$1/data"; }
if [[ $mode == one-home ]]; then
    mkdir -p "$SHARE_DIR/home" && chmod 777 "$SHARE_DIR/home"
    data_of() { echo "${CLIENT_DIR[$1]}/home"; }
fi
as_computer klas-0 "$worker" append "${CLIENT_DIR[1]}/Protokol" 0 1 0 >/dev/null || exit 1
cp "$SHARE_DIR/Protokol" "$expected/earlier.protocol"

# A display of its own for each computer, from VORNALY_X11_DISPLAYS ("140-159").
take_x_displays "$computers" "$root" || exit 1
displays=("${X_DISPLAYS[@]}")
for number in "${displays[@]:0:2}"; do
    DISPLAY=:$number openbox >"$root/openbox.$number.log" 2>&1 &
    wm_pids+=($!)
done
sleep 0.5

start=$(($(date +%s%3N) + 6000))
pids=()
for i in $(seq "$computers"); do
    (
        cd "${CLIENT_DIR[$i]}" &&
            exec unshare -u sh -c 'hostname "$0" && exec "$@"' "klas-$i" \
                env DISPLAY=":${displays[$((i - 1))]}" QT_QPA_PLATFORM=xcb \
                LANG=be_BY.UTF-8 LC_ALL=be_BY.UTF-8 XDG_RUNTIME_DIR="$root/xdg" \
                XDG_DATA_HOME="$(data_of "$i")" \
                VORNALY_SHARE_ENTRY=$((i - 1)) VORNALY_SHARE_START_MS=$start \
                VORNALY_SHARE_ROUNDS=$rounds VORNALY_SHARE_EXPECTED="$expected" \
                timeout 120 "$program"
    ) >"$root/program.$i.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "computer klas-$((i + 1)) failed:"
        grep -vE "^(PASS|Totals|\*\*\*|Config)" "$root/program.$((i + 1)).log" | head -8
        status=1
    fi
done
for i in $(seq "$computers"); do
    if ! cmp -s "$SHARE_DIR/klas-$i" "$expected/klas-$i.results"; then
        echo "the results file klas-$i does not hold its $rounds lines"
        status=1
    fi
done
"$worker" blocks "$SHARE_DIR/Protokol" "$expected"/*.protocol || status=1
if [[ $mode == one-home ]]; then
    spools=$(cd "$SHARE_DIR/home/vornaly" && ls | tr '\n' ' ')
    [[ $spools == "klas-1 klas-2 klas-3 klas-4 klas-5 klas-6 " ]] ||
        { echo "the spools in the shared home: $spools"; status=1; }
    # A program that ends while its last delivery is under way (its drain
    # at the end is bounded) may leave a written record in its spool; the
    # next start on that computer must take it away without writing it twice.
    if [[ -n $(find "$SHARE_DIR/home" -name '*.rec') ]]; then
        echo "records still kept when the programs ended; each computer starts again"
        for i in $(seq "$computers"); do
            as_computer "klas-$i" env XDG_DATA_HOME="$(data_of "$i")" timeout 60 \
                "$worker" deliver >/dev/null || status=1
        done
        "$worker" blocks "$SHARE_DIR/Protokol" "$expected"/*.protocol || status=1
        for i in $(seq "$computers"); do
            cmp -s "$SHARE_DIR/klas-$i" "$expected/klas-$i.results" ||
                { echo "the results file klas-$i changed at the next start"; status=1; }
        done
    fi
    [[ -z $(find "$SHARE_DIR/home" -name '*.rec') ]] || { echo "records stayed kept"; status=1; }
fi
((status == 0)) && echo "every results line and every block arrived"
exit $status
