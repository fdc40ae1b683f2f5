# Sourced by the desktop runners (run_desktop.sh, ../wayland/run_wayland.sh)
# with a word for the scratch folder's name: the desktop's processes, each
# started in a process group of its own so that it goes with everything it
# started, and a scratch folder; all gone when the runner ends.
pids=()
scratch=$(mktemp -d "/tmp/vornaly-$1.XXXXXX")
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to 30 seconds for a command to succeed (a loaded machine starts a
# desktop slowly), while the last process started runs.
await() {
  for _ in $(seq 300); do
    "$@" >/dev/null 2>&1 && return 0
    ((${#pids[@]})) && ! kill -0 "${pids[-1]}" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}
