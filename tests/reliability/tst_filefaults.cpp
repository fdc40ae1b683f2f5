// The whole program when its files fail it: a working directory that cannot
// take new files, a full disk under the results file and "Protokol", and a
// class list that disappears between the listing and the reading. Nothing
// may crash or hang, and the pupil's screens go on as the program defines.
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "filechecks.h"
#include "pupilsteps.h"
#include "results/resultswarnings.h"
#include "testrun/earlyfinish.h"

namespace {
const QStringList Class9a{"Іваноў Іван", "Сідарава Ганна", "Пятроў Пётр"};
const QStringList Class9b{"Акуленка Віктар", "Бабровіч Яна"};

void TwoClassLists(const QDir& dir) {
    WriteClassFile(dir.filePath("9a.kl"), Class9a);
    WriteClassFile(dir.filePath("9b.kl"), Class9b);
}

// Registration's own widgets, found by their design names.
struct Registration {
    explicit Registration(Tkto* screen)
        : names(screen->findChild<QListView*>("ListBox1")),
          status(screen->findChild<QLabel*>("Label5")),
          namesHeading(screen->findChild<QLabel*>("Label4")),
          next(screen->findChild<QPushButton*>("BitBtn2")) {}
    QListView* names;
    QLabel* status;
    QLabel* namesHeading;
    QPushButton* next;
    int nameCount() const { return names->model()->rowCount(); }
};

// One pupil from the title screen to the closed results screen, finished
// early at the first task.
bool ShortTurn(ProgramFixture& f, int entry) {
    f.earlyFinishAnswer = [](const QString&) { return true; };
    if (!RegisterPupil(*f.screens, 0, entry))
        return false;
    AskToFinish();
    return TestRun.Finished && CloseResults(*f.screens, false);
}
} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }

    // A working directory removed while the program runs in it (as root, file
    // permissions do not stop writes; a directory that no longer exists
    // takes no new file): the results and the protocol are skipped without a
    // message, the pupil still sees his mark, and the next pupil gets in.
    void removedWorkingDirectorySkipsTheFilesQuietly();

    // "Protokol" or the results file on a full disk: the pupil is warned once
    // for each file that was lost, the mark is still shown, and the screens go on.
    void fullDiskWarnsOnceForEachLostFile_data();
    void fullDiskWarnsOnceForEachLostFile();

    // A class list gone or changed between the listing and the reading is
    // passed over without a message; the other list still works.
    void vanishedClassListIsPassedOverQuietly_data();
    void vanishedClassListIsPassedOverQuietly();

    // A class list swapped for a named pipe must not stop the program
    // waiting for a writer that never comes.
    void classListSwappedForAPipeDoesNotHang();

    // The clock's last tick comes while the early-finish box is open: the
    // run is finished once, by the clock, and a Yes given after it adds nothing.
    void clockTicksWhileTheEarlyFinishBoxIsOpen_data();
    void clockTicksWhileTheEarlyFinishBoxIsOpen();
};

void FileFaultsTest::removedWorkingDirectorySkipsTheFilesQuietly() {
    ProgramFixture f(TwoClassLists);
    f.earlyFinishAnswer = [](const QString&) { return true; };
    QVERIFY(RegisterPupil(*f.screens, 0, 2));
    QVERIFY(QDir(f.dirPath()).removeRecursively());
    QVERIFY(!QFileInfo::exists(f.dirPath()));
    AnswerTask(AnswerStyle::Right);
    AskToFinish();
    QVERIFY(TestRun.Finished);
    QVERIFY(BecomesActive(f.screens->Form1));
    QVERIFY(f.screens->Form1->Label1->text().contains(QStringLiteral("Тэст скончаны!")));
    const QListWidget* shown = f.screens->Form1->ListBox1;
    QVERIFY(shown->count() > 0 && IsSummaryLine(shown->item(shown->count() - 1)->text()));
    QVERIFY(CloseResults(*f.screens, true));
    QVERIFY(ProtocolList.isEmpty());
    QVERIFY(f.log.warnings.isEmpty());
    QVERIFY(!QFileInfo::exists(f.dirPath()));

    // The next pupil: the list taken at start-up still names the files, but
    // none can be read now; the registration stays usable and leads back.
    PressKey(Qt::Key_Space, " ");
    QVERIFY(BecomesActive(f.screens->kto));
    const Registration registration(f.screens->kto);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r");
    QCOMPARE(registration.nameCount(), 0);
    QVERIFY(!registration.next->isEnabled());
    PressKey(Qt::Key_Escape, QString(QChar(27)));
    QVERIFY(BecomesActive(f.screens->Form0));
    QVERIFY(f.log.readErrors.isEmpty());
    QVERIFY(f.log.unexpected.isEmpty());
}

void FileFaultsTest::fullDiskWarnsOnceForEachLostFile_data() {
    QTest::addColumn<bool>("resultsFull");
    QTest::addColumn<bool>("protocolFull");
    QTest::newRow("results file full") << true << false;
    QTest::newRow("Protokol full") << false << true;
    QTest::newRow("both full") << true << true;
}

void FileFaultsTest::fullDiskWarnsOnceForEachLostFile() {
    QFETCH(bool, resultsFull);
    QFETCH(bool, protocolFull);
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full on this machine");
    ProgramFixture f([&](const QDir& dir) {
        TwoClassLists(dir);
        if (resultsFull)
            QFile::link("/dev/full", dir.filePath(HostName));
        if (protocolFull)
            QFile::link("/dev/full", dir.filePath("Protokol"));
    });
    QStringList warnings;
    if (resultsFull)
        warnings << ResultNotSavedWarning();
    if (protocolFull)
        warnings << ProtocolNotSavedWarning();

    for (int turn = 1; turn <= 2; ++turn) {
        f.log.warnings.clear();
        QVERIFY2(ShortTurn(f, turn), qPrintable(QStringLiteral("turn %1").arg(turn)));
        QCOMPARE(f.log.warnings, warnings);
        QVERIFY(ProtocolList.isEmpty());
    }
    if (!resultsFull) {
        const TextLines results = SplitCrLf(ReadFileBytes(f.path(HostName)));
        QVERIFY(results.wellFormed);
        QCOMPARE(results.lines.size(), 2);
    }
    if (!protocolFull) {
        const ProtocolBlocks protocol = SplitProtocol(ReadFileBytes(f.path("Protokol")));
        QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
        QCOMPARE(protocol.blocks.size(), 2);
    }
    QVERIFY(f.log.unexpected.isEmpty());
}

void FileFaultsTest::vanishedClassListIsPassedOverQuietly_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("readOtherFirst");
    for (bool other : {false, true}) {
        const char* after = other ? ", after the other list" : "";
        QTest::addRow("deleted%s", after) << "delete" << other;
        QTest::addRow("replaced by a directory%s", after) << "directory" << other;
        QTest::addRow("emptied%s", after) << "empty" << other;
    }
}

void FileFaultsTest::vanishedClassListIsPassedOverQuietly() {
    QFETCH(QString, change);
    QFETCH(bool, readOtherFirst);
    ProgramFixture f(TwoClassLists);
    PressKey(Qt::Key_Space, " ");
    QVERIFY(BecomesActive(f.screens->kto)); // the files are listed now
    const Registration registration(f.screens->kto);
    const QString victim = f.path("9a.kl");
    QVERIFY(QFile::remove(victim));
    if (change == u"directory")
        QVERIFY(QDir().mkdir(victim));
    else if (change == u"empty")
        WriteFileBytes(victim, {});

    if (readOtherFirst) { // 9b.kl read, then back up to the changed 9a.kl
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Down);
        QCOMPARE(registration.nameCount(), Class9b.size());
        PressKey(Qt::Key_Up);
    } else {
        PressKey(Qt::Key_Down);
    }
    const bool opened = change == u"empty";
    QCOMPARE(registration.nameCount(), 0);
    QVERIFY(f.log.readErrors.isEmpty());
    if (opened)
        QCOMPARE(registration.status->text(), QStringLiteral("Выбраны файл: 9a.kl, "));
    else if (readOtherFirst) // a failed open leaves the status as it was
        QCOMPARE(registration.status->text(), QStringLiteral("Выбраны файл: 9b.kl, "));
    else
        QCOMPARE(registration.status->text(), QString());
    PressKey(Qt::Key_Return, "\r");
    PressKey(Qt::Key_Return, "\r");
    QVERIFY(!registration.next->isEnabled());
    PressKey(Qt::Key_Return, "\r");
    QVERIFY(TestRun.Finished); // no run started from nothing

    // The other class list still leads into a run.
    PressKey(Qt::Key_Escape, QString(QChar(27)));
    QVERIFY(BecomesActive(f.screens->Form0));
    f.earlyFinishAnswer = [](const QString&) { return true; };
    QVERIFY(RegisterPupil(*f.screens, 1, 1));
    QCOMPARE(TestRun.PupilLine, QStringLiteral("Бабровіч Яна (9b)"));
    AskToFinish();
    QVERIFY(CloseResults(*f.screens, false));
    QCOMPARE(SplitCrLf(ReadFileBytes(f.path(HostName))).lines.size(), 1);
    QVERIFY(f.log.unexpected.isEmpty());
}

void FileFaultsTest::classListSwappedForAPipeDoesNotHang() {
    ProgramFixture f(TwoClassLists);
    PressKey(Qt::Key_Space, " ");
    QVERIFY(BecomesActive(f.screens->kto));
    const QByteArray pipe = QFile::encodeName(f.path("9a.kl"));
    QVERIFY(QFile::remove(f.path("9a.kl")));
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);

    // Should the program wait on the pipe, a writer comes after a while and
    // goes at once, so that the test ends either way.
    std::mutex mutex;
    std::condition_variable done;
    bool readingOver = false;
    std::atomic<bool> rescued = false;
    std::thread rescuer([&] {
        std::unique_lock lock(mutex);
        if (done.wait_for(lock, std::chrono::seconds(3), [&] { return readingOver; }))
            return;
        while (!readingOver) {
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
                return;
            }
            done.wait_for(lock, std::chrono::milliseconds(20));
        }
    });
    PressKey(Qt::Key_Down);
    {
        std::lock_guard lock(mutex);
        readingOver = true;
    }
    done.notify_all();
    rescuer.join();
    QVERIFY(!rescued);
    QCOMPARE(Registration(f.screens->kto).nameCount(), 0);
}

void FileFaultsTest::clockTicksWhileTheEarlyFinishBoxIsOpen_data() {
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<int>("ticksInBox"); // -1: until the clock has finished the run
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("early");
    QTest::newRow("time runs out in the box") << 0 << -1 << TimeReserve << false;
    QTest::newRow("clock at 0 when the box opens") << TimeReserve << -1 << TimeReserve << false;
    QTest::newRow("ten ticks in the box, time left") << 0 << 10 << 10 << true;
}

void FileFaultsTest::clockTicksWhileTheEarlyFinishBoxIsOpen() {
    QFETCH(int, ticksBefore);
    QFETCH(int, ticksInBox);
    QFETCH(int, seconds);
    QFETCH(bool, early);
    ProgramFixture f(TwoClassLists);
    QVERIFY(RegisterPupil(*f.screens, 0, 0));
    Tick(ticksBefore);
    bool finishedInBox = false;
    f.earlyFinishAnswer = [&](const QString&) {
        for (int tick = 0; ticksInBox < 0 ? !TestRun.Finished : tick < ticksInBox; ++tick)
            Timer1Timer();
        finishedInBox = TestRun.Finished;
        return true;
    };
    AskToFinish();
    QCOMPARE(finishedInBox, !early);
    QVERIFY(TestRun.Finished);
    QCOMPARE(f.log.earlyQuestions, 1);
    QCOMPARE(ProtocolList.contains(EarlyFinishLine()), early);
    QCOMPARE(LinesAfterSummary(ProtocolList), 0);
    QVERIFY(IsSummaryLine(ProtocolList.last()));
    Tick(5); // the clock goes on ticking over the results screen
    QVERIFY(CloseResults(*f.screens, false));

    const TextLines results = SplitCrLf(ReadFileBytes(f.path(HostName)));
    QCOMPARE(results.lines.size(), 1);
    QCOMPARE(ParseResultsLine(results.lines[0])->seconds, seconds);
    const ProtocolBlocks protocol = SplitProtocol(ReadFileBytes(f.path("Protokol")));
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
    QCOMPARE(protocol.blocks[0].contains(EarlyFinishLine()), early);
}

RELIABILITY_MAIN(FileFaultsTest)
#include "tst_filefaults.moc"
