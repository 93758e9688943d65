#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A script's --send where no window keeps the folder, with no display at
# all: the message the controller simulator decodes is the one the file
# implies, the answer is printed and remembered; with nothing listening, the
# error is the "Error" box's, and the status 1.
#
# script_test.sh PROGRAM SIMULATOR TIMERS_INI EXPECTED_MESSAGE
set -euo pipefail
program=$(readlink -f "$1") simulator=$(readlink -f "$2") ini=$(readlink -f "$3") expected=$(readlink -f "$4")
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do [ -e "$log" ] && { echo "--- $(basename "$log"):"; cat "$log"; }; done
    exit 1
}
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/xdg
mkdir "$work/folder"
cp "$ini" "$work/folder/Timers.Ini"
cd "$work/folder"
script() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" "$@"; }

status=0
script --send >"$work/refused.out" 2>"$work/refused.log" || status=$?
[ "$status" -eq 1 ] || fail "a send with nothing listening: exit status $status, not 1"
[ "$(cat "$work/refused.log")" = "timers: 10061Connection refused" ] || fail "a send with nothing listening said: $(cat "$work/refused.log")"
echo "ok: a send with nothing listening fails with 10061"
# The Internet address is a placeholder that names no host: the link fails
# before it starts, and so does the send, not 10 s later.
status=0
script --send --internet >"$work/nohost.out" 2>"$work/nohost.log" || status=$?
[ "$status" -eq 1 ] || fail "a send to no host: exit status $status, not 1"
grep -q '^timers: 11001Host not found: ' "$work/nohost.log" || fail "a send to no host said: $(cat "$work/nohost.log")"
echo "ok: a send to no host fails with 11001"

"$simulator" >"$work/simulator.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "^Listening" "$work/simulator.log" && break; sleep 0.1; done
script --send >"$work/send.out" 2>"$work/send.log" || fail "the send failed: $(cat "$work/send.log")"
[ "$(cat "$work/send.out")" = "Controller answered: OK" ] || fail "the send printed: $(cat "$work/send.out")"
awk '/^-- message of/ {n++} n == 1' "$work/simulator.log" | sed '/closed the connection/d' >"$work/first-message"
diff -u "$expected" "$work/first-message" || fail "the message is not the one Timers.Ini implies"
grep -q "^message 0001" "$XDG_STATE_HOME"/timers/* || fail "the answer was not remembered"
cmp -s "$ini" Timers.Ini || fail "a send changed the file"
echo "ok: a send without a window reaches the controller, prints and remembers its answer"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# A controller that closes the link without an answer: a failure at once.
"$simulator" --close >"$work/closing.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "^Listening" "$work/closing.log" && break; sleep 0.1; done
status=0
script --send >"$work/closed.out" 2>"$work/closed.log" || status=$?
[ "$status" -eq 1 ] || fail "a send to a controller that closes: exit status $status, not 1"
[ "$(cat "$work/closed.log")" = "timers: Peer is closing: the controller closed the link without an answer" ] \
    || fail "a send to a controller that closes said: $(cat "$work/closed.log")"
echo "ok: a send to a controller that closes without an answer fails at once"

# A second controller, given for one run: reached, remembered as the one
# that answered, and nothing kept of its address.
"$simulator" --address 127.0.0.2 --port 4713 --answer SECOND >"$work/second.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "^Listening" "$work/second.log" && break; sleep 0.1; done
script --send --controller 127.0.0.2:4713 >"$work/second.out" 2>"$work/second.err" \
    || fail "the send to the second failed: $(cat "$work/second.err")"
[ "$(cat "$work/second.out")" = "Controller answered: SECOND" ] || fail "the second's send printed: $(cat "$work/second.out")"
grep -q "^-- message of" "$work/second.log" || fail "the second controller got no message"
grep -qx "controller 127.0.0.2:4713" "$XDG_STATE_HOME"/timers/* || fail "the second's answer is not its own"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "--controller kept something: $(find "$XDG_CONFIG_HOME")"
status=0
script --send --controller 127.0.0.2:0 >/dev/null 2>"$work/bad.err" || status=$?
[ "$status" -eq 2 ] || fail "a port that does not read: exit status $status, not 2"
echo "ok: --send --controller reaches the controller given for the run, and keeps nothing"

# --internet by the system's settings: the Internet address there, on the
# controller's port, and nothing at the LAN's.
mkdir -p "$XDG_CONFIG_DIRS/timers"
printf 'InternetHost=127.0.0.2\n' >"$XDG_CONFIG_DIRS/timers/timers.conf"
"$simulator" --address 127.0.0.2 --answer INTERNET >"$work/internet.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "^Listening" "$work/internet.log" && break; sleep 0.1; done
lan_connections=$(grep -c "^-- connection" "$work/closing.log" || true)
script --send --internet >"$work/internet.out" 2>"$work/internet.err" \
    || fail "the send by the Internet failed: $(cat "$work/internet.err")"
[ "$(cat "$work/internet.out")" = "Controller answered: INTERNET" ] || fail "the Internet's send printed: $(cat "$work/internet.out")"
awk '/^-- message of/ {n++} n == 1' "$work/internet.log" | sed '/closed the connection/d' >"$work/internet-message"
diff -u "$expected" "$work/internet-message" || fail "the Internet's message is not the one Timers.Ini implies"
grep -qx "controller 127.0.0.2:4712" "$XDG_STATE_HOME"/timers/* || fail "the Internet's answer is not its own"
[ "$(grep -c "^-- connection" "$work/closing.log" || true)" = "$lan_connections" ] || fail "--internet dialled the LAN's address"
echo "ok: --send --internet without a window reaches the settings' Internet address"
echo "1 passed, 0 failed"
