# The common start of the desktop harnesses, sourced by them. Reads [--size WIDTHxHEIGHT] -- from
# the harness's arguments into size and leaves the command in "$@"; makes a private
# XDG_RUNTIME_DIR and settings folder. start_private_xvfb WIDTHxHEIGHT starts a private Xvfb,
# whose display is then in xvfb_display; start_window_manager starts openbox on DISPLAY and waits
# until it manages it.
# Whatever the harness adds to pids is stopped when it exits, the last started first, each waited
# for before the next, so that a program still reaches what it was started on while it ends; then
# the scratch folder work is removed.
size=1280x800
usage="usage: $(basename "$0") [--size WxH] -- command..."
while [ $# -gt 0 ]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }

# A test that needs a program this machine lacks is skipped, with the status CTest is told means
# so, rather than failed.
readonly skip_status=77
require_programs() {
    local program
    for program in "$@"; do
        command -v "$program" >/dev/null && continue
        echo "Skipped: $program is not installed (tools/ensure-packages test installs it)" >&2
        exit "$skip_status"
    done
}

work=$(mktemp -d)
pids=()
# Programs on the desktop keep their settings in a folder of its own (Bivalo and Trivalo keep
# their size and zoom), so that no run reads what an earlier one or the user left, and nothing of
# the user's is changed; QUIZMARA_DESKTOP_CONFIG names a prepared one instead.
export XDG_CONFIG_HOME=${QUIZMARA_DESKTOP_CONFIG:-$work/config}
mkdir -p "$XDG_CONFIG_HOME"
# Ended but not yet waited for is not running.
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}
# A process still running 5 seconds after SIGTERM is killed.
stop_process() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        running "$1" || break
        sleep 0.05
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_process "${pids[i]}"; done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_private_xvfb() {
    # -displayfd picks a free display number, so parallel tests never share one.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    xvfb_display=":$(head -n1 "$work/display")"
}

# The manager is up once it has announced itself on the root window (EWMH). Now and then, on a
# loaded machine, openbox gives up on a display that has just come up; it is started again then.
start_window_manager() {
    local attempt
    for attempt in 1 2 3; do
        HOME="$work" openbox >"$work/openbox.log" 2>&1 &
        local manager=$!
        pids+=("$manager")
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            running "$manager" || break
            sleep 0.05
        done
        running "$manager" && break
        sleep 0.2
    done
    echo "openbox did not start (attempt $attempt):" >&2
    cat "$work/openbox.log" "$work/xvfb.log" >&2
    exit 1
}
