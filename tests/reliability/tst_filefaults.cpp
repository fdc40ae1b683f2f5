// The whole program when its files fail it: a working directory that cannot
// take new files, a results file or "Protokol" that is a link, a pipe, a
// directory, read-only or on a full disk, a power cut, hostile computer
// names, and a class list that disappears between the listing and the
// reading. Nothing may crash or hang, no record may be torn or written
// outside the folder, every record its file did not take is kept on the
// computer and told to the pupil in a box, and
// the pupil's screens go on as the program defines.
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "lockblocker.h"
#include "piperescuer.h"
#include "scratchmount.h"
#include "screeninfront.h"
#include "widgetbyname.h"

#include "filechecks.h"
#include "platform/recordspool.h"
#include "pupilsteps.h"
#include "results/resultstexts.h"
#include "testrun/runtexts.h"

namespace {
const QStringList Class9a{"Іваноў Іван", "Сідарава Ганна", "Пятроў Пётр"};
const QStringList Class9b{"Акуленка Віктар", "Бабровіч Яна"};

void TwoClassLists(const QDir& dir) {
    WriteCp1251Lines(dir.filePath("9a.kl"), Class9a);
    WriteCp1251Lines(dir.filePath("9b.kl"), Class9b);
}

// Registration's own widgets, found by their design names.
struct Registration {
    explicit Registration(Tkto* screen)
        : names(Widget<QListView>(screen, "ListBox1")), status(Widget<QLabel>(screen, "Label5")),
          namesHeading(Widget<QLabel>(screen, "Label4")),
          next(Widget<QPushButton>(screen, "BitBtn2")) {}
    QListView* names;
    QLabel* status;
    QLabel* namesHeading;
    QPushButton* next;
    int nameCount() const { return names->model()->rowCount(); }
};

// Answers every warning box the program puts up with Enter, as a pupil
// does, and keeps the text it showed.
class WarningBoxes : public QObject {
public:
    WarningBoxes() {
        connect(&m_timer, &QTimer::timeout, this, &WarningBoxes::answer);
        m_timer.start(10);
    }
    QStringList texts;

private:
    void answer() {
        auto* box = OpenBox();
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        QWidget* key = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(key, Qt::Key_Return);
    }
    QTimer m_timer;
};

// A results line and a "Protokol" block of exactly `bytes` bytes, as the
// program would have written them in an earlier run.
QByteArray EarlierResults(int bytes) {
    const QByteArray tail = ToCp1251(" 2024-5-13 9:15; бал:3 з 20; час:60 з 600; адзнака:2\r\n");
    return ToCp1251("Іваноў Іван (9a)").leftJustified(bytes - tail.size(), 'I') + tail;
}
QByteArray EarlierBlock(int bytes) {
    const QByteArray head = ToCp1251(Separator + "\r\nІваноў Іван (9a)\r\nЗаданне 1\r\n");
    const QByteArray tail = ToCp1251("Іваноў Іван (9a) 2024-5-13 9:15 klas-7. Адзнака 2. Балы 3. "
                                     "Час 60 секунд.\r\n \r\n");
    return head + QByteArray(bytes - head.size() - tail.size() - 2, 'x') + "\r\n" + tail;
}

// The entries of a folder, hidden ones too.
QStringList FolderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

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

    // A working directory removed while the program runs in it (a directory
    // that no longer exists takes no new file): the results and the protocol
    // are kept on the computer, the pupil is told of each, still sees his mark, and the
    // next pupil gets in.
    void removedWorkingDirectoryIsToldAndTheScreensGoOn();

    // "Protokol" or the results file linked to a full device: the pupil is
    // told once for each file that did not take its record, the mark is still shown, and
    // the screens go on.
    void fullDiskWarnsOnceForEachLostFile_data();
    void fullDiskWarnsOnceForEachLostFile();

    // The results file or "Protokol" is no plain file of the folder, is
    // read-only or lies on a full disk: the program does not hang, writes
    // nothing outside the folder and no torn record, tells the pupil in a
    // box that the record is kept on the computer, and goes on; once the
    // fault is gone the kept record follows the last whole one, and the
    // next record follows it.
    void everyLostRecordIsToldInABox_data();
    void everyLostRecordIsToldInABox();

    // A shared folder whose lock folders a pupil keeps fresh: finishing and
    // leaving the results screen never wait for it, the pupil is told
    // afterwards that both records are kept on the computer, and once the
    // pupil stops they arrive in the folder.
    void blockedSharedFolderNeverHoldsTheScreens();

    // A power cut right after the results screen comes up, and again after it
    // is left: the disk as it is then holds the results line and the
    // "Protokol" block, whole, in new files and in old ones.
    void recordsSurviveAPowerCut();

    // Computer names set for this program alone: every name gives a file of
    // its own in the folder or the fixed one, and no name breaks or forges a
    // line of the files.
    void hostileComputerNamesStayInTheirPlace_data();
    void hostileComputerNamesStayInTheirPlace();

    // A class named with letters the code page lacks: question marks in the
    // files, never the byte that ends a class list.
    void classNameOutsideTheCodePageIsWrittenWithQuestionMarks();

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

void FileFaultsTest::removedWorkingDirectoryIsToldAndTheScreensGoOn() {
    ProgramFixture f(TwoClassLists);
    f.earlyFinishAnswer = [](const QString&) { return true; };
    QVERIFY(RegisterPupil(*f.screens, 0, 2));
    QVERIFY(QDir(f.dirPath()).removeRecursively());
    QVERIFY(!QFileInfo::exists(f.dirPath()));
    AnswerTask(AnswerStyle::Right);
    AskToFinish();
    QVERIFY(TestRun.Finished);
    QVERIFY(BecomesActive(f.screens->Form1()));
    QVERIFY(Widget<QLabel>(f.screens->Form1(), "Label1")
                ->text()
                .contains(QStringLiteral("Тэст скончаны!")));
    const QListWidget* shown = Widget<QListWidget>(f.screens->Form1(), "ListBox1");
    QVERIFY(shown->count() > 0 && IsSummaryLine(shown->item(shown->count() - 1)->text()));
    QVERIFY(CloseResults(*f.screens, true));
    QVERIFY(ProtocolList.isEmpty());
    QTRY_COMPARE(f.log.warnings, (QStringList{ResultsTexts::ResultKeptNotice(),
                                              ResultsTexts::ProtocolKeptNotice()}));
    QVERIFY(!QFileInfo::exists(f.dirPath()));

    // The next pupil: the list taken at start-up still names the files, but
    // none can be read now; the registration stays usable and leads back.
    PressKey(Qt::Key_Space, " ");
    QVERIFY(BecomesActive(f.screens->kto()));
    const Registration registration(f.screens->kto());
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r");
    QCOMPARE(registration.nameCount(), 0);
    QVERIFY(!registration.next->isEnabled());
    PressKey(Qt::Key_Escape, QString(QChar(27)));
    QVERIFY(BecomesActive(f.screens->Form0()));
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
        warnings << ResultsTexts::ResultKeptNotice();
    if (protocolFull)
        warnings << ResultsTexts::ProtocolKeptNotice();

    for (int turn = 1; turn <= 2; ++turn) {
        f.log.warnings.clear();
        QVERIFY2(ShortTurn(f, turn), qPrintable(QStringLiteral("turn %1").arg(turn)));
        QTRY_COMPARE(f.log.warnings, warnings);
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

namespace {
// Unmounts before the fixture goes, so that its scratch folder can be removed.
struct UnmountFirst {
    ScratchMount& mount;
    ~UnmountFirst() {
        QDir::setCurrent(QDir::tempPath());
        mount.unmount();
    }
};
} // namespace

void FileFaultsTest::everyLostRecordIsToldInABox_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("onResults");
    const std::pair<const char*, const char*> faults[] = {
        {"pipe", "is a named pipe"},
        {"link out", "is a link out of the folder"},
        {"dangling", "is a dangling link out of the folder"},
        {"directory", "is a directory"},
        {"read-only", "is read-only"},
        {"full", "is on a full disk"}};
    for (const bool results : {true, false}) {
        for (const auto& [fault, what] : faults)
            QTest::addRow("%s %s", results ? "results file" : "Protokol", what)
                << QString(fault) << results;
    }
}

void FileFaultsTest::everyLostRecordIsToldInABox() {
    QFETCH(QString, fault);
    QFETCH(bool, onResults);
    const QString victimName = onResults ? HostName : QStringLiteral("Protokol");
    const QString otherName = onResults ? QStringLiteral("Protokol") : HostName;
    // Earlier records: the last page of the file that fills up has 44 bytes left.
    const QByteArray earlierVictim =
        onResults ? EarlierResults(4096 - 44) : EarlierBlock(4096 - 44);
    const QByteArray earlierOther = onResults ? EarlierBlock(300) : EarlierResults(100);
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("notes"));
    const QByteArray targetBytes("kept\r\n");
    ScratchMount mount;
    QString skip;
    ProgramFixture f([&](const QDir& dir) {
        if (fault == u"full" &&
            (!mount.mountTmpfs(dir.path(), "256k") || !QDir::setCurrent(dir.path()))) {
            skip = mount.whyNot();
            return;
        }
        TwoClassLists(dir);
        WriteFileBytes(dir.filePath(otherName), earlierOther);
        const QString victim = dir.filePath(victimName);
        if (fault == u"pipe") {
            ::mkfifo(QFile::encodeName(victim).constData(), 0600);
        } else if (fault == u"link out") {
            WriteFileBytes(target, targetBytes);
            QFile::link(target, victim);
        } else if (fault == u"dangling") {
            QFile::link(target, victim);
        } else if (fault == u"directory") {
            QDir().mkdir(victim);
        } else {
            WriteFileBytes(victim, earlierVictim);
            if (fault == u"read-only" && !mount.bindReadOnly(victim))
                skip = mount.whyNot();
            else if (fault == u"full" && !FillFileSystem(dir.filePath(QStringLiteral("filler"))))
                skip = QStringLiteral("the scratch file system did not fill up");
        }
    });
    const UnmountFirst unmountFirst{mount};
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    f.boxes.onWarn = [](QWidget* parent, const QString& caption, const QString& text) {
        RealBoxes().warn(parent, caption, text);
    };
    WarningBoxes boxes;

    bool turned = false, rescued = false;
    {
        std::optional<PipeRescuer> rescuer;
        if (fault == u"pipe")
            rescuer.emplace(f.path(victimName), std::chrono::seconds(10)); // a whole turn
        turned = ShortTurn(f, 1);
        rescued = rescuer && rescuer->rescued;
    }
    QVERIFY2(!rescued, "the program waited on the named pipe");
    QVERIFY(turned);
    QTRY_COMPARE(boxes.texts, QStringList{onResults ? ResultsTexts::ResultKeptNotice()
                                                    : ResultsTexts::ProtocolKeptNotice()});
    QVERIFY(ProtocolList.isEmpty());

    // Nothing written or created outside the folder.
    QCOMPARE(FolderEntries(outside.path()),
             fault == u"link out" ? QStringList{"notes"} : QStringList{});
    if (fault == u"link out")
        QCOMPARE(ReadFileBytes(target), targetBytes);
    // The other file took its record.
    const QByteArray other = ReadFileBytes(f.path(otherName));
    QVERIFY(other.startsWith(earlierOther));
    if (onResults)
        QCOMPARE(SplitProtocol(other).blocks.size(), 2);
    else
        QCOMPARE(SplitCrLf(other).lines.size(), 2);

    if (fault != u"read-only" && fault != u"full")
        return;
    // The file holds no fragment, and once the fault is gone the kept record
    // follows the last whole one, then the next record.
    QCOMPARE(ReadFileBytes(f.path(victimName)), earlierVictim);
    if (fault == u"full")
        QVERIFY(QFile::remove(f.path(QStringLiteral("filler"))));
    else
        mount.unmount();
    boxes.texts.clear();
    QVERIFY(ShortTurn(f, 2));
    const auto records = [&] {
        const QByteArray bytes = ReadFileBytes(f.path(victimName));
        return onResults ? SplitCrLf(bytes).lines.size() : SplitProtocol(bytes).blocks.size();
    };
    QTRY_COMPARE(records(), qsizetype(3));
    QCOMPARE(boxes.texts, QStringList{});
    const QByteArray victim = ReadFileBytes(f.path(victimName));
    QVERIFY(victim.startsWith(earlierVictim));
    if (onResults) {
        const TextLines lines = SplitCrLf(victim);
        QVERIFY(lines.wellFormed);
        QCOMPARE(ParseResultsLine(lines.lines[1])->pupil, Class9a[1] + " (9a)");
        QCOMPARE(ParseResultsLine(lines.lines[2])->pupil, Class9a[2] + " (9a)");
    } else {
        const ProtocolBlocks protocol = SplitProtocol(victim);
        QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
        QVERIFY(protocol.blocks[1].join(u'|').contains(Class9a[1]));
        QVERIFY(protocol.blocks[2].join(u'|').contains(Class9a[2]));
    }
    QVERIFY(f.log.unexpected.isEmpty());
}

void FileFaultsTest::blockedSharedFolderNeverHoldsTheScreens() {
    ProgramFixture f(TwoClassLists);
    f.machine().pin({.sharedFolder = true,
                     .fileTimings = FileTimings{.lockWait = std::chrono::milliseconds(1500),
                                                .staleAge = std::chrono::milliseconds(300),
                                                .retryEvery = std::chrono::milliseconds(300)}});
    LockBlocker resultsBlocker(f.path(HostName + ".lock"));
    LockBlocker protocolBlocker(f.path("Protokol.lock"));
    QTRY_VERIFY(QFileInfo(f.path("Protokol.lock")).isDir());
    QVERIFY(ShortTurn(f, 1));
    // Back on the title screen while the delivery still waits for the lock.
    QVERIFY(f.log.warnings.isEmpty());
    QVERIFY(!QFile::exists(f.path(HostName)) && !QFile::exists(f.path("Protokol")));
    QTRY_COMPARE_WITH_TIMEOUT(
        f.log.warnings,
        (QStringList{ResultsTexts::ResultKeptNotice(), ResultsTexts::ProtocolKeptNotice()}), 15000);
    QCOMPARE(RecordSpool(f.spoolPath()).entries().size(), 2);

    resultsBlocker.stop();
    protocolBlocker.stop();
    QTRY_COMPARE_WITH_TIMEOUT(SplitCrLf(ReadFileBytes(f.path(HostName))).lines.size(), qsizetype(1),
                              15000);
    QTRY_COMPARE(SplitProtocol(ReadFileBytes(f.path("Protokol"))).blocks.size(), qsizetype(1));
    QTRY_VERIFY(RecordSpool(f.spoolPath()).entries().isEmpty()); // cleared after the write
    QVERIFY(f.log.unexpected.isEmpty());
}

void FileFaultsTest::recordsSurviveAPowerCut() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString image = scratch.filePath(QStringLiteral("disk.img"));
    const QString copy = scratch.filePath(QStringLiteral("after-the-cut.img"));
    const QString readBack = scratch.filePath(QStringLiteral("read-back"));
    QVERIFY(QDir().mkdir(readBack));
    ScratchMount disk;
    QString skip;
    ProgramFixture f([&](const QDir& dir) {
        // A commit interval of ten minutes: nothing reaches the disk in this
        // test unless the program syncs it.
        if (!disk.mountExt4Image(image, dir.path(), 8, QStringLiteral("commit=600")) ||
            !QDir::setCurrent(dir.path())) {
            skip = disk.whyNot();
            return;
        }
        TwoClassLists(dir);
        const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
        ::syncfs(folder); // the class lists were there long before the run
        ::close(folder);
    });
    const UnmountFirst unmountFirst{disk};
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    // The disk's bytes as they are now, mounted as the next start would find them.
    const auto afterTheCut = [&](const QString& name) -> QByteArray {
        QFile::remove(copy);
        if (!QFile::copy(image, copy))
            return "cannot copy the image";
        ScratchMount after;
        if (!after.mountImage(copy, readBack))
            return after.whyNot().toUtf8();
        return ReadFileBytes(readBack + u'/' + name);
    };

    f.earlyFinishAnswer = [](const QString&) { return true; };
    for (int turn = 1; turn <= 2; ++turn) {
        QVERIFY(RegisterPupil(*f.screens, 0, turn));
        AnswerTask(AnswerStyle::Right);
        AskToFinish();
        QVERIFY(BecomesActive(f.screens->Form1()));
        const TextLines results = SplitCrLf(afterTheCut(HostName));
        QVERIFY2(results.wellFormed && results.lines.size() == turn,
                 qPrintable(results.lines.join(u'|')));
        QVERIFY(ParseResultsLine(results.lines.last()));
        QVERIFY(CloseResults(*f.screens, false));
        const ProtocolBlocks protocol = SplitProtocol(afterTheCut(QStringLiteral("Protokol")));
        QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
        QCOMPARE(protocol.blocks.size(), turn);
    }
    QVERIFY(f.log.warnings.isEmpty());
}

void FileFaultsTest::hostileComputerNamesStayInTheirPlace_data() {
    QTest::addColumn<QByteArray>("hostName");
    QTest::addColumn<QString>("resultsFile");
    QTest::addColumn<QString>("inSummary");
    QTest::newRow("letters outside the code page")
        << QByteArray("日本") << QStringLiteral("日本") << QStringLiteral("??");
    QTest::newRow("line breaks forging a separator")
        << "x\r\n" + QByteArray(42, '-') + "\r\ny" << QStringLiteral("Vyniki")
        << "x  " + QString(42, u'-') + "  y";
    QTest::newRow("Windows-1251 bytes")
        << QByteArray("\xCA\xCB-3") << QStringLiteral("КЛ-3") << QStringLiteral("КЛ-3");
    QTest::newRow("other Windows-1251 bytes")
        << QByteArray("\xCA\xCC-3") << QStringLiteral("КМ-3") << QStringLiteral("КМ-3");
    QTest::newRow("a blank") << QByteArray(" ") << QStringLiteral("Vyniki") << QStringLiteral(" ");
    QTest::newRow("a hidden name")
        << QByteArray(".klas") << QStringLiteral("Vyniki") << QStringLiteral(".klas");
    QTest::newRow("a class list's name and a blank")
        << QByteArray("9a.kl ") << QStringLiteral("Vyniki") << QStringLiteral("9a.kl ");
    QTest::newRow("a trailing dot")
        << QByteArray("klas.") << QStringLiteral("Vyniki") << QStringLiteral("klas.");
}

void FileFaultsTest::hostileComputerNamesStayInTheirPlace() {
    QFETCH(QByteArray, hostName);
    QFETCH(QString, resultsFile);
    QFETCH(QString, inSummary);
    if (::unshare(CLONE_NEWUTS) != 0 || ::sethostname(hostName.constData(), hostName.size()) != 0)
        QSKIP(qPrintable(QStringLiteral("cannot give this program a computer name of its own "
                                        "(%1): needs root")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    ProgramFixture f(TwoClassLists);
    f.machine().releaseComputerName(); // the name the system reports
    QVERIFY(ShortTurn(f, 0));

    QStringList expected{"9a.kl", "9b.kl", "Protokol", resultsFile};
    expected.sort();
    QCOMPARE(FolderEntries(f.dirPath()), expected);
    const TextLines results = SplitCrLf(ReadFileBytes(f.path(resultsFile)));
    QVERIFY(results.wellFormed);
    QCOMPARE(results.lines.size(), 1);
    QVERIFY(ParseResultsLine(results.lines[0]));
    const QByteArray protocolBytes = ReadFileBytes(f.path(QStringLiteral("Protokol")));
    QVERIFY(!protocolBytes.contains('\x1a'));
    const ProtocolBlocks protocol = SplitProtocol(protocolBytes);
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
    const QStringList& block = protocol.blocks[0];
    const QString summary = block[block.size() - 2];
    QVERIFY2(summary.contains(u' ' + inSummary + QStringLiteral(". Адзнака ")),
             qPrintable(summary));
    QVERIFY(f.log.warnings.isEmpty());
}

void FileFaultsTest::classNameOutsideTheCodePageIsWrittenWithQuestionMarks() {
    ProgramFixture f(
        [](const QDir& dir) { WriteCp1251Lines(dir.filePath(QStringLiteral("9ą✓.kl")), Class9a); });
    QVERIFY(ShortTurn(f, 0));
    const QByteArray results = ReadFileBytes(f.path(HostName));
    QVERIFY2(results.startsWith(ToCp1251(Class9a[0]) + " (9?\?) "), results.constData());
    QVERIFY(!ReadFileBytes(f.path(QStringLiteral("Protokol"))).contains('\x1a'));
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
    QVERIFY(BecomesActive(f.screens->kto())); // the files are listed now
    const Registration registration(f.screens->kto());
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
    QVERIFY(BecomesActive(f.screens->Form0()));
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
    QVERIFY(BecomesActive(f.screens->kto()));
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
    QCOMPARE(Registration(f.screens->kto()).nameCount(), 0);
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
    QCOMPARE(ProtocolList.contains(RunTexts::EarlyFinishLine()), early);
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
    QCOMPARE(protocol.blocks[0].contains(RunTexts::EarlyFinishLine()), early);
}

RELIABILITY_MAIN(FileFaultsTest)
#include "tst_filefaults.moc"
