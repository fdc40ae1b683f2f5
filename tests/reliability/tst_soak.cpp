// Many pupils in turn at one computer, in one program instance, as a school
// day runs: every run must leave exactly one results line and one protocol
// block, and the program must not grow while it serves them.
#include <QElapsedTimer>
#include <QFile>
#include <malloc.h>
#include <unistd.h>

#include "filechecks.h"
#include "pupilsteps.h"
#include "taskchain.h"
#include "testrun/runtexts.h"

namespace {
// Under AddressSanitizer every step is several times slower and memory is
// kept in quarantine on purpose, so the sanitizer build serves fewer pupils
// and leaves the memory bound to the normal build.
#if defined(SCHOOL_DAY_PUPILS)
// The school-day benchmark (bench/day) is this test with a whole day's pupils.
constexpr int Pupils = SCHOOL_DAY_PUPILS;
constexpr bool MeasureMemory = true;
#elif defined(__SANITIZE_ADDRESS__)
constexpr int Pupils = 200;
constexpr bool MeasureMemory = false;
#else
constexpr int Pupils = 500;
constexpr bool MeasureMemory = true;
#endif
// Growth is counted from here and not from the start, so what the first pupils' turns allocate
// once and keep is left out. With 500 pupils the limit is spread over 450 turns, about 4.6 KB
// each. A build with fewer than 50 pupils never takes this measure and fails the check that it is
// above zero.
constexpr int MeasureAfterPupil = 50;
constexpr qint64 MemoryGrowthLimit = 2 * 1024 * 1024;

// The second field of statm is the resident set in pages: 5000 pages of 4096 bytes give 20480000.
// A failed read gives -1, which the check after the loop refuses as a first measure.
qint64 ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The heap in use, to the byte: the resident memory moves in whole pages and
// with the allocator's reuse of them, which hides a slow growth.
qint64 HeapInUseBytes() {
    // Only printed in the closing message; the memory limit is checked on the resident bytes.
    return qint64(mallinfo2().uordblks);
}

// The numbers run from 1 and make each name in a class different, so a wrong entry chosen shows up
// in the pupil line.
QStringList ClassNames(const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("%1 Вучань %2").arg(prefix).arg(i);
    return names;
}

// The order matters: a random number from 0 to 3 is cast to this type, and the counts are printed
// by position.
enum class Ending { EarlyAtStart, EarlyLater, ByAnswers, ByClock };

// What a run should have left in both files. The name, the seconds and the early finish come from
// the test's own count; the score and the mark are copied from TestRun, so for those two the check
// is that the file agrees with the program.
struct Expected {
    QString pupil;
    int seconds = 0;
    int score = 0;
    int mark = 0;
    bool early = false;
};
} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }
    // Each pupil's turn through all four screens, finished early, by the
    // answers or by the clock, leaves one line and one block, both whole.
    void manyPupilsInTurnLeaveWholeFilesAndSteadyMemory();
};

void SoakTest::manyPupilsInTurnLeaveWholeFilesAndSteadyMemory() {
    const QStringList classA = ClassNames(QStringLiteral("Асоба"), 30);
    const QStringList classB = ClassNames(QStringLiteral("Эльф"), 25);
    ProgramFixture f([&](const QDir& dir) {
        WriteCp1251Lines(dir.filePath("9a.kl"), classA);
        WriteCp1251Lines(dir.filePath("9b.kl"), classB);
    });
    ProgramScreens& screens = *f.screens;
    f.earlyFinishAnswer = [](const QString&) { return true; };
    QVERIFY(BecomesActive(screens.Form0()));

    // A fixed seed gives the same numbers on each run; the distributions drawn from it may still
    // differ between standard libraries.
    std::mt19937 choices(2024);
    const auto chance = [&](int percent) {
        // Draws 0 to 99, so 20 percent means the draws 0 to 19.
        return std::uniform_int_distribution<int>(0, 99)(choices) < percent;
    };
    const auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(choices); };

    QList<Expected> expected;
    std::array<int, 4> endings{};
    qint64 residentAt50 = 0, residentAtEnd = 0, heapAt50 = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int pupil = 0; pupil < Pupils; ++pupil) {
        const int file = pupil % 2;
        const QStringList& names = file == 0 ? classA : classB;
        // Steps through the class by sevens and wraps round: pupil 1 is entry 7 of the second
        // class, pupil 5 entry 10 (35 % 25). Names come back, as pupil 30 is entry 0 of the first
        // class again, so lines are later matched by position and not by name.
        const int entry = (pupil * 7) % names.size();
        const QString where = QStringLiteral("pupil %1").arg(pupil);
        QVERIFY2(RegisterPupil(screens, file, entry), qPrintable(where));
        Expected run;
        run.pupil = names[entry] + (file == 0 ? QStringLiteral(" (9a)") : QStringLiteral(" (9b)"));
        QCOMPARE(TestRun.PupilLine, run.pupil);

        const Ending ending = static_cast<Ending>(upTo(3));
        ++endings[static_cast<std::size_t>(ending)];
        // From 1 to 5 answers, so this ending never falls together with the one at the start.
        const int answersBeforeEarly = 1 + upTo(4);
        int ticks = 0, answered = 0;
        while (!TestRun.Finished) {
            // An early finish at the start is asked for on the first pass, before any tick or
            // answer, so that run is expected to last 0 seconds.
            if (ending == Ending::EarlyAtStart ||
                (ending == Ending::EarlyLater && answered == answersBeforeEarly)) {
                AskToFinish();
                run.early = true;
                break;
            }
            if (ending == Ending::ByClock && answered == 2) {
                // One tick more than the whole reserve, so the clock runs out whatever the pauses
                // before took.
                Tick(TimeReserve + 1);
                ticks += TimeReserve + 1;
                break;
            }
            const int pause = upTo(3);
            Tick(pause);
            ticks += pause;
            // The second draw is made only when the first fails: 20% wrong, 15% of the other 80%,
            // that is 12%, near, and 68% right.
            const AnswerStyle style = chance(20)   ? AnswerStyle::Wrong
                                      : chance(15) ? AnswerStyle::Near
                                                   : AnswerStyle::Right;
            AnswerTask(style);
            ++answered;
            // Keeps the loop from going on for ever should the last answer not finish the run.
            QVERIFY2(answered <= TaskRows, qPrintable(where));
        }
        QVERIFY2(TestRun.Finished, qPrintable(where));
        // The ticks can exceed the reserve: pauses of 3 and 1 and then the long tick make
        // TimeReserve + 5, while the file may show no more than TimeReserve.
        run.seconds = std::min(ticks, TimeReserve);
        // Copied now, because the next pupil's registration sets the run back.
        run.score = TestRun.Score;
        run.mark = TestRun.Mark;
        expected << run;
        QVERIFY2(CloseResults(screens, pupil % 3 == 0), qPrintable(where));
        // A line left over here would end up in the next pupil's block.
        QVERIFY2(ProtocolList.isEmpty(), qPrintable(where));

        if (pupil + 1 == MeasureAfterPupil) {
            residentAt50 = ResidentBytes();
            heapAt50 = HeapInUseBytes();
        }
#if defined(SCHOOL_DAY_PUPILS)
        if ((pupil + 1) % 250 == 0)
            qInfo("resident memory after pupil %d: %lld KiB", pupil + 1, ResidentBytes() / 1024);
#endif
    }
    residentAtEnd = ResidentBytes();
    qInfo("%d pupils in %lld ms; resident memory after pupil %d: %lld KiB, after pupil %d: "
          "%lld KiB",
          Pupils, elapsed.elapsed(), MeasureAfterPupil, residentAt50 / 1024, Pupils,
          residentAtEnd / 1024);
    qInfo("heap in use after pupil %d: %lld KiB, after pupil %d: %lld KiB", MeasureAfterPupil,
          heapAt50 / 1024, Pupils, HeapInUseBytes() / 1024);
    qInfo("planned endings: %d early at start, %d early later, %d by answers, %d by the clock",
          endings[0], endings[1], endings[2], endings[3]);
    QVERIFY(f.log.warnings.isEmpty());
    QVERIFY(f.log.readErrors.isEmpty());
    QVERIFY2(f.log.unexpected.isEmpty(), qPrintable(f.log.unexpected.join(u'\n')));
    QCOMPARE(f.log.quitQuestions, 0);

    const TextLines results = SplitCrLf(ReadFileBytes(f.path(HostName)));
    QVERIFY(results.wellFormed);
    QCOMPARE(results.lines.size(), Pupils);
    const ProtocolBlocks protocol = SplitProtocol(ReadFileBytes(f.path("Protokol")));
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), Pupils);
    // Both files grow in the order of the turns, so line and block number n must belong to pupil
    // n.
    for (int pupil = 0; pupil < Pupils; ++pupil) {
        const Expected& run = expected[pupil];
        const std::optional<ResultsEntry> line = ParseResultsLine(results.lines[pupil]);
        QVERIFY2(line, qPrintable(results.lines[pupil]));
        QCOMPARE(line->pupil, run.pupil);
        QCOMPARE(line->seconds, run.seconds);
        QCOMPARE(line->score, run.score);
        QCOMPARE(line->mark, run.mark);
        QVERIFY(results.lines[pupil].contains(FixedStamp));
        const QStringList& block = protocol.blocks[pupil];
        // Compared both ways: the line must be there after an early finish and must be missing
        // after any other ending.
        QCOMPARE(block.contains(RunTexts::EarlyFinishLine()), run.early);
        // The summary is the last line but one, as a blank line closes the block.
        QVERIFY(
            block[block.size() - 2].startsWith(run.pupil + u' ' + FixedStamp + u' ' + HostName));
    }
    if (MeasureMemory) {
        QVERIFY(residentAt50 > 0);
        QVERIFY2(residentAtEnd - residentAt50 <= MemoryGrowthLimit,
                 qPrintable(
                     QStringLiteral("grew by %1 KiB").arg((residentAtEnd - residentAt50) / 1024)));
    }
}

RELIABILITY_MAIN(SoakTest)
#include "tst_soak.moc"
