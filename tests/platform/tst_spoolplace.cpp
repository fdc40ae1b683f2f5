// Where the computer keeps its records and how one program at a time
// delivers them, on both systems: the spool is a folder per computer in the
// user's data folder, or a folder per account in the place the setup program
// made (Windows: %ProgramData%\Vornaly\spool); a lock on it is had by one
// holder only and comes free when that one lets go; what lies in the spool
// and is no entry of the program's (a folder, a file too large, another name)
// is neither read nor removed.
#include "platform/filesystemkind.h"
#include "platform/recorddelivery.h"
#include "platform/recordplaces.h"
#include "platform/recordspool.h"
#include "platform/spoollock.h"

#include "pinnedrun.h"
#include "testfiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

class SpoolPlaceTest : public QObject {
    Q_OBJECT
private slots:
    // Each computer of a home shared on the server has a spool of its own.
    void eachComputerHasItsOwnSpool_data();
    void eachComputerHasItsOwnSpool();
    // The setup program's folder, when it is there, holds a folder per account.
    void theSetupProgramsFolderIsUsedWhenThere();
    // One holder at a time; free again once the holder lets go.
    void oneDeliveryAtATime();
    // The program's own entries only, oldest first; the rest left in place.
    void onlyTheProgramsEntriesAreRead();
    // A record kept for a working folder reaches it at the next start, and
    // one kept for a folder without a class list stays kept.
    void keptRecordReachesItsWorkingFolder();
};

void SpoolPlaceTest::eachComputerHasItsOwnSpool_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("folder");
    QTest::newRow("a plain name") << "klas-3"
                                  << "klas-3";
    QTest::newRow("letters outside ASCII and a dot") << "Клас.3"
                                                     << "%D0%9A%D0%BB%D0%B0%D1%81%2E3";
    QTest::newRow("a name that climbs") << ".."
                                        << "%2E%2E";
    QTest::newRow("no name") << ""
                             << "-";
}

void SpoolPlaceTest::eachComputerHasItsOwnSpool() {
    QFETCH(QString, computer);
    QFETCH(QString, folder);
#ifdef Q_OS_WIN
    qputenv("ProgramData", QFile::encodeName(QDir::tempPath() + "/no-such-folder"));
    const QString data = QStringLiteral("/Vornaly/");
#else
    if (QFileInfo::exists(QStringLiteral("/var/spool/vornaly")))
        QSKIP("the package's spool folder is on this computer");
    const QString data = QStringLiteral("/vornaly/");
#endif
    const PinnedMachine machine({.computerName = computer});
    QCOMPARE(SystemSpoolFolder(),
             QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + data + folder);
}

void SpoolPlaceTest::theSetupProgramsFolderIsUsedWhenThere() {
#ifndef Q_OS_WIN
    QSKIP("the package's folder lies outside what a test may make (tst_shareclassroom has it)");
#else
    QTemporaryDir programData;
    QVERIFY(QDir().mkpath(programData.filePath("Vornaly/spool")));
    qputenv("ProgramData", QFile::encodeName(QDir::toNativeSeparators(programData.path())));
    const QString account = qEnvironmentVariable("USERNAME");
    QVERIFY(!account.isEmpty());
    QCOMPARE(SystemSpoolFolder(), programData.filePath("Vornaly/spool/" + account));
    QVERIFY(QFileInfo(SystemSpoolFolder()).isDir());
#endif
}

void SpoolPlaceTest::oneDeliveryAtATime() {
    PinnedRun run;
    const QString spool = run.spoolPath();
    QVERIFY(QDir().mkpath(spool));
    {
        const SpoolLock first(spool);
        QVERIFY(first.held());
        const SpoolLock second(spool);
        QVERIFY(!second.held());
    }
    const SpoolLock again(spool);
    QVERIFY(again.held());
}

void SpoolPlaceTest::onlyTheProgramsEntriesAreRead() {
    PinnedRun run;
    RecordSpool spool(run.spoolPath());
    const std::optional<QString> first = spool.keep(run.path("Protokol"), "першы\r\n");
    const std::optional<QString> second = spool.keep(run.path("klas-3"), "другі\r\n");
    QVERIFY(first && second);
    QVERIFY(QDir().mkdir(run.spoolPath() + "/r0000000000000001-00000001-1-0000000000000000.rec"));
    WriteFileBytes(run.spoolPath() + "/zzz.rec", "not a record");
    QFile big(run.spoolPath() + "/r0000000000000002-00000001-1-0000000000000000.rec");
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(RecordSpool::MaxEntryBytes + 1));
    big.close();
    QStringList skipped;
    QCOMPARE(spool.entryNames(&skipped), (QStringList{*first, *second}));
    skipped.sort();
    QCOMPARE(skipped,
             (QStringList{"r0000000000000001-00000001-1-0000000000000000.rec",
                          "r0000000000000002-00000001-1-0000000000000000.rec", "zzz.rec"}));
    const QList<RecordSpool::Entry> entries = spool.entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].target, run.path("Protokol"));
    QCOMPARE(entries[0].block, QByteArray("першы\r\n"));
    QCOMPARE(entries[1].fileName, QStringLiteral("klas-3"));
    for (const RecordSpool::Entry& entry : entries)
        QVERIFY(spool.remove(entry));
    QCOMPARE(QDir(run.spoolPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);

    // Whatever else lies there, every record is kept, in the order it was made.
    QStringList kept;
    for (int i = 0; i < 30; ++i) {
        const std::optional<QString> name =
            spool.keep(run.path("Protokol"), QByteArray::number(i) + "\r\n");
        QVERIFY(name);
        kept << *name;
    }
    QCOMPARE(spool.entryNames(), kept);
}

void SpoolPlaceTest::keptRecordReachesItsWorkingFolder() {
    PinnedRun run({.sharedFolder = true});
    WriteFileBytes(run.path("9a.kl"), "Ivan\r\n");
    const QString other = run.scratchPath() + "/other";
    QVERIFY(QDir().mkpath(other));
    RecordSpool spool(run.spoolPath());
    QVERIFY(spool.keep(run.path("Protokol"), "першы\r\n", FileSystemIdentity(run.workingFolder())));
    QVERIFY(spool.keep(other + "/Protokol", "чужы\r\n", FileSystemIdentity(other)));
    DeliverKeptRecords();
    QTRY_COMPARE(ReadFileBytes(run.path("Protokol")), QByteArray("першы\r\n"));
    QTRY_COMPARE(spool.entries().size(), 1);
    QCOMPARE(spool.entries().first().folder, other);
    QVERIFY(!QFileInfo::exists(other + "/Protokol"));
}

QTEST_GUILESS_MAIN(SpoolPlaceTest)
#include "tst_spoolplace.moc"
