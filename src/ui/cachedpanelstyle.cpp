// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cachedpanelstyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

CachedPanelStyle::CachedPanelStyle(QStyle *base)
    : QProxyStyle(base)
    , m_caches(baseStyle()->name() == QLatin1String("fusion"))
{ }

void CachedPanelStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *panel = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_PanelLineEdit || !panel) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // On the window's background, so that the panel covers its box whole.
    const auto drawOnWindow = [&](const QStyleOption *at, QPainter *on) {
        on->fillRect(at->rect, at->palette.window());
        QProxyStyle::drawPrimitive(element, at, on, widget);
    };
    if (!m_caches) {
        drawOnWindow(option, painter);
        return;
    }

    // A plain key: building a text key and looking it up cost as much as the copy.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const Key key{option->state, option->rect.size(), option->palette.cacheKey(), panel->lineWidth, ratio};
    if (m_panel.isNull() || !(key == m_key)) {
        m_key = key;
        m_panel = QPixmap(option->rect.size() * ratio);
        m_panel.setDevicePixelRatio(ratio);
        QStyleOptionFrame atOrigin = *panel;
        atOrigin.rect.moveTo(0, 0);
        // Opaque, so it is copied and not blended.
        QPainter onPixmap(&m_panel);
        drawOnWindow(&atOrigin, &onPixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), m_panel);
}
