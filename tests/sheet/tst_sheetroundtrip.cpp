// The sheet over files the pupil's program itself wrote: runs finished by
// FinishRun, their protocols appended as the results screen appends them.
#include "platform/machinepin.h"
#include "platform/textfile.h"
#include "registration/classlist.h"
#include "sheetfixture.h"
#include "testrun/protocolfile.h"
#include "testrun/testrun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// One pupil's run to its end, and the closing of his results screen.
int FinishAndClose(const QString& name, int score, int timeLeft, const QDateTime& moment) {
    // The run and its protocol live in globals, so both are emptied first; otherwise the second
    // run would carry the first one's lines into its own block.
    TestRun = TestRunRecord{};
    ProtocolList.clear();
    TestRun.Finished = false;
    TestRun.PupilLine = MakePupilLine(EntryText(1, name), ChosenFileText("9a.kl"));
    TestRun.GroupNumber = 1;
    TestRun.Score = score;
    TestRun.TimeLeft = static_cast<std::uint16_t>(timeLeft);
    ProtocolList << TestRun.PupilLine << "Заданне 1"
                 << "Пытанне"
                 << "Адказ"
                 << "5"
                 << "Бал: 2 з 2";
    // Pinned only until this function returns, on top of the caller's pin of computer name and
    // folder. It must stand before FinishRun so that the run is finished at the given moment.
    const PinnedMachine clock({.localNow = moment});
    FinishRun();
    // The closing line joins the list after FinishRun and before the block is written, so it is
    // part of what reaches the file.
    ProtocolList.append(" ");
    AppendLines(ProtocolFileName, ProtocolBlock(ProtocolList));
    return TestRun.Mark;
}

} // namespace

class TestSheetRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    // Every run the program finishes reaches the sheet whole, with its protocol.
    void runsThePupilsProgramFinishedAreReadBack();
};

void TestSheetRoundTrip::cleanup() {
    // QtTest calls this after each test function, even a failed one, so no run is left in the
    // globals.
    TestRun = TestRunRecord{};
    ProtocolList.clear();
}

void TestSheetRoundTrip::runsThePupilsProgramFinishedAreReadBack() {
    QTemporaryDir folder;
    // Optional, so that the pin can be undone midway, before the sheet program starts. Declared
    // after the folder, it is also undone first if the test leaves early.
    std::optional<PinnedMachine> machine(std::in_place,
                                         MachinePin{.computerName = QStringLiteral("KLAS-07"),
                                                    .randomSeed = 1,
                                                    .workingFolder = folder.path()});
    SheetFixture::WriteBytes("9a.kl", Cp1251Lines({"Пятроў Пётр", "Іваноў Іван"}));
    const int first = FinishAndClose("Пятроў Пётр", 17, 188, QDateTime({2011, 3, 5}, {9, 5, 41}));
    const int second = FinishAndClose("Іваноў Іван", 4, 0, QDateTime({2011, 3, 5}, {10, 0}));
    const int third = FinishAndClose("Пятроў Пётр", 20, 300, QDateTime({2011, 3, 6}, {8, 59}));
    machine.reset();

    QProcess sheet;
    sheet.setWorkingDirectory(folder.path());
    sheet.start(QStringLiteral(SHEET_PROGRAM), {});
    // Also false when the program could not be started, so the exit code below is read only from a
    // run that ended.
    QVERIFY(sheet.waitForFinished(30000));
    QCOMPARE(sheet.exitCode(), 0); // every line and block read
    QFile csv(folder.filePath("sheet.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The first three bytes, the length of a UTF-8 byte order mark, are skipped unchecked. Rows
    // are grouped by pupil, not by time, so the third run comes second and takes %3. Seconds are
    // the time used: 188 left gives 412 and 0 left gives 600, each pair adding up to 600.
    QCOMPARE(QString::fromUtf8(csv.readAll().mid(3)),
             QStringLiteral("клас;вучань;дата;час;камп'ютар;балы;секунды;адзнака\r\n"
                            "9a;Пятроў Пётр;2011-03-05;9:05;KLAS-07;17;412;%1\r\n"
                            "9a;Пятроў Пётр;2011-03-06;8:59;KLAS-07;20;300;%3\r\n"
                            "9a;Іваноў Іван;2011-03-05;10:00;KLAS-07;4;600;%2\r\n")
                 .arg(first)
                 .arg(second)
                 .arg(third));
    // Each run's block, matched to its results line: no run is flagged.
    QFile page(folder.filePath("sheet-protocols-1.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString protocols = QString::fromUtf8(page.readAll());
    // One block for each of the three runs, both pupils together on this page.
    QCOMPARE(protocols.count("<article class=\"block\">"), 3);
    QVERIFY(!protocols.contains("block cut"));
    QFile main(folder.filePath("sheet.html"));
    QVERIFY(main.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(main.readAll()).contains("class=\"flag\""));
}

QTEST_GUILESS_MAIN(TestSheetRoundTrip)
#include "tst_sheetroundtrip.moc"
