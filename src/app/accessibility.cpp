// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include "link/frmtcpclient.h"
#include "ui/frmorvik.h"
#include "ui/spinneraccessible.h"
#include "widgets/lineeditaccessible.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *WindowRole(const QString &className, QObject *object)
{
    if ((className == QLatin1String(FrmOrvik::staticMetaObject.className())
            || className == QLatin1String(FrmTcpClient::staticMetaObject.className()))
        && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    LineEditAccessible::Install();
    SpinnerAccessible::Install();
    QAccessible::installFactory(WindowRole);
}
