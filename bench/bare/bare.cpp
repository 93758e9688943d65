// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a bare Qt program with the same two windows (outer sizes, titles
// and places), each laying out some text before it shows, as any window of
// text boxes must: one label that shows the clock once a second and one
// editable text box, which has the focus, in the schedule window, and one
// read-only text box that says "Closed" in the link window, each in the
// font the program shows it in. Nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QTimer>

QFont Arial(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget schedule;
    schedule.setWindowTitle(QStringLiteral("Timers"));
    schedule.resize(835, 659);
    auto *clock = new QLabel(&schedule);
    clock->setGeometry(264, 616, 97, 35);
    clock->setFont(Arial(18, true));
    // The clock shows from the start, so the label's first text, and the font
    // set-up it needs, come with the first paint and not a second later, in
    // the middle of the idle measurement.
    const auto showTime = [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); };
    showTime();
    // Where the program's first description stands, and as it is after
    // start-up: the focus in its window, its caret blinking while the window
    // is active.
    auto *description = new QLineEdit(&schedule);
    description->setFont(Arial(8.25, false));
    description->setText(QStringLiteral("Porch lamp"));
    description->setGeometry(64, 36, 193, 19);
    description->setFocus();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, clock, showTime);
    tick.start(1000);

    QWidget link(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    link.setWindowTitle(QStringLiteral("TCP-Client"));
    link.setFixedSize(663, 91);
    link.move(26, 144);
    link.setFont(Arial(8.25, false));
    auto *state = new QLineEdit(QStringLiteral("Closed"), &link);
    state->setGeometry(352, 40, 105, 19);
    state->setReadOnly(true);

    link.show();
    schedule.show();
    return app.exec();
}
