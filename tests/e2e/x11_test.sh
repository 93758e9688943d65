#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs cases of a Qt test on an X display of its own, under openbox: there
# the system has what Qt's offscreen platform lacks, the X selection that a
# middle click pastes.
#
# x11_test.sh TEST [CASES...]
set -euo pipefail
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
start_desktop
"$@"
