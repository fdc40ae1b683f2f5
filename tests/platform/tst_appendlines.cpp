#include "platform/textfile.h"

#include "platform/cp1251.h"

#include "piperescuer.h"
#include "scratchmount.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <thread>

class AppendLinesTest : public QObject {
    Q_OBJECT
private slots:
    // A missing file is created; later calls add to its end, every line in
    // the code page and ended by CR LF.
    void createsThenAppendsInCp1251WithCrLf() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("Protokol"));
        QCOMPARE(AppendLines(name, {QStringLiteral("Адказ"), QStringLiteral("a b")}),
                 FileResult::Ok);
        QCOMPARE(AppendLines(name, {QString(), QStringLiteral("ў")}), FileResult::Ok);
        QCOMPARE(ReadFileBytes(name), QByteArray("\xC0\xE4\xEA\xE0\xE7\r\na b\r\n\r\n\xA2\r\n"));
    }

    // A line break inside a line cannot split it or forge a line of its own.
    void lineBreaksInsideALineBecomeBlanks() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("Protokol"));
        QCOMPARE(AppendLines(name, {"\rname", "a\r\n" + QString(42, u'-') + "\r\nb", "c\nd"}),
                 FileResult::Ok);
        QCOMPARE(ReadFileBytes(name), " name\r\na  " + QByteArray(42, '-') + "  b\r\nc d\r\n");
    }

    // A file that can be neither opened nor created is reported, not thrown.
    void reportsAFileThatCannotBeOpened() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("no such folder/results"));
        QCOMPARE(AppendLines(name, {QStringLiteral("line")}), FileResult::CannotOpen);
        QVERIFY(!QFile::exists(name));
    }

    // Only a plain file of the folder is written: a named pipe does not hold
    // the call, and nothing is written through a link, nor created where a
    // dangling one points.
    void refusesWhatIsNotAPlainFile_data();
    void refusesWhatIsNotAPlainFile();

    // A read-only file system takes nothing, and says so.
    void readOnlyFileSystemIsReported();

    // On a full disk the write stops inside the record: the fragment is taken
    // back, and the next record, once there is room, starts where the last
    // whole one ended.
    void tornRecordOnAFullDiskIsTakenBack();
};

void AppendLinesTest::refusesWhatIsNotAPlainFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a file in the folder") << "link in";
    QTest::newRow("link to a file outside the folder") << "link out";
    QTest::newRow("dangling link out of the folder") << "dangling";
    QTest::newRow("link to a device") << "device link";
    QTest::newRow("directory") << "directory";
    QTest::newRow("a device itself") << "device";
}

void AppendLinesTest::refusesWhatIsNotAPlainFile() {
    QFETCH(QString, kind);
    QTemporaryDir folder, outside;
    QVERIFY(folder.isValid() && outside.isValid());
    QString name = folder.filePath(QStringLiteral("Protokol"));
    const QString inside = folder.filePath(QStringLiteral("9a.kl"));
    const QString target = outside.filePath(QStringLiteral("notes"));
    const QByteArray before("kept\r\n");
    WriteFileBytes(inside, before);
    if (kind != u"dangling")
        WriteFileBytes(target, before);

    if (kind == u"pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else if (kind == u"link in")
        QVERIFY(QFile::link(inside, name));
    else if (kind == u"link out" || kind == u"dangling")
        QVERIFY(QFile::link(target, name));
    else if (kind == u"device link")
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), name));
    else if (kind == u"directory")
        QVERIFY(QDir().mkdir(name));
    else
        name = QStringLiteral("/dev/null");

    FileResult result;
    bool rescued = false;
    {
        PipeRescuer rescuer(name);
        result = AppendLines(name, {QStringLiteral("Адказ")});
        rescued = rescuer.rescued;
    }
    QVERIFY2(!rescued, "the append waited on the named pipe");
    QCOMPARE(result, FileResult::NotPlainFile);
    QCOMPARE(ReadFileBytes(inside), before);
    if (kind == u"dangling")
        QVERIFY(!QFileInfo::exists(target));
    else
        QCOMPARE(ReadFileBytes(target), before);
}

void AppendLinesTest::readOnlyFileSystemIsReported() {
    QTemporaryDir dir;
    ScratchMount mount;
    if (!mount.mountTmpfs(dir.path(), "64k"))
        QSKIP(qPrintable(mount.whyNot()));
    const QString existing = dir.filePath(QStringLiteral("Protokol"));
    WriteFileBytes(existing, "kept\r\n");
    if (!mount.remountReadOnly())
        QSKIP(qPrintable(mount.whyNot()));
    QCOMPARE(AppendLines(existing, {QStringLiteral("line")}), FileResult::CannotOpen);
    QCOMPARE(AppendLines(dir.filePath(QStringLiteral("klas-7")), {QStringLiteral("line")}),
             FileResult::CannotOpen);
    QCOMPARE(ReadFileBytes(existing), QByteArray("kept\r\n"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("klas-7"))));
}

void AppendLinesTest::tornRecordOnAFullDiskIsTakenBack() {
    QTemporaryDir dir;
    ScratchMount mount;
    if (!mount.mountTmpfs(dir.path(), "256k"))
        QSKIP(qPrintable(mount.whyNot()));
    // The file's last page has 44 bytes left once the rest is taken.
    const QString name = dir.filePath(QStringLiteral("klas-7"));
    const QByteArray earlier = QByteArray(4096 - 44 - 2, 'a') + "\r\n";
    WriteFileBytes(name, earlier);
    const QString filler = dir.filePath(QStringLiteral("filler"));
    QVERIFY(FillFileSystem(filler));

    const QString record = QStringLiteral("Аляксандраў Андрэй (9a) 2026-3-5 9:5; бал:17 з 20; "
                                          "час:412 з 600; адзнака:9");
    QVERIFY(record.size() > 44);
    QCOMPARE(AppendLines(name, {record}), FileResult::WriteFailed);
    QCOMPARE(ReadFileBytes(name), earlier);

    QVERIFY(QFile::remove(filler));
    const QString next = QStringLiteral("Пятроў Пётр (9a) 2026-3-5 9:7; бал:3 з 20; час:80 з "
                                        "600; адзнака:2");
    QCOMPARE(AppendLines(name, {next}), FileResult::Ok);
    QCOMPARE(ReadFileBytes(name), earlier + ToCp1251(next) + "\r\n");
}

QTEST_GUILESS_MAIN(AppendLinesTest)
#include "tst_appendlines.moc"
