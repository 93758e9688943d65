// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QLineEdit;
class QRect;
class QWidget;

// A text box that the program writes and nothing reads, so it is read-only:
// an edit there would be lost without a word. It takes its parent's font
// unless given one.
QLineEdit *ReadOnlyBox(QWidget *parent, const QString &text, const QRect &geometry, const QString &name,
    const std::optional<QFont> &font = std::nullopt);
