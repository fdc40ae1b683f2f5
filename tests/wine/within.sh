# within SECONDS CONDITION...: waits that long at most for a condition
# (wine starts programs and answers slowly). Sourced by the wine walks.
within() {
    local until=$((SECONDS + $1))
    shift
    while ((SECONDS < until)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
