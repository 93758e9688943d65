// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <algorithm>

bool PlaceLinkWindow(const QRect &screen, QRect &schedule, int sideBar, int bottomBar, QRect &link)
{
    // at, moved so that size from it stands within low..high; at low where it cannot.
    const auto within
        = [](int at, int low, int high, int size) { return std::max(low, std::min(at, high - size + 1)); };
    const int top = within(schedule.top(), screen.top(), screen.bottom(), link.height());
    if (schedule.right() + link.width() <= screen.right()) {
        link.moveTopLeft(QPoint(schedule.right() + 1, top));
        return false;
    }
    if (schedule.left() - link.width() >= screen.left()) {
        link.moveTopRight(QPoint(schedule.left() - 1, top));
        return false;
    }
    if (schedule.width() + link.width() <= screen.width()) {
        schedule.moveLeft(screen.left() + (screen.width() - schedule.width() - link.width()) / 2);
        link.moveTopLeft(QPoint(schedule.right() + 1, top));
        return false;
    }
    // Under it, the schedule window at the screen's top left and shortened
    // to make room, where it keeps at least the link window's height: it
    // scrolls, and nothing of it is hidden. Its new scroll bar takes room
    // from its content, which would scroll sideways too, so it widens by
    // that much from the screen's left edge, where the screen has room. A
    // window larger than the screen was not made to fit it, and is left as
    // it is.
    if (screen.height() - link.height() >= link.height() && schedule.height() <= screen.height()
        && schedule.width() <= screen.width()) {
        const int height = std::min(schedule.height(), screen.height() - link.height());
        const int width = std::min(screen.width(), schedule.width() + (height < schedule.height() ? sideBar : 0));
        schedule = QRect(screen.topLeft(), QSize(width, height));
        link.moveTopLeft(QPoint(screen.left(), schedule.bottom() + 1));
        return false;
    }
    link.moveBottomLeft(QPoint(schedule.left(), schedule.bottom() - bottomBar));
    link.moveTopLeft(QPoint(within(link.left(), screen.left(), screen.right(), link.width()),
        within(link.top(), screen.top(), screen.bottom(), link.height())));
    return true;
}

QRect PlaceBeside(const QRect &screen, const std::vector<QRect> &others, const QSize &size, const QSize &least)
{
    const auto free = [&](const QRect &place) {
        return screen.contains(place)
            && std::none_of(others.begin(), others.end(), [&place](const QRect &o) { return o.intersects(place); });
    };
    // Whole where it fits so, else made smaller down to least: the picture scales.
    for (const QSize wanted : {size, least})
        for (const QRect &other : others) {
            // Each side of the other window: the room there; the place stands in its corner by the window.
            const QRect sides[] = {QRect(QPoint(other.right() + 1, other.top()), screen.bottomRight()),
                QRect(QPoint(other.left(), other.bottom() + 1), screen.bottomRight()),
                QRect(QPoint(screen.left(), other.top()), QPoint(other.left() - 1, screen.bottom())),
                QRect(screen.topLeft(), QPoint(screen.right(), other.top() - 1))};
            for (std::size_t side = 0; side < std::size(sides); ++side) {
                const QRect &room = sides[side];
                const QSize fitted = size.boundedTo(room.size());
                if (fitted.width() < wanted.width() || fitted.height() < wanted.height())
                    continue;
                QRect place(room.topLeft(), fitted);
                if (side == 2)
                    place.moveRight(room.right());
                if (side == 3)
                    place.moveBottomLeft(QPoint(other.left(), room.bottom()));
                if (free(place))
                    return place;
            }
        }
    QRect place(QPoint(), size.boundedTo(screen.size()));
    place.moveBottomRight(screen.bottomRight());
    return place;
}
