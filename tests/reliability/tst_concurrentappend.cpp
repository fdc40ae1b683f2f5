// Several classroom computers append to one "Protokol" in a shared folder:
// every block must arrive whole, never interleaved with another.
#include "platform/cp1251.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Starts sixteen worker processes on one file, waits for them all, then reads the file back and
// checks it block by block. The workers get the file path, their own number and a block count on
// the command line. The line total is checked first, then the shape and owner of each block, and
// last that no two blocks share an owner.
class ConcurrentAppendTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void blocksFromSixteenProcessesArriveWhole() {
        QTemporaryDir dir;
        const QString file = dir.filePath("Protokol");
        // A block is a separator, 20 body lines and a closing line of one space, so 22; the whole
        // file must hold 16 * 100 * 22 = 35200 lines.
        constexpr int Workers = 16, Blocks = 100, LinesPerBlock = 22;
        std::vector<std::unique_ptr<QProcess>> workers;
        for (int w = 0; w < Workers; ++w) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(APPEND_WORKER),
                           {file, QString::number(w), QString::number(Blocks)});
            workers.push_back(std::move(process));
        }
        // Waiting starts only after the last launch, so that the workers can overlap.
        for (auto& process : workers) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitCode(), 0);
        }
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        // Without the chop, the final line break would add an empty last element and spoil the
        // count.
        const QStringList lines = FromCp1251(bytes.chopped(2)).split("\r\n");
        // This also keeps the indexing below in range, since a failed check leaves the test.
        QCOMPARE(lines.size(), Workers * Blocks * LinesPerBlock);
        static const QRegularExpression body(
            QStringLiteral("^Работнік (\\d+), блок (\\d+), радок (\\d+): "));
        QSet<QString> seen;
        for (int start = 0; start < lines.size(); start += LinesPerBlock) {
            QCOMPARE(lines[start], QString(42, u'-'));
            QCOMPARE(lines[start + LinesPerBlock - 1], QStringLiteral(" "));
            QString owner;
            for (int line = 1; line <= 20; ++line) {
                const auto match = body.match(lines[start + line]);
                QVERIFY2(match.hasMatch(), qPrintable(lines[start + line]));
                const QString block = match.captured(1) + '/' + match.captured(2);
                if (line == 1)
                    owner = block;
                QCOMPARE(block, owner); // no foreign line inside a block
                QCOMPARE(match.captured(3).toInt(), line - 1);
            }
            seen.insert(owner);
        }
        // A block written twice in place of a lost one would pass the line count but leaves fewer
        // than 1600 owners here.
        QCOMPARE(seen.size(), Workers * Blocks);
    }
};

QTEST_GUILESS_MAIN(ConcurrentAppendTest)
#include "tst_concurrentappend.moc"
