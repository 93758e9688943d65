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

// The box's pixels after style drew its panel on what stood there before.
QImage Drawn(const QStyle &style, const QStyleOptionFrame &option, const QColor &before)
{
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(before);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    painter.end();
    return image.copy(option.rect);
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
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("state");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("lineWidth");
    const QString fusion = QStringLiteral("fusion");
    const int enabled = QStyle::State_Enabled;
    const int readOnly = enabled | QStyle::State_ReadOnly;
    QTest::newRow("read-only box") << fusion << readOnly << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("editable box") << fusion << enabled << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("focused box") << fusion << (enabled | QStyle::State_HasFocus) << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("disabled box") << fusion << int(QStyle::State_None) << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("another size, same state") << fusion << readOnly << QRect(0, 0, 65, 35) << 1;
    QTest::newRow("another place, same size") << fusion << readOnly << QRect(20, 20, 97, 35) << 1;
    QTest::newRow("no frame") << fusion << enabled << QRect(5, 7, 97, 35) << 0;
    // Not cached: drawn by the base every time, on the window's background too.
    QTest::newRow("another base style") << QStringLiteral("windows") << readOnly << QRect(5, 7, 97, 35) << 1;
}

void CachedPanelStyleTest::drawsAsItsBase()
{
    QFETCH(QString, base);
    QFETCH(int, state);
    QFETCH(QRect, rect);
    QFETCH(int, lineWidth);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(base));
    const CachedPanelStyle &cached = *m_cached.at(base);

    QStyleOptionFrame option;
    option.state = QStyle::State(state);
    option.rect = rect;
    option.lineWidth = lineWidth;
    option.palette = QGuiApplication::palette();

    const QImage expected = Drawn(*plain, option, option.palette.window().color());
    // Every pixel of the box is its own, the rounded corners the window's
    // background, whatever stood there: the box can be opaque. Drawn once
    // into the cache, then copied from it.
    QCOMPARE_LE(Difference(Drawn(cached, option, Qt::magenta), expected), 1);
    QCOMPARE_LE(Difference(Drawn(cached, option, Qt::magenta), expected), 1);
}

QTEST_MAIN(CachedPanelStyleTest)
#include "cachedpanelstyle_test.moc"
