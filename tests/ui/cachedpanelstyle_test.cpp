// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cachedpanelstyle.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

namespace {

// A panel drawn by style at rect on a plain window background.
QImage Drawn(const QStyle &style, const QStyleOptionFrame &option)
{
    QImage image(120, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(option.palette.window().color());
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    return image;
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
    // One style for all rows, so a panel cached by an earlier row is reused by a later one.
    std::unique_ptr<CachedPanelStyle> m_cached;
};

void CachedPanelStyleTest::initTestCase()
{
    m_cached = std::make_unique<CachedPanelStyle>(QStyleFactory::create(QStringLiteral("fusion")));
}

void CachedPanelStyleTest::cleanupTestCase()
{
    m_cached.reset();
}

void CachedPanelStyleTest::drawsAsItsBase_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("lineWidth");
    const int enabled = QStyle::State_Enabled;
    QTest::newRow("read-only box") << (enabled | QStyle::State_ReadOnly) << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("editable box") << enabled << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("focused box") << (enabled | QStyle::State_HasFocus) << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("disabled box") << int(QStyle::State_None) << QRect(5, 7, 97, 35) << 1;
    QTest::newRow("another size, same state") << (enabled | QStyle::State_ReadOnly) << QRect(0, 0, 65, 35) << 1;
    QTest::newRow("another place, same size") << (enabled | QStyle::State_ReadOnly) << QRect(20, 20, 97, 35) << 1;
    QTest::newRow("no frame") << enabled << QRect(5, 7, 97, 35) << 0;
}

void CachedPanelStyleTest::drawsAsItsBase()
{
    QFETCH(int, state);
    QFETCH(QRect, rect);
    QFETCH(int, lineWidth);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));

    QStyleOptionFrame option;
    option.state = QStyle::State(state);
    option.rect = rect;
    option.lineWidth = lineWidth;
    option.palette = QGuiApplication::palette();

    const QImage expected = Drawn(*base, option);
    // Drawn once into the cache, then copied from it.
    QCOMPARE_LE(Difference(Drawn(*m_cached, option), expected), 1);
    QCOMPARE_LE(Difference(Drawn(*m_cached, option), expected), 1);
}

QTEST_MAIN(CachedPanelStyleTest)
#include "cachedpanelstyle_test.moc"
