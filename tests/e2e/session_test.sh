#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a desktop session that ends: a session manager of the
# X session management protocol starts it, the user edits the schedule, and
# the session ends as at a logout: the manager asks the program to save
# itself, then tells it to end. The edit must be on disk once the program
# says it has saved, before it is told to end.
#
# session_test.sh PROGRAM SESSION_MANAGER TIMERS_INI
set -euo pipefail
program=$(readlink -f "$1") manager=$(readlink -f "$2") ini=$(readlink -f "$3")

fail() {
    echo "FAIL: $*"
    echo "--- the program said:"
    cat "$work/program.log" 2>/dev/null || true
    cat "$work/manager.log" 2>/dev/null || true
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop

# The manager's answer to wait for, up to 20 s.
expect() {
    local line
    while read -r -t 20 -u "${session[0]}" line; do
        echo "manager: $line" >>"$work/manager.log"
        [ "$line" = "$1" ] && return 0
    done
    fail "the session manager did not say \"$1\""
}

mkdir "$work/run"
cp "$ini" "$work/run/Timers.Ini"
export ICEAUTHORITY=$work/iceauthority
cd "$work/run"
coproc session { exec "$manager" "$program" 2>"$work/program.log"; }
pids+=($session_PID)
expect registered
wait_for 20 window_of Timers || fail "the schedule window did not open"
pid=$(xdotool getwindowpid "$(window_of Timers)")
edit_first_description "$pid"

edited=$'"Porch lampX",420,480,1080,1380,0,30,70\r'
echo save >&"${session[1]}"
expect saved
kill -0 "$pid" || fail "the program ended at the request to save"
[ "$(head -n 1 Timers.Ini)" = "$edited" ] || fail "the save did not hold the edit"

echo die >&"${session[1]}"
expect closed
echo wait >&"${session[1]}"
expect "exited 0"
[ "$(head -n 1 Timers.Ini)" = "$edited" ] || fail "the end lost the edit"
[ "$(ls -A)" = Timers.Ini ] || fail "something was left beside the file: $(ls -A)"
echo "1 passed, 0 failed"
