// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controller's port: a fixed value of the program.
inline constexpr int ControllerPort = 4712;
