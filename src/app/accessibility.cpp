// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include "link/frmtcpclient.h"
#include "ui/chanrow.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "ui/nowboxaccessible.h"
#include "ui/spinner.h"
#include "ui/spinneraccessible.h"
#include "widgets/lineeditaccessible.h"
#include "widgets/notice.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// One factory for all, matched by the object's type at the first class name
// Qt asks for, its own: Qt then looks no further up its classes, nor for a
// plugin for each, as it does for every widget it makes an interface for.
QAccessibleInterface *OurInterface(const QString &, QObject *object)
{
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(edit);
    if (auto *spinner = qobject_cast<Spinner *>(object))
        return new SpinnerAccessible(spinner);
    if (qobject_cast<FrmOrvik *>(object) || qobject_cast<FrmTcpClient *>(object)
        || qobject_cast<FrmDagoverzicht *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (auto *notice = qobject_cast<Notice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto *box = qobject_cast<QCheckBox *>(object); box && qobject_cast<ChanRow *>(box->parent()))
        return new NowBoxAccessible(box);
    // A row is a QFrame, which Qt reads as a frame: a reader takes that for
    // a window of its own, and its review of the window stops at the row.
    if (auto *row = qobject_cast<ChanRow *>(object))
        return new QAccessibleWidget(row, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(OurInterface);
}
