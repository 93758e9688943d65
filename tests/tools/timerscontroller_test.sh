#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulator answers in the program's code page, Windows-1252, whatever
# the locale: "café" goes out as 63 61 66 E9.
#
# timerscontroller_test.sh SIMULATOR
set -euo pipefail
simulator=$(readlink -f "$1")
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/log"; exit 1; }

"$simulator" --version | grep -q '^timers-controller 0.1$' || fail "--version"

for port in $(seq 47120 47199); do
    LC_ALL=C.UTF-8 "$simulator" --port "$port" --pause 50 --answer "café" >"$work/log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do grep -q '^Listening' "$work/log" && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    grep -q '^Listening' "$work/log" && break
    pid=
done
[ -n "$pid" ] || fail "the simulator found no free port"

exec 3<>"/dev/tcp/127.0.0.1/$port"
printf '0001000199998888 ' >&3
answer=$(timeout 5 head -c 4 <&3 | od -An -tx1 | tr -d ' \n')
exec 3>&-
[ "$answer" = "636166e9" ] || fail "the answer was $answer"
echo "1 passed, 0 failed"
