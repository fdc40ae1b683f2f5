// Whole runs answered through the keyboard alone, as a pupil without a
// mouse would: digits for the options, typed numbers, Enter to Далей and
// Enter again to accept. The score must be what the answers deserve.
#include <QLabel>
#include <QLocale>

#include "screenfixture.h"

namespace {
enum class Style { Right, Wrong, Near };

QString Typed(double value) {
    QString text = QString::number(value, 'g', 12);
    text.replace(u'.', u','); // a decimal comma, as on the classroom computers
    return text;
}

// The digits that pick the options of the task on screen.
QString ChoiceDigits(Style style) {
    QString digits;
    for (int position = 1; position <= TaskContent.OptionCount; ++position) {
        const int points = TaskContent.OptionPoints[TaskContent.DisplayOrder[position]];
        const bool pick =
            style == Style::Right
                ? (TaskContent.Kind == akOne ? points == TaskContent.TaskPoints : points > 0)
                : points <= 0;
        if (pick) {
            digits += QChar(u'0' + position);
            if (style == Style::Wrong || TaskContent.Kind == akOne)
                break;
        }
    }
    return digits;
}

QString NumberKeys(Style style) {
    switch (style) {
    case Style::Right:
        return Typed(TaskContent.ExpectedValue);
    case Style::Near: // between 1 and 1.5 tolerances off: three quarters of the points
        return Typed(TaskContent.ExpectedValue + 1.2 * TaskContent.Tolerance);
    case Style::Wrong:
        return QString(); // the field is left holding its blank
    }
    return QString();
}
} // namespace

class KeyboardRunTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Tasks named "group.index" get a wrong or a nearly right answer, all others a right one.
    void runAnsweredByKeyboardEarnsWhatTheAnswersDeserve_data();
    void runAnsweredByKeyboardEarnsWhatTheAnswersDeserve();
};

void KeyboardRunTest::runAnsweredByKeyboardEarnsWhatTheAnswersDeserve_data() {
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QStringList>("near");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("tasksShown");
    QTest::newRow("every task right") << QStringList{} << QStringList{} << 20 << 9;
    QTest::newRow("first task wrong ends group 1")
        << QStringList{"1.1"} << QStringList{} << 14 << 7;
    QTest::newRow("three-point modulus nearly right earns 2 of 3")
        << QStringList{} << QStringList{"2.2"} << 19 << 9;
    QTest::newRow("first projection nearly right earns 1 of 2")
        << QStringList{} << QStringList{"3.1"} << 19 << 9;
    QTest::newRow("every first task wrong shows three tasks")
        << QStringList{"1.1", "2.1", "3.1"} << QStringList{} << 0 << 3;
}

void KeyboardRunTest::runAnsweredByKeyboardEarnsWhatTheAnswersDeserve() {
    QFETCH(QStringList, wrong);
    QFETCH(QStringList, near);
    QFETCH(int, score);
    QFETCH(int, tasksShown);
    for (std::uint32_t seed : {3u, 11u, 2024u}) {
        ScreenFixture f(QSize(800, 600), seed);
        const QString pupil = QStringLiteral("9 \"А\" клас  Янка Купала");
        f.screen->setStatusText(pupil);
        f.screen->FormActivate();
        QCOMPARE(f.screen->statusText(), QStringLiteral("Тэст праходзіць") + u'\r' + pupil);

        int shown = 0, group = 0, index = 0;
        while (!TestRun.Finished && shown < 20) {
            ++shown;
            index = TestRun.GroupNumber == group ? index + 1 : 1;
            group = TestRun.GroupNumber;
            const QString key = QStringLiteral("%1.%2").arg(group).arg(index);
            const Style style = wrong.contains(key)  ? Style::Wrong
                                : near.contains(key) ? Style::Near
                                                     : Style::Right;
            const bool choice = TaskContent.Kind == akOne || TaskContent.Kind == akSeveral;
            QVERIFY(f.focus());
            QTest::keyClicks(f.focus(), choice ? ChoiceDigits(style) : NumberKeys(style));
            QTest::keyClick(f.focus(), Qt::Key_Return);
            QCOMPARE(f.focusName(), u"Button1");
            QTest::keyClick(f.focus(), Qt::Key_Return);
        }
        QVERIFY2(TestRun.Finished, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QCOMPARE(TestRun.Score, score);
        QCOMPARE(shown, tasksShown);
        QCOMPARE(ProtocolList.value(0), pupil);
    }
}

QTEST_MAIN(KeyboardRunTest)
#include "tst_keyboardrun.moc"
