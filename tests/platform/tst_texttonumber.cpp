/*
 * Checks that typed text becomes the same number, or no number, whichever decimal separator the
 * desktop uses. The set-up first proves that the regional separator matches LANG, then makes
 * Belarusian the default QLocale. The table of texts then runs through TextToNumber row by row,
 * with both comma and point in it, so each run tests both against the one separator in force.
 */
#include "platform/decimalseparator.h"
#include "platform/numberconv.h"

#include <QLocale>
#include <QTest>

class TextToNumberTest : public QObject {
    Q_OBJECT
private slots:
    // Registered once per locale: the desktop's regional settings follow LANG
    // (on Linux the application has set the process locale from it, under
    // wine the region is chosen by it), as on a pupil's desktop.
    void initTestCase() {
        const QString lang = qEnvironmentVariable("LANG");
        // "C.UTF-8" or an unset LANG expects a point, and other values, such as "be_BY.UTF-8", a
        // comma. A locale that itself uses a point, such as en_US, would therefore fail here.
        const QChar expected = lang.startsWith(u'C') || lang.isEmpty() ? u'.' : u',';
        // A failure in initTestCase stops the rows from running, so they cannot pass under the
        // wrong separator.
        QVERIFY2(RegionalDecimalSeparator() == expected,
                 qPrintable(lang + " is not in force; deps.sh makes the locales"));
        QLocale::setDefault(QLocale(QLocale::Belarusian, QLocale::Belarus));
    }

    // What a pupil can type is read the same on every computer: comma or
    // point, blanks around, an optional exponent; anything else is no number.
    void readsTypedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("whole number") << "16" << true << 16.0;
        QTest::newRow("decimal comma") << "5,8" << true << 5.8;
        QTest::newRow("decimal point") << "5.8" << true << 5.8;
        QTest::newRow("leading blank as the field starts") << " 7" << true << 7.0;
        QTest::newRow("blanks on both sides") << "  -3  " << true << -3.0;
        QTest::newRow("explicit plus") << "+2" << true << 2.0;
        QTest::newRow("separator without fraction") << "4," << true << 4.0;
        QTest::newRow("separator without whole part") << ",5" << true << 0.5;
        // The comparison treats -0.0 and 0.0 as equal, so the sign of the zero is not checked.
        QTest::newRow("negative zero") << "-0" << true << 0.0;
        QTest::newRow("exponent") << "1,5e2" << true << 150.0;
        QTest::newRow("exponent after a point") << "1.5e2" << true << 150.0;
        QTest::newRow("many digits after a comma") << "-0,000125" << true << -0.000125;
        QTest::newRow("capital exponent with sign") << "25E-1" << true << 2.5;
        // The bytes D0 B5 are the Cyrillic letter that looks like a Latin e. The literal is split
        // so that the digit 1 is not read as part of the hex escape.
        QTest::newRow("Cyrillic exponent letter") << QString::fromUtf8("2\xD0\xB5"
                                                                       "1")
                                                  << true << 20.0;
        QTest::newRow("exponent without digits reads as 0") << "1e" << true << 1.0;
        // Overflow is accepted as infinity with its sign, and underflow in the next row as exactly
        // zero.
        QTest::newRow("beyond the largest double") << "-5e400" << true << -qInf();
        QTest::newRow("below the smallest double") << "5e-400" << true << 0.0;
        // From here on the texts are refused, and the 0.0 only fills the column.
        QTest::newRow("empty text") << "" << false << 0.0;
        QTest::newRow("one blank") << " " << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("blank and minus") << " -" << false << 0.0;
        QTest::newRow("lone separator") << "," << false << 0.0;
        QTest::newRow("two separators") << "1,2.3" << false << 0.0;
        QTest::newRow("two commas") << "1,,2" << false << 0.0;
        QTest::newRow("blank inside") << "1 2" << false << 0.0;
        QTest::newRow("two signs") << "--1" << false << 0.0;
        QTest::newRow("exponent without mantissa") << "e5" << false << 0.0;
        QTest::newRow("letters after the number") << "12abc" << false << 0.0;
    }
    void readsTypedText() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const std::optional<double> number = TextToNumber(text);
        // QCOMPARE leaves the function on a mismatch, so the optional holds a value when it is
        // dereferenced below.
        QCOMPARE(number.has_value(), accepted);
        if (accepted)
            QCOMPARE(*number, value);
    }
};

QTEST_GUILESS_MAIN(TextToNumberTest)
#include "tst_texttonumber.moc"
