// vornaly-sheet's command line: a wrong one is told in Belarusian, with
// Qt's English words after it for whoever reads no Belarusian.
#include "sheet/commandline.h"

#include <QtTest>

class TestSheetOptions : public QObject {
    Q_OBJECT
private slots:
    void wrongCommandLinesAreToldInBelarusian_data();
    void wrongCommandLinesAreToldInBelarusian();
};

// Each row holds the arguments without the program's name, the words the error must begin with,
// and Qt's sentence that must close it.
void TestSheetOptions::wrongCommandLinesAreToldInBelarusian_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("belarusian");
    QTest::addColumn<QString>("english");
    // The message names frm whole, so one dash before several letters has to be read as one long
    // option, not as f, r and m.
    QTest::newRow("an unknown option") << QStringList{"-frm", "."} << "невядомы параметр frm"
                                       << "Unknown option 'frm'.";
    QTest::newRow("-o without its folder") << QStringList{"-o"} << "пасля -o не названа значэнне"
                                           << "Missing value after '-o'.";
    QTest::newRow("--from without its date")
        << QStringList{".", "--from"} << "пасля --from не названа значэнне"
        << "Missing value after '--from'.";
    QTest::newRow("--help with a value") << QStringList{"--help=all"} << "--help не бярэ значэння"
                                         << "Unexpected value after '--help'.";
}

void TestSheetOptions::wrongCommandLinesAreToldInBelarusian() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, belarusian);
    QFETCH(QString, english);
    // The rows leave out the program's name, so it is put first here, where a real command line
    // has it.
    const SheetOptions options = ParseSheetOptions(QStringList{"vornaly-sheet"} + arguments);
    // Only the start and the bracketed end are compared, so the words between them may change
    // without breaking a row.
    QVERIFY2(options.error.startsWith(belarusian), qPrintable(options.error));
    QVERIFY2(options.error.endsWith(QStringLiteral("(%1)").arg(english)),
             qPrintable(options.error));
}

QTEST_GUILESS_MAIN(TestSheetOptions)
#include "tst_sheetoptions.moc"
