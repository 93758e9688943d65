#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a blind user meets it, with Orca: what Orca speaks,
# read from its debug log, from the start on, as the keyboard goes through
# one row, hears its boxes' help after a pause, a typed time pushes, a step,
# a refused time, the day's overview and its clipboard, connects to the
# controller, the Controller dialog refuses a port, goes through a row's
# modes and times, sends by itself, and closes with changes the controller
# lacks. With nl, under a Dutch locale: Orca's own words and the program's
# help and notices in Dutch.
#
# screenreader_test.sh PROGRAM SIMULATOR TIMERS_INI [nl]
set -euo pipefail
# Orca will not start where any other Orca of the same user runs, anywhere
# on the machine (it asks pgrep): the test sees only its own processes.
if [ -z "${TIMERS_OWN_PROCESSES:-}" ]; then
    export TIMERS_OWN_PROCESSES=1
    own=(unshare --pid --fork --mount-proc)
    [ "$(id -u)" -eq 0 ] || own=(unshare --user --map-current-user --pid --fork --mount-proc)
    # In a chroot the root is no mount point, whose propagation --mount-proc
    # changes: there /proc alone is made private and mounted anew.
    chrooted=(unshare --pid --fork --mount --propagation unchanged
        sh -c 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"' sh)
    for way in own chrooted; do
        declare -n alone=$way
        if "${alone[@]}" true 2>/dev/null; then
            exec "${alone[@]}" bash "$0" "$@"
        fi
    done
    echo "This system allows no process namespace here: another Orca of this user would keep Orca from starting"
fi
# Orca and the accessibility bus talk over a session bus of the test's own.
if [ -z "${TIMERS_SESSION_BUS:-}" ]; then
    exec dbus-run-session -- env TIMERS_SESSION_BUS=1 bash "$0" "$@"
fi
program=$(readlink -f "$1") simulator=$(readlink -f "$2") ini=$(readlink -f "$3") language=${4:-}
# Orca and the program alike speak the locale's language.
if [ "$language" = nl ]; then
    export LANG=nl_NL.UTF-8
    unset LANGUAGE LC_ALL LC_MESSAGES
fi

fail() {
    echo "FAIL: $*"
    echo "--- Orca said:"
    grep -o "SPEECH OUTPUT: .*" "$work/orca.log" | tail -n 40 || true
    tail -n 5 "$work/orca.out" || true
    [ -z "${KEEP_ORCA_LOG:-}" ] || cp "$work/orca.log" "$KEEP_ORCA_LOG"
    echo "--- the program said:"
    cat "$work/program.log" 2>/dev/null || true
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
mkdir "$work/prefs"
# Orca opens its debug file with Python's default buffering, which holds what
# it said back by kilobytes; opened line by line, the log keeps up with it.
/usr/bin/python3 - "$work/orca.log" "$work/prefs" >"$work/orca.out" 2>&1 <<'PYTHON' &
import builtins, runpy, sys
log, prefs = sys.argv[1], sys.argv[2]
original = builtins.open
builtins.open = lambda file, mode="r", *rest, **named: (
    original(file, mode, 1) if file == log else original(file, mode, *rest, **named))
sys.argv = ["orca", "--user-prefs", prefs, "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PYTHON
pids+=($!)
spoken() { grep -o "SPEECH OUTPUT: .*" "$work/orca.log" 2>/dev/null; }
on="Screen reader on." first="I 1 description"
[ "$language" != nl ] || on="Schermlezer aan." first="I 1 omschrijving"
wait_for 30 sh -c "grep -q \"SPEECH OUTPUT: '$on'\" '$work/orca.log'" || fail "Orca did not start"

# The controller; started again later, each time the count of its starts.
start_simulator() {
    "$simulator" --answer "OK" >>"$work/simulator.log" 2>&1 &
    simulator_pid=$!
    pids+=($simulator_pid)
    wait_for 10 sh -c "[ \$(grep -c '^Listening' '$work/simulator.log') -ge $1 ]" || fail "the simulator did not listen"
}
# How many messages it has received.
messages() {
    grep -c "^-- message of" "$work/simulator.log" || true
}
: >"$work/simulator.log"
start_simulator 1

mkdir "$work/run"
cp "$ini" "$work/run/Timers.Ini"
(cd "$work/run" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
wait_for 20 window_of Timers "$program_pid" || fail "the schedule window did not open"
wait_for 20 window_of TCP-Client "$program_pid" || fail "the link window did not open"
xdotool windowactivate --sync "$(window_of Timers "$program_pid")"
wait_for 20 sh -c "grep -q \"SPEECH OUTPUT: '$first\" '$work/orca.log'" || fail "the first description was not spoken"
# The start: what Orca was told before its first word, and how long that
# took it, from the program's first event on. Its load once told it some
# 290 events, which kept it silent for eight seconds.
told=$(sed -n "/from \[application | $(basename "$program")\]/,/SPEECH OUTPUT: 'Timers frame/p" "$work/orca.log" \
    | grep -c "EVENT MANAGER: Queueing" || true)
first=$(grep -m 1 "from \[application | $(basename "$program")\]" "$work/orca.log" | cut -d' ' -f1)
spoke=$(grep -m 1 "SPEECH OUTPUT: 'Timers frame" "$work/orca.log" | cut -d' ' -f1)
echo "== start: $told events before the first word, $(python3 -c "import sys
from datetime import datetime as t
print((t.strptime(sys.argv[2], '%H:%M:%S.%f') - t.strptime(sys.argv[1], '%H:%M:%S.%f')).total_seconds())" "$first" "$spoke") s after the first"
[ "$told" -le 100 ] || fail "Orca was told $told events before its first word"

# After each key, what Orca said since: quoted, and matched against what it must say.
heard=0
say() { # KEYS... -- then the texts Orca must speak, each a fixed string; "run CMD..." for a command, not keys
    local keys=() before
    while [ "$1" != -- ]; do keys+=("$1"); shift; done
    shift
    before=$(spoken | wc -l)
    if [ "${keys[0]}" = run ]; then "${keys[@]:1}"; else xdotool "${keys[@]}"; fi
    for text in "$@"; do
        wait_for 10 sh -c "grep -o 'SPEECH OUTPUT: .*' '$work/orca.log' | tail -n +$((before + 1)) | grep -qF -- \"$text\"" \
            || fail "after ${keys[*]}, Orca did not say \"$text\""
    done
    # A moment for what follows it, then the whole of it, for the log.
    sleep 0.5
    echo "== ${keys[*]}"
    spoken | tail -n +$((before + 1)) | tee "$work/last" | sed "s/^SPEECH OUTPUT: /   /"
    heard=$((heard + 1))
}
# What Orca must not have said after the last keys.
unsaid() {
    ! grep -qF -- "$1" "$work/last" || fail "Orca said \"$1\""
}
# The program's end, and a start again in the same folder.
ended() {
    wait_for 10 sh -c "! kill -0 $program_pid" || fail "the program did not end"
}
start_again() {
    (cd "$work/run" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
    wait_for 20 window_of Timers "$program_pid" || fail "the schedule window did not open again"
    xdotool windowactivate --sync "$(window_of Timers "$program_pid")"
}

if [ "$language" = nl ]; then
    # Orca's own words in Dutch beside the program's: a box's name, and its
    # help after a pause, a refused time's notice, a mode by its word, an
    # undo, the link window's notice.
    say key Tab -- "I 1 Aan-1" "07 : 00 geselecteerd" "notification Venster 1 zet de schakelaar elke dag op dit tijdstip aan."
    say key ctrl+a type 25:00 -- "gehele document geselecteerd"
    say key Return -- "25:00 is geen tijd; 07:00 blijft staan"
    unsaid "kept"
    say key Tab Tab Tab Tab -- "I 1 stand Timer, 1 van 4" "geselecteerd" "Timer: de schakelaar staat aan binnen zijn twee vensters"
    say key Down -- "I 1 stand Aan, 2 van 4" "Altijd aan."
    say key ctrl+z -- "Ongedaan gemaakt: I 1 stand Timer"
    say key Tab -- "I 1 Nu Aan alleen-lezen" "aangevinkt"
    say key ctrl+l -- "Connect by LAN push button" "Verbindt met de controller op het lokale netwerk"
    say key alt+F4 -- "Het verbindingsvenster sluit samen met het programma"
    unsaid "closes with the program"
    kill -TERM "$program_pid"
    ended
    echo "$heard passed, 0 failed"
    exit 0
fi

# Flat review goes beyond the row: the column heads above it, the next row.
say key KP_Home -- "Channel Aan Uit Aan Uit Timer Aan Uit Licht"
say key KP_Page_Up -- "Porch lamp 07 : 00"
say key KP_Page_Up -- "Hall 06 : 30"

# Each stop of the row: its name, and the whole time however the caret
# stands, once, and nothing of the selection the box it left dropped; no
# help read with the focus.
say key Tab -- "I 1 first on-time" "07 : 00 selected"
unsaid "'07 : 00'"
unsaid "'Window 1 switches on"
say key Tab -- "I 1 first off-time" "08 : 00 selected"
unsaid "Text unselected"
unsaid "'Window 1 switches off"
say key shift+Tab -- "I 1 first on-time" "07 : 00 selected"
unsaid "'07 : 00'"
unsaid "Text unselected"
unsaid "'Window 1 switches on"
# Orca's "where am I", before the help's pause: the whole value again, and
# the help, which then is not said again.
say key KP_Enter -- "I 1 first on-time" "07 : 00" "Window 1 switches on at this time"
unsaid "notification Window 1 switches on"
say sleep 1.5 --
unsaid "notification Window 1 switches on"
# Tab on through the row: names and times only; after a pause on the last
# box its help, once, and where-am-I reads it.
say key Tab Tab Tab -- "I 1 second off-time" "23 : 00 selected" "notification Window 2 switches off at this time"
unsaid "Window 1 switches off"
unsaid "Window 2 switches on"
unsaid "'Window 2 switches off"
say key KP_Enter -- "I 1 second off-time" "Window 2 switches off at this time"
unsaid "notification Window 2 switches off"
say key shift+Tab shift+Tab shift+Tab -- "I 1 first on-time" "07 : 00 selected"
unsaid "Window 2 switches on"
unsaid "Window 1 switches off"
unsaid "'Window 1 switches on"
# Escape while typing: what was kept.
say key ctrl+a type 9 --
say key Escape -- "Kept 07:00"
# A typed time that pushes: the neighbours it moved.
say key ctrl+a type 18:30 -- 
say key Return -- "I 1 first on-time 18:30, first off-time 18:30, second on-time 18:30"
# A step: the new time.
say key Up -- "I 1 first on-time 18:31"
# A refused time: why.
say key ctrl+a type 25:00 --
say key Return -- "25:00 is not a time; 18:31 kept"
# Undo: what it put back.
say key ctrl+z -- "Undone: I 1 first on-time 18:30, first off-time 18:30, second on-time 18:30"
# The mode group: the row's group and the place in it; Tab leaves it, also
# when Shift+Tab came into it.
say key Tab Tab Tab Tab -- "I 1 mode timer, 1 of 4"
say key Tab -- "I 1 on now"
say key shift+Tab -- "I 1 mode timer, 1 of 4"
say key Tab -- "I 1 on now"

# The day's overview: a list of the rows, each read as its day.
say key ctrl+d -- "List with 16 items" "I 1 Porch lamp: on 18:30 to 23:00"
say key Down -- "I 2 Hall: on 06:30 to 07:30 and 17:00 to 23:30"
say key shift+Down -- "I 3 Living room lamp" "I 2 to I 3 selected"
say key KP_Enter -- "I 3 Living room lamp" "3 of 16"
say key ctrl+c -- "I 2 to I 3 copied"
# Two lines do not fit from the last row down: refused, with why.
say key End ctrl+v -- "2 schedule lines do not fit from row IV 4 down; nothing was pasted"
# Enter: the row's first time in the schedule window, selected, so that
# what is typed replaces it.
say key Return -- "IV 4 first on-time" "00 : 00 selected"
say key type 0915 --
say key Return -- "IV 4 first on-time 09:15"
# Escape hides the overview again.
say key ctrl+d -- "IV 4 Spare 4"
say key Escape -- "Timers frame" "IV 4 first on-time"

# A connect: the link's states and the answer, and the focus on Disconnect.
say key ctrl+l -- "Connect by LAN push button"
say key space -- "Disconnect" "Link Connected" "Controller answered: OK"
say sleep 5 -- "Link Closed"
# A change afterwards: the controller's line says so, in the window where it is made.
say key ctrl+d -- "IV 4 Spare 4"
say key Home ctrl+v -- "I 1 " "Changed since: connect to send"
# A connect that fails: why, and what comes first, in the same notice.
kill "$simulator_pid"
say key ctrl+l -- "Connect by LAN push button"
say key space -- "Link Error: 10061Connection refused. Disconnect before a new connect"
# From elsewhere, Ctrl+L lands on what helps now.
say key ctrl+d -- "I 1 "
say key ctrl+l -- "Disconnect push button"
# Disconnect: the focus goes where a new link starts, not on to the next control.
say key space -- "Connect by LAN push button"
unsaid "Send changes automatically"
# The link window's close box: it closes with the program, and says so.
say key alt+F4 -- "The link window closes with the program"
# Disconnect empties the Error box: flat review reads its label once, then its help.
say key Tab Tab Tab -- "Send changes automatically"
say key KP_Home -- "Controller answered at"
say key KP_Home -- "Error The last connect or send error"

# The Controller dialog: each field by its name, and a refused port with why.
say key ctrl+k -- "Controller" "LAN address"
say key Tab -- "Internet address"
say key Tab -- "Port"
say key ctrl+a type 0 --
say key Return -- "Port refused: A port is a whole number from 1 to 65535." "Nothing was kept."
say key Escape -- "Send changes automatically"

# A row's modes: Tab lands on the chosen one, the arrows choose and say it,
# and after an undo Tab lands on the mode put back.
say key ctrl+d -- "I 1 "
say key Home Down Down Down Down Down -- "II 2 Bedroom 1"
say key Return -- "II 2 first on-time"
say key Tab Tab Tab Tab -- "II 2 mode always off, 3 of 4" "selected radio button"
unsaid "mode timer"
unsaid "not selected"
say key Down -- "II 2 mode light, 4 of 4" "selected radio button"
unsaid "not selected"
say key ctrl+z -- "Undone: II 2 mode always off"
say key shift+Tab -- "II 2 second off-time"
say key Tab -- "II 2 mode always off, 3 of 4" "selected radio button"
unsaid "mode light"
unsaid "not selected"
# Times typed one after another: each replaces the last, or is refused aloud.
say key shift+Tab -- "II 2 second off-time"
say type 2200 --
say key Return -- "II 2 second off-time 22:00"
say type 2230 --
say key Return -- "II 2 second off-time 22:30"
say type 2560 --
say key Return -- "2560 is not a time; 22:30 kept"

# A close with changes the controller lacks asks; Escape goes back.
say key alt+F4 -- "The controller has not been sent the last changes"
say key Escape -- "II 2 second off-time"
kill -0 "$program_pid" || fail "the program ended at Escape"

# Sent by itself: the line says when, then the answer; the focus stays.
start_simulator 2
say key ctrl+l -- "Connect by LAN push button"
say key Tab Tab Tab -- "Send changes automatically"
say key space -- "Changed since: sending in 5 s"
say sleep 9 -- "Controller answered: OK" "Controller answered at"
unsaid "push button"
say key space -- "not checked"

# The question's answers: send and close, with the controller's message.
# (II 2 is always off: its times are in no message.)
say key ctrl+d -- "II 2 "
say key Home -- "I 1 "
say key Return -- "I 1 first on-time"
say type 0100 --
say key Return -- "I 1 first on-time 01:00"
sent=$(messages)
say key alt+F4 -- "The controller has not been sent the last changes"
say key Return --
ended
[ "$(messages)" -gt "$sent" ] || fail "Send and close sent the controller nothing"
# Close without sending: nothing sent, and the next start says so.
say run start_again -- "I 1 description"
say key Tab -- "I 1 first on-time"
say type 0500 --
say key Return -- "I 1 first on-time 05:00"
sent=$(messages)
say key alt+F4 -- "The controller has not been sent the last changes"
say key alt+w --
ended
[ "$(messages)" -eq "$sent" ] || fail "Close without sending sent the controller something"
say run start_again -- "The last changes did not reach it: connect to send"
# An end no one watches asks nothing.
kill -TERM "$program_pid"
ended

echo "$heard passed, 0 failed"
