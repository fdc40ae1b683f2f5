// The records' way into a shared folder, on a local folder that the tests
// declare shared and with short waits: the lock of a computer that died, a
// pupil who keeps lock folders fresh, a folder that takes no lock, a plain
// file where the lock goes, and the spool's records delivered after a
// restart exactly once, also when the last run was killed between its write
// and the spool's clean-up.
#include "platform/recorddelivery.h"

#include "platform/cp1251.h"
#include "platform/recordspool.h"
#include "platform/textfile.h"

#include "lockblocker.h"
#include "outcomenames.h"
#include "pinnedrun.h"
#include "readabletext.h"
#include "scratchmount.h"
#include "testfiles.h"

#include <QDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
const FileTimings Short{.lockWait = 600ms, .staleAge = 300ms, .retryEvery = 200ms};

QByteArray Record(const QString& text) {
    return Cp1251Record({QString(42, u'-'), text, QStringLiteral(" ")});
}

// The entries of a folder, hidden ones too.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class RecordDeliveryTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_run.emplace();
        m_run->machine().pin({.sharedFolder = true, .fileTimings = Short});
        // A working folder: kept records go only into one where pupils register.
        WriteFileBytes(m_run->path("9a.kl"), "Іваноў Іван\r\n");
    }
    void cleanup() { m_run.reset(); }

    // A lock folder (and a breaker) left by a computer that died holding
    // it is taken over after the stale age; the record goes in, and no lock
    // folder stays behind.
    void deadComputersLockIsTakenOver_data();
    void deadComputersLockIsTakenOver();

    // A pupil keeps the lock folder fresh: the screens' thread hands the
    // records over without waiting, each is kept and reported so, none
    // reaches the file meanwhile; once the pupil stops, every record
    // arrives once, whole, in the order it was made.
    void freshLockFolderCannotLoseARecord();

    // A plain file where the lock goes was not made by the program and stays
    // as it is; the record waits in the spool until the file is gone.
    void plainFileInTheLocksPlaceIsLeftAlone();

    // A folder that refuses the lock: a name too long for the lock still
    // takes the record without it; a read-only folder keeps it in the spool
    // until the folder takes it again.
    void folderThatRefusesTheLock();

    // Records an earlier run kept are delivered at start-up, oldest first,
    // each exactly once, whether or not that run was killed after writing
    // one and before removing it from the spool, and whatever other
    // computers appended after it meanwhile.
    void keptRecordsAreDeliveredOnceAfterARestart_data();
    void keptRecordsAreDeliveredOnceAfterARestart();

private:
    std::optional<PinnedRun> m_run;
};

void RecordDeliveryTest::deadComputersLockIsTakenOver_data() {
    QTest::addColumn<bool>("breakerToo");
    QTest::newRow("the lock") << false;
    QTest::newRow("the lock and its breaker") << true;
}

void RecordDeliveryTest::deadComputersLockIsTakenOver() {
    QFETCH(bool, breakerToo);
    QVERIFY(QDir().mkdir(m_run->path("Protokol.lock")));
    if (breakerToo)
        QVERIFY(QDir().mkdir(m_run->path("Protokol.lock.break")));
    m_run->machine().pin({.fileTimings = FileTimings{.lockWait = 3s, .staleAge = 300ms}});
    QCOMPARE(AppendLines("Protokol", {QString(42, u'-'), "Іван", " "}), FileResult::Ok);
    COMPARE_CP1251(ReadFileBytes(m_run->path("Protokol")), Record("Іван"));
    QCOMPARE(FolderEntries(m_run->workingFolder()), (QStringList{"9a.kl", "Protokol"}));
}

void RecordDeliveryTest::freshLockFolderCannotLoseARecord() {
    LockBlocker blocker(m_run->path("Protokol.lock"));
    QTRY_VERIFY(QFileInfo(m_run->path("Protokol.lock")).isDir());
    QList<RecordOutcome> outcomes;
    const auto note = [&](RecordOutcome outcome) { outcomes << outcome; };
    SubmitRecord("Protokol", {QString(42, u'-'), "першы", " "}, note);
    SubmitRecord("klas-7", {"вынік першага"}, note);
    SubmitRecord("Protokol", {QString(42, u'-'), "другі", " "}, note);
    QVERIFY(outcomes.isEmpty()); // handed over; nothing waited for the lock
    QVERIFY(RecordSpool(m_run->spoolPath()).entries().size() >= 2); // each kept before that
    QTRY_COMPARE(outcomes.size(), 3);
    // The results file has no blocker; the protocol's records wait.
    QCOMPARE(outcomes.count(RecordOutcome::Kept), 2);
    COMPARE_CP1251(ReadFileBytes(m_run->path("klas-7")), Cp1251Record({"вынік першага"}));
    QVERIFY(!QFile::exists(m_run->path("Protokol")));
    QCOMPARE(RecordSpool(m_run->spoolPath()).entries().size(), 2);

    blocker.stop(); // the lock folder stays, unchanged from now on
    QTRY_COMPARE_WITH_TIMEOUT(ReadFileBytes(m_run->path("Protokol")),
                              Record("першы") + Record("другі"), 10000);
    QTRY_VERIFY(RecordSpool(m_run->spoolPath()).entries().isEmpty());
    QCOMPARE(FolderEntries(m_run->workingFolder()), (QStringList{"9a.kl", "Protokol", "klas-7"}));
}

void RecordDeliveryTest::plainFileInTheLocksPlaceIsLeftAlone() {
    WriteFileBytes(m_run->path("Protokol.lock"), "a pupil's file");
    std::optional<RecordOutcome> outcome;
    SubmitRecord("Protokol", {QString(42, u'-'), "Іван", " "},
                 [&](RecordOutcome told) { outcome = told; });
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(*outcome, RecordOutcome::Kept);
    QTest::qWait(int(Short.staleAge.count() * 3)); // well past the stale age, retried meanwhile
    QCOMPARE(FolderEntries(m_run->workingFolder()), (QStringList{"9a.kl", "Protokol.lock"}));
    COMPARE_CP1251(ReadFileBytes(m_run->path("Protokol.lock")), QByteArray("a pupil's file"));

    QVERIFY(QFile::remove(m_run->path("Protokol.lock")));
    TRY_COMPARE_CP1251(ReadFileBytes(m_run->path("Protokol")), Record("Іван"));
    QTRY_VERIFY(RecordSpool(m_run->spoolPath()).entries().isEmpty());
}

void RecordDeliveryTest::folderThatRefusesTheLock() {
    const QString longName(251, u'x'); // with ".lock" longer than a name may be
    std::optional<RecordOutcome> outcome;
    SubmitRecord(longName, {"вынік"}, [&](RecordOutcome told) { outcome = told; });
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(*outcome, RecordOutcome::Written);
    COMPARE_CP1251(ReadFileBytes(m_run->path(longName)), Cp1251Record({"вынік"}));

    ScratchMount mount;
    if (!mount.mountTmpfs(m_run->workingFolder(), "64k") ||
        !QDir::setCurrent(m_run->workingFolder()))
        QSKIP(qPrintable(mount.whyNot()));
    WriteFileBytes(m_run->path("9a.kl"), "Іваноў Іван\r\n");
    if (!mount.remountReadOnly())
        QSKIP(qPrintable(mount.whyNot()));
    DeliverKeptRecords(); // the program started in the folder as it is now
    outcome.reset();
    SubmitRecord("Protokol", {QString(42, u'-'), "Іван", " "},
                 [&](RecordOutcome told) { outcome = told; });
    QTRY_VERIFY(outcome.has_value());
    QCOMPARE(*outcome, RecordOutcome::Kept);
    QVERIFY(mount.remountWritable());
    TRY_COMPARE_CP1251(ReadFileBytes(m_run->path("Protokol")), Record("Іван"));
    QTRY_COMPARE(FolderEntries(m_run->workingFolder()),
                 (QStringList{"9a.kl", "Protokol"})); // the lock released
    FinishPendingRecords();
    QDir::setCurrent(QDir::tempPath());
    mount.unmount();
}

void RecordDeliveryTest::keptRecordsAreDeliveredOnceAfterARestart_data() {
    QTest::addColumn<QString>("killed");
    QTest::newRow("kept, never tried") << "";
    QTest::newRow("killed before the write") << "before";
    QTest::newRow("killed after the write") << "after";
    QTest::newRow("killed after the write, another computer wrote after it") << "others";
    QTest::newRow("killed after the write, the record at the tail, not at the noted offset")
        << "elsewhere";
}

void RecordDeliveryTest::keptRecordsAreDeliveredOnceAfterARestart() {
    QFETCH(QString, killed);
    const QString protokol = m_run->path("Protokol");
    const QByteArray earlier = Record("раней");
    WriteFileBytes(protokol, earlier);
    RecordSpool spool(m_run->spoolPath());
    QVERIFY(spool.keep(protokol, Record("першы")));
    QVERIFY(spool.keep(m_run->path("klas-7"), Cp1251Record({"вынік"})));
    QVERIFY(spool.keep(protokol, Record("другі")));
    QByteArray expected = earlier + Record("першы");
    if (!killed.isEmpty()) {
        // The last run had begun to deliver the first record.
        // A note that is no help: the record is found at the file's tail.
        const qint64 noted = killed == u"elsewhere" ? 0 : earlier.size();
        QVERIFY(spool.noteAttempt(spool.entries().first(), noted));
        if (killed != u"before")
            WriteFileBytes(protokol, expected);
        if (killed == u"others") {
            expected += Record("другі камп'ютар");
            WriteFileBytes(protokol, expected);
        }
    }
    expected += Record("другі");

    DeliverKeptRecords();
    QTRY_VERIFY(RecordSpool(m_run->spoolPath()).entries().isEmpty());
    COMPARE_CP1251(ReadFileBytes(protokol), expected);
    COMPARE_CP1251(ReadFileBytes(m_run->path("klas-7")), Cp1251Record({"вынік"}));
    QCOMPARE(FolderEntries(m_run->spoolPath()), QStringList{});
}

QTEST_GUILESS_MAIN(RecordDeliveryTest)
#include "tst_recorddelivery.moc"
