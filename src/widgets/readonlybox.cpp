// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/readonlybox.h"

#include <QLineEdit>

QLineEdit *ReadOnlyBox(
    QWidget *parent, const QString &text, const QRect &geometry, const QString &name, const std::optional<QFont> &font)
{
    // Made empty and given its text last: a line edit made with its text
    // lays that text out three times while it is made, and again when its
    // font is set; start-up makes over a hundred of them.
    auto *box = new QLineEdit(parent);
    if (font)
        box->setFont(*font);
    box->setText(text);
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setAccessibleName(name);
    return box;
}
