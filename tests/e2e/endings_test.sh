#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way the real program may be ended, each run as a process under Xvfb
# with a window manager: an edit is typed into the first description, then
# the program is ended; the table says what the file must hold after, and
# the exit status. Then one program per file: a second start, in the folder
# or through a hard link, finds the first while it runs, and a killed
# holder blocks nothing. With "Send changes automatically" checked, the
# end sends what the controller has not answered.
#
# endings_test.sh PROGRAM SIMULATOR TIMERS_INI
set -euo pipefail
program=$(readlink -f "$1") simulator=$(readlink -f "$2") ini=$(readlink -f "$3")

fail() { echo "FAIL: $*"; show_logs; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop

edited=$(sed '1s/^"Porch lamp"/"Porch lampX"/' "$ini")

# start FOLDER [SETUP]: starts the program in $work/FOLDER, which gets the
# starter file the first time, after the shell command SETUP; sets pid.
start() {
    local folder=$work/$1
    [ -d "$folder" ] || { mkdir "$folder"; cp "$ini" "$folder/Timers.Ini"; }
    (cd "$folder" && eval "${2:-}" && exec "$program") >"$work/$1.log" 2>&1 &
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

for signal in TERM INT HUP QUIT PWR; do
    start "$signal"; shown; edit_first_description "$pid"
    kill -s "$signal" "$pid"
    ended; check "$signal" 0 yes
done

# Sending automatically, never answered: a SIGTERM saves, sends the
# schedule, and ends at the answer, within 3 s of the save.
"$simulator" >"$work/simulator.log" 2>&1 &
pids+=($!)
wait_for 10 grep -q "^Listening" "$work/simulator.log" || fail "the simulator did not listen"
mkdir "$work/sending"
cp "$ini" "$work/sending/Timers.Ini"
state=$XDG_STATE_HOME/timers/$(printf %s "$work/sending" | sha256sum | cut -c1-32)
mkdir -p "$(dirname "$state")"
printf 'send-automatically yes\nconnect lan\n' >"$state"
start sending; shown; edit_first_description "$pid"
grep -q "^-- connection" "$work/simulator.log" && fail "a connect before the end: the controller had no changes to wait 5 s for"
kill -s TERM "$pid"
wait_for 3 grep -q "^-- message of" "$work/simulator.log" || fail "the end sent no message"
ended; check sending 0 yes
grep -q "^message 0001" "$state" || fail "the controller's answer at the end was not remembered: $(cat "$state")"
echo "ok: a SIGTERM with changes unanswered saves, sends them and ends at the answer"

# Not sending automatically: the end is not held up, and standard error
# says that the controller has not been sent the last changes.
mkdir "$work/unsent"
cp "$ini" "$work/unsent/Timers.Ini"
state=$XDG_STATE_HOME/timers/$(printf %s "$work/unsent" | sha256sum | cut -c1-32)
printf 'answered 2026-12-24 14:03:05\nmessage 0001000100000000 \n' >"$state"
start unsent; shown
kill -s TERM "$pid"
ended; check unsent 0 no
grep -q "^timers: the controller has not been sent the last changes" "$work/unsent.log" \
    || fail "the end did not say that the controller has not been sent the last changes"
echo "ok: a SIGTERM with changes unanswered and unsent says so"

# Under nohup SIGHUP stays ignored, as the parent set it.
start nohup "trap '' HUP"; shown; edit_first_description "$pid"
kill -s HUP "$pid"
sleep 1
kill -0 "$pid" || fail "an ignored SIGHUP ended the program"
kill -s TERM "$pid"
ended; check nohup 0 yes

# SIGPIPE, as a write to a display that has just gone raises it, is
# ignored: the program goes on, to end as that display's loss ends it.
start sigpipe; shown; edit_first_description "$pid"
kill -s PIPE "$pid"
sleep 1
kill -0 "$pid" || fail "a SIGPIPE ended the program"
kill -s TERM "$pid"
ended; check sigpipe 0 yes

# A file size limit below the file's size: the save fails with EFBIG and is
# reported, not ended by SIGXFSZ.
mkdir "$work/fsize"
sed '1s/^"Porch lamp"/"Porch lamp'"$(printf '%01100d' 0)"'"/' "$ini" >"$work/fsize/Timers.Ini"
before=$(cat "$work/fsize/Timers.Ini")
start fsize "ulimit -f 1"; shown; edit_first_description "$pid"
kill -s TERM "$pid"
ended
[ "$status" -eq 1 ] || fail "a save past the file size limit: exit status $status, not 1"
grep -q "^timers: Error 61, Disk full writing .*: File too large" "$work/fsize.log" || fail "a save past the file size limit was not reported"
[ "$(cat "$work/fsize/Timers.Ini")" = "$before" ] || fail "a save past the file size limit changed the file"
echo "ok: a save past the file size limit is reported, status 1"

# A signal while a failed save's message box is up ends the program with the save's status.
start boxed; shown; edit_first_description "$pid"
rm "$work/boxed/Timers.Ini"; mkdir -p "$work/boxed/Timers.Ini/kept"
wmctrl -i -c "$(window_of Timers "$pid")"
wait_for 20 grep -q "^timers: Error 75" "$work/boxed.log" || fail "the failed save was not reported"
kill -s TERM "$pid"
ended
[ "$status" -eq 1 ] || fail "a signal at the failed save's box: exit status $status, not 1"
echo "ok: a signal at a failed save's box ends with the save's status"

start KILL; shown; edit_first_description "$pid"
kill -s KILL "$pid"
ended; check KILL 137 no

# The display goes away: Qt ends the process with status 1.
start display-lost; shown; edit_first_description "$pid"
kill "$display_pid"
ended; check display-lost 1 yes
start_desktop

# The display goes away and the save fails: it is told on standard error.
start display-lost-unsaved; shown
rm "$work/display-lost-unsaved/Timers.Ini"; mkdir -p "$work/display-lost-unsaved/Timers.Ini/kept"
kill "$display_pid"
ended
[ "$status" -eq 1 ] || fail "a failed save at a lost display: exit status $status, not 1"
grep -q "^timers: Error 75, Path/File access error writing " "$work/display-lost-unsaved.log" \
    || fail "a failed save at a lost display was not reported"
echo "ok: a failed save at a lost display is reported, status 1"
start_desktop

# second_start FOLDER THAT: starts the program again in $work/FOLDER while
# $first runs, waits for its end with status 0, and for its line saying that
# it brought the first, which keeps THAT, to the front.
second_start() {
    (cd "$work/$1" && exec "$program") >"$work/second.log" 2>&1 &
    pid=$!
    pids+=($pid)
    ended
    [ "$status" -eq 0 ] || fail "the second start in $1 ended with status $status"
    grep -q "^timers: Timers is already running in $2 (process $first, .*); its windows are brought to the front.$" \
        "$work/second.log" || fail "the second start in $1 did not say that it brought the first to the front"
}

# A second start on the same folder brings the first to the front, from
# behind another window and minimised, and ends with status 0.
start twice; shown; edit_first_description "$pid"
first=$pid
schedule=$(window_of Timers "$first")
xdotool windowminimize --sync "$schedule"
xdotool windowactivate --sync "$(window_of TCP-Client "$first")"
second_start twice "$work/twice"
wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $schedule ]" || fail "the first program's window was not brought to the front"
kill -0 "$first" || fail "the first program ended with the second"
[ "$(cat "$work/twice/Timers.Ini")" = "$(cat "$ini")" ] || fail "the second start changed the file"
echo "ok: a second start brings the first to the front and ends with status 0"
pid=$first
wmctrl -i -c "$schedule"
ended; check twice 0 yes

# Two folders that hold one file through a hard link: the second start
# finds the first by the file and brings it to the front.
start hardlinked; shown
first=$pid
mkdir "$work/hardlinked-b"
ln "$work/hardlinked/Timers.Ini" "$work/hardlinked-b/Timers.Ini"
second_start hardlinked-b "$work/hardlinked-b/Timers.Ini"
echo "ok: a second start on a hard-linked file brings the first to the front"
pid=$first
wmctrl -i -c "$(window_of Timers "$pid")"
ended; check hardlinked 0 no

# The killed program's door is left in the runtime folder: the next start
# replaces it, and a second start and a script in another network
# namespace, where the abstract namespace is another, reach the new one.
doors=("$XDG_RUNTIME_DIR"/timers/timers-*)
[ -S "${doors[0]}" ] || fail "the killed program left no door to replace"
start KILL; shown
first=$pid
second_start KILL "$work/KILL"
(cd "$work/KILL" && exec unshare --map-current-user --net "$program" --print) >"$work/namespace.out" 2>"$work/namespace.log" \
    || fail "a script in another network namespace was not answered"
grep -q "^I 1 Porch lamp: " "$work/namespace.out" || fail "a script in another network namespace printed: $(cat "$work/namespace.out")"
echo "ok: a killed program's door is replaced, and reached from another network namespace"
pid=$first
wmctrl -i -c "$(window_of Timers "$pid")"
ended; check KILL 0 no

# Where the first cannot answer, stopped, the second is refused with a message box within 2 s.
start unreachable; shown
first=$pid
kill -s STOP "$first"
asked=$(date +%s%N)
(cd "$work/unreachable" && exec "$program") >"$work/second.log" 2>&1 &
pid=$!
pids+=($pid)
wait_for 20 grep -q "^timers: Timers is already running in $work/unreachable (process $first, " "$work/second.log" \
    || fail "the second start was not refused by name"
waited=$((($(date +%s%N) - asked) / 1000000))
[ "$waited" -lt 5000 ] || fail "the second start waited $waited ms for a stopped first"
wait_for 20 window_of Timers "$pid" || fail "the second start showed no message box"
xdotool windowactivate --sync "$(window_of Timers "$pid")" key Return
ended
[ "$status" -eq 1 ] || fail "the refused start ended with status $status"
echo "ok: a second start gave up on a stopped first after $waited ms"
kill -s CONT "$first"
pid=$first
wmctrl -i -c "$(window_of Timers "$pid")"
ended; check unreachable 0 no

# A holder killed outright leaves no claim behind.
start killed; shown
kill -s KILL "$pid"; ended
start killed; shown
wmctrl -i -c "$(window_of Timers "$pid")"
ended; check killed 0 no

echo "1 passed, 0 failed"
