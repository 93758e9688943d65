#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of src/ include only from the layers below them, the plain ones
# include no Qt, and the program holds none of the simulator's decoder.
#
# layers_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
src=$(readlink -f "$1")/src program=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A layer and the layers it may include from, itself first.
declare -A below=(
    [schedule]="schedule"
    [settings]="settings schedule"
    [widgets]="widgets"
    [link]="link widgets settings schedule"
    [ui]="ui link widgets settings schedule"
    [app]="app ui link widgets settings schedule"
)
for layer in "${!below[@]}"; do
    while IFS=: read -r file line; do
        included=${line#*\"}
        included=${included%%/*}
        [ -n "${below[$included]+x}" ] || continue
        [[ " ${below[$layer]} " == *" $included "* ]] || fail "$file includes from $included/: $line"
    done < <(grep -H '^#include "' "$src/$layer"/*.h "$src/$layer"/*.cpp)
done

# Plain C++: the model and the codecs.
for file in "$src"/schedule/* "$src"/settings/settings* "$src"/link/schedulemessage.* "$src"/link/answertext.* \
    "$src"/link/controllerrecord.* "$src"/link/controllerstate.* "$src"/link/autosend.*; do
    case $file in *.h | *.cpp) ;; *) continue ;; esac
    ! grep -H '^#include <Q' "$file" || fail "$file includes Qt"
done

for part in "$program" "$(dirname "$program")"/timers-*.so; do
    ! nm -C "$part" | grep -E 'DecodeMessage|DescribeRecord' || fail "$part holds decoder code"
done

[ $failed -eq 0 ] || exit 1
echo "1 passed, 0 failed"
