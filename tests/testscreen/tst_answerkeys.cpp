// The answer area as a pupil drives it: digits on options, typing into the
// number fields, Enter, Tab, the arrows, the mouse, and what is read back.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "screenfixture.h"
#include "screeninfront.h"
#include "testrun/runtexts.h"

namespace {
// Reads the buttons themselves, not the answer record. It goes up to MaxOptions rather than the
// count on screen, so a tick left on a hidden option shows up too. Positions come back in
// ascending order, so expected lists must be written that way. A kind other than akOne reads the
// check boxes.
QList<int> TickedPositions(const ScreenFixture& f, int kind) {
    QList<int> ticked;
    for (int i = 1; i <= MaxOptions; ++i) {
        const QString name =
            (kind == akOne ? QStringLiteral("OptionRadio%1") : QStringLiteral("OptionCheck%1"))
                .arg(i);
        if (f.find<QAbstractButton>(name)->isChecked())
            ticked << i;
    }
    return ticked;
}

// Types each character as a keyboard layout delivers it, Cyrillic ones included.
void TypeCharacters(QWidget* widget, const QString& text) {
    // QTest::keyClicks would push each character through Latin-1 and lose Cyrillic letters, so the
    // event is built here: the key code comes from the upper-case letter, while the text keeps the
    // case typed. Cyrillic "е" is sent with the key code of "Е" and the text "е".
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}
} // namespace

// Each test builds its own ScreenFixture, so no ticks, texts or focus pass from one test or data
// row to the next. A slot ending in _data runs first and supplies the rows that its namesake
// fetches by column name.
class AnswerKeysTest : public QObject {
    Q_OBJECT
private slots:
    // A one-choice task starts on position 1 with nothing chosen.
    void oneChoiceTaskStartsOnPositionOneWithNothingTicked();
    // Options are captioned by position, showing option DisplayOrder[i].
    void captionsNumberThePositionsInDisplayOrder();
    // A digit ticks or unticks the option at that position and focuses it.
    void digitsTickAndUntickByPosition_data();
    void digitsTickAndUntickByPosition();
    // A fresh field keeps exactly what the key filter lets through.
    void numberFieldKeepsWhatTheFilterLetsThrough_data();
    void numberFieldKeepsWhatTheFilterLetsThrough();
    // Enter moves on to the second field or to Далей, never accepting by itself.
    void enterMovesTheFocusOn_data();
    void enterMovesTheFocusOn();
    // Tab goes round the visible answer widgets and Далей; of the radios only a ticked one.
    void tabVisitsOnlyAnswerWidgetsAndDalej_data();
    void tabVisitsOnlyAnswerWidgetsAndDalej();
    // Arrows go round the shown options; a radio reached by an arrow ticks itself.
    void arrowsGoRoundTheOptions();
    // The mouse ticks a radio and never unticks it; a check box toggles.
    void mouseTicksRadiosAndTogglesChecks();
    // Focus from the keyboard selects the field's text; a mouse click does not.
    void fieldSelectsItsTextUnlessClicked();
    // Ticks and typed texts come back through answer(), and a new task starts from cleared
    // widgets.
    void answerReadsBackWhatIsOnScreen();
    // A text that is no number brings a note that stays until the field is edited.
    void refusedTextShowsANoteUntilTheFieldIsEdited();
    // Esc in any answer widget asks whether to finish early.
    void escInAnswerWidgetsAsksToFinishEarly_data();
    void escInAnswerWidgetsAsksToFinishEarly();
    // The early-finish box asks the design's question, with No as the safe default.
    void earlyFinishBoxAsksTheQuestion();
};

void AnswerKeysTest::oneChoiceTaskStartsOnPositionOneWithNothingTicked() {
    ScreenFixture f;
    f.showSampleTask(akSeveral); // an earlier task with ticks must leave nothing behind
    // Ticks positions 1 and 2, so that the empty lists below prove the clearing and not just a
    // fresh screen.
    QTest::keyClicks(f.focus(), "12");
    f.showSampleTask(akOne);
    QCOMPARE(f.focusName(), u"OptionRadio1");
    QCOMPARE(TickedPositions(f, akOne), QList<int>{});
    QCOMPARE(TickedPositions(f, akSeveral), QList<int>{});
    QVERIFY(!f.find<QCheckBox>("OptionCheck1")->isVisible());
    // The sample task has six options by default, so radio 6 is the last one shown and radio 7 the
    // first one hidden.
    QVERIFY(f.find<QRadioButton>("OptionRadio6")->isVisible());
    QVERIFY(!f.find<QRadioButton>("OptionRadio7")->isVisible());
}

void AnswerKeysTest::captionsNumberThePositionsInDisplayOrder() {
    ScreenFixture f;
    // The task is filled in by hand because showSampleTask sets position i to option i, which
    // could not tell positions from options.
    TaskContent.Kind = akSeveral;
    TaskContent.OptionCount = 3;
    TaskContent.OptionText[1] = QStringLiteral("a & b");
    TaskContent.OptionText[2] = QStringLiteral("Два");
    TaskContent.OptionText[3] = QStringLiteral("Тры");
    // DisplayOrder goes from position to option: position 1 shows option 3, "Тры". The order 3, 1,
    // 2 is not its own inverse, so a lookup in the wrong direction would put "Два" first and fail.
    TaskContent.DisplayOrder[1] = 3;
    TaskContent.DisplayOrder[2] = 1;
    TaskContent.DisplayOrder[3] = 2;
    // Same order as in showSampleTask: the old answer is cleared first, then the widgets are shown
    // for the new content.
    f.screen->clearAnswerWidgets();
    f.screen->showTaskWidgets();
    QCOMPARE(f.find<QCheckBox>("OptionCheck1")->text(), u"1. Тры");
    // Qt takes a single & in a button's text as the mark of a shortcut letter, so the caption has
    // to carry it doubled to display one.
    QCOMPARE(f.find<QCheckBox>("OptionCheck2")->text(), u"2. a && b"); // shown as "a & b"
    QCOMPARE(f.find<QCheckBox>("OptionCheck3")->text(), u"3. Два");
}

void AnswerKeysTest::digitsTickAndUntickByPosition_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("focus");
    // Plain ints, because a value streamed into a row must have exactly the type of its column,
    // and an enum value would not match int.
    const int several = akSeveral, one = akOne;
    QTest::newRow("several: 3 ticks position 3")
        << several << "3" << QList<int>{3} << "OptionCheck3";
    // Unticking leaves the focus on the option, just as ticking does.
    QTest::newRow("several: 3 twice unticks it")
        << several << "33" << QList<int>{} << "OptionCheck3";
    QTest::newRow("several: 2 and 5 both ticked")
        << several << "25" << QList<int>{2, 5} << "OptionCheck5";
    // With six options, 7, 8 and 9 lie past the last position and 0 belongs to none, so the focus
    // stays where the task put it.
    QTest::newRow("several: 7 8 9 0 do nothing")
        << several << "7890" << QList<int>{} << "OptionCheck1";
    QTest::newRow("one: 5 then 3 moves the choice")
        << one << "53" << QList<int>{3} << "OptionRadio3";
    // A second press of the same digit takes the choice back, which a mouse click on a ticked
    // radio does not do.
    QTest::newRow("one: 3 twice leaves none") << one << "33" << QList<int>{} << "OptionRadio3";
    QTest::newRow("one: letters do nothing") << one << "ab" << QList<int>{} << "OptionRadio1";
}

void AnswerKeysTest::digitsTickAndUntickByPosition() {
    QFETCH(int, kind);
    QFETCH(QString, keys);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, focus);
    ScreenFixture f;
    f.showSampleTask(kind, 6);
    // The focus is asked for again before each key, since the digit before may have moved it: in
    // "25" the 2 goes to option 1 and the 5 to option 2.
    for (const QChar key : keys)
        QTest::keyClick(f.focus(), key.toLatin1());
    QCOMPARE(TickedPositions(f, kind), ticked);
    QCOMPARE(f.focusName(), focus);
}

void AnswerKeysTest::numberFieldKeepsWhatTheFilterLetsThrough_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // A fresh field holds one blank, selected when the field gets the focus, so the first
    // character typed replaces it.
    QTest::newRow("minus one comma five replaces the blank") << "-1,5"
                                                             << "-1,5";
    QTest::newRow("one e minus five") << "1e-5"
                                      << "1e-5";
    // The minus is kept after a small e but not after a capital one, so "1E-5" ends as "1E5".
    QTest::newRow("minus after capital E dropped") << "1E-5"
                                                   << "1E5";
    QTest::newRow("blank plus and letters dropped") << " +x2"
                                                    << "2";
    QTest::newRow("at most 40 characters") << QString(45, u'7') << QString(40, u'7');
    QTest::newRow("cyrillic е as the exponent")
        << QStringLiteral("1,5е-3") << QStringLiteral("1,5е-3");
    // "Е" is taken as the exponent, the second "е" is dropped, and the minus then stands after a
    // capital letter and is dropped as well, which leaves "2Е1".
    QTest::newRow("cyrillic Е then no second exponent")
        << QStringLiteral("2Ее-1") << QStringLiteral("2Е1");
}

void AnswerKeysTest::numberFieldKeepsWhatTheFilterLetsThrough() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    ScreenFixture f;
    f.showSampleTask(akNumber);
    auto* field = f.find<QLineEdit>("InputEdit1");
    // The keys below are sent straight to the field, so this checks separately that showing the
    // task has put the focus there.
    QCOMPARE(f.focus(), field);
    TypeCharacters(field, keys);
    QCOMPARE(field->text(), text);
}

void AnswerKeysTest::enterMovesTheFocusOn_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("one number: to Далей") << int(akNumber) << "InputEdit1"
                                          << "Button1";
    QTest::newRow("two numbers: first to second") << int(akTwoNumbers) << "InputEdit1"
                                                  << "InputEdit2";
    QTest::newRow("two numbers: second to Далей") << int(akTwoNumbers) << "InputEdit2"
                                                  << "Button1";
    QTest::newRow("several: option to Далей") << int(akSeveral) << "OptionCheck2"
                                              << "Button1";
    QTest::newRow("one: option to Далей") << int(akOne) << "OptionRadio1"
                                          << "Button1";
}

void AnswerKeysTest::enterMovesTheFocusOn() {
    QFETCH(int, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    ScreenFixture f;
    f.showSampleTask(kind);
    // Puts the focus on the row's starting widget, which need not be the one the task starts on.
    f.find<QWidget>(from)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.focus(), Qt::Key_Return);
    QCOMPARE(f.focusName(), to);
    // The fixture starts no run, so the group number is still 0 unless Enter set something going.
    QCOMPARE(TestRun.GroupNumber, 0); // nothing accepted, no run moved on
}

void AnswerKeysTest::tabVisitsOnlyAnswerWidgetsAndDalej_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tickedRadio");
    QTest::addColumn<QStringList>("stops"); // from Далей on, Tab after Tab
    QTest::newRow("three check boxes")
        << int(akSeveral) << 0
        << QStringList{"OptionCheck1", "OptionCheck2", "OptionCheck3", "Button1"};
    // With no radio ticked, Tab from Далей comes straight back to Далей, hence the same stop
    // twice.
    QTest::newRow("radios with none ticked: Далей only")
        << int(akOne) << 0 << QStringList{"Button1", "Button1"};
    QTest::newRow("radios: the ticked one only")
        << int(akOne) << 2 << QStringList{"OptionRadio2", "Button1"};
    QTest::newRow("two fields") << int(akTwoNumbers) << 0
                                << QStringList{"InputEdit1", "InputEdit2", "Button1"};
}

void AnswerKeysTest::tabVisitsOnlyAnswerWidgetsAndDalej() {
    QFETCH(int, kind);
    QFETCH(int, tickedRadio);
    QFETCH(QStringList, stops);
    ScreenFixture f;
    f.showSampleTask(kind, 3);
    // Turns the position into its digit key, 2 into '2', so the radio is ticked the way a pupil
    // does it. A 0 in the row means that none is ticked.
    if (tickedRadio > 0)
        QTest::keyClick(f.focus(), char('0' + tickedRadio));
    // The digit has moved the focus to its radio, so the round is started again from Далей.
    f.find<QWidget>("Button1")->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    // Tab is pressed once per expected stop. As each list ends with Button1, the walk also shows
    // that the round closes.
    for (qsizetype i = 0; i < stops.size(); ++i) {
        QTest::keyClick(f.focus(), Qt::Key_Tab);
        visited << f.focusName();
    }
    QCOMPARE(visited, stops);
}

void AnswerKeysTest::arrowsGoRoundTheOptions() {
    ScreenFixture f;
    f.showSampleTask(akSeveral, 3);
    // Up from position 1 wraps to the last of the three, and Right from there wraps back to 1.
    // Check boxes take the focus without being ticked.
    QTest::keyClick(f.focus(), Qt::Key_Up);
    QCOMPARE(f.focusName(), u"OptionCheck3");
    QTest::keyClick(f.focus(), Qt::Key_Right);
    QCOMPARE(f.focusName(), u"OptionCheck1");
    QCOMPARE(TickedPositions(f, akSeveral), QList<int>{});

    f.showSampleTask(akOne, 3);
    QTest::keyClick(f.focus(), Qt::Key_Down);
    QCOMPARE(f.focusName(), u"OptionRadio2");
    QCOMPARE(TickedPositions(f, akOne), QList<int>{2});
    // Two steps back from position 2: first to 1, then round the end to 3. The tick travels along,
    // leaving just position 3 chosen.
    QTest::keyClick(f.focus(), Qt::Key_Left);
    QTest::keyClick(f.focus(), Qt::Key_Left);
    QCOMPARE(f.focusName(), u"OptionRadio3");
    QCOMPARE(TickedPositions(f, akOne), QList<int>{3});
}

void AnswerKeysTest::mouseTicksRadiosAndTogglesChecks() {
    ScreenFixture f;
    f.showSampleTask(akOne, 3);
    auto* second = f.find<QRadioButton>("OptionRadio2");
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, 8));
    // The second click on the same radio must leave it ticked, whereas a check box would be
    // toggled off.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(TickedPositions(f, akOne), QList<int>{2});
    QTest::mouseClick(f.find<QRadioButton>("OptionRadio3"), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(TickedPositions(f, akOne), QList<int>{3});

    f.showSampleTask(akSeveral, 3);
    auto* check = f.find<QCheckBox>("OptionCheck2");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(TickedPositions(f, akSeveral), QList<int>{2});
    // Space unticks the box that the mouse has just ticked.
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(TickedPositions(f, akSeveral), QList<int>{});
}

void AnswerKeysTest::fieldSelectsItsTextUnlessClicked() {
    ScreenFixture f;
    f.showSampleTask(akTwoNumbers);
    auto* first = f.find<QLineEdit>("InputEdit1");
    auto* second = f.find<QLineEdit>("InputEdit2");
    QTest::keyClicks(first, "12");
    QTest::keyClick(first, Qt::Key_Return);
    // Enter brought the focus here from the keyboard, so the untouched field's blank is selected
    // and the next key would replace it.
    QCOMPARE(second->selectedText(), u" ");
    QTest::keyClick(second, Qt::Key_Tab); // to Далей
    QTest::keyClick(f.focus(), Qt::Key_Tab);
    QCOMPARE(f.focus(), first);
    QCOMPARE(first->selectedText(), u"12");
    // Focus by mouse leaves the text unselected, so the caret can be placed without the next key
    // wiping the text.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(second->width() / 2, 10));
    QCOMPARE(f.focus(), second);
    QVERIFY(!second->hasSelectedText());
}

void AnswerKeysTest::answerReadsBackWhatIsOnScreen() {
    ScreenFixture f;
    f.showSampleTask(akSeveral, 5);
    QTest::keyClicks(f.focus(), "24");
    AnswerState state = f.screen->answer();
    QVERIFY(state.Checked[2] && state.Checked[4] && !state.Checked[1] && !state.Checked[3]);

    f.showSampleTask(akTwoNumbers);
    QCOMPARE(f.screen->answer().Input1, u" "); // untouched fields hold the blank
    QTest::keyClicks(f.focus(), "-3");
    // Enter carries the focus to the second field, so the next keys land there.
    QTest::keyClick(f.focus(), Qt::Key_Return);
    QTest::keyClicks(f.focus(), "30");
    state = f.screen->answer();
    QCOMPARE(state.Input1, u"-3");
    QCOMPARE(state.Input2, u"30");
    QVERIFY(!state.Checked[2]); // the earlier task's ticks are gone
}

void AnswerKeysTest::refusedTextShowsANoteUntilTheFieldIsEdited() {
    ScreenFixture f;
    f.showSampleTask(akNumber);
    auto* note = f.find<QLabel>("RefusalNote");
    auto* field = f.find<QLineEdit>("InputEdit1");
    QTest::keyClicks(field, "1e");
    // Moves the focus on to Далей, so that finding it back in the field below is the work of the
    // refusal. "1e" passes the key filter character by character, yet is no number as a whole.
    QTest::keyClick(field, Qt::Key_Return);
    f.screen->refuseAnswerText();
    QVERIFY(note->isVisible());
    QCOMPARE(f.focus(), field);
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!note->isVisible());
    // Brings the note up again, so that its absence after the next task is due to the new task and
    // not to the edit above.
    f.screen->refuseAnswerText();
    f.showSampleTask(akNumber);
    QVERIFY(!note->isVisible()); // the next task starts without it

    // Of two fields, the one that holds no number gets the pupil back.
    f.showSampleTask(akTwoNumbers);
    // The first field gets a proper number and the second "3,,", so the focus must skip the first
    // field and return to the second.
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(f.focus(), "3,,");
    QTest::keyClick(f.focus(), Qt::Key_Return);
    f.screen->refuseAnswerText();
    QCOMPARE(f.focusName(), u"InputEdit2");
}

void AnswerKeysTest::escInAnswerWidgetsAsksToFinishEarly_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widget");
    QTest::newRow("check box") << int(akSeveral) << "OptionCheck1";
    QTest::newRow("radio button") << int(akOne) << "OptionRadio1";
    QTest::newRow("first field") << int(akTwoNumbers) << "InputEdit1";
    QTest::newRow("second field") << int(akTwoNumbers) << "InputEdit2";
    QTest::newRow("Далей") << int(akNumber) << "Button1";
}

void AnswerKeysTest::escInAnswerWidgetsAsksToFinishEarly() {
    QFETCH(int, kind);
    QFETCH(QString, widget);
    ScreenFixture f;
    // No run is started here, so the flag is set by hand. The last check relies on it: answering
    // No must leave the run unfinished.
    TestRun.Finished = false; // a run in progress
    f.showSampleTask(kind);
    f.find<QWidget>(widget)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(f.focusName(), widget);
    // The real box: Enter on it gives its default answer, No.
    QStringList asked;
    // The Esc key press does not return while the box is open, so the box has to be answered from
    // a timer running in its event loop.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&asked] {
        auto* box = OpenBox();
        // The timer may fire before the box is there or visible. Such a tick does nothing and the
        // next one, 10 ms later, tries again.
        if (!box || !box->isVisible())
            return;
        asked << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    QTest::keyClick(f.focus(), Qt::Key_Escape);
    answer.stop();
    // One entry means the question came up exactly once. A second box would have been answered too
    // and added its text to the list.
    QCOMPARE(asked, QStringList{RunTexts::EarlyFinishQuestion()});
    QVERIFY(!OpenBox());
    QVERIFY(!TestRun.Finished);
}

void AnswerKeysTest::earlyFinishBoxAsksTheQuestion() {
    ScreenFixture f;
    QString text, caption;
    // Queued before the box opens and run by the box's own event loop, as confirmEarlyFinish does
    // not return until it has an answer.
    QTimer::singleShot(0, this, [&] {
        auto* box = OpenBox();
        QVERIFY(box);
        // Text and caption are copied while the box is open, because clicking Yes closes it and
        // the comparisons come afterwards.
        text = box->text();
        caption = box->windowTitle();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(f.screen->confirmEarlyFinish());
    QCOMPARE(text, QStringLiteral("Вы хочаце датэрмінова скончыць работу з тэстам?"));
    QCOMPARE(caption, u"Vornaly");
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AnswerKeysTest)
#include "tst_answerkeys.moc"
