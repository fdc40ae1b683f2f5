// A run left behind: a click on the title screen's margin brings it in front
// of a run in progress (a window manager does that; here the test raises the
// title screen as the click would), and from there the next pupil registers
// and starts a run of his own while the first was never finished.
#include "filechecks.h"
#include "platform/recordspool.h"
#include "pupilsteps.h"
#include "readabletext.h"
#include "results/resultstexts.h"

namespace {
void OneClassList(const QDir& dir) {
    WriteCp1251Lines(dir.filePath("9a.kl"), {"Іваноў Іван", "Сідарава Ганна"});
}

// The margin click: the title screen comes to the front over the test screen.
bool ClickTitleMargin(ProgramScreens& screens) {
    screens.Form0()->ShowTitle();
    return BecomesActive(screens.Form0());
}
} // namespace

class LeftRunTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }

    // The run behind the title screen goes on and finishes as usual.
    void runBehindTheTitleScreenFinishesByTheClock();

    // The run left behind keeps its lines in a block of its own, written when
    // the next pupil's run starts; the next pupil's block holds his run only.
    void nextPupilsProtocolHoldsOnlyHisOwnRun();

    // A left run's block that "Protokol" does not take is kept on the
    // computer without a box over the next pupil's test, which then starts
    // as usual.
    void aLeftRunsBlockNotWrittenIsKeptWithoutABoxOverTheNextPupil();
};

void LeftRunTest::runBehindTheTitleScreenFinishesByTheClock() {
    ProgramFixture f(OneClassList);
    QVERIFY(RegisterPupil(*f.screens, 0, 0));
    AnswerTask(AnswerStyle::Right);
    QVERIFY(ClickTitleMargin(*f.screens));
    QVERIFY(!TestRun.Finished);
    Tick(TimeReserve + 1);
    QVERIFY(TestRun.Finished);
    QVERIFY(CloseResults(*f.screens, false));
    const TextLines results = SplitCrLf(ReadFileBytes(f.path(HostName)));
    QCOMPARE(results.lines.size(), 1);
    QCOMPARE(ParseResultsLine(results.lines[0])->seconds, TimeReserve);
    const ProtocolBlocks protocol = SplitProtocol(ReadFileBytes(f.path("Protokol")));
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
}

void LeftRunTest::nextPupilsProtocolHoldsOnlyHisOwnRun() {
    ProgramFixture f(OneClassList);
    QVERIFY(RegisterPupil(*f.screens, 0, 0));
    const QString first = TestRun.PupilLine;
    AnswerTask(AnswerStyle::Right);
    AnswerTask(AnswerStyle::Right);
    Tick(130);
    const QStringList firstLines = ProtocolList;
    const int firstScore = TestRun.Score;
    QVERIFY(firstLines.size() > 2 && firstScore > 0);
    QVERIFY(ClickTitleMargin(*f.screens));

    QVERIFY(RegisterPupil(*f.screens, 0, 1));
    const QString second = TestRun.PupilLine;
    QVERIFY(second != first);
    QCOMPARE(TestRun.Score, 0);
    QCOMPARE(TestRun.TimeLeft, TimeReserve);
    QVERIFY(ProtocolList.isEmpty());
    f.earlyFinishAnswer = [](const QString&) { return true; };
    AskToFinish();
    QVERIFY(CloseResults(*f.screens, false));

    // The left run's lines stand in a block of their own, closed by the line
    // that says it was left unfinished, with its points and seconds so far.
    const QByteArray bytes = ReadFileBytes(f.path("Protokol"));
    const ProtocolBlocks protocol = SplitProtocol(bytes);
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 2);
    const QStringList expected =
        QStringList{Separator} + firstLines +
        QStringList{first + u' ' + FixedStamp + u' ' + HostName +
                        QStringLiteral(". Тэст пакінуты нескончаным. Балы ") +
                        QString::number(firstScore) + QStringLiteral(". Час 130 секунд."),
                    QStringLiteral(" ")};
    COMPARE_LINES(protocol.blocks[0], expected);
    QVERIFY(bytes.startsWith(ToCp1251(expected.join(QStringLiteral("\r\n")) + "\r\n")));
    // The next pupil's block holds his own run only.
    const QStringList& block = protocol.blocks[1];
    QVERIFY2(!block.join(u'|').contains(first), qPrintable(block.join(u'|')));
    QCOMPARE(block.size(), 4); // separator, early-finish line, summary, blank
    QVERIFY(block[2].startsWith(second + u' '));
    // No results line for the left run: it earned no mark.
    const TextLines results = SplitCrLf(ReadFileBytes(f.path(HostName)));
    QCOMPARE(results.lines.size(), 1);
    QCOMPARE(ParseResultsLine(results.lines[0])->pupil, second);
}

void LeftRunTest::aLeftRunsBlockNotWrittenIsKeptWithoutABoxOverTheNextPupil() {
    ProgramFixture f([](const QDir& dir) {
        OneClassList(dir);
        dir.mkdir(QStringLiteral("Protokol")); // no plain file: nothing can be appended
    });
    QVERIFY(RegisterPupil(*f.screens, 0, 0));
    AnswerTask(AnswerStyle::Right);
    QVERIFY(ClickTitleMargin(*f.screens));
    QVERIFY(RegisterPupil(*f.screens, 0, 1));
    QTRY_COMPARE(RecordSpool(f.spoolPath()).entries().size(), 1);
    QTest::qWait(100); // room for a box that should not come
    COMPARE_LINES(f.log.warnings, QStringList{});
    QCOMPARE(TestRun.TimeLeft, TimeReserve);
    QVERIFY(ProtocolList.isEmpty());
    Tick(TimeReserve + 1);
    QVERIFY(TestRun.Finished);
    QCOMPARE(SplitCrLf(ReadFileBytes(f.path(HostName))).lines.size(), 1);
}

RELIABILITY_MAIN(LeftRunTest)
#include "tst_leftrun.moc"
