// A pupil on a Belarusian desktop types decimal answers the way the number
// instruction asks: a decimal comma, or a point with an exponent. The whole
// program, started in the desktop's locale, must grade them by their value.
#include "oneclassprogram.h"
#include "pupilkeys.h"

#include "look/fonts.h"
#include "platform/cp1251.h"
#include "platform/decimalseparator.h"
#include "platform/hostname.h"
#include "platform/localclock.h"
#include "platform/randomsource.h"
#include "registration/kto_u.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "taskchain.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <clocale>

namespace {
QString RightAnswerKeys() {
    if (TaskContent.Kind == akNumber)
        return QString::number(TaskContent.ExpectedValue, 'g', 12).replace(u'.', u',');
    QString digits;
    for (int position = 1; position <= TaskContent.OptionCount; ++position) {
        const int points = TaskContent.OptionPoints[TaskContent.DisplayOrder[position]];
        if (TaskContent.Kind == akOne ? points == TaskContent.TaskPoints : points > 0)
            digits += QChar(u'0' + position);
    }
    return digits;
}
} // namespace

class DecimalAnswersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // "4,1" and "1.5e2" typed into the number field earn the full points of
    // tasks whose answers are 4.1 and 150, and reach the protocol as typed.
    void decimalAnswersAreGradedByTheirValue();

private:
    OneClassProgram m_program;
};

void DecimalAnswersTest::initTestCase() {
    // The desktop's regional settings follow LANG, as a classroom's do.
    QVERIFY2(RegionalDecimalSeparator() == u',',
             "not in a decimal-comma locale: the test runs with LANG=be_BY.UTF-8");
    m_program.start(41);
}

void DecimalAnswersTest::cleanupTestCase() {
    m_program.stop();
}

void DecimalAnswersTest::decimalAnswersAreGradedByTheirValue() {
    WaitUntilActive(m_program.screens->Form0());
    Press(Qt::Key_Space);
    WaitUntilActive(m_program.screens->kto());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    WaitUntilActive(m_program.screens->Test());
    QTRY_VERIFY(!TestRun.Finished);

    // The first two number tasks of the run get answers of these values; a
    // reading that stops at the separator (4 and 1) would earn nothing.
    struct Decimal {
        QString typed;
        double value;
    };
    QList<Decimal> decimals = {{QStringLiteral("4,1"), 4.1}, {QStringLiteral("1.5e2"), 150.0}};
    QStringList typedLines;
    int tasks = 0;
    while (!TestRun.Finished && tasks++ < TaskRows) {
        QString keys = RightAnswerKeys();
        if (TaskContent.Kind == akNumber && !decimals.isEmpty()) {
            const Decimal decimal = decimals.takeFirst();
            TaskContent.ExpectedValue = decimal.value;
            TaskContent.Tolerance = 0.01;
            keys = decimal.typed;
            typedLines << decimal.typed
                       << QStringLiteral("Бал: %1 з %1").arg(TaskContent.TaskPoints);
        }
        Type(keys);
        Press(Qt::Key_Return); // to "Далей"
        QCOMPARE(KeyboardTarget()->objectName(), QStringLiteral("Button1"));
        Press(Qt::Key_Return); // accepted
    }
    QVERIFY(decimals.isEmpty());
    QVERIFY(TestRun.Finished);
    QCOMPARE(TestRun.Score, 20);
    for (qsizetype i = 0; i < typedLines.size(); i += 2) {
        const qsizetype at = ProtocolList.indexOf(typedLines[i]);
        QVERIFY2(at >= 0, qPrintable(typedLines[i] + " is not in the protocol"));
        QCOMPARE(ProtocolList.value(at + 1), typedLines[i + 1]);
    }
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    DecimalAnswersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_decimalanswers.moc"
