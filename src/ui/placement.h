// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <vector>

// Where the program's windows go on a screen, each rectangle with its
// frame: plain geometry, tested without windows.

// Where the link window, of link's size, goes on screen beside the
// schedule window at schedule: to its right where the screen has room,
// else to its left, top to top; where neither side has room but the screen
// is wide enough for both, the schedule window moves too, the two side by
// side in the middle; else, on a screen at least twice the link window's
// height, the schedule window moves to the screen's top left and is made
// short enough for the link window to go under it, where it fits the
// screen, and wider by sideBar, the scroll bar a shortening brings it,
// where the screen has the room; else the link window goes in front, over
// the schedule window's lower left, above a scroll bar of bottomBar pixels
// there and clear of the one at its right. True in the last case, where
// the link window must be raised.
bool PlaceLinkWindow(const QRect &screen, QRect &schedule, int sideBar, int bottomBar, QRect &link);

// Where a window of size goes on screen: beside one of the others,
// covering none, at that size where it fits so, else made smaller but
// no smaller than least; else at the screen's lower right, in front.
QRect PlaceBeside(const QRect &screen, const std::vector<QRect> &others, const QSize &size, const QSize &least);
