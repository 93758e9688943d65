# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for tests that drive the real program on an X display of their own.
# Sourced; the caller sets -euo pipefail and defines fail().

work=$(mktemp -d)
pids=()
# What the program remembers of the controller, and its settings, kept here
# and not in the user's home nor the system's; its doors in a runtime folder
# of the test's own.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/xdg XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Prints every log in the test's folder, for a failure's report.
show_logs() {
    for log in "$work"/*.log; do
        [ -e "$log" ] && { echo "--- $(basename "$log"):"; cat "$log"; }
    done
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1; shift
    for _ in $(seq $((seconds * 10))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# Starts Xvfb, of the size $screen_size if set, and a window manager; sets
# DISPLAY and display_pid.
start_desktop() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    display_pid=$!
    pids+=($display_pid)
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
    # Slow to start on a loaded machine; one that has ended without taking
    # the display (seen once in a full run) is started again.
    local wm try
    for try in 1 2; do
        openbox >"$work/openbox.log" 2>&1 &
        wm=$!
        pids+=($wm)
        wait_for 30 wmctrl -m && return
        ! kill -0 "$wm" 2>/dev/null || break
    done
    fail "the window manager did not start: $(tail -n 5 "$work/openbox.log")"
}

# The id of the visible window titled exactly $1, optionally of process $2.
window_of() {
    xdotool search --all --onlyvisible ${2:+--pid "$2"} --name "^$1\$" | head -n 1
}

# Types an X at the end of the first description, "Porch lamp", in the
# schedule window of process $1.
edit_first_description() {
    local window x y
    window=$(window_of Timers "$1")
    xdotool windowactivate --sync "$window"
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}')"
    # The box stands at 960, 550 twips in the window, 2895 x 285: 64, 37 px, 193 x 19.
    xdotool mousemove $((x + 100)) $((y + 46)) click 1 key End type X
    keys_taken_in
}

# Waits until the program has taken in the keys typed into the focused box:
# selecting its text makes the program the owner of the X selection, which
# then holds the text with what was typed.
keys_taken_in() {
    xdotool key shift+Home
    wait_for 10 sh -c 'xclip -o -selection primary | grep -q "X$"' || fail "the program did not take the keys in"
    xdotool key End
}
