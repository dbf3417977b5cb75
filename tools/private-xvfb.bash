# The common start of the desktop harnesses, sourced by them. Reads [--size WIDTHxHEIGHT] -- from
# the harness's arguments into size and leaves the command in "$@"; makes a private
# XDG_RUNTIME_DIR. start_private_xvfb WIDTHxHEIGHT starts a private Xvfb, whose display is then in
# xvfb_display. Whatever the harness adds to pids is stopped, and the scratch folder work removed,
# when it exits.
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
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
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
