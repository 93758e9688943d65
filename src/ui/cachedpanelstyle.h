// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Draws a text box's panel (background and frame) once per size, state and
// palette and copies it from then on. The clock box is repainted whole every
// second though only its text changes, and stroking Fusion's antialiased
// rounded frame each time was the largest part of what the idle program did.
//
// Only Fusion's panels are cached: it draws them from the option alone, while
// another style may animate them or read the widget.
class CachedPanelStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes ownership of base, as QProxyStyle does.
    explicit CachedPanelStyle(QStyle *base);

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
};
