// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QProxyStyle>

// Draws a text box's panel (background and frame) once per size, state and
// palette and copies it from then on; the last one drawn is kept, since the
// style serves one box. The clock box is repainted whole every
// second though only its text changes, and stroking Fusion's antialiased
// rounded frame each time was the largest part of what the idle program did.
//
// The panel stands on the window's background, which its rounded corners
// show: a box drawn by this style paints every pixel of itself, so it can be
// opaque, and what stands behind it is not repainted with it.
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

private:
    // What the panel is drawn from.
    struct Key
    {
        QStyle::State state;
        QSize size;
        qint64 palette = 0;
        int lineWidth = 0;
        qreal ratio = 0;
        bool operator==(const Key &) const = default;
    };

    const bool m_caches;
    mutable Key m_key;
    mutable QPixmap m_panel;
};
