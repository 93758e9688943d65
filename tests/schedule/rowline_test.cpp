// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/rowline.h"

#include <QTest>

class RowLineTest : public QObject
{
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void read_data();
    void read();
    void severalLines_data();
    void severalLines();
};

void RowLineTest::written_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::newRow("timer") << "Drie" << int(ModeTimer) << "I 3 Drie: timer 07:00-08:00 18:00-19:00";
    QTest::newRow("always on") << "Drie" << int(ModeAan) << "I 3 Drie: always on 07:00-08:00 18:00-19:00";
    QTest::newRow("always off") << "Drie" << int(ModeUit) << "I 3 Drie: always off 07:00-08:00 18:00-19:00";
    QTest::newRow("light") << "Drie" << int(ModeLicht) << "I 3 Drie: light 07:00-08:00 18:00-19:00";
    QTest::newRow("a kept mode") << "Drie" << 7 << "I 3 Drie: mode 7 07:00-08:00 18:00-19:00";
    QTest::newRow("no description") << "" << int(ModeTimer) << "I 3: timer 07:00-08:00 18:00-19:00";
    // A line break in a description would split the line in two.
    QTest::newRow("line breaks") << "a\r\nb" << int(ModeTimer) << "I 3 a  b: timer 07:00-08:00 18:00-19:00";
    QTest::newRow("a colon and mode words")
        << "Tuin: timer" << int(ModeTimer) << "I 3 Tuin: timer: timer 07:00-08:00 18:00-19:00";
}

void RowLineTest::written()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, line);
    const Chan chan{420, 480, 1080, 1140, mode};
    const std::string written = RowLine("I 3", name.toStdString(), chan);
    QCOMPARE(QString::fromStdString(written), line);
    // What is written reads back as the row's schedule.
    const auto read = ReadRowLine(written);
    QVERIFY(read);
    QCOMPARE(*read, (RowSchedule{mode, {420, 480, 1080, 1140}}));
}

void RowLineTest::read_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("times");
    const QList<int> times{420, 480, 1080, 1140};
    QTest::newRow("as written") << "I 3 Drie: timer 07:00-08:00 18:00-19:00" << true << 0 << times;
    QTest::newRow("without label") << "timer 07:00-08:00 18:00-19:00" << true << 0 << times;
    QTest::newRow("typed times") << "always on 7:00-0800 18.00-19:00" << true << 1 << times;
    QTest::newRow("capitals and spaces") << "  III 4 X:   Always Off  07:00-08:00  18:00-19:00 \r" << true << 2
                                         << times;
    QTest::newRow("no space after the colon") << "X:light 07:00-08:00 18:00-19:00" << true << 3 << times;
    QTest::newRow("negative kept mode") << "mode -4 07:00-08:00 18:00-19:00" << true << -4 << times;
    QTest::newRow("23:59") << "timer 00:00-23:59 23:59-23:59" << true << 0 << QList<int>{0, 1439, 1439, 1439};
    // Typed by hand: the mode alone, and the row keeps its times.
    QTest::newRow("a mode alone") << "always off" << true << 2 << QList<int>{};
    QTest::newRow("a mode alone, at a line's end") << "always on \r" << true << 1 << QList<int>{};
    QTest::newRow("a mode alone, with its label") << "I 3 Drie: light" << true << 3 << QList<int>{};
    QTest::newRow("a kept mode alone") << "mode 7" << true << 7 << QList<int>{};

    QTest::newRow("empty") << "" << false << 0 << QList<int>{};
    QTest::newRow("a time alone") << "07:30" << false << 0 << QList<int>{};
    QTest::newRow("one window") << "timer 07:00-08:00" << false << 0 << QList<int>{};
    QTest::newRow("half a mode") << "always" << false << 0 << QList<int>{};
    QTest::newRow("a label alone") << "I 3 Drie:" << false << 0 << QList<int>{};
    QTest::newRow("no mode") << "I 3 Drie: 07:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("unknown mode") << "I 3 Drie: sometimes 07:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("text before the mode, no colon")
        << "Drie timer 07:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("mode glued to a word") << "X: bigtimer 07:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("no time") << "timer 25:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("out of order") << "timer 08:00-07:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("windows out of order") << "timer 18:00-19:00 07:00-08:00" << false << 0 << QList<int>{};
    QTest::newRow("a mode number with letters") << "mode 7x 07:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("mode number too large") << "mode 99999999999 07:00-08:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("three dashes") << "timer 07:00-08:00-09:00 18:00-19:00" << false << 0 << QList<int>{};
    QTest::newRow("text after the times") << "timer 07:00-08:00 18:00-19:00 x" << false << 0 << QList<int>{};
}

void RowLineTest::read()
{
    QFETCH(QString, line);
    QFETCH(bool, reads);
    const auto read = ReadRowLine(line.toStdString());
    QCOMPARE(bool(read), reads);
    if (!reads)
        return;
    QFETCH(int, mode);
    QFETCH(QList<int>, times);
    QCOMPARE(read->Mode, mode);
    QCOMPARE(read->WithTimes, !times.isEmpty());
    if (read->WithTimes)
        QCOMPARE((QList<int>{read->Times[0], read->Times[1], read->Times[2], read->Times[3]}), times);
}

void RowLineTest::severalLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    const QString line = QStringLiteral("I 1 X: timer 07:00-08:00 18:00-19:00");
    QTest::newRow("one") << line << 1;
    QTest::newRow("three, CRLF, blank lines between and after") << line + "\r\n\r\n" + line + "\n" + line + "\n\n" << 3;
    QTest::newRow("one of them does not read") << line + "\nI 2 Y: timer 07:00\n" + line << 0;
    QTest::newRow("one with its mode alone") << line + "\nI 2 Y: always off" << 2;
    QTest::newRow("only blank lines") << "\n \r\n" << 0;
}

void RowLineTest::severalLines()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    const auto read = ReadRowLines(text.toStdString());
    QCOMPARE(read ? int(read->size()) : 0, rows);
}

QTEST_APPLESS_MAIN(RowLineTest)
#include "rowline_test.moc"
