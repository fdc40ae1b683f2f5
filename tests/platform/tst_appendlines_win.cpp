// Appending on Windows: what the Linux test's named pipes, links and mounts
// stand for, made of Windows' own kinds of names.
#include "platform/textfile.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

class AppendLinesWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Created, then appended to, in the code page with CR LF.
    void createsThenAppends() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("KLAS-07"));
        QCOMPARE(AppendLines(name, {QStringLiteral("Пятроў Пётр (9a)")}), FileResult::Ok);
        QCOMPARE(AppendLines(name, {QStringLiteral("ў")}), FileResult::Ok);
        QCOMPARE(ReadFileBytes(name), QByteArray("\xCF\xFF\xF2\xF0\xEE\xA2 \xCF\xB8\xF2\xF0 "
                                                 "(9a)\r\n\xA2\r\n"));
    }

    // Nothing but a plain file of the folder is written; a link is never
    // followed.
    void refusesWhatIsNotAPlainFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("the null device") << "device";
        QTest::newRow("symbolic link to a file outside") << "link";
    }
    void refusesWhatIsNotAPlainFile() {
        QFETCH(QString, kind);
        QTemporaryDir folder, outside;
        QString name = folder.filePath(QStringLiteral("Protokol"));
        const QString target = outside.filePath(QStringLiteral("notes"));
        const QByteArray before("kept\r\n");
        WriteFileBytes(target, before);
        if (kind == u"directory") {
            QVERIFY(QDir().mkdir(name));
        } else if (kind == u"device") {
            name = QStringLiteral("NUL");
        } else {
            const std::wstring link = QDir::toNativeSeparators(name).toStdWString();
            CreateSymbolicLinkW(link.c_str(),
                                QDir::toNativeSeparators(target).toStdWString().c_str(),
                                SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
            // Wine reports success and makes nothing.
            if (GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES)
                QSKIP("no symbolic links here");
        }
        QCOMPARE(AppendLines(name, {QStringLiteral("Адказ")}), FileResult::NotPlainFile);
        QCOMPARE(ReadFileBytes(target), before);
    }

    // A file the account may not write is reported and left as it is.
    void readOnlyFileIsReported() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("KLAS-07"));
        WriteFileBytes(name, "kept\r\n");
        const std::wstring wide = QDir::toNativeSeparators(name).toStdWString();
        QVERIFY(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
        const HANDLE writer = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (writer != INVALID_HANDLE_VALUE) {
            CloseHandle(writer);
            SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
            QSKIP("this account writes read-only files (root, under wine)");
        }
        QCOMPARE(AppendLines(name, {QStringLiteral("line")}), FileResult::CannotOpen);
        SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
        QCOMPARE(ReadFileBytes(name), QByteArray("kept\r\n"));
    }
};

QTEST_GUILESS_MAIN(AppendLinesWindowsTest)
#include "tst_appendlines_win.moc"
