# Finding windows on the X display that tools/with-x11-desktop gives the desktop checks. A search
# walks the window tree while windows come and go (a menu's popup closing, a box), and xdotool
# then ends in an X error; so a wait searches again until its time is up.

# Prints the id of the first visible window whose title matches the regular expression $1, once
# one shows within $2 seconds; returns 1 if none does.
wait_for_window() {
    local pattern=$1 seconds=$2 window
    for _ in $(seq $((seconds * 10))); do
        window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && echo "$window" && return 0
        sleep 0.1
    done
    return 1
}
