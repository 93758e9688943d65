#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way the real program may be ended, each run as a process under Xvfb
# with a window manager: an edit is typed into the first description, then
# the program is ended; the table says what the file must hold after, and
# the exit status. Then one program per folder: a second start is refused
# while the first runs, and a killed holder blocks nothing.
#
# endings_test.sh PROGRAM TIMERS_INI
set -euo pipefail
program=$(readlink -f "$1") ini=$(readlink -f "$2")

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do
        [ -e "$log" ] && { echo "--- $(basename "$log"):"; cat "$log"; }
    done
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop

edited=$(sed '1s/^"Porch lamp"/"Porch lampX"/' "$ini")

# start FOLDER: starts the program in $work/FOLDER, which gets the starter
# file the first time; sets pid.
start() {
    local folder=$work/$1
    [ -d "$folder" ] || { mkdir "$folder"; cp "$ini" "$folder/Timers.Ini"; }
    (cd "$folder" && exec "$program") >"$work/$1.log" 2>&1 &
    pid=$!
    pids+=($pid)
}

shown() {
    wait_for 20 window_of Timers "$pid" && wait_for 20 window_of TCP-Client "$pid" \
        || fail "the windows of process $pid did not open"
}

# Waits for process $pid to end; sets status.
ended() {
    wait_for 15 bash -c "! kill -0 $pid" || fail "process $pid did not end"
    status=0
    wait "$pid" || status=$?
}

# check NAME STATUS SAVED: the ending's status, and whether the file holds the edit.
check() {
    local folder=$work/$1 want
    [ "$3" = yes ] && want=$edited || want=$(cat "$ini")
    [ "$status" -eq "$2" ] || fail "$1: exit status $status, not $2"
    [ "$(cat "$folder/Timers.Ini")" = "$want" ] || fail "$1: the file does not hold $( [ "$3" = yes ] && echo the edit || echo the previous schedule): $(head -c 40 "$folder/Timers.Ini")"
    [ "$(ls -A "$folder")" = Timers.Ini ] || fail "$1: something was left beside the file: $(ls -A "$folder")"
    echo "ok: $1 ends with status $2, edit saved: $3"
}

for signal in TERM INT HUP QUIT; do
    start "$signal"; shown; edit_first_description "$pid"
    kill -s "$signal" "$pid"
    ended; check "$signal" 0 yes
done

start KILL; shown; edit_first_description "$pid"
kill -s KILL "$pid"
ended; check KILL 137 no

# The display goes away: Qt ends the process with status 1.
start display-lost; shown; edit_first_description "$pid"
kill "$display_pid"
ended; check display-lost 1 yes
start_desktop

# A second start on the same folder is refused while the first runs on.
start twice; shown; edit_first_description "$pid"
first=$pid
(cd "$work/twice" && exec "$program") >"$work/second.log" 2>&1 &
pid=$!
pids+=($pid)
wait_for 20 grep -q "^timers: Timers is already running in $work/twice (process $first, " "$work/second.log" \
    || fail "the second start was not refused by name"
wait_for 20 window_of Timers "$pid" || fail "the second start showed no message box"
xdotool windowactivate --sync "$(window_of Timers "$pid")" key Return
ended
[ "$status" -eq 1 ] || fail "the refused start ended with status $status"
kill -0 "$first" || fail "the first program ended with the second"
[ "$(cat "$work/twice/Timers.Ini")" = "$(cat "$ini")" ] || fail "the refused start changed the file"
pid=$first
wmctrl -i -c "$(window_of Timers "$pid")"
ended; check twice 0 yes

# A holder killed outright leaves no claim behind.
start killed; shown
kill -s KILL "$pid"; ended
start killed; shown
wmctrl -i -c "$(window_of Timers "$pid")"
ended; check killed 0 no

echo "1 passed, 0 failed"
