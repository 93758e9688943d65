// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/controllerstate.h"
#include "settings/statefile.h"

// What is remembered of the controller, in a folder's state file, for the
// link window and a script's send alike.

// The state file's state; a state that cannot be read is forgotten, with a
// line on standard error: the controller has not answered yet.
ControllerState Recall(const StateFile &file);

// Writes state into file; false where it could not, with a line on
// standard error if tell.
bool Remember(const StateFile &file, const ControllerState &state, bool tell = true);
