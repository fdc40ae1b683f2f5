// The whole program over a spool that a pupil of the same account has
// tampered with: entries naming files outside the working folder, named
// pipes, links, a link to /dev/zero, a sparse file of 8 GB, folders where
// the delivery lock and the notes go, a name that is no number, and 100,000
// junk files. The program starts, a pupil finishes a run, every real record
// reaches its file once and in order, nothing is written outside the
// program's folders, and whatever the program did not keep stays as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "filechecks.h"
#include "platform/recordspool.h"
#include "platform/textfile.h"
#include "pupilsteps.h"
#include "testfiles.h"

namespace {
const QStringList Class9a{"Іваноў Іван", "Сідарава Ганна", "Пятроў Пётр"};

QByteArray Block(const QString& text) {
    return Cp1251Record({Separator, text, QStringLiteral(" ")});
}

// The entries of a folder, hidden ones too, links not followed.
QStringList EntriesOf(const QString& path) {
    return QDir(path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What lies in a spool, by name, with its kind.
QStringList KindsIn(const QString& spool) {
    QStringList kinds;
    for (const QString& name : EntriesOf(spool)) {
        struct stat info {};
        const QByteArray path = QFile::encodeName(spool + u'/' + name);
        if (::lstat(path.constData(), &info) != 0)
            continue;
        const char* kind = S_ISLNK(info.st_mode)    ? "link"
                           : S_ISFIFO(info.st_mode) ? "pipe"
                           : S_ISDIR(info.st_mode)  ? "folder"
                                                    : "file";
        kinds << name + u' ' + QLatin1String(kind);
    }
    return kinds;
}

// The folders of one case: the working folder, the spool and a folder
// outside both that only the pupil's plants may touch.
struct Places {
    QString work, spool, outside;
    QString inWork(const QString& name) const { return work + u'/' + name; }
    QString inSpool(const QString& name) const { return spool + u'/' + name; }
};

bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
bool MakeLink(const QString& target, const QString& path) {
    return QFile::link(target, path);
}

// Applied to every record entry the spool holds when the pupil comes.
template <typename Plant> bool ForEachEntry(const Places& at, Plant plant) {
    bool ok = true;
    for (const QString& name : QDir(at.spool).entryList(QDir::Files))
        ok = plant(at.inSpool(QFileInfo(name).completeBaseName())) && ok;
    return ok;
}

using Planting = std::function<bool(const Places&)>;

const std::pair<const char*, Planting> Plantings[] = {
    {"entries naming files outside the working folder",
     [](const Places& at) {
         RecordSpool spool(at.spool);
         return spool.keep(at.outside + QStringLiteral("/victim"), Block("чужы")) &&
                spool.keep(at.outside + QStringLiteral("/Protokol"), Block("чужы")) &&
                spool.keep(at.work + QStringLiteral("/../up-x"), Block("чужы")) &&
                spool.keep(at.work + QStringLiteral("/.probe"), Block("чужы")) &&
                spool.keep(at.work + QStringLiteral("/sub/Protokol"), Block("чужы"));
     }},
    {"named pipes as entries",
     [](const Places& at) {
         return MakeFifo(at.inSpool("0000000005.rec")) && MakeFifo(at.inSpool("pipe.rec"));
     }},
    {"named pipes as the entries' notes",
     [](const Places& at) {
         return ForEachEntry(at, [](const QString& entry) { return MakeFifo(entry + ".at"); });
     }},
    {"links as entries",
     [](const Places& at) {
         // A whole entry of the program's own form, outside the spool.
         RecordSpool elsewhere(at.outside + QStringLiteral("/spool"));
         const std::optional<QString> kept =
             elsewhere.keep(at.inWork(QStringLiteral("Protokol")), Block("праз спасылку"));
         if (!kept)
             return false;
         const QStringList made = QDir(elsewhere.folderPath()).entryList(QDir::Files);
         return made.size() == 1 && MakeLink(elsewhere.folderPath() + u'/' + made.first(),
                                             at.inSpool("0000000007.rec"));
     }},
    {"a link to /dev/zero as an entry",
     [](const Places& at) {
         return MakeLink(QStringLiteral("/dev/zero"), at.inSpool("0000000008.rec")) &&
                MakeLink(QStringLiteral("/dev/zero"), at.inSpool("zero.rec"));
     }},
    {"a sparse entry of 8 GB",
     [](const Places& at) {
         QFile big(at.inSpool("0000000009.rec"));
         return big.open(QIODevice::WriteOnly) && big.write("vornaly record\n") > 0 &&
                big.resize(qint64(8) << 30);
     }},
    {"folders as the delivery lock and as notes",
     [](const Places& at) {
         return QDir().mkdir(at.inSpool("delivery.lock")) &&
                ForEachEntry(at, [](const QString& entry) { return QDir().mkdir(entry + ".at"); });
     }},
    {"a name that is no number",
     [](const Places& at) {
         WriteFileBytes(at.inSpool("zzz.rec"), "not a record");
         return QFile::exists(at.inSpool("zzz.rec"));
     }},
    {"100,000 junk files",
     [](const Places& at) {
         for (int i = 0; i < 100000; ++i) {
             const QByteArray name =
                 QFile::encodeName(at.inSpool(QStringLiteral("junk-%1").arg(i)));
             const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
             if (fd < 0)
                 return false;
             ::close(fd);
         }
         return true;
     }},
};
} // namespace

class PlantedSpoolTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }

    void tamperedSpoolKeepsEveryRealRecord_data();
    void tamperedSpoolKeepsEveryRealRecord();
};

void PlantedSpoolTest::tamperedSpoolKeepsEveryRealRecord_data() {
    QTest::addColumn<int>("planting");
    QTest::addColumn<bool>("shared");
    for (int i = 0; i < int(std::size(Plantings)); ++i) {
        QTest::addRow("%s, a folder on this disk", Plantings[i].first) << i << false;
        QTest::addRow("%s, a shared folder", Plantings[i].first) << i << true;
    }
}

void PlantedSpoolTest::tamperedSpoolKeepsEveryRealRecord() {
    QFETCH(int, planting);
    QFETCH(bool, shared);
    const QByteArray keptBlock = Block("захаваны раней");
    Places at;
    QStringList planted;
    bool plantedAll = false;
    ProgramFixture f([&](const QDir& dir) {
        at.work = dir.path();
        at.spool = QDir::cleanPath(dir.filePath("../spool"));
        at.outside = QDir::cleanPath(dir.filePath("../outside"));
        WriteCp1251Lines(dir.filePath("9a.kl"), Class9a);
        QDir().mkpath(at.outside);
        // A real record an earlier run kept, then the pupil's plants.
        const std::optional<QString> real =
            RecordSpool(at.spool).keep(at.inWork(QStringLiteral("Protokol")), keptBlock);
        const QStringList before = KindsIn(at.spool);
        plantedAll = real && Plantings[planting].second(at);
        for (const QString& kind : KindsIn(at.spool))
            if (!before.contains(kind))
                planted << kind;
    });
    QVERIFY(plantedAll);
    const QStringList outsideBefore = EntriesOf(at.outside);
    if (shared)
        f.machine().pin({.sharedFolder = true});

    f.earlyFinishAnswer = [](const QString&) { return true; };
    QVERIFY(RegisterPupil(*f.screens, 0, 1));
    AskToFinish();
    QVERIFY(TestRun.Finished);
    QVERIFY(CloseResults(*f.screens, false));

    // Every real record in its file, the kept one first, each once.
    QTRY_COMPARE_WITH_TIMEOUT(SplitProtocol(ReadFileBytes(at.inWork("Protokol"))).blocks.size(),
                              qsizetype(2), 15000);
    const QByteArray protocol = ReadFileBytes(at.inWork("Protokol"));
    QVERIFY2(protocol.startsWith(keptBlock), qPrintable(FromCp1251(protocol.left(200))));
    QVERIFY(SplitProtocol(protocol).blocks[1].join(u'|').contains(Class9a[1]));
    QTRY_COMPARE(SplitCrLf(ReadFileBytes(at.inWork(HostName))).lines.size(), qsizetype(1));

    // Nothing outside the program's folders (a shared folder's lock goes
    // just after the write), and the plants as they were.
    QTRY_COMPARE(EntriesOf(at.work).join(u'|'),
                 QStringList({"9a.kl", "Protokol", HostName}).join(u'|'));
    QCOMPARE(EntriesOf(QFileInfo(at.work).path()), (QStringList{"outside", "spool", "work"}));
    QCOMPARE(EntriesOf(at.outside), outsideBefore);
    const QStringList after = KindsIn(at.spool);
    for (const QString& kind : planted)
        QVERIFY2(after.contains(kind),
                 qPrintable(kind + QStringLiteral(" is gone from the spool")));
    QVERIFY(f.log.warnings.isEmpty());
    QVERIFY(f.log.unexpected.isEmpty());
}

RELIABILITY_MAIN(PlantedSpoolTest)
#include "tst_plantedspool.moc"
