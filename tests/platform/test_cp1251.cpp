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
};

QTEST_GUILESS_MAIN(Cp1251Test)
#include "test_cp1251.moc"
