#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built as packaging/build-deb builds it, passes lintian
# with no error and no warning, and holds what a Debian user expects.
#
# package_test.sh SOURCE_DIR
set -euo pipefail
source=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$source/packaging/build-deb" "$work/build" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; fail "the package did not build"; }
deb=$(ls "$work"/build/timers_*.deb)
[ "$(basename "$deb")" = timers_0.1-1_amd64.deb ] || fail "the package is $(basename "$deb")"

lintian --info --pedantic "$deb" >"$work/lintian" 2>/dev/null || true
cat "$work/lintian"
! grep -E '^[EW]: ' "$work/lintian" || fail "lintian found errors or warnings"

dpkg-deb -f "$deb" Depends | grep -q 'qt6-qpa-plugins' || fail "qt6-qpa-plugins is not in Depends"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || fail "qt6-wayland is not in Recommends"
dpkg-deb -x "$deb" "$work/root"
for program in timers timers-controller; do
    ! readelf -d "$work/root/usr/bin/$program" | grep -q -E 'RUNPATH|RPATH' || fail "$program has a RUNPATH"
done
# The program finds its parts where the package puts them, not where they were built.
for part in timers-window timers-script; do
    [ -f "$work/root/usr/libexec/timers/$part.so" ] || fail "$part.so is not in /usr/libexec/timers"
done
rm -rf "$work/build/src"
mkdir "$work/folder"
cp "$source/examples/Timers.Ini" "$work/folder/"
(cd "$work/folder" && XDG_STATE_HOME=$work/state env -u DISPLAY "$work/root/usr/bin/timers" --print) >"$work/printed" 2>&1 \
    || fail "the packaged program's --print failed: $(cat "$work/printed")"
grep -qx "I 1 Porch lamp: timer 07:00-08:00 18:00-23:00" "$work/printed" || fail "the packaged program printed: $(cat "$work/printed")"
echo "1 passed, 0 failed"
