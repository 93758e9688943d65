// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Qt aborts the process when it cannot open the display, after several
// lines about platform plugins. While a DisplayCheck lives, as the
// application object is made, that ends the process instead with one line
// on standard error that says so, and status 1: in the language of the
// application there is as it is made, if any.
class DisplayCheck
{
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

private:
    QtMessageHandler m_previous = nullptr;
};
