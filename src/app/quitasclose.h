// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FrmOrvik;

// Qt turns the session's order to end into a Quit event, and that closes
// the top-level windows in no set order, stopping at the first that refuses:
// the link window refuses every close but the shutdown's. While a
// QuitAsClose lives, a Quit while the schedule window is open becomes that
// window's close, the shutdown.
class QuitAsClose : public QObject
{
public:
    explicit QuitAsClose(FrmOrvik &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrmOrvik &m_window;
};
