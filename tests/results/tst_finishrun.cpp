// Finishing a run without a display: the results file, the protocol lines,
// the early finish and the faults of the working directory.
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "fakescreens.h"
#include "piperescuer.h"
#include "platform/cp1251.h"
#include "platform/recordspool.h"
#include "resultfiles.h"
#include "runfixture.h"
#include "scratchmount.h"
#include "testrun/resultsline.h"
#include "testrun/runtexts.h"

namespace {
// A test screen whose confirmation box stays open while the clock runs out
// and finishes the run, as a tick during the modal box would.
struct ClockRunsOutWhileAsking : FakeTestScreen {
    bool confirmEarlyFinish() override {
        while (!TestRun.Finished)
            Timer1Timer();
        return true;
    }
};

// A results screen whose report of a line kept for later runs a nested
// event loop in which the clock ticks.
struct ClockTicksDuringReport : FakeResultsScreen {
    void reportResultKept() override {
        FakeResultsScreen::reportResultKept();
        FinishRun();
    }
};

// StartRun for the sample pupil, then the given number of clock ticks.
void StartSampleRun(FakeTestScreen& screen, int ticks) {
    screen.status = SamplePupil;
    StartRun();
    for (int tick = 0; tick < ticks; ++tick)
        Timer1Timer();
}

QString SampleSummary(int mark, int score, int secondsUsed, const QString& host = SampleHost) {
    return SummaryLine({SamplePupil, "2011-3-5 9:5", score, secondsUsed, mark}, host);
}
} // namespace

class FinishRunTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_fixture = std::make_unique<RunFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Each finished run appends one Windows-1251 CR LF line to the file named
    // after the computer, and hands the result over to the screens.
    void eachRunAppendsOneResultsLineAndShowsResults();
    // Yes at the very start: the early-finish line, then the summary line.
    void earlyFinishAtStartAddsTwoProtocolLines();
    // No leaves the run going with nothing written.
    void earlyFinishAnsweredNoChangesNothing();
    // The clock finishes a run one tick after showing 0: 600 seconds used.
    void finishByClockReportsAllSecondsUsed();
    // A Yes that comes after the clock has finished the run finishes nothing.
    void yesAfterClockFinishedFinishesNothingTwice();
    // A run is finished at most once, and never when none is in progress.
    void finishRunRunsAtMostOnce();
    // A tick inside a screen's message while finishing does not finish again.
    void finishRunIsNotReenteredFromAScreen();
    // Whatever keeps the line out of the results file, the screens follow and
    // the pupil is told, once: that the line is kept on the computer, or,
    // when the spool cannot take it either, that it is lost.
    void resultsFileFaultsStillShowResults_data();
    void resultsFileFaultsStillShowResults();
    // A computer's name that is no plain file name writes the fallback file
    // in the working directory and nowhere else.
    void unsafeComputerNameWritesFallbackFileHere_data();
    void unsafeComputerNameWritesFallbackFileHere();

private:
    std::unique_ptr<RunFixture> m_fixture;
};

void FinishRunTest::eachRunAppendsOneResultsLineAndShowsResults() {
    BoundFakes fakes;
    BeginRun(17, 163);
    FinishRun();
    QCOMPARE(TestRun.Stamp, QString("2011-3-5 9:5"));
    QCOMPARE(fakes.results.resultText, SamplePupil + "\rТэст скончаны!\rВаша адзнака 9");
    QCOMPARE(ProtocolList, QStringList{SampleSummary(9, 17, 437)});
    QVERIFY(TestRun.Finished);
    QVERIFY(fakes.screen.disabled);
    QCOMPARE(fakes.results.shown, 1);

    m_fixture->machine().pin({.localNow = QDateTime(QDate(2011, 12, 31), QTime(23, 59, 30))});
    BeginRun(20, 0);
    FinishRun();
    QCOMPARE(m_fixture->files(), QStringList{SampleHost});
    QCOMPARE(ReadFileBytes(SampleHost), ReadFixture("results_two_runs.txt"));
    QCOMPARE(fakes.results.shown, 2);
    QCOMPARE(fakes.results.notSavedReports, 0);
}

void FinishRunTest::earlyFinishAtStartAddsTwoProtocolLines() {
    BoundFakes fakes;
    fakes.screen.earlyFinishAnswer = true;
    StartSampleRun(fakes.screen, 3);
    AskEarlyFinish();
    QCOMPARE(ProtocolList,
             (QStringList{"Тэст перарваны па запатрабаванню...", SampleSummary(0, 0, 3)}));
    QCOMPARE(RunTexts::EarlyFinishQuestion(),
             QString("Вы хочаце датэрмінова скончыць работу з тэстам?"));
    QVERIFY(ReadFileBytes(SampleHost)
                .endsWith("; \xe1\xe0\xeb:0 \xe7 20; \xf7\xe0\xf1:3 \xe7 600; "
                          "\xe0\xe4\xe7\xed\xe0\xea\xe0:0\r\n"));
    QCOMPARE(fakes.results.shown, 1);
}

void FinishRunTest::earlyFinishAnsweredNoChangesNothing() {
    BoundFakes fakes;
    fakes.screen.earlyFinishAnswer = false;
    BeginRun(6, 300);
    ProtocolList = QStringList{"Заданне 1"};
    AskEarlyFinish();
    QVERIFY(!TestRun.Finished);
    QCOMPARE(ProtocolList, QStringList{"Заданне 1"});
    QVERIFY(m_fixture->files().isEmpty());
    QCOMPARE(fakes.results.shown, 0);
    QVERIFY(!fakes.screen.disabled);
}

void FinishRunTest::finishByClockReportsAllSecondsUsed() {
    BoundFakes fakes;
    StartSampleRun(fakes.screen, TimeReserve);
    QCOMPARE(fakes.screen.timeLeft, 0);
    QVERIFY(!TestRun.Finished);
    Timer1Timer();
    QVERIFY(TestRun.Finished);
    QCOMPARE(ProtocolList, QStringList{SampleSummary(0, 0, 600)});
    QVERIFY(ReadFileBytes(SampleHost)
                .endsWith(":0 \xe7 20; \xf7\xe0\xf1:600 \xe7 600; "
                          "\xe0\xe4\xe7\xed\xe0\xea\xe0:0\r\n"));
    // The test screen shows the final counters, and the clock stays put.
    QCOMPARE(fakes.screen.group, 1);
    QCOMPARE(fakes.screen.maxReachable, FullScore);
    Timer1Timer();
    QCOMPARE(ReadFileBytes(SampleHost).count("\r\n"), 1);
    QCOMPARE(fakes.results.shown, 1);
}

void FinishRunTest::yesAfterClockFinishedFinishesNothingTwice() {
    BoundFakes fakes;
    ClockRunsOutWhileAsking screen;
    BindTestScreen(&screen);
    StartSampleRun(screen, 590);
    AskEarlyFinish();
    QCOMPARE(ProtocolList, QStringList{SampleSummary(0, 0, 600)});
    QCOMPARE(ReadFileBytes(SampleHost).count("\r\n"), 1);
    QCOMPARE(fakes.results.shown, 1);
}

void FinishRunTest::finishRunRunsAtMostOnce() {
    BoundFakes fakes;
    FinishRun(); // before any run
    QVERIFY(m_fixture->files().isEmpty());
    QCOMPARE(fakes.results.shown, 0);

    BeginRun(9, 100);
    FinishRun();
    const QString stamp = TestRun.Stamp;
    m_fixture->machine().pin({.localNow = SampleMoment.addSecs(120)});
    TestRun.Score = 20;
    FinishRun();
    QCOMPARE(ReadFileBytes(SampleHost).count("\r\n"), 1);
    QCOMPARE(ProtocolList.size(), 1);
    QCOMPARE(TestRun.Stamp, stamp);
    QCOMPARE(fakes.results.shown, 1);
}

void FinishRunTest::finishRunIsNotReenteredFromAScreen() {
    if (!LinkToFullDevice(SampleHost))
        QSKIP("no /dev/full on this machine");
    BoundFakes fakes;
    ClockTicksDuringReport results;
    BindResultsScreen(&results);
    BeginRun(5, 0);
    FinishRun();
    QTRY_COMPARE(results.keptReports, 1);
    QCOMPARE(results.shown, 1);
    QCOMPARE(ProtocolList.size(), 1);
}

void FinishRunTest::resultsFileFaultsStillShowResults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("spoolTakesIt");
    QTest::newRow("working directory removed") << "removed" << true;
    QTest::newRow("read-only working directory") << "read-only" << true;
    QTest::newRow("read-only file system") << "read-only mount" << true;
    QTest::newRow("results file linked to a full device") << "full" << true;
    QTest::newRow("results file is a directory") << "directory" << true;
    QTest::newRow("results file is a named pipe") << "pipe" << true;
    QTest::newRow("results file is a directory, the spool a file") << "directory" << false;
}

void FinishRunTest::resultsFileFaultsStillShowResults() {
    QFETCH(QString, fault);
    QFETCH(bool, spoolTakesIt);
    const QString workDir = m_fixture->path();
    if (!spoolTakesIt) {
        const QString spoolFile = workDir + QStringLiteral("/../spool-file");
        WriteFileBytes(spoolFile, "x");
        m_fixture->machine().pin({.spoolFolder = spoolFile + QStringLiteral("/spool")});
    }
    ScratchMount mount;
    if (fault == "removed") {
        QVERIFY(QDir(workDir).removeRecursively());
    } else if (fault == "read-only") {
        if (geteuid() == 0)
            QSKIP("running as root: permissions do not stop writes (the read-only file system "
                  "covers it)");
        QVERIFY(QFile::setPermissions(workDir, QFile::ReadOwner | QFile::ExeOwner));
    } else if (fault == "read-only mount") {
        if (!mount.mountTmpfs(workDir, "64k") || !QDir::setCurrent(workDir) ||
            !mount.remountReadOnly())
            QSKIP(qPrintable(mount.whyNot()));
    } else if (fault == "directory") {
        QVERIFY(QDir().mkdir(SampleHost));
    } else if (fault == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(SampleHost).constData(), 0600), 0);
    } else if (!LinkToFullDevice(SampleHost)) {
        QSKIP("no /dev/full on this machine");
    }

    BoundFakes fakes;
    BeginRun(14, 200);
    {
        const PipeRescuer rescuer(SampleHost);
        FinishRun();
        QVERIFY2(!rescuer.rescued, "the finish waited on the named pipe");
    }
    QFile::setPermissions(workDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!QFileInfo(workDir + "/" + SampleHost).isFile());
    QTRY_COMPARE(fakes.results.keptReports + fakes.results.notSavedReports, 1);
    QCOMPARE(fakes.results.keptReports, spoolTakesIt ? 1 : 0);
    const QList<RecordSpool::Entry> kept = RecordSpool(m_fixture->spoolPath()).entries();
    QCOMPARE(kept.size(), spoolTakesIt ? 1 : 0);
    if (spoolTakesIt) {
        QCOMPARE(QFileInfo(kept[0].target).fileName(), SampleHost);
        QVERIFY(kept[0].block.startsWith(ToCp1251(SamplePupil)));
    }
    QVERIFY(fakes.results.resultText.startsWith(SamplePupil + "\rТэст скончаны!\rВаша адзнака "));
    QCOMPARE(ProtocolList.size(), 1);
    QVERIFY(TestRun.Finished);
    QVERIFY(fakes.screen.disabled);
    QCOMPARE(fakes.results.shown, 1);
}

void FinishRunTest::unsafeComputerNameWritesFallbackFileHere_data() {
    QTest::addColumn<QString>("computerName");
    QTest::addColumn<QString>("nameInProtocol");
    QTest::newRow("empty name") << ""
                                << "";
    QTest::newRow("name leading to the parent directory") << "../KLAS-07"
                                                          << "../KLAS-07";
    QTest::newRow("name of the protocol file") << "Protokol"
                                               << "Protokol";
    QTest::newRow("protocol file in other letters") << "PROTOKOL"
                                                    << "PROTOKOL";
    QTest::newRow("blank name") << "  "
                                << "  ";
    QTest::newRow("hidden name") << ".klas"
                                 << ".klas";
    QTest::newRow("class list name with a trailing blank") << "9a.kl "
                                                           << "9a.kl ";
    QTest::newRow("name ending in a dot") << "klas."
                                          << "klas.";
    QTest::newRow("line breaks forging a separator") << "x\r\n" + QString(42, u'-') + "\r\ny"
                                                     << "x  " + QString(42, u'-') + "  y";
    QTest::newRow("tab and escape") << "a\tb\x1b"
                                    << "a b ";
}

void FinishRunTest::unsafeComputerNameWritesFallbackFileHere() {
    QFETCH(QString, computerName);
    QFETCH(QString, nameInProtocol);
    BoundFakes fakes;
    m_fixture->machine().pin({.computerName = computerName});
    const QDir parent(m_fixture->parentPath());
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    BeginRun(12, 100);
    FinishRun();
    QCOMPARE(m_fixture->files(), QStringList{FallbackResultsFileName});
    QCOMPARE(ReadFileBytes(FallbackResultsFileName).count("\r\n"), 1);
    QCOMPARE(parent.entryList(everything), QStringList{"work"});
    QCOMPARE(fakes.results.notSavedReports, 0);
    // The protocol names the computer as the system reported it, save for
    // control characters, which would break its lines.
    QCOMPARE(ProtocolList, QStringList{SampleSummary(TestRun.Mark, 12, 500, nameInProtocol)});
}

QTEST_GUILESS_MAIN(FinishRunTest)
#include "tst_finishrun.moc"
