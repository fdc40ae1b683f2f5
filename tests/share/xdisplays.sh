# X displays of the test's own for the whole-program share tests. Source
# this file, then:
#   take_x_displays COUNT LOGDIR  starts COUNT Xvfb servers on free displays of
#                                 VORNALY_X11_DISPLAYS (100-199 by default);
#                                 sets X_DISPLAYS (the numbers) and X_PIDS
#   drop_x_displays               stops them
#   process_running PID           whether PID still runs
# The displays are chosen under the lock every X test of the project takes
# (tests/x11/run_x11.sh), and a display counts as taken only when its answer
# comes from the Xvfb started here: a test running beside this one may own it.

# Whether the process still runs (an ended child stays a zombie until waited for).
process_running() {
    [[ $(ps -o stat= -p "$1" 2>/dev/null) == [!Z]* ]]
}

take_x_displays() {
    local count=$1 logs=$2 range=${VORNALY_X11_DISPLAYS:-100-199} number pid lock
    X_DISPLAYS=()
    X_PIDS=()
    exec {lock}>"${TMPDIR:-/tmp}/vornaly-x11-display.lock"
    flock "$lock"
    for number in $(seq "${range%-*}" "${range#*-}"); do
        ((${#X_DISPLAYS[@]} < count)) || break
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >"$logs/xvfb.$number.log" 2>&1 &
        pid=$!
        for _ in $(seq 100); do
            process_running "$pid" || break
            xdpyinfo -display ":$number" >/dev/null 2>&1 && break
            sleep 0.05
        done
        # Asked again after the answer: an Xvfb that lost the display to
        # another server has ended by now.
        if process_running "$pid" && xdpyinfo -display ":$number" >/dev/null 2>&1; then
            X_PIDS+=("$pid")
            X_DISPLAYS+=("$number")
        else
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    flock -u "$lock"
    exec {lock}>&-
    ((${#X_DISPLAYS[@]} == count)) && return 0
    echo "no $count free X displays in $range"
    drop_x_displays
    return 1
}

drop_x_displays() {
    local pid
    for pid in "${X_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${X_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    X_PIDS=()
    X_DISPLAYS=()
}
