/*
 * Compares the wording of tasks and instructions with exact literals, letter for letter, since
 * Cyrillic and Latin letters that look alike differ only in their codes. A generator works on the
 * global TestRun and leaves its question and options in the global TaskContent, where the tests
 * read them. Where a text depends on a random draw, DrawUntil repeats the generator under new
 * seeds until the wanted values turn up. Later tasks of a group build on what earlier ones left in
 * TestRun, so a test runs the earlier task first or sets those fields itself.
 */
#include "pinnedrun.h"
#include "platform/cp1251.h"
#include "tasks/taskbank.h"
#include "testrun/instructions.h"
#include "testrun/testrun.h"

#include <QTest>

namespace {
// Option numbers start at 1, so entry 0 of the list is option 1. The order is the one the
// generator stored, not the one on screen given by DisplayOrder, which lets the tests expect a
// fixed list.
QStringList Options() {
    QStringList options;
    for (int option = 1; option <= TaskContent.OptionCount; ++option)
        options << TaskContent.OptionText[option];
    return options;
}

// Runs `make` with fresh seeds until `wanted` holds for what it drew.
template <typename Make, typename Wanted> bool DrawUntil(Make make, Wanted wanted) {
    // Tries seeds 1 to 4999, so a value that is not drawn ends in false and a failed QVERIFY
    // instead of an endless loop. On success the globals keep the state of the last try, which the
    // caller then inspects.
    for (std::uint32_t seed = 1; seed < 5000; ++seed) {
        PinSeed(seed);
        make();
        if (wanted())
            return true;
    }
    return false;
}

// Takes the place of the first task of the group, which would have drawn the vector and the axis.
// Vectors count from 1, so 2 gives u'a' + 2 - 1, the Latin letter b; axis 1 is X and 2 is Y.
void PrepareGroupThree(int vector, int axis) {
    TestRun.GroupValueA = static_cast<std::uint8_t>(vector);
    TestRun.GroupTextA = QString(QChar(u'a' + vector - 1));
    TestRun.GroupValueB = static_cast<std::uint8_t>(axis);
}
} // namespace

class TaskTextsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each row of its data, so nothing drawn by
    // one test reaches the next through these globals.
    void init() {
        TestRun = TestRunRecord{};
        TaskContent = TaskContentRecord{};
    }
    void cleanup() { UnpinSeed(); }

    // The instructions as pupils read them: lengths, the unbalanced quote of
    // the second, the Cyrillic е in the third, no full stop after the fourth.
    void instructionsAreExact() {
        QCOMPARE(
            InstructionFor(akSeveral).value(),
            QStringLiteral("Укажыце ўсе найбольш падыходзячыя адказы і націсніце кнопку \"Далей\". "
                           "Пры выбары адказаў можна выкарыстоўваць лічбавыя клавішы і клавішу "
                           "\"Enter\" ці мыш.  Для  выбару адказу (ці адмены выбару) націсніце "
                           "адпаведную яго нумару лічбавую клавішу ці клікніце па ім мышкай. Для "
                           "вяртання ў поле адказаў выкарыстоўвайце клавішу \"Tab\"."));
        QCOMPARE(
            InstructionFor(akOne).value(),
            QStringLiteral("Укажыце адзін найбольш падыходзячы адказ і націсніце кнопку \"Далей. "
                           "Пры выбары адказу можна выкарыстоўваць  лічбавыя клавішы і клавішу "
                           "\"Enter\" ці мыш.  Для  выбару адказу (ці адмены выбару) націсніце "
                           "адпаведную яго нумару лічбавую клавішу ці клікніце па ім мышкай. Для "
                           "вяртання ў поле адказаў выкарыстоўвайце клавішу \"Tab\"."));
        QCOMPARE(
            InstructionFor(akNumber).value(),
            QStringLiteral("Набярыце патрэбны лік і націсніце кнопку \"Далей\". Пры наборы ліку "
                           "можна выкарыстоўваць як фармат з фіксаванай кропкай, так і фармат з "
                           "плаваючай кропкай (пры гэтым мантысу аддзяляйце ад парадку сімвалам "
                           "\"е\"). Для вяртання ў поле адказу выкарыстоўвайце клавішу Tab."));
        QCOMPARE(InstructionFor(akTwoNumbers).value(),
                 QStringLiteral("У кожным полі набярыце патрэбны лік і націсніце кнопку \"Далей\". "
                                "Увод лікаў у кожным з палёў рэкамендуецца заканчваць націсканнем "
                                "на клавішу Enter. Калі першы лік адмоўны, то і другі лік будзе "
                                "лічыцца адмоўным (незалежна ад знаку перад ім)"));
        QCOMPARE(InstructionFor(akSeveral)->size(), 324);
        QCOMPARE(InstructionFor(akOne)->size(), 323);
        QCOMPARE(InstructionFor(akNumber)->size(), 263);
        QCOMPARE(InstructionFor(akTwoNumbers)->size(), 238);
        // Five quotes: one before Далей, which has no partner, and a pair each around Enter and
        // Tab.
        QCOMPARE(InstructionFor(akOne)->count(u'"') % 2, 1);
        QCOMPARE(InstructionFor(akSeveral)->count(QStringLiteral("  ")), 2);
        QVERIFY(InstructionFor(akNumber)->contains(QStringLiteral("\"\u0435\"")));
        QVERIFY(!InstructionFor(akTwoNumbers)->endsWith(u'.'));
        // A number that belongs to none of the four kinds gives an empty optional, not some
        // default text.
        QVERIFY(!InstructionFor(4).has_value());
        // Every character has its place in the code page of the files.
        for (const std::uint8_t kind : {akSeveral, akOne, akNumber, akTwoNumbers})
            QVERIFY(!ToCp1251(*InstructionFor(kind)).contains('?'));
    }

    // Group 1: the questions and options, with Cyrillic а and с beside Latin b.
    void additionTextsAreExact() {
        // No seed is pinned here, so the question and options have to be the same whatever is
        // drawn.
        MakeTriangleRuleTask();
        QCOMPARE(TaskContent.Question,
                 QStringLiteral("На якім рысунку правільна паказана, што вектар с па правілу "
                                "трохвугольніка з'яўляецца сумай вектараў а і b?"));
        const QStringList pictureOptions = {QStringLiteral("На рысунку 1"),
                                            QStringLiteral("На рысунку 2"),
                                            QStringLiteral("На рысунку 3"),
                                            QStringLiteral("На рысунку 4"),
                                            QStringLiteral("Тут няма правільнага рысунка"),
                                            QStringLiteral("Правільна адказаць немагчыма")};
        QCOMPARE(Options(), pictureOptions);
        const QString q = TaskContent.Question;
        // The escapes spell the word for vector and then a Cyrillic с (U+0441). A Latin c typed by
        // mistake in both the generator and the literal above would show only here.
        QVERIFY(q.contains(QStringLiteral("\u0432\u0435\u043A\u0442\u0430\u0440 \u0441 ")));
        QVERIFY(q.endsWith(QStringLiteral(" \u0430 \u0456 b?")));
        // In code page 1251 the Cyrillic а is E0 and і is B3, while the Latin b stays a plain
        // ASCII byte.
        QVERIFY(ToCp1251(q).endsWith(QByteArray(" \xE0 \xB3 b?")));

        MakeParallelogramRuleTask();
        QCOMPARE(TaskContent.Question,
                 QStringLiteral("На якім рысунку правільна паказана, што вектар с па правілу "
                                "паралелаграма з'яўляецца сумай вектараў а і b?"));
        QCOMPARE(Options(), pictureOptions);

        QVERIFY(DrawUntil(MakeSumModulusTask,
                          [] { return TestRun.GroupValueA == 5 && TestRun.GroupValueB == 3; }));
        QCOMPARE(TaskContent.Question,
                 QStringLiteral("Модуль вектара а роўны 5, а модуль вектара b роўны 3. Якія "
                                "значэнні можа мець модуль іх сумы?"));
        QVERIFY(TaskContent.Question.contains(
            QStringLiteral("\u0432\u0435\u043A\u0442\u0430\u0440\u0430 \u0430 ")));
        QVERIFY(TaskContent.Question.contains(
            QStringLiteral("\u0432\u0435\u043A\u0442\u0430\u0440\u0430 b ")));
        // The drawn numbers are worked into the options. The modulus of the sum lies between 2 and
        // 8, so options 1 and 2 are the true ones.
        QCOMPARE(
            Options(),
            QStringList({QStringLiteral("Не менш за 5-3=2"), QStringLiteral("Не больш за 5+3=8"),
                         QStringLiteral("Роўныя 5+3=8"), QStringLiteral("Не менш за 5+3=8"),
                         QStringLiteral("Не больш за 5-3=2"),
                         QStringLiteral("Пэўным чынам адказаць нельга")}));
    }

    // Group 2: the multiplier texts in the questions, Latin option letters.
    void multiplicationTextsAreExact_data() {
        // The number is the code looked for in GroupValueB, not the factor: code 2 stands for the
        // factor -2, code 3 for 0,5.
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("text");
        QTest::newRow("times 2") << 1 << "2";
        QTest::newRow("times -2") << 2 << "-2";
        QTest::newRow("times one half") << 3 << "0,5";
        QTest::newRow("times minus one half") << 4 << "-0,5";
    }
    void multiplicationTextsAreExact() {
        QFETCH(int, multiplier);
        QFETCH(QString, text);
        // The factor drawn here stays in TestRun, and the question of the modulus task below is
        // expected to name the same one, so this task has to run first.
        QVERIFY(
            DrawUntil(MakeProductChoiceTask, [&] { return TestRun.GroupValueB == multiplier; }));
        QCOMPARE(TestRun.GroupTextA, text);
        QCOMPARE(
            TaskContent.Question,
            QStringLiteral("Укажыце, які з вектараў роўны здабытку дадзенага вектара а на лік ") +
                text + u'.');
        QVERIFY(TaskContent.Question.contains(
            QStringLiteral("\u0432\u0435\u043A\u0442\u0430\u0440\u0430 \u0430 ")));
        QCOMPARE(Options(), QStringList({QStringLiteral("Вектар b"), QStringLiteral("Вектар c"),
                                         QStringLiteral("Вектар e"), QStringLiteral("Вектар d"),
                                         QStringLiteral("Такога вектара на рысунку няма")}));
        // Option 3 is e and option 4 is d, so the letters are not in alphabetical order. Comparing
        // with a Latin string tells c and e from their Cyrillic twins; option 5 names no vector
        // and is left out.
        const QString letters = QStringLiteral("bced");
        for (int option = 1; option <= 4; ++option)
            QCOMPARE(TaskContent.OptionText[option].back(), letters[option - 1]);

        QVERIFY(DrawUntil(MakeProductModulusTask, [] { return TestRun.GroupValueA == 6; }));
        QCOMPARE(TaskContent.Question,
                 QStringLiteral(
                     "Модуль вектара а роўны 6. Якім будзе модуль здабытку вектара а на лік ") +
                     text + QStringLiteral("? Для адказу ўвядзіце цэлы лік."));
    }

    // Group 3: Cyrillic О and Х in the first question, Latin X and Y later.
    void projectionTextsAreExact() {
        QVERIFY(DrawUntil(MakeProjectionTask,
                          [] { return TestRun.GroupValueA == 3 && TestRun.GroupValueB == 1; }));
        QCOMPARE(TaskContent.Question,
                 QStringLiteral(
                     "Чаму роўная праекцыя вектара c на вось ОХ? Для адказу ўвядзіце цэлы лік."));
        QVERIFY(TaskContent.Question.contains(
            QStringLiteral(" \u0432\u043E\u0441\u044C \u041E\u0425?")));
        QVERIFY(ToCp1251(TaskContent.Question).contains(QByteArray("\xCE\xD5?")));
        QVERIFY(DrawUntil(MakeProjectionTask,
                          [] { return TestRun.GroupValueA == 4 && TestRun.GroupValueB == 2; }));
        QCOMPARE(TaskContent.Question,
                 QStringLiteral(
                     "Чаму роўная праекцыя вектара d на вось ОY? Для адказу ўвядзіце цэлы лік."));

        // The modulus task asks about the vector already in TestRun, so setting the fields is
        // enough and no seed search is needed.
        PrepareGroupThree(2, 2);
        MakeModulusTask();
        QCOMPARE(
            TaskContent.Question,
            QStringLiteral("Які модуль вектара b? Для адказу ўвядзіце лік з дакладнасцю да 0,1."));

        QVERIFY(DrawUntil(
            [] {
                PrepareGroupThree(2, 2);
                MakeScaledProjectionTask();
            },
            [] { return TestRun.GroupValueC == 4; }));
        QCOMPARE(
            TaskContent.Question,
            QStringLiteral("Якой будзе праекцыя на вось ОX вектара, атрыманага множаннем вектара b "
                           "на лік 4? Для адказу ўвядзіце лік з дакладнасцю да 0,1."));
        QVERIFY(TaskContent.Question.startsWith(QStringLiteral("Якой будзе праекцыя на вось О") +
                                                u'X'));
        // Index 28 follows the 28 characters up to and including the space after вось; the letter
        // there is the Cyrillic О, next to a Latin X.
        QCOMPARE(TaskContent.Question.at(28), QChar(0x041E));

        QVERIFY(DrawUntil(
            [] {
                // The generator replaces the axis: 2 is set here and the condition waits for 1.
                // Without setting it again, a later try would start from the value an earlier one
                // left.
                PrepareGroupThree(2, 2);
                MakeSumProjectionTask();
            },
            [] { return TestRun.GroupValueC == 5 && TestRun.GroupValueB == 1; }));
        QCOMPARE(
            TaskContent.Question,
            QStringLiteral("Якой будзе праекцыя на вось ОX вектара, атрыманага складаннем вектара "
                           "b з вектарам e? Для адказу ўвядзіце лік з дакладнасцю да 0,1."));
        QCOMPARE(TestRun.GroupTextB, QStringLiteral("X"));
    }
};

QTEST_MAIN(TaskTextsTest)
#include "tst_tasktexts.moc"
