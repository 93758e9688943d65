// SPDX-License-Identifier: GPL-3.0-or-later
// The control bytes' pictures, as drawn: at about the height of the text's
// capitals wherever a description, an answer or a help shows, by the
// program's own font, which is loaded only once a picture shows.
#include "link/frmtcpclient.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmdagoverzicht.h"
#include "ui/frmorvik.h"
#include "widgets/help.h"

#include "support/fakecontroller.h"
#include "support/inifixture.h"
#include "support/loopback.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString PicturesFamily = QStringLiteral("Timers Control Pictures");
// How far from the empty text's grey a pixel of ink is, at the least: the
// faint edges that join small letters are none.
constexpr int Ink = 80;

// Where a text shows, drawn: the image, and the part of it the text is in.
struct Drawn
{
    QImage image;
    QRect area;
};

Drawn Grabbed(QWidget *widget, const QRect &area)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return {image, QRect((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize())};
}

// The longest upright line of ink within drawn's area, in pixels: of what
// differs from empty there, one pixel above the other. A capital's stem,
// a frame's side; not letters set small on a slant, nor a dotted frame.
int InkedHeight(const Drawn &drawn, const QImage &empty)
{
    int longest = 0;
    for (int x = drawn.area.left(); x <= drawn.area.right(); ++x)
        for (int y = drawn.area.top(), run = 0; y <= drawn.area.bottom(); ++y) {
            const bool inked = std::abs(qGray(drawn.image.pixel(x, y)) - qGray(empty.pixel(x, y))) >= Ink;
            run = inked ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

// A tooltip's empty text: its background all over.
QImage Background(const Drawn &tip)
{
    QImage empty(tip.image.size(), tip.image.format());
    empty.fill(tip.image.pixel(tip.area.topLeft()));
    return empty;
}

} // namespace

class ControlPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loadedOnlyOnceShown();
    void drawnAtCapitalHeight_data();
    void drawnAtCapitalHeight();

    void cleanupTestCase();

private:
    // Shows text where place says, as the program would, and grabs it.
    Drawn Shown(const QString &place, const QString &text);

    QTemporaryDir m_dir;
    std::unique_ptr<FrmOrvik> m_window;
    std::unique_ptr<FakeController> m_controller;
    std::unique_ptr<FrmTcpClient> m_link;
    std::unique_ptr<QWidget> m_helped;
};

void ControlPicturesTest::initTestCase()
{
    QVERIFY(IniFixture::Write(m_dir.path(), IniFixture::Text()));
    m_window = std::make_unique<FrmOrvik>(
        [] {
            return ClockTime{12, 0, 0};
        },
        IniFile(m_dir.path()), LoopbackEndpoints());
    QCOMPARE(m_window->Load(), QString());
    m_window->show();
    m_window->ShowOverview();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->Overview()));
}

void ControlPicturesTest::cleanupTestCase()
{
    m_window.reset();
}

void ControlPicturesTest::loadedOnlyOnceShown()
{
    // Both windows shown, and the overview: the font costs start-up nothing.
    QVERIFY(!QFontDatabase::families().contains(PicturesFamily));
    m_window->Row(2).TbxName->setText(QStringLiteral("a\u241bb"));
    QVERIFY(QFontDatabase::families().contains(PicturesFamily));
}

void ControlPicturesTest::drawnAtCapitalHeight_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("picture");
    for (const char *place : {"row", "overview", "answer", "tooltip"})
        for (const auto &[control, picture] : {std::pair{"ESC", u'\u241b'}, std::pair{"HT", u'\u2409'},
                 std::pair{"SOH", u'\u2401'}, std::pair{"DEL", u'\u2421'}})
            QTest::addRow("%s in the %s", control, place) << QString::fromLatin1(place) << QString(QChar(picture));
}

void ControlPicturesTest::drawnAtCapitalHeight()
{
    QFETCH(QString, place);
    QFETCH(QString, picture);
    const Drawn empty = Shown(place, {});
    const QImage nothing = place == u"tooltip" ? QImage() : empty.image;
    const Drawn capital = Shown(place, QStringLiteral("H"));
    const Drawn shown = Shown(place, picture);
    const int capitalHeight = InkedHeight(capital, nothing.isNull() ? Background(capital) : nothing);
    const int pictureHeight = InkedHeight(shown, nothing.isNull() ? Background(shown) : nothing);
    QVERIFY(capitalHeight > 0);
    QVERIFY2(pictureHeight >= 0.9 * capitalHeight,
        qPrintable(QStringLiteral("%1 pixels high, H %2").arg(pictureHeight).arg(capitalHeight)));
    // The pictures' font draws nothing else: the capital is drawn as before.
    QCOMPARE(Shown(place, QStringLiteral("H")).image, capital.image);
}

Drawn ControlPicturesTest::Shown(const QString &place, const QString &text)
{
    if (place == u"row" || place == u"overview") {
        m_window->Row(2).TbxName->setText(text);
        if (place == u"row")
            return Grabbed(m_window->Row(2).TbxName, m_window->Row(2).TbxName->rect());
        auto *list = m_window->Overview()->findChild<QListView *>();
        return Grabbed(list->viewport(), list->visualRect(list->model()->index(1, 0)));
    }
    if (place == u"answer") {
        // A link of its own, its box empty, each time; the answers follow
        // within the three seconds it stays open.
        if (text.isEmpty()) {
            m_link.reset();
            m_controller = std::make_unique<FakeController>();
            m_link = std::make_unique<FrmTcpClient>(LoopbackEndpoints(m_controller->Port()));
            m_link->show();
            QTest::mouseClick(m_link->ButtConnectByLan, Qt::LeftButton);
            if (!QTest::qWaitFor([this] { return m_controller->Peer() != nullptr; }))
                qWarning("no link to the controller");
            // As a link's end leaves it: the window opens with the box's name in it.
            m_link->TbxMessage->clear();
        } else {
            // The answer's byte: a picture's is its control byte.
            const char16_t c = text.front().unicode();
            m_controller->Answer(QByteArray(1, char(c == 0x2421 ? 0x7f : c >= 0x2400 ? c - 0x2400 : c)));
            if (!QTest::qWaitFor([this, &text] { return m_link->TbxMessage->text() == text; }))
                qWarning("the answer never showed");
        }
        return Grabbed(m_link->TbxMessage, m_link->TbxMessage->rect());
    }
    if (!m_helped) {
        m_helped = std::make_unique<QWidget>();
        m_helped->resize(200, 100);
        new QLabel(QStringLiteral("help"), m_helped.get());
        m_helped->show();
    }
    auto *label = m_helped->findChild<QLabel *>();
    SetHelp(label, text);
    QHelpEvent asked(QEvent::ToolTip, QPoint(2, 2), m_helped->mapToGlobal(QPoint(2, 2)));
    if (text.isEmpty() || !ShowHelpTip(m_helped.get(), &asked))
        return {};
    for (QWidget *tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel") && tip->isVisible())
            if (const int margin = static_cast<QLabel *>(tip)->margin(); true)
                return Grabbed(tip, tip->contentsRect().adjusted(margin, margin, -margin, -margin));
    return {};
}

QTEST_MAIN(ControlPicturesTest)
#include "controlpictures_test.moc"
