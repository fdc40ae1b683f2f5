// A seeded flood of real keys, pointer moves and clicks over all screens,
// routed by the window system, with the program's own event loop running
// (and started again whenever the flood quits it). Afterwards the two files
// must agree: every results line has its protocol block and every block its
// line, in the same order, no pupil line holds the test screen's status text
// and no block is empty.
#include "liveprogram.h"

#include "look/fonts.h"
#include "shell/vornalyapplication.h"

#include <QElapsedTimer>
#include <random>

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr int Keys = 20000; // every event is several times slower under the sanitizers
#else
constexpr int Keys = 100000;
#endif
// Four keys a millisecond at most: faster than any hand of keys
// on a classroom keyboard, and slow enough for the program to keep up.
constexpr int KeysPerTurn = 4;

struct WeightedKey {
    const char* name;
    int weight;
};
constexpr WeightedKey FloodKeys[] = {
    {"1", 6},         {"2", 6},    {"3", 5},     {"4", 4},     {"5", 3},       {"6", 2},
    {"7", 2},         {"8", 2},    {"9", 3},     {"0", 2},     {"Return", 16}, {"Escape", 3},
    {"Tab", 6},       {"Down", 6}, {"Up", 3},    {"Left", 2},  {"Right", 2},   {"space", 4},
    {"a", 2},         {"k", 1},    {"minus", 2}, {"comma", 2}, {"period", 2},  {"e", 2},
    {"BackSpace", 2}, {"F5", 1},
};
} // namespace

class KeyFloodTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFilesAgreeAfterAFlood();
};

void KeyFloodTest::theFilesAgreeAfterAFlood() {
    const std::uint32_t seed = 20261222;
    std::mt19937 rng(seed);
    const auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(rng); };
    int totalWeight = 0;
    for (const WeightedKey& k : FloodKeys)
        totalWeight += k.weight;
    const bool withWindowManager = XInput::windowManagerRuns();

    auto program = std::make_unique<LiveProgram>();
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(program->screens->Form0()), 5000);
    const QString workDir = QDir::currentPath();
    const QSize screen = program->screens->Form0()->size();
    int sent = 0, starts = 1, altTabs = 0, clicks = 0;
    bool draining = false;
    QElapsedTimer elapsed;
    elapsed.start();

    QTimer flood;
    flood.setInterval(1);
    connect(&flood, &QTimer::timeout, &flood, [&] {
        XInput& x = program->x;
        for (int i = 0; i < KeysPerTurn && sent < Keys; ++i, ++sent) {
            const int roll = upTo(999);
            if (roll < 15) {
                // Now and then the pointer goes elsewhere, often to the title's margin.
                x.moveTo(upTo(1) ? QPoint(upTo(45), upTo(screen.height() - 1))
                                 : QPoint(upTo(screen.width() - 1), upTo(screen.height() - 1)));
            } else if (roll < 19) {
                ++clicks;
                x.click(upTo(1) ? QPoint(upTo(screen.width() - 1), upTo(45))
                                : QPoint(upTo(screen.width() - 1), upTo(screen.height() - 1)));
            } else if (roll < 21 && withWindowManager) {
                ++altTabs;
                x.hold("Alt_L", true);
                x.key("Tab");
                x.hold("Alt_L", false);
            } else if (roll < 22 && !TestRun.Finished && TestRun.TimeLeft > 2) {
                TestRun.TimeLeft = 2; // a run that runs out of time, within the flood
            } else {
                int pick = upTo(totalWeight - 1);
                for (const WeightedKey& k : FloodKeys) {
                    pick -= k.weight;
                    if (pick < 0) {
                        x.key(k.name);
                        break;
                    }
                }
            }
        }
        if (sent >= Keys && !draining) {
            // The keys still on their way are taken before the loop ends.
            draining = true;
            QTimer::singleShot(1500, qApp, [] { QCoreApplication::exit(0); });
        }
    });

    // The program's loop runs until the flood is through; a flood that quits
    // the program starts it again in the same working folder.
    for (;;) {
        flood.start();
        const int code = QCoreApplication::exec();
        flood.stop();
        QCOMPARE(code, 0);
        if (draining)
            break;
        // The title screen ended the program: the other screens go without closing.
        QVERIFY(!program->screens->Form0()->isVisible());
        program->screens.reset();
        QVERIFY(QDir::setCurrent(workDir));
        TestRun = TestRunRecord{};
        ProtocolList.clear();
        program->screens = std::make_unique<ProgramScreens>();
        program->screens->ShowFirstScreen();
        QTRY_VERIFY_WITH_TIMEOUT(program->screens->Form0()->isVisible(), 5000);
        ++starts;
    }
    // The classroom closes: a close request of the window system to the title.
    while (QWidget* box = OpenBox())
        box->close();
    program->screens->Form0()->close();
    program->screens.reset();

    const QStringList results = program->resultsLines();
    const ProtocolBlocks protocol = program->writtenProtocol();
    // Runs left behind unfinished have blocks of their own and no results line.
    QList<QStringList> finishedBlocks;
    for (const QStringList& block : protocol.blocks) {
        if (!IsLeftUnfinishedLine(block[block.size() - 2]))
            finishedBlocks << block;
    }
    qInfo("%d keys in %lld ms, %d program starts, %d clicks, %d Alt+Tab; %lld results lines, "
          "%lld protocol blocks, %lld of runs left unfinished",
          sent, elapsed.elapsed(), starts, clicks, altTabs, qint64(results.size()),
          qint64(protocol.blocks.size()), qint64(protocol.blocks.size() - finishedBlocks.size()));
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QVERIFY2(!results.isEmpty(), "the flood finished no run");
    QCOMPARE(finishedBlocks.size(), results.size());
    for (qsizetype run = 0; run < results.size(); ++run) {
        const auto entry = ParseResultsLine(results[run]);
        QVERIFY2(entry, qPrintable(results[run]));
        QVERIFY2(!entry->pupil.contains(QStringLiteral("Тэст праходзіць")) &&
                     !entry->pupil.contains(u'\r'),
                 qPrintable(entry->pupil));
        const QStringList& block = finishedBlocks[run];
        const QString summary = block[block.size() - 2];
        const QString ending = QStringLiteral(". Адзнака %1. Балы %2. Час %3 секунд.")
                                   .arg(entry->mark)
                                   .arg(entry->score)
                                   .arg(entry->seconds);
        QVERIFY2(summary.startsWith(entry->pupil + u' ') && summary.endsWith(ending),
                 qPrintable(QStringLiteral("run %1: %2 | %3").arg(run).arg(results[run], summary)));
    }
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    KeyFloodTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyflood.moc"
