// A random key-and-click monkey over all four screens. After every event the
// program's promises must still hold: the score within what can be reached,
// one results line per finished run, and a protocol of whole blocks.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include "filechecks.h"
#include "monkey.h"
#include "screeninfront.h"

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr int Events = 8000; // every event is several times slower under the sanitizers
#else
constexpr int Events = 20000;
#endif

// Follows both files as they grow and checks each addition on its own.
class FileWatch {
public:
    // Both sizes start at 0, so whatever a file already holds at the first look counts as added.
    FileWatch(QString results, QString protocol)
        : m_results(std::move(results)), m_protocol(std::move(protocol)) {}

    // Rereads the file only when its size has changed and otherwise returns the remembered count.
    // A missing file has size 0, which equals the starting size, so the answer is 0. Text that is
    // not well formed, or a single line that does not parse, gives -1, which no count of finished
    // runs can equal, so the caller's comparison fails.
    int resultsLines() {
        const qint64 size = QFileInfo(m_results).size();
        if (size != m_resultsSize) {
            m_resultsSize = size;
            const TextLines text = SplitCrLf(ReadFileBytes(m_results));
            m_resultsLines = text.wellFormed ? int(text.lines.size()) : -1;
            for (const QString& line : text.lines)
                if (!ParseResultsLine(line))
                    m_resultsLines = -1;
        }
        return m_resultsLines;
    }

    // The bytes added to "Protokol" since the last look: whole blocks, or a problem.
    QString protocolProblem() {
        // Each call moves the mark to the current end of the file, so a problem is reported by one
        // call only and the caller has to keep the answer.
        const QByteArray bytes = ReadFileBytes(m_protocol);
        if (bytes.size() == m_protocolSize)
            return {};
        const QByteArray added = bytes.mid(m_protocolSize);
        m_protocolSize = bytes.size();
        const ProtocolBlocks blocks = SplitProtocol(added);
        if (!blocks.problem.isEmpty())
            return blocks.problem;
        // Counts the looks that found whole blocks; it equals the number of blocks because more
        // than one block per look is reported as a problem.
        ++m_blocks;
        return blocks.blocks.size() == 1 ? QString() : QStringLiteral("several blocks at once");
    }
    int blocks() const { return m_blocks; }

private:
    QString m_results, m_protocol;
    qint64 m_resultsSize = 0;
    int m_resultsLines = 0;
    qsizetype m_protocolSize = 0;
    int m_blocks = 0;
};
} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }
    void monkeyNeverBreaksTheRunsPromises_data();
    void monkeyNeverBreaksTheRunsPromises();
};

void MonkeyTest::monkeyNeverBreaksTheRunsPromises_data() {
    QTest::addColumn<std::uint32_t>("seed");
    // The u suffix matters: Qt Test requires the value's type to match the column's std::uint32_t.
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 77") << 77u;
    QTest::newRow("seed 2024") << 2024u;
}

void MonkeyTest::monkeyNeverBreaksTheRunsPromises() {
    QFETCH(std::uint32_t, seed);
    ProgramFixture f(
        [](const QDir& dir) {
            WriteCp1251Lines(dir.filePath("9a.kl"), {"Іваноў Іван", "Сідарава Ганна"});
            WriteCp1251Lines(dir.filePath("9b.kl"),
                             {"Акуленка Віктар", "Бабровіч Яна", "Козел Ян", "Міхалевіч Ніна"});
        },
        seed);
    // The monkey gets the same seed as the fixture, so the seed in a failure message names the row
    // to repeat.
    Monkey monkey(*f.screens, seed);
    f.earlyFinishAnswer = [&](const QString&) { return monkey.upTo(3) == 0; };
    // Every box is answered by a hook; one that still comes up is shut and noted.
    QStringList strayBoxes;
    // A timer still fires inside the nested event loop of a modal box, so a stray box cannot block
    // the test for good.
    QTimer boxGuard;
    boxGuard.setInterval(20);
    QObject::connect(&boxGuard, &QTimer::timeout, &boxGuard, [&] {
        if (QWidget* box = OpenBox()) {
            strayBoxes << box->metaObject()->className();
            box->close();
        }
    });
    boxGuard.start();

    FileWatch files(f.path(HostName), f.path("Protokol"));
    int finishedRuns = 0, startedRuns = 0;
    // Runs are counted by changes of Finished between two looks, so this must hold the state
    // before the first event. The counts rely on one event changing the flag at most once.
    bool wasFinished = TestRun.Finished;
    // Indexed by what step() returns; the closing message reads the slots as keys, clicks, double
    // clicks and clock bursts.
    std::array<int, 4> acts{};
    QHash<QString, int> screensSeen;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int event = 1; event <= Events; ++event) {
        ++acts[static_cast<std::size_t>(monkey.step())];
        if (QWidget* screen = monkey.activeScreen())
            ++screensSeen[screen->objectName()];
        const QString where = QStringLiteral("event %1 (seed %2)").arg(event).arg(seed);

        if (wasFinished && !TestRun.Finished)
            ++startedRuns;
        if (!wasFinished && TestRun.Finished)
            ++finishedRuns;
        wasFinished = TestRun.Finished;
        // Checked as a chain: a score of 12 with 15 still reachable passes, a score of 16 with 15
        // reachable fails.
        QVERIFY2(
            0 <= TestRun.Score && TestRun.Score <= TestRun.MaxReachable &&
                TestRun.MaxReachable <= FullScore,
            qPrintable(
                where +
                QStringLiteral(": score %1, max %2").arg(TestRun.Score).arg(TestRun.MaxReachable)));
        QVERIFY2(files.resultsLines() == finishedRuns,
                 qPrintable(where + QStringLiteral(": %1 results lines after %2 finished runs")
                                        .arg(files.resultsLines())
                                        .arg(finishedRuns)));
        const QString problem = files.protocolProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(where + QStringLiteral(": ") + problem));
        QVERIFY2(LinesAfterSummary(ProtocolList) == 0,
                 qPrintable(where + QStringLiteral(": ") + ProtocolList.join(u'|').right(300)));
        // At most one line of the protocol in memory may end in "секунд.".
        QVERIFY2(ProtocolList.filter(QRegularExpression(QStringLiteral("секунд\\.$"))).size() <= 1,
                 qPrintable(where));
        QVERIFY2(f.log.unexpected.isEmpty(),
                 qPrintable(where + QStringLiteral(": ") + f.log.unexpected.join(u'|')));
        // The results screen only over a finished run; a usable test screen only over a run.
        QVERIFY2(!f.screens->Form1()->isVisible() || TestRun.Finished, qPrintable(where));
        // A visible test screen is allowed after the finish as long as it is disabled.
        QVERIFY2(!(f.screens->Test()->isVisible() && f.screens->Test()->isEnabled()) ||
                     !TestRun.Finished,
                 qPrintable(where));
        QVERIFY2(strayBoxes.isEmpty(),
                 qPrintable(where + QStringLiteral(": ") + strayBoxes.join(u'|')));
    }
    // At least 1, because the rate below divides by it: 20000 events in 40000 ms give 500
    // events/s.
    const qint64 ms = std::max<qint64>(1, elapsed.elapsed());
    qInfo("%d events in %lld ms (%lld events/s): %d keys, %d clicks, %d double clicks, %d clock "
          "bursts; %d runs started, %d finished, %d protocol blocks; %lld early-finish and %d "
          "quit questions",
          Events, ms, Events * 1000LL / ms, acts[0], acts[1], acts[2], acts[3], startedRuns,
          finishedRuns, files.blocks(), qint64(f.log.earlyQuestions), f.log.quitQuestions);
    QStringList seen;
    for (auto it = screensSeen.cbegin(); it != screensSeen.cend(); ++it)
        seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    // QHash keeps no fixed order; sorting makes the message comparable between runs.
    seen.sort();
    qInfo("active screen after each event: %s", qPrintable(seen.join(QStringLiteral(", "))));
    // A monkey that never got past the registration would prove nothing.
    QVERIFY2(finishedRuns > 0, "no run was finished");
    // With no block written, the protocol check after each event would have passed without testing
    // anything.
    QVERIFY2(files.blocks() > 0, "no protocol was written");
}

RELIABILITY_MAIN(MonkeyTest)
#include "tst_monkey.moc"
