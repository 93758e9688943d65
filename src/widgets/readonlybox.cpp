// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/readonlybox.h"

#include <QLineEdit>

QLineEdit *ReadOnlyBox(
    QWidget *parent, const QString &text, const QRect &geometry, const QString &name, const std::optional<QFont> &font)
{
    // Made with its text: a line edit lays its text out when made and again
    // at every change, and start-up makes over a hundred of them.
    auto *box = new QLineEdit(text, parent);
    if (font)
        box->setFont(*font);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setAccessibleName(name);
    return box;
}
