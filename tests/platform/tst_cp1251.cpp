#include "platform/cp1251.h"

#include <QTest>

class Cp1251Test : public QObject {
    Q_OBJECT
private slots:
    // Every byte a file can hold comes back unchanged through a QString.
    void everyByteSurvivesARoundTrip() {
        for (int value = 0; value < 256; ++value) {
            const QByteArray byte(1, static_cast<char>(value));
            const QString text = FromCp1251(byte);
            QCOMPARE(text.size(), 1);
            QCOMPARE(ToCp1251(text), byte);
        }
    }

    // The letters the program writes land on their code page positions.
    void belarusianLettersHaveTheirCodes() {
        QCOMPARE(ToCp1251(QStringLiteral("ЎўІіЁё")), QByteArray("\xA1\xA2\xB2\xB3\xA8\xB8"));
        QCOMPARE(ToCp1251(QStringLiteral("АЯая")), QByteArray("\xC0\xDF\xE0\xFF"));
        QCOMPARE(ToCp1251(QString(QChar(0x0425))), QByteArray("\xD5"));
    }

    // A character the code page lacks is written as a question mark, never as
    // 0x1A, the byte that ends a class list read back from the file.
    void charactersOutsideTheCodePageBecomeQuestionMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("host name in Japanese") << QStringLiteral("日本") << QByteArray("??");
        QTest::newRow("class with a Polish letter and a tick")
            << QStringLiteral("Пятроў Пётр (9ą✓)")
            << QByteArray("\xCF\xFF\xF2\xF0\xEE\xA2 "
                          "\xCF\xB8\xF2\xF0 (9?\?)");
        QTest::newRow("a character beyond the first plane counts once")
            << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
    }
    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ToCp1251(text), bytes);
    }

    // Names the system hands over as bytes: UTF-8 when valid, else the code page.
    void namesAreUtf8OrElseWindows1251_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain ASCII") << QByteArray("klas-7") << QStringLiteral("klas-7");
        QTest::newRow("UTF-8") << QByteArray("\xD0\x9A\xD0\x9B-3") << QStringLiteral("КЛ-3");
        QTest::newRow("Windows-1251") << QByteArray("\xCA\xCB-3") << QStringLiteral("КЛ-3");
        QTest::newRow("another Windows-1251 name stays another")
            << QByteArray("\xCA\xCC-3") << QStringLiteral("КМ-3");
    }
    void namesAreUtf8OrElseWindows1251() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QCOMPARE(FromUtf8OrCp1251(bytes), name);
    }
};

QTEST_GUILESS_MAIN(Cp1251Test)
#include "tst_cp1251.moc"
