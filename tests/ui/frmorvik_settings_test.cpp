// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frmtcpclient.h"
#include "settings/inifile.h"
#include "ui/chanrow.h"
#include "ui/frmorvik.h"
#include "ui/spinner.h"
#include "ui/spinneraccessible.h"
#include "ui/timebox.h"

#include "support/inifixture.h"
#include "support/loopback.h"
#include "support/windowprobe.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using Times = QList<int>;

// The order is on-1, off-1, on-2, off-2, the same as in a record of the file, so one list can be
// compared with the table, with a row's spinners or with the numbers a test wrote.
Times TimesOf(const Chan &c)
{
    return {c.Aan1, c.Uit1, c.Aan2, c.Uit2};
}

Times SpinnerTimes(const ChanRow &row)
{
    return {row.ScrAan1->Value(), row.ScrUit1->Value(), row.ScrAan2->Value(), row.ScrUit2->Value()};
}

// The boxes show minutes of the day as hours and minutes: a spinner at 420 goes with the text "07
// : 00".
QStringList TimeBoxes(const ChanRow &row)
{
    return {row.TbxAan1->text(), row.TbxUit1->text(), row.TbxAan2->text(), row.TbxUit2->text()};
}

} // namespace

// Loading "Timers.Ini" at start-up and saving it at close.
class FrmOrvikSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before everything else, and init before each test function
    // and again before each of its data rows.
    void initTestCase();
    void init();

    void loadsEveryField();
    void loadedRecords_data();
    void loadedRecords();
    void saveAndLoadAreByteForByte_data();
    void saveAndLoadAreByteForByte();
    void lightThresholdsWrittenBackAsRead();
    void failedLoadStopsStartUp_data();
    void failedLoadStopsStartUp();
    void failedSaveIsReported();
    void askedDuringCascade_data();
    void askedDuringCascade();
    void closeDuringLoadWaitsForItsEnd();
    void descriptionHoldsWhatTheFileCan();
    void descriptionSetFromCodeStaysLoadable();
    void spinnerTellsAccessibilityItsOwnValue();
    void valueSetThroughAccessibilityPushes();

private:
    // Gives null if the file cannot be written. A failed load still gives a window, so a test
    // checks m_loadFailure before it looks at the rows.
    std::unique_ptr<FrmOrvik> Open(const QByteArray &file);
    QByteArray SavedAfterClose(FrmOrvik &window);

    // The windows read this through a lambda, so their time stands at 12:00:00 and the real clock
    // cannot change a result.
    ClockTime m_now{12, 0, 0};
    // A new folder replaces the old one in init, and the old one is deleted with what was saved in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // What the latest Open's load reported.
    QString m_loadFailure;
};

void FrmOrvikSettingsTest::initTestCase()
{
    // As the program gives every spinner its interface.
    QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
        // Null for any other object lets Qt go on to its own interfaces. The lambda captures
        // nothing because installFactory takes a plain function pointer.
        auto *spinner = qobject_cast<Spinner *>(object);
        return spinner ? new SpinnerAccessible(spinner) : nullptr;
    });
}

void FrmOrvikSettingsTest::init()
{
    // A fresh folder for each data row keeps a file saved by one row from being read, or counted,
    // by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

std::unique_ptr<FrmOrvik> FrmOrvikSettingsTest::Open(const QByteArray &file)
{
    if (!IniFixture::Write(m_dir->path(), file))
        return nullptr;
    auto window = std::make_unique<FrmOrvik>([this] { return m_now; }, IniFile(m_dir->path()), LoopbackEndpoints());
    m_loadFailure = window->Load();
    return window;
}

// Closing is what saves, and the file is read straight after it. A close that is put off, as
// during a load or a cascade, needs a wait before the file is read.
QByteArray FrmOrvikSettingsTest::SavedAfterClose(FrmOrvik &window)
{
    window.close();
    return IniFixture::Read(m_dir->path());
}

void FrmOrvikSettingsTest::loadsEveryField()
{
    // After the description come the four times in minutes, the mode and the two light thresholds.
    // 420 is 7 * 60 and reads "07 : 00"; 1380 is 23 * 60 and reads "23 : 00". Mode 0 is the timer.
    const auto window = Open(IniFixture::Text({{3, "\"Porch lamp\",420,480,1080,1380,0,30,70"}}));
    QVERIFY(m_loadFailure.isEmpty());
    const ChanRow &row = window->Row(3);
    QCOMPARE(row.TbxName->text(), QStringLiteral("Porch lamp"));
    QCOMPARE(SpinnerTimes(row), (Times{420, 480, 1080, 1380}));
    QCOMPARE(TimeBoxes(row), (QStringList{"07 : 00", "08 : 00", "18 : 00", "23 : 00"}));
    QVERIFY(row.OptTimer->isChecked());
    QCOMPARE(row.ScrLichtAan->Value(), 30);
    QCOMPARE(row.ScrLichtUit->Value(), 70);
    QCOMPARE(Probe(window).Table()[3], (Chan{420, 480, 1080, 1380, ModeTimer, 30, 70}));
    QVERIFY(window->findChild<QTimer *>()->isActive());

    window->Tick();
    // A block is 17 characters: four numbers of four digits and a space. Channels 1 and 2 are
    // always on and take one block each, so channel 3 starts at 2 * 17. On a timer it has a block
    // for each of its two windows, 34 characters together.
    QCOMPARE(window->Message().substr(2 * 17, 34), "0001000304200480 0001000310801380 ");
}

// "button" is an index into timer, on, off, light. "written" is the record as the close saves it,
// which differs from "record" where the load has to correct the times.
void FrmOrvikSettingsTest::loadedRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<Times>("times");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("written");

    // The times are set from the last to the first. Off-1 goes to 500, then on-1 goes to 600 and
    // pushes off-1 up to 600, while 700 and 800 are late enough to stay.
    QTest::newRow("out of order comes out ordered: on-1 wins")
        << QByteArray("\"x\",600,500,700,800,0,0,0") << Times{600, 600, 700, 800}
        << QStringList{"10 : 00", "10 : 00", "11 : 40", "13 : 20"} << 0 << QByteArray("\"x\",600,600,700,800,0,0,0");
    QTest::newRow("an unset time becomes 0")
        << QByteArray("\"x\",-1,-1,-1,-1,0,0,0") << Times{0, 0, 0, 0}
        << QStringList{"00 : 00", "00 : 00", "00 : 00", "00 : 00"} << 0 << QByteArray("\"x\",0,0,0,0,0,0,0");
    // No button stands for 7, so the window's initial choice stays checked while the table keeps
    // the number. Deriving the mode from the buttons at the save would turn 7 into 1.
    QTest::newRow("mode 7 keeps the on button and is written back")
        << QByteArray("\"x\",0,0,0,0,7,0,0") << Times{0, 0, 0, 0}
        << QStringList{"00 : 00", "00 : 00", "00 : 00", "00 : 00"} << 1 << QByteArray("\"x\",0,0,0,0,7,0,0");
    QTest::newRow("always off") << QByteArray("\"x\",0,0,0,0,2,0,0") << Times{0, 0, 0, 0}
                                << QStringList{"00 : 00", "00 : 00", "00 : 00", "00 : 00"} << 2
                                << QByteArray("\"x\",0,0,0,0,2,0,0");
    // Four different times in order show a mix-up of two fields, which equal times would hide.
    QTest::newRow("light mode") << QByteArray("\"x\",1,2,3,4,3,0,0") << Times{1, 2, 3, 4}
                                << QStringList{"00 : 01", "00 : 02", "00 : 03", "00 : 04"} << 3
                                << QByteArray("\"x\",1,2,3,4,3,0,0");
}

void FrmOrvikSettingsTest::loadedRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(Times, times);
    QFETCH(QStringList, boxes);
    QFETCH(int, button);
    QFETCH(QByteArray, written);

    const auto window = Open(IniFixture::Text({{5, record}}));
    QVERIFY(m_loadFailure.isEmpty());
    const ChanRow &row = window->Row(5);
    QCOMPARE(SpinnerTimes(row), times);
    QCOMPARE(TimesOf(Probe(window).Table()[5]), times);
    QCOMPARE(TimeBoxes(row), boxes);
    const QRadioButton *const buttons[] = {row.OptTimer, row.OptAan, row.OptUit, row.OptLicht};
    for (int b = 0; b < 4; ++b)
        QCOMPARE(buttons[b]->isChecked(), b == button);

    // No message ever carries an unset time.
    window->Tick();
    QVERIFY(window->Message().find('-') == std::string::npos);
    // The whole file is compared, so the fifteen records the test did not touch must come back
    // unchanged too.
    QCOMPARE(SavedAfterClose(*window), IniFixture::Text({{5, written}}));
}

// The times in these records are already in order, so the load pushes nothing and the bytes can
// stay the same. A comma inside the quotes, an empty description and the last minute, 1439, are
// among them.
void FrmOrvikSettingsTest::saveAndLoadAreByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("the starter file") << IniFixture::Text({{1, "\"Porch lamp\",420,480,1080,1380,0,30,70"},
        {2, "\"Hall, left\",0,0,1050,1380,0,0,100"}, {3, "\"\",0,0,0,0,2,30,70"}, {4, "\"x\",0,1439,1439,1439,0,1,2"}});
    // The literals are split because a hex escape takes in all hex digits that follow: "\x80"
    // joined to "5", or "\xf1" joined to "ana", would be read as one longer escape.
    QTest::newRow("Windows-1252 descriptions") << IniFixture::Text({{1,
                                                                        "\"Caf\xe9 \x80"
                                                                        "5\",0,0,0,0,1,0,0"},
        {16,
            "\"\x93Ma\xf1"
            "ana\x94 \x96 \x85\",0,0,0,0,1,0,0"}});
}

void FrmOrvikSettingsTest::saveAndLoadAreByteForByte()
{
    QFETCH(QByteArray, file);
    const auto window = Open(file);
    QVERIFY(m_loadFailure.isEmpty());
    QCOMPARE(SavedAfterClose(*window), file);
}

// The spinners are moved to 90 and 5, yet the file keeps 30 and 70: the save takes the thresholds
// from what was read and not from the spinners.
void FrmOrvikSettingsTest::lightThresholdsWrittenBackAsRead()
{
    const QByteArray file = IniFixture::Text({{2, "\"x\",0,0,0,0,3,30,70"}});
    const auto window = Open(file);
    window->Row(2).ScrLichtAan->SetValue(90);
    window->Row(2).ScrLichtUit->SetValue(5);
    QCOMPARE(SavedAfterClose(*window), file);
}

void FrmOrvikSettingsTest::failedLoadStopsStartUp_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("report");

    // The %1 stays open here, since the path is known only once the test has its folder; the test
    // fills it in with arg().
    const QString at = QStringLiteral(" in %1 at record ");
    QTest::newRow("missing file") << false << QByteArray() << "Error 53, File not found reading %1: ";
    QTest::newRow("empty file") << true << QByteArray() << "Error 62, Input past end of file" + at + "1, field 1";
    // The first 300 bytes hold ten whole records, so the input runs out at record 11.
    QTest::newRow("too few records") << true << IniFixture::Text().left(300)
                                     << "Error 62, Input past end of file" + at + "11, field 1 (description)";
    // Fields count from 1 with the description as the first, which makes the third number field 4.
    QTest::newRow("text in a number") << true << IniFixture::Text({{4, "\"x\",0,0,noon,0,1,0,0"}})
                                      << "Error 13, Type mismatch" + at + "4, field 4 (Aan2)";
    // 300 does not fit the field's type and is an overflow. The 101 in the last row fits the type
    // but lies past 100, and so gets the other error.
    QTest::newRow("a number past its type") << true << IniFixture::Text({{9, "\"x\",0,0,0,0,1,0,300"}})
                                            << "Error 6, Overflow" + at + "9, field 8 (LichtUit)";
    QTest::newRow("a time outside -1..1439") << true << IniFixture::Text({{16, "\"x\",0,0,0,1440,1,0,0"}})
                                             << "Error 380, Invalid property value" + at + "16, field 5 (Uit2)";
    QTest::newRow("a light threshold above 100") << true << IniFixture::Text({{1, "\"x\",0,0,0,0,1,101,0"}})
                                                 << "Error 380, Invalid property value" + at + "1, field 7 (LichtAan)";
}

void FrmOrvikSettingsTest::failedLoadStopsStartUp()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, file);
    QFETCH(QString, report);

    if (exists)
        QVERIFY(IniFixture::Write(m_dir->path(), file));
    // Open is not used because it always writes a file, and one case needs the file to be missing.
    FrmOrvik window([this] { return m_now; }, IniFile(m_dir->path()), LoopbackEndpoints());
    const QString failure = window.Load();
    const QString path = IniFixture::PathIn(m_dir->path());
    // Only the start is compared, as the missing-file report goes on after the path.
    QVERIFY2(failure.startsWith(report.arg(path)), qPrintable(failure));
    QVERIFY(!window.findChild<QTimer *>()->isActive());

    // Nothing is saved, not even at a close.
    window.close();
    QCOMPARE(QFileInfo::exists(path), exists);
    QCOMPARE(IniFixture::Read(m_dir->path()), file);
    // Hidden files count too, so a temporary file left behind by a save would show.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), exists ? 1 : 0);
}

void FrmOrvikSettingsTest::failedSaveIsReported()
{
    const auto window = Open(IniFixture::Text());
    // The file is replaced by a folder while the program runs.
    QVERIFY(QFile::remove(IniFixture::PathIn(m_dir->path())));
    // The inner folder makes "Timers.Ini" a folder that is not empty, which can be neither
    // overwritten as a file nor removed in one step.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Timers.Ini/kept")));
    window->close();
    QVERIFY2(window->SaveError().startsWith(
                 QStringLiteral("Error 75, Path/File access error writing %1").arg(IniFixture::PathIn(m_dir->path()))),
        qPrintable(window->SaveError()));
    QVERIFY(QFileInfo(IniFixture::PathIn(m_dir->path())).isDir());
}

void FrmOrvikSettingsTest::askedDuringCascade_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("a close waits for its end") << true;
    QTest::newRow("a save writes the row pushed whole") << false;
}

// Off-1 goes from 480 to 1081, past on-2 at 1080, which is pushed to 1081; off-2 at 1140 is late
// enough to stay. The close or save is queued first, so the file shows whether it saw the row
// before or after the push.
void FrmOrvikSettingsTest::askedDuringCascade()
{
    QFETCH(bool, close);
    const auto window = Open(IniFixture::Text({{3, "\"Hall\",420,480,1080,1140,0,30,70"}}));
    window->show();
    // Asked for as the cascade starts, as a close from the window manager,
    // a signal or a lost display would be: it comes after the cascade's end.
    std::int16_t tableUit1 = 0;
    QTimer::singleShot(0, window.get(), [&window, &tableUit1, close] {
        tableUit1 = Probe(window).Table()[3].Uit1;
        // The cast gives both branches the type void, as the conditional operator requires.
        close ? void(window->close()) : window->WriteIniFile();
    });
    window->Row(3).ScrUit1->SetValue(1081);
    // The timer needs the event loop. In the save case the window is visible already, so the next
    // check would pass at once, before anything had been written.
    QTest::qWait(0);
    QTRY_COMPARE(window->isVisible(), !close);
    // The schedule held the whole change when it was asked.
    QCOMPARE(tableUit1, std::int16_t(1081));
    QCOMPARE(SpinnerTimes(window->Row(3)), (Times{420, 1081, 1081, 1140}));
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{3, "\"Hall\",420,1081,1081,1140,0,30,70"}}));
}

void FrmOrvikSettingsTest::closeDuringLoadWaitsForItsEnd()
{
    // Out of order, so that the load's pushes show in what is saved.
    QVERIFY(IniFixture::Write(m_dir->path(), IniFixture::Text({{16, "\"Late\",600,500,700,800,0,30,70"}})));
    // The last record is the one out of order: had the close cut the load short, this record would
    // not come back corrected.
    FrmOrvik window([this] { return m_now; }, IniFile(m_dir->path()), LoopbackEndpoints());
    // Runs at the load's first yield.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QVERIFY(window.Load().isEmpty());
    // The test never shows the main window, so the end of the close is read from the link window.
    QTRY_VERIFY(!window.LinkWindow()->isVisible());
    QCOMPARE(IniFixture::Read(m_dir->path()), IniFixture::Text({{16, "\"Late\",600,600,700,800,0,30,70"}}));
}

// A quote typed by hand is left out and the rest goes on. A paste with a quote or a line break is
// refused whole, while a comma is welcome because the file quotes the description.
void FrmOrvikSettingsTest::descriptionHoldsWhatTheFileCan()
{
    const auto window = Open(IniFixture::Text());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QLineEdit *name = window->Row(4).TbxName;
    name->clear();
    QTest::keyClicks(name, QStringLiteral("6\" pipe"));
    QCOMPARE(name->text(), QStringLiteral("6 pipe"));

    for (const QString &pasted : {QStringLiteral("a\"b"), QStringLiteral("a\nb"), QStringLiteral("a\rb")}) {
        QApplication::clipboard()->setText(pasted);
        name->paste();
        QCOMPARE(name->text(), QStringLiteral("6 pipe"));
    }
    QApplication::clipboard()->setText(QStringLiteral(", ok"));
    name->paste();
    QCOMPARE(name->text(), QStringLiteral("6 pipe, ok"));

    // What the file's code page cannot hold is kept out as it is typed; a
    // paste keeps what it can hold, the code page's own € and ï among it.
    for (const QString &typed : {QStringLiteral("\u0142"), QStringLiteral("\u03b1")}) {
        // Qt Test types ASCII only; a keyboard layout gives the text itself.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(name, &key);
    }
    QCOMPARE(name->text(), QStringLiteral("6 pipe, ok"));
    QApplication::clipboard()->setText(QStringLiteral(" na\u00efve \u0142\U0001F600 5 \u20ac"));
    name->paste();
    // The two characters the code page lacks are gone from the paste, and the spaces on either
    // side of them now meet.
    QCOMPARE(name->text(), QStringLiteral("6 pipe, ok na\u00efve  5 \u20ac"));
    QCOMPARE(name->cursorPosition(), name->text().size());
}

// Text set from code does not pass the filters for typing and pasting. In the file the quote has
// become an apostrophe, the Greek letter a question mark, and the carriage return and line feed
// one space each, so the second window can load it.
void FrmOrvikSettingsTest::descriptionSetFromCodeStaysLoadable()
{
    const auto window = Open(IniFixture::Text());
    window->Row(4).TbxName->setText(QStringLiteral("6\" pipe \u03b1"));
    window->Row(5).TbxName->setText(QStringLiteral("two\r\nlines"));
    QCOMPARE(SavedAfterClose(*window),
        IniFixture::Text({{4, "\"6' pipe ?\",0,0,0,0,1,0,0"}, {5, "\"two  lines\",0,0,0,0,1,0,0"}}));
    FrmOrvik again([this] { return m_now; }, IniFile(m_dir->path()), LoopbackEndpoints());
    QVERIFY(again.Load().isEmpty());
}

void FrmOrvikSettingsTest::spinnerTellsAccessibilityItsOwnValue()
{
    const auto window = Open(IniFixture::Text({{1, "\"x\",420,480,1080,1380,0,30,70"}}));
    // A time spinner ends at 1439, the last minute of the day, and a light threshold at 100.
    const struct
    {
        Spinner *spinner;
        int value;
        int high;
    } spinners[] = {{window->Row(1).ScrAan1, 420, 1439}, {window->Row(1).ScrUit2, 1380, 1439},
        {window->Row(1).ScrLichtUit, 70, 100}};
    for (const auto &s : spinners) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(s.spinner);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::SpinBox);
        QCOMPARE(accessible->text(QAccessible::Name), s.spinner->accessibleName());
        QAccessibleValueInterface *value = accessible->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), s.value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), s.high);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
    }
    // A time spinner is read with its time, its number kept as the value.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->Row(1).ScrAan1)->text(QAccessible::Value),
        QStringLiteral("07 : 00"));
}

// A value set by a screen reader has to work like an edit: off-1 at 1200 pushes on-2 up from 1080,
// leaves off-2 at 1380, and reaches the table and the boxes.
void FrmOrvikSettingsTest::valueSetThroughAccessibilityPushes()
{
    const auto window = Open(IniFixture::Text({{1, "\"x\",420,480,1080,1380,0,30,70"}}));
    const ChanRow &row = window->Row(1);
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(row.ScrUit1)->valueInterface();

    value->setCurrentValue(1200);
    QCOMPARE(SpinnerTimes(row), (Times{420, 1200, 1200, 1380}));
    QCOMPARE(TimesOf(Probe(window).Table()[1]), (Times{420, 1200, 1200, 1380}));
    QCOMPARE(row.TbxAan2->text(), QStringLiteral("20 : 00"));

    // Past the range it stops at the end, as the arrows do.
    value->setCurrentValue(5000);
    QCOMPARE(value->currentValue().toInt(), 1439);
    // Off-1 stopping at 1439 has pushed off-2 up from 1380 to the same minute.
    QCOMPARE(Probe(window).Table()[1].Uit2, 1439);
}

QTEST_MAIN(FrmOrvikSettingsTest)
#include "frmorvik_settings_test.moc"
