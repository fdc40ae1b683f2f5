// A run left behind: a click on the title screen's margin brings it in front
// of a run in progress (a window manager does that; here the test raises the
// title screen as the click would), and from there the next pupil registers
// and starts a run of his own while the first was never finished.
#include "filechecks.h"
#include "pupilsteps.h"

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

    // The next pupil's protocol holds his own run only: nothing of the run
    // left behind may be written into his block.
    void nextPupilsProtocolHoldsOnlyHisOwnRun();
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
    QVERIFY(ClickTitleMargin(*f.screens));

    QVERIFY(RegisterPupil(*f.screens, 0, 1));
    const QString second = TestRun.PupilLine;
    QVERIFY(second != first);
    QCOMPARE(TestRun.Score, 0);
    f.earlyFinishAnswer = [](const QString&) { return true; };
    AskToFinish();
    QVERIFY(CloseResults(*f.screens, false));

    const ProtocolBlocks protocol = SplitProtocol(ReadFileBytes(f.path("Protokol")));
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
    const QStringList& block = protocol.blocks[0];
    QVERIFY2(!block.contains(first), qPrintable(block.join(u'|')));
    QCOMPARE(block.size(), 4); // separator, early-finish line, summary, blank
}

RELIABILITY_MAIN(LeftRunTest)
#include "tst_leftrun.moc"
