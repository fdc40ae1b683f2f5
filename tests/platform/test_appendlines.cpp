#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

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
        QCOMPARE(Contents(name), QByteArray("\xC0\xE4\xEA\xE0\xE7\r\na b\r\n\r\n\xA2\r\n"));
    }

    // A file that can be neither opened nor created is reported, not thrown.
    void reportsAFileThatCannotBeOpened() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("no such folder/results"));
        QCOMPARE(AppendLines(name, {QStringLiteral("line")}), FileResult::CannotOpen);
        QVERIFY(!QFile::exists(name));
    }

    // A full disk is a failed write, never a success.
    void reportsAWriteThatFails() {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        QCOMPARE(AppendLines(QStringLiteral("/dev/full"), {QStringLiteral("line")}),
                 FileResult::WriteFailed);
    }
};

QTEST_GUILESS_MAIN(AppendLinesTest)
#include "test_appendlines.moc"
