// The decisions of the two key handlers of the answer area, row by row.
#include <QTest>

#include "testscreen/keyfilter.h"

// Checks pure decision functions: they take a key or direction and the state of the field or
// options, and return what is to happen, so no widget is needed. A test with a _data partner runs
// once per row, and QFETCH carries the row's values into it. TypeIntoFreshField chains single
// decisions by feeding back the text that the accepted keys have built. The two macros register
// the enums with Qt's meta-type system, where test columns look up their types.
Q_DECLARE_METATYPE(InputKeyDecision)
Q_DECLARE_METATYPE(CheckKeyDecision::Action)

namespace {
using Action = CheckKeyDecision::Action;

// A field that has just received the focus: its text is selected, so the
// first accepted character replaces it; then characters go to the end.
QString TypeIntoFreshField(QString text, const QString& keys) {
    // Stands for the selection and stays true through refused keys: in " +a1b" the blank, plus and
    // a leave the old text in place, and 1 is the key that replaces it.
    bool selected = true;
    for (const QChar key : keys) {
        // The filter sees the text before the replacement, so the first key is judged against the
        // blank itself. Any decision other than Accept, including the focus moves for Enter and
        // the question for Esc, adds nothing to the text.
        if (DecideInputKey(key, text, true, akNumber) != InputKeyDecision::Accept)
            continue;
        // Clearing comes before the key is applied, so a first Backspace empties the field and the
        // chop below then acts on an empty string, which changes nothing.
        if (selected)
            text.clear();
        selected = false;
        if (key == BackspaceCharacter)
            text.chop(1);
        else
            text += key;
    }
    return text;
}

} // namespace

class KeyFilterTest : public QObject {
    Q_OBJECT
private slots:
    // Every row of the number field's table, given the field's whole text.
    void inputKeyDecidesByTheWholeText_data();
    void inputKeyDecidesByTheWholeText();
    // What a pupil ends up with after typing a sequence into a fresh field.
    void typedSequencesLeaveWhatTheFilterLetsThrough_data();
    void typedSequencesLeaveWhatTheFilterLetsThrough();
    // Digits pick options by position; Enter and Esc leave the options.
    void checkKeyActsOnThePositionTyped_data();
    void checkKeyActsOnThePositionTyped();
    // Arrow keys go round the shown options at both ends.
    void arrowsGoRoundTheShownOptions();
};

void KeyFilterTest::inputKeyDecidesByTheWholeText_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("firstField");
    QTest::addColumn<int>("kind");
    QTest::addColumn<InputKeyDecision>("decision");
    const auto Accept = InputKeyDecision::Accept, Refuse = InputKeyDecision::Refuse;
    const QChar back = BackspaceCharacter, enter = EnterCharacter, esc = EscCharacter;
    QTest::newRow("backspace accepted") << back << "12" << true << 2 << Accept;
    QTest::newRow("digit 0 accepted over the blank") << QChar(u'0') << " " << true << 2 << Accept;
    QTest::newRow("digit 9 accepted after an exponent")
        << QChar(u'9') << "1e" << true << 2 << Accept;
    QTest::newRow("enter in the only field goes to Далей")
        << enter << "5" << true << int(akNumber) << InputKeyDecision::FocusButton1;
    QTest::newRow("enter in the first of two fields goes to the second")
        << enter << "5" << true << int(akTwoNumbers) << InputKeyDecision::FocusInputEdit2;
    QTest::newRow("enter in the second field goes to Далей")
        << enter << "5" << false << int(akTwoNumbers) << InputKeyDecision::FocusButton1;
    QTest::newRow("esc asks to finish early")
        << esc << "5" << true << 2 << InputKeyDecision::AskEarlyFinish;
    // A full stop in the text blocks both separators, while a comma blocks neither: 1.5 takes no
    // comma, but 1,5 takes either sign.
    QTest::newRow("comma after a full stop refused") << QChar(u',') << "1.5" << true << 2 << Refuse;
    QTest::newRow("full stop after a full stop refused")
        << QChar(u'.') << "1." << true << 2 << Refuse;
    QTest::newRow("comma after a comma accepted") << QChar(u',') << "1,5" << true << 2 << Accept;
    QTest::newRow("full stop after a comma accepted")
        << QChar(u'.') << "1,5" << true << 2 << Accept;
    // A minus is accepted at the start, where an empty text and a single blank count alike, and
    // directly after a small e.
    QTest::newRow("minus into an empty field") << QChar(u'-') << "" << true << 2 << Accept;
    QTest::newRow("minus over the blank") << QChar(u'-') << " " << true << 2 << Accept;
    QTest::newRow("minus right after e") << QChar(u'-') << "1e" << true << 2 << Accept;
    QTest::newRow("minus after the blank and e") << QChar(u'-') << " e" << true << 2 << Accept;
    // Only the small letter opens the way for a minus: 1e lets it through and 1E does not.
    QTest::newRow("minus after capital E refused") << QChar(u'-') << "1E" << true << 2 << Refuse;
    QTest::newRow("minus after exponent digits refused")
        << QChar(u'-') << "1e5" << true << 2 << Refuse;
    QTest::newRow("minus after a digit refused") << QChar(u'-') << "1" << true << 2 << Refuse;
    QTest::newRow("second minus refused") << QChar(u'-') << "-" << true << 2 << Refuse;
    // An exponent letter needs some text before it, and the blank counts as text: the empty field
    // refuses e, the blank accepts it.
    QTest::newRow("e into an empty field refused") << QChar(u'e') << "" << true << 2 << Refuse;
    QTest::newRow("e over the blank accepted") << QChar(u'e') << " " << true << 2 << Accept;
    QTest::newRow("E after a digit accepted") << QChar(u'E') << "1" << true << 2 << Accept;
    QTest::newRow("second e refused") << QChar(u'e') << "1e5" << true << 2 << Refuse;
    QTest::newRow("e after E refused") << QChar(u'e') << "1E" << true << 2 << Refuse;
    QTest::newRow("E after e refused") << QChar(u'E') << "1e" << true << 2 << Refuse;
    QTest::newRow("blank refused") << QChar(u' ') << "1" << true << 2 << Refuse;
    QTest::newRow("plus refused") << QChar(u'+') << "1e" << true << 2 << Refuse;
    QTest::newRow("latin letter refused") << QChar(u'x') << "1" << true << 2 << Refuse;
    // The Cyrillic е and Е, which the number instruction names, are exponent
    // letters under the same rules as e and E, whichever is typed first.
    const QChar cyrE(u'е'), cyrCapitalE(u'Е');
    // The Cyrillic letters look like the Latin ones but have other character codes, so a filter
    // that knew only e and E would refuse them as it refuses ж.
    QTest::newRow("cyrillic е after a digit accepted") << cyrE << "1" << true << 2 << Accept;
    QTest::newRow("cyrillic Е after a digit accepted") << cyrCapitalE << "1" << true << 2 << Accept;
    QTest::newRow("cyrillic е over the blank accepted") << cyrE << " " << true << 2 << Accept;
    QTest::newRow("cyrillic е into an empty field refused") << cyrE << "" << true << 2 << Refuse;
    QTest::newRow("cyrillic е after latin e refused") << cyrE << "1e" << true << 2 << Refuse;
    QTest::newRow("cyrillic Е after latin E refused") << cyrCapitalE << "1E" << true << 2 << Refuse;
    // These rows mix the alphabets: a Cyrillic letter already in the text must block a Latin one
    // just as another Latin one would.
    QTest::newRow("latin e after cyrillic е refused")
        << QChar(u'e') << QStringLiteral("1е5") << true << 2 << Refuse;
    QTest::newRow("latin E after cyrillic Е refused")
        << QChar(u'E') << QStringLiteral("1Е") << true << 2 << Refuse;
    QTest::newRow("cyrillic Е after cyrillic е refused")
        << cyrCapitalE << QStringLiteral("1е") << true << 2 << Refuse;
    QTest::newRow("minus right after cyrillic е")
        << QChar(u'-') << QStringLiteral("1е") << true << 2 << Accept;
    QTest::newRow("minus after cyrillic Е refused")
        << QChar(u'-') << QStringLiteral("1Е") << true << 2 << Refuse;
    QTest::newRow("minus after cyrillic е and digits refused")
        << QChar(u'-') << QStringLiteral("1е5") << true << 2 << Refuse;
    QTest::newRow("other cyrillic letter refused") << QChar(u'ж') << "1" << true << 2 << Refuse;
    QTest::newRow("paste control character refused")
        << QChar(u'\x16') << "1" << true << 2 << Refuse;
}

void KeyFilterTest::inputKeyDecidesByTheWholeText() {
    QFETCH(QChar, key);
    QFETCH(QString, text);
    QFETCH(bool, firstField);
    QFETCH(int, kind);
    QFETCH(InputKeyDecision, decision);
    // No cursor position is passed, so the decision rests on the text alone: a minus is judged by
    // how the text ends, not by where the cursor stands.
    QCOMPARE(DecideInputKey(key, text, firstField, static_cast<std::uint8_t>(kind)), decision);
}

void KeyFilterTest::typedSequencesLeaveWhatTheFilterLetsThrough_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::newRow("minus one comma five") << "-1,5"
                                          << "-1,5";
    QTest::newRow("negative exponent") << "1e-5"
                                       << "1e-5";
    // The E is accepted after 1, the minus is refused after a capital, and the 5 follows directly,
    // so the text goes 1, 1E, 1E, 1E5.
    QTest::newRow("minus after capital E dropped") << "1E-5"
                                                   << "1E5";
    QTest::newRow("second exponent letter dropped") << "1eE5e"
                                                    << "1e5";
    QTest::newRow("second full stop and comma dropped") << "1.2.3,4"
                                                        << "1.234";
    QTest::newRow("two commas pass") << "1,,5"
                                     << "1,,5";
    QTest::newRow("blank plus and letters dropped") << " +a1b"
                                                    << "1";
    QTest::newRow("e accepted over the blank") << "e"
                                               << "e";
    // Backspace deletes the selected blank and leaves an empty text, where e is refused; without
    // it, as in the row for a lone e, the letter gets in.
    QTest::newRow("e refused once the blank is rubbed out") << QString(BackspaceCharacter) + "e"
                                                            << "";
    QTest::newRow("lone minus passes") << "-"
                                       << "-";
    QTest::newRow("cyrillic exponent with its minus")
        << QStringLiteral("2,5е-3") << QStringLiteral("2,5е-3");
    // The first exponent letter typed is the small Cyrillic one and it stays; the other three are
    // then dropped and the 5 is added.
    QTest::newRow("one exponent letter of the four")
        << QStringLiteral("1еeЕE5") << QStringLiteral("1е5");
}

void KeyFilterTest::typedSequencesLeaveWhatTheFilterLetsThrough() {
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QCOMPARE(TypeIntoFreshField(QStringLiteral(" "), keys), result);
}

// The count is the number of options shown, and ticked lists the positions already chosen. Rows
// whose action concerns no option expect position 0.
void KeyFilterTest::checkKeyActsOnThePositionTyped_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("position");
    const int several = akSeveral, one = akOne;
    QTest::newRow("several: 3 toggles position 3")
        << QChar(u'3') << several << 6 << QList<int>{} << Action::ToggleCheck << 3;
    QTest::newRow("several: 6 is the last option")
        << QChar(u'6') << several << 6 << QList<int>{} << Action::ToggleCheck << 6;
    // The upper limit is the count on screen, not the range of digit keys: 7 does nothing with six
    // options, while 9 works with nine.
    QTest::newRow("several: 7 beyond six options")
        << QChar(u'7') << several << 6 << QList<int>{} << Action::None << 0;
    QTest::newRow("several: 9 of nine options")
        << QChar(u'9') << several << 9 << QList<int>{} << Action::ToggleCheck << 9;
    QTest::newRow("several: 0 does nothing")
        << QChar(u'0') << several << 6 << QList<int>{} << Action::None << 0;
    QTest::newRow("several: a letter does nothing")
        << QChar(u'a') << several << 6 << QList<int>{} << Action::None << 0;
    QTest::newRow("one: 3 with none ticked ticks it")
        << QChar(u'3') << one << 6 << QList<int>{} << Action::TickRadio << 3;
    QTest::newRow("one: 3 with 5 ticked moves the choice")
        << QChar(u'3') << one << 6 << QList<int>{5} << Action::TickRadio << 3;
    // The ticked state picks between the two radio actions: 3 with 3 ticked unticks it, but 3 with
    // 5 ticked asks only for 3 to be ticked and does not name the old choice.
    QTest::newRow("one: 3 when ticked unticks it")
        << QChar(u'3') << one << 6 << QList<int>{3} << Action::UntickRadio << 3;
    QTest::newRow("number task: digits do nothing")
        << QChar(u'1') << int(akNumber) << 6 << QList<int>{} << Action::None << 0;
    QTest::newRow("unknown kind: digits do nothing")
        << QChar(u'1') << 7 << 6 << QList<int>{} << Action::None << 0;
    QTest::newRow("enter goes to Далей")
        << EnterCharacter << one << 6 << QList<int>{} << Action::FocusButton1 << 0;
    QTest::newRow("esc asks to finish early")
        << EscCharacter << several << 6 << QList<int>{} << Action::AskEarlyFinish << 0;
}

void KeyFilterTest::checkKeyActsOnThePositionTyped() {
    QFETCH(QChar, key);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QList<int>, ticked);
    QFETCH(Action, action);
    QFETCH(int, position);
    // Positions count from 1, so the array has one slot more than MaxOptions and index 0 stays
    // false. The empty braces set every slot to false before the ticked ones are marked.
    std::array<bool, MaxOptions + 1> ticks{};
    for (const int p : ticked)
        ticks[p] = true;
    const CheckKeyDecision expected{action, position};
    QVERIFY(DecideCheckKey(key, static_cast<std::uint8_t>(kind), count, ticks) == expected);
}

void KeyFilterTest::arrowsGoRoundTheShownOptions() {
    // The arguments are the present position, the direction (true is forward) and the number of
    // options shown. Forward from 6 of 6 wraps to 1 and back from 1 wraps to 6, while back from 4
    // of 5 is an ordinary step to 3.
    QCOMPARE(ArrowTarget(1, true, 6), 2);
    QCOMPARE(ArrowTarget(6, true, 6), 1);
    QCOMPARE(ArrowTarget(1, false, 6), 6);
    QCOMPARE(ArrowTarget(4, false, 5), 3);
}

QTEST_APPLESS_MAIN(KeyFilterTest)
#include "tst_keyfilter.moc"
