#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line and a missing display, as a user meets them over SSH:
# --help and --version answer without a display; a wrong command line is
# named, with a display or without, and ends with status 2; and no display
# ends the program with one clear line, never an abort.
#
# commandline_test.sh PROGRAM LAN_HOST INTERNET_HOST
set -euo pipefail
program=$(readlink -f "$1") lan=$2 internet=$3
starter=$(dirname "$(readlink -f "$0")")/../../examples/Timers.Ini
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/xdg
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run STATUS ARGUMENT...: runs the program with no display at all; its
# standard output and error land in out and err.
run() {
    local want=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >out 2>err || status=$?
    [ "$status" -eq "$want" ] || fail "timers $*: exit status $status, not $want: $(cat err)"
}
one_line() {
    [ "$(wc -l <err)" -eq 1 ] && grep -q "$1" err || fail "$2: not one line saying \"$1\": $(cat err)"
}

run 0 --version
[ "$(sed -n 1p out)" = "timers 0.1" ] || fail "--version printed: $(cat out)"
# Which controller a connect dials, and where that came from.
grep -qx "controller on the local network: $lan, port 4712 (from the build)" out \
    || fail "--version names no LAN address: $(cat out)"
grep -qx "controller on the Internet: $internet, port 4712 (from the build)" out \
    || fail "--version names no Internet address: $(cat out)"
run 0 --help
grep -q '^Usage: timers \[options\]' out && grep -q -- '--version' out || fail "--help printed: $(cat out)"
grep -q '^Exit status: 0 when all went well, 1 when something asked for failed, 2 for a wrong command line\.$' out \
    || fail "--help names no exit status: $(cat out)"
grep -qx "controller on the local network: $lan, port 4712 (from the build)" out || fail "--help names no address: $(cat out)"

# The system's settings under the user's, and the command line over both, for one run.
mkdir -p xdg/timers config/timers
printf '[General]\nLanHost=127.0.0.7\nInternetHost=controller.example.net\n' >xdg/timers/timers.conf
printf '[General]\nControllerPort=4713\n' >config/timers/timers.conf
run 0 --version
grep -qx "controller on the local network: 127.0.0.7, port 4713 (the address from the system's settings, $work/xdg/timers/timers.conf, the port from the user's settings, $work/config/timers/timers.conf)" out \
    || fail "--version with settings: $(cat out)"
run 0 --version --controller 127.0.0.2 --internet-controller '[::1]:4714'
grep -qx "controller on the local network: 127.0.0.2, port 4713 (the address from the command line, for this run, the port from the user's settings, $work/config/timers/timers.conf)" out \
    && grep -qx "controller on the Internet: ::1, port 4714 (from the command line, for this run)" out \
    || fail "--version with --controller: $(cat out)"
run 0 --version --controller=127.0.0.2:4715
grep -qx "controller on the local network: 127.0.0.2, port 4715 (from the command line, for this run)" out \
    || fail "--controller=HOST:PORT: $(cat out)"
cmp -s config/timers/timers.conf <(printf '[General]\nControllerPort=4713\n') || fail "--controller kept something"
for bad in 127.0.0.2:0 127.0.0.2:65536 'a b' 300.1.2.3 '[127.0.0.1]:4712' 127.0.0.2: ''; do
    run 2 --version --controller "$bad"
    one_line "^timers: --controller \".*\" does not read: " "--controller $bad"
    grep -qF "\"$bad\"" err || fail "--controller $bad: not named: $(cat err)"
done
run 2 --send --internet-controller bad_name
one_line "^timers: --internet-controller \"bad_name\" does not read: A host name holds" "--internet-controller"
run 2 --controller 127.0.0.2 --controller 127.0.0.3
one_line "^timers: --controller takes one address" "--controller twice"
# A damaged file is told once, and the start goes on with what reads.
printf '[General\nLanHost=127.0.0.9\n' >config/timers/timers.conf
run 0 --version
one_line "^timers: $work/config/timers/timers.conf cannot be read: it is not in the settings' format" "a damaged file"
grep -q "^controller on the local network: 127.0.0.7, port 4712 " out || fail "a damaged file's values were used: $(cat out)"
printf '[General]\nControllerPort=http\n' >config/timers/timers.conf
run 0 --version
one_line "ControllerPort=http does not read: A port is a whole number from 1 to 65535. It is not used.$" "a port that does not read"
rm -r config xdg
run 0 -h
# What is left once Qt took its own options, which needs a platform; a
# runtime folder keeps Qt's warning about its fallback off the lines read.
mkdir -m 0700 "$work/runtime"
offscreen() {
    local want=$1 status=0
    shift
    # A start that got past the command line waits at a message box: ended, and told.
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime timeout 10 "$program" "$@" >out 2>err || status=$?
    [ "$status" -eq "$want" ] || fail "timers $*: exit status $status, not $want: $(cat err)"
}
# Each wrong command line, with a display and without one: status 2 and
# one line that names what is wrong.
while IFS='|' read -r arguments said; do
    # shellcheck disable=SC2086 # the arguments are words
    run 2 $arguments
    one_line "^timers: $said Try timers --help\.$" "timers $arguments without a display"
    # shellcheck disable=SC2086
    offscreen 2 $arguments
    one_line "^timers: $said Try timers --help\.$" "timers $arguments with a display"
done <<'END'
--bogus|Unknown option 'bogus'\.
-bogus|Unknown option 'bogus'\.
--prnt|Unknown option 'prnt'\.
-x|Unknown option 'x'\.
--help-all|Unknown option 'help-all'\.
Timers.Ini|takes no arguments, but was given "Timers.Ini"\.
-- --print|takes no arguments, but was given "--print"\.
--version --bogus|Unknown option 'bogus'\.
--version --print|--version takes nothing beside it\.
--help -v|--help takes nothing beside it\.
-session 1234abcd --version|-session is one of Qt's options, which the window alone takes\.
-platform offscreen --print|-platform is one of Qt's options, which the window alone takes\.
--internet|--internet goes with --send\.
--folder|Missing value after '--folder'\.
--folder . --folder . --print|--folder takes one folder\.
--apply a --apply b|--apply takes one file\.
--apply=|--apply needs a file, or - for standard input\.
END
# Qt's own options pass to Qt, as a session's restart command gives them;
# only what is left is refused.
offscreen 2 -platform offscreen -session 1234abcd -style=Fusion -style Fusion -reverse --bogus
one_line "^timers: Unknown option 'bogus'\. Try timers --help\.$" "Qt's options"
# "--" ends the options: with nothing after it, the window starts.
run 1 --
one_line "^timers: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set$" "-- alone"
# The window keeps the folder --folder names, wherever it is started.
mkdir "$work/elsewhere"
# Its report waits at a message box, which the time-out ends.
offscreen 124 --folder "$work/elsewhere"
grep -q "^timers: Error 53, File not found reading $work/elsewhere/Timers.Ini" err \
    || fail "the window did not read the folder --folder named: $(cat err)"
# A folder that is not there fails before the display is needed.
run 1 --folder "$work/none"
one_line "^timers: the folder $work/none cannot be found: No such file or directory$" "a missing --folder"
# -display is the X platform's: it is the display Qt tries to open.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9730 "$program" -display :9731 >out 2>err || status=$?
[ "$status" -eq 1 ] || fail "-display :9731: exit status $status"
one_line "^timers: cannot open the display :9730: .*:9731" "-display"

run 1
one_line "^timers: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set$" "no display"
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9731 "$program" >out 2>err || status=$?
[ "$status" -eq 1 ] || fail "a display that is not there: exit status $status"
one_line "^timers: cannot open the display :9731: " "a display that is not there"
[ ! -e Timers.Ini ] || fail "a start without a display made a file"

# The help in the language the locale names, in gettext's order; English,
# the texts' own, where the program has none or English comes first.
in_locale() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY "$@"
}
while IFS='|' read -r settings usage; do
    # shellcheck disable=SC2086 # the settings are words
    in_locale $settings "$program" --help >out 2>err || fail "--help under $settings: $(cat err)"
    [ "$(sed -n 1p out)" = "$usage" ] || fail "--help under $settings began: $(sed -n 1p out)"
done <<'END'
LANG=nl_NL.UTF-8|Gebruik: timers [opties]
LANG=nl_BE.UTF-8|Gebruik: timers [opties]
LANG=C LC_MESSAGES=nl_NL.UTF-8|Gebruik: timers [opties]
LANG=de_DE.UTF-8 LANGUAGE=nl:de|Gebruik: timers [opties]
LANG=C|Usage: timers [options]
LANG=de_DE.UTF-8|Usage: timers [options]
LC_ALL=C LC_MESSAGES=nl_NL.UTF-8|Usage: timers [options]
LANG=C LANGUAGE=nl|Usage: timers [options]
LANG=nl_NL.UTF-8 LANGUAGE=en:nl|Usage: timers [options]
LANG=nl_NL.UTF-8 LANGUAGE=de|Usage: timers [options]
|Usage: timers [options]
END
in_locale LANG=nl_NL.UTF-8 "$program" --help >out
grep -qE -- '^  -h, --help +Deze hulp tonen\.$' out || fail "Dutch --help: $(cat out)"
grep -q '^Afsluitstatus: 0 als alles goed ging' out || fail "Dutch --help names no exit status: $(cat out)"
# A refusal in Dutch, Qt's own words with the program's.
status=0
in_locale LANG=nl_NL.UTF-8 "$program" --internet >out 2>err || status=$?
[ "$status" -eq 2 ] && [ "$(cat err)" = "timers: --internet hoort bij --send. Probeer timers --help." ] \
    || fail "Dutch refusal: status $status: $(cat err)"
status=0
in_locale LANG=nl_NL.UTF-8 "$program" --bogus >out 2>err || status=$?
[ "$(cat err)" = "timers: Onbekende optie: 'bogus'. Probeer timers --help." ] || fail "Qt's refusal in Dutch: $(cat err)"
# The window's command line is refused in Dutch too, before it needs a
# display, and its display check says so in Dutch; in English under German.
while IFS='|' read -r settings arguments said; do
    status=0
    # shellcheck disable=SC2086 # the settings and arguments are words
    in_locale $settings "$program" $arguments >out 2>err || status=$?
    [ "$status" -ne 0 ] || fail "timers $arguments under $settings: exit status 0"
    one_line "^timers: $said" "timers $arguments under $settings"
done <<END
LANG=nl_NL.UTF-8|--folder $work/none|de map $work/none is niet te vinden: 
LANG=nl_NL.UTF-8|--controller 300.1.2.3|--controller "300.1.2.3" is niet te lezen: Geen IPv4-adres
LANG=nl_NL.UTF-8||kan het beeldscherm niet openen: DISPLAY en WAYLAND_DISPLAY zijn geen van beide gezet$
LANG=de_DE.UTF-8|--folder $work/none|the folder $work/none cannot be found: 
LANG=de_DE.UTF-8||cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set$
END
# A script's line that does not read is told why in Dutch; the lines' own words stay.
mkdir -p config/timers
printf '[General]\nLatitude=52.37\nLongitude=4.89\n' >config/timers/timers.conf
status=0
printf 'I 3: timer 08:00-07:00 18:00-19:00\nI 4: timer sunrise-23:59-08:00 18:00-19:00\nII 1: aan\n' \
    | in_locale XDG_CONFIG_HOME="$work/config" LANG=nl_NL.UTF-8 "$program" --folder "$work" --apply - >out 2>err || status=$?
[ "$status" -eq 1 ] \
    && [ "$(sed -n 1p err)" = "timers: de standaardinvoer:1: de tijden staan niet op volgorde" ] \
    && grep -qx 'timers: de standaardinvoer:2: "sunrise-23:59" valt buiten de dag, met sunrise om [0-9][0-9]:[0-9][0-9]' err \
    && [ "$(sed -n 3p err)" = "timers: de standaardinvoer:3: geen stand die het kent (timer, always on, always off, light of mode met een getal)" ] \
    && [ "$(sed -n 4p err)" = "timers: er is niets veranderd" ] || fail "Dutch reasons: status $status: $(cat err)"
rm -r config

# A script reads the schedule's lines alike in every locale.
mkdir "$work/lines"
cp "$starter" "$work/lines/"
in_locale LANG=C "$program" --folder "$work/lines" --print >english || fail "--print under LANG=C"
in_locale LANG=nl_NL.UTF-8 "$program" --folder "$work/lines" --print >dutch || fail "--print under LANG=nl_NL.UTF-8"
[ -s english ] && cmp -s english dutch || fail "--print differs in Dutch: $(diff english dutch)"

[ $failed -eq 0 ] || exit 1
echo "1 passed, 0 failed"
