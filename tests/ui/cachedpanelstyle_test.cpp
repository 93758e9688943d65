// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cachedpanelstyle.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <map>
#include <memory>

namespace {

// The box's pixels after style drew its panel on what stood there before,
// on a device of ratio pixels a point.
QImage Drawn(const QStyle &style, const QStyleOptionFrame &option, const QColor &before, qreal ratio)
{
    QImage image(QSize(120, 60) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(before);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    painter.end();
    return image.copy(QRect(option.rect.topLeft() * ratio, option.rect.size() * ratio));
}

// The largest difference of any colour channel between two images.
int Difference(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

} // namespace

class CachedPanelStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void drawsAsItsBase_data();
    void drawsAsItsBase();

private:
    // One style a base for all rows, so a panel cached by an earlier row is reused by a later one.
    std::map<QString, std::unique_ptr<CachedPanelStyle>> m_cached;
};

void CachedPanelStyleTest::initTestCase()
{
    for (const QString &base : {QStringLiteral("fusion"), QStringLiteral("windows")})
        m_cached[base] = std::make_unique<CachedPanelStyle>(QStyleFactory::create(base));
}

void CachedPanelStyleTest::cleanupTestCase()
{
    m_cached.clear();
}

void CachedPanelStyleTest::drawsAsItsBase_data()
{
    // Each row changes one thing of the one before, so that a cache that
    // missed it would show the row before's panel.
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("state");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("ratio");
    const QString fusion = QStringLiteral("fusion");
    const int enabled = QStyle::State_Enabled;
    const int readOnly = enabled | QStyle::State_ReadOnly;
    const QRect box(5, 7, 97, 35);
    const QColor plain;
    QTest::newRow("read-only box") << fusion << readOnly << box << 1 << plain << 1.0;
    QTest::newRow("editable box") << fusion << enabled << box << 1 << plain << 1.0;
    QTest::newRow("focused box") << fusion << (enabled | QStyle::State_HasFocus) << box << 1 << plain << 1.0;
    QTest::newRow("disabled box") << fusion << int(QStyle::State_None) << box << 1 << plain << 1.0;
    QTest::newRow("another size") << fusion << int(QStyle::State_None) << QRect(5, 7, 65, 35) << 1 << plain << 1.0;
    QTest::newRow("another place, same size")
        << fusion << int(QStyle::State_None) << QRect(20, 20, 65, 35) << 1 << plain << 1.0;
    QTest::newRow("no frame") << fusion << int(QStyle::State_None) << QRect(20, 20, 65, 35) << 0 << plain << 1.0;
    QTest::newRow("another palette") << fusion << int(QStyle::State_None) << QRect(20, 20, 65, 35) << 0
                                     << QColor(Qt::darkCyan) << 1.0;
    QTest::newRow("twice the pixels") << fusion << int(QStyle::State_None) << QRect(20, 20, 65, 35) << 0
                                      << QColor(Qt::darkCyan) << 2.0;
    // Not cached: drawn by the base every time, on the window's background too.
    QTest::newRow("another base style") << QStringLiteral("windows") << readOnly << box << 1 << plain << 1.0;
}

void CachedPanelStyleTest::drawsAsItsBase()
{
    QFETCH(QString, base);
    QFETCH(int, state);
    QFETCH(QRect, rect);
    QFETCH(int, lineWidth);
    QFETCH(QColor, background);
    QFETCH(qreal, ratio);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(base));
    const CachedPanelStyle &cached = *m_cached.at(base);

    QStyleOptionFrame option;
    option.state = QStyle::State(state);
    option.rect = rect;
    option.lineWidth = lineWidth;
    option.palette = QGuiApplication::palette();
    if (background.isValid()) {
        option.palette.setColor(QPalette::Window, background);
        option.palette.setColor(QPalette::Base, background.lighter());
    }

    const QImage expected = Drawn(*plain, option, option.palette.window().color(), ratio);
    // Every pixel of the box is its own, the rounded corners the window's
    // background, whatever stood there: the box can be opaque. Drawn once
    // into the cache, then copied from it.
    QCOMPARE_LE(Difference(Drawn(cached, option, Qt::magenta, ratio), expected), 1);
    QCOMPARE_LE(Difference(Drawn(cached, option, Qt::magenta, ratio), expected), 1);
}

QTEST_MAIN(CachedPanelStyleTest)
#include "cachedpanelstyle_test.moc"
