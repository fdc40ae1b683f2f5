// What a screen reader finds on the four screens of a whole program during a
// pupil's turn: every widget the pupil uses has a name and its proper role,
// and the texts the pupil reads (question, instruction, option captions,
// score, time, status) can be read through the accessibility interface.
#include "../e2e/pupilkeys.h"
#include "widgetbyname.h"

#include "look/fonts.h"
#include "pinnedrun.h"
#include "platform/cp1251.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "screens/programwindow.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "taskchain.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// One object of a screen's accessible tree as a screen reader gets it.
struct Node {
    QWidget* widget;
    QAccessible::Role role;
    QString name;
    QString value;
};

QList<Node> VisibleNodes(QAccessibleInterface* iface) {
    QList<Node> nodes;
    if (!iface || iface->state().invisible)
        return nodes;
    if (auto* widget = qobject_cast<QWidget*>(iface->object()))
        nodes.append({widget, iface->role(), iface->text(QAccessible::Name),
                      iface->text(QAccessible::Value)});
    for (int i = 0; i < iface->childCount(); ++i)
        nodes += VisibleNodes(iface->child(i));
    return nodes;
}

QList<Node> ScreenNodes(QWidget* screen) {
    return VisibleNodes(QAccessible::queryAccessibleInterface(screen));
}

QString Describe(const QList<Node>& nodes) {
    QString text;
    for (const Node& node : nodes)
        text += QStringLiteral("\n  %1 %2 role=%3 name=\"%4\" value=\"%5\"")
                    .arg(QString::fromLatin1(node.widget->metaObject()->className()),
                         node.widget->objectName())
                    .arg(int(node.role), 0, 16)
                    .arg(node.name, node.value);
    return text;
}

// The role a screen reader must announce for each kind of widget the pupil works with.
std::optional<QAccessible::Role> ExpectedRole(const QWidget* widget) {
    if (qobject_cast<const QRadioButton*>(widget))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox*>(widget))
        return QAccessible::CheckBox;
    if (qobject_cast<const QAbstractButton*>(widget))
        return QAccessible::Button;
    if (qobject_cast<const QLineEdit*>(widget))
        return QAccessible::EditableText;
    if (qobject_cast<const QAbstractItemView*>(widget))
        return QAccessible::List;
    if (qobject_cast<const QSlider*>(widget))
        return QAccessible::Slider;
    if (qobject_cast<const QProgressBar*>(widget))
        return QAccessible::ProgressBar;
    return std::nullopt;
}

// Every widget of the screen that is not a plain container or picture: it
// has its role and a name; a label's name is its text with the blanks
// collapsed.
void CheckNamesAndRoles(QWidget* screen) {
    const QList<Node> nodes = ScreenNodes(screen);
    QVERIFY2(!nodes.isEmpty(), qPrintable(screen->objectName()));
    for (const Node& node : nodes) {
        const QString where = node.widget->objectName() + Describe({node});
        if (const auto role = ExpectedRole(node.widget)) {
            QVERIFY2(node.role == *role, qPrintable(where));
            QVERIFY2(!node.name.trimmed().isEmpty(), qPrintable(where));
        }
        if (auto* label = qobject_cast<QLabel*>(node.widget); label && !label->text().isEmpty()) {
            QVERIFY2(node.role == QAccessible::StaticText, qPrintable(where));
            QVERIFY2(!node.name.trimmed().isEmpty(), qPrintable(where));
        }
    }
}

// True when some visible object of the screen reads `text` in its name or value.
bool Reads(QWidget* screen, const QString& text) {
    const QString wanted = text.simplified();
    for (const Node& node : ScreenNodes(screen))
        if (node.name.simplified().contains(wanted) || node.value.simplified() == wanted)
            return true;
    return false;
}

// What a screen reader hears of the program's window and its screens: the
// window is named by the caption in front; each screen by its own caption,
// and only the shown ones are showing.
void CheckScreens(ProgramScreens& screens, const QString& inFront) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(screens.Window());
    QCOMPARE(window->text(QAccessible::Name), inFront);
    for (QWidget* screen :
         {static_cast<QWidget*>(screens.Form0()), static_cast<QWidget*>(screens.kto()),
          static_cast<QWidget*>(screens.Test()), static_cast<QWidget*>(screens.Form1())}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(screen);
        QCOMPARE(iface->text(QAccessible::Name), screen->windowTitle());
        QCOMPARE(iface->role(), QAccessible::Client);
        QCOMPARE(bool(iface->state().invisible), !screen->isVisible());
    }
}

// The name and value of the object for the widget called `name` on the screen.
Node NodeOf(QWidget* screen, const QString& name) {
    for (const Node& node : ScreenNodes(screen))
        if (node.widget->objectName() == name)
            return node;
    return {nullptr, QAccessible::NoRole, {}, {}};
}
} // namespace

class AccessibleScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // The title screen reads its texts and its prompt.
    void theTitleScreenIsReadable();
    // The registration's lists, buttons and status line have names and roles.
    void theRegistrationNamesItsListsAndButtons();
    // Every task of a run: options as check boxes or radio buttons with their
    // captions, the question, instruction, score, time and pupil line readable.
    void everyTaskOfARunIsReadable();
    // The results screen reads the mark, the protocol and its buttons.
    void theResultsScreenIsReadable();

private:
    std::unique_ptr<PinnedRun> m_run;
    std::unique_ptr<ProgramScreens> m_screens;
};

void AccessibleScreensTest::initTestCase() {
    m_run = std::make_unique<PinnedRun>(
        MachinePin{.computerName = QStringLiteral("klas-3"), .randomSeed = 20261222});
    QFile list("9a.kl");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(ToCp1251(QStringLiteral("Алесь Барысевіч\r\nГанна Вайцэховіч\r\n")));
    list.close();
    m_screens = std::make_unique<ProgramScreens>();
    Widget<QTimer>(m_screens->Test(), "Timer1")->stop();
    m_screens->ShowFirstScreen();
}

void AccessibleScreensTest::cleanupTestCase() {
    m_screens.reset();
    m_run.reset();
}

void AccessibleScreensTest::theTitleScreenIsReadable() {
    WaitUntilActive(m_screens->Form0());
    CheckScreens(*m_screens, m_screens->Form0()->windowTitle());
    CheckNamesAndRoles(m_screens->Form0());
    // The quit box is an alert named by its caption, and so is the window
    // while it is open.
    QString boxName, windowName;
    QAccessible::Role boxRole = QAccessible::NoRole;
    QTimer::singleShot(100, [&] {
        if (QMessageBox* box = OpenBox()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            boxName = iface->text(QAccessible::Name);
            boxRole = iface->role();
            windowName =
                QAccessible::queryAccessibleInterface(m_screens->Window())->text(QAccessible::Name);
        }
        Press(Qt::Key_Escape);
    });
    Press(Qt::Key_Escape);
    QCOMPARE(boxRole, QAccessible::AlertMessage);
    QCOMPARE(boxName, QStringLiteral("Vornaly"));
    QCOMPARE(windowName, boxName);
    WaitUntilActive(m_screens->Form0());
    QVERIFY(Reads(m_screens->Form0(), Widget<QLabel>(m_screens->Form0(), "Label1")->text()));
    // The scrolling prompt is painted, a piece at a time: it is read whole.
    QVERIFY(
        Reads(m_screens->Form0(), QStringLiteral("Для працягу работы націсніце любую клавішу")));
}

void AccessibleScreensTest::theRegistrationNamesItsListsAndButtons() {
    Press(Qt::Key_Space);
    WaitUntilActive(m_screens->kto());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    CheckScreens(*m_screens, m_screens->kto()->windowTitle());
    CheckNamesAndRoles(m_screens->kto());
    QVERIFY(Reads(m_screens->kto(), QStringLiteral("Алесь Барысевіч")));
    QVERIFY(Reads(m_screens->kto(), m_screens->kto()->findChild<QLabel*>("Label5")->text()));
}

void AccessibleScreensTest::everyTaskOfARunIsReadable() {
    QCOMPARE(KeyboardTarget()->objectName(), QStringLiteral("BitBtn2"));
    Press(Qt::Key_Return);
    WaitUntilActive(m_screens->Test());
    QTRY_VERIFY(!TestRun.Finished);
    QWidget* test = m_screens->Test();
    int tasks = 0;
    CheckScreens(*m_screens, test->windowTitle());
    while (!TestRun.Finished && tasks < TaskRows) {
        CheckNamesAndRoles(test);
        QVERIFY(Reads(test, TaskContent.Question));
        QVERIFY(Reads(test, TaskContent.Instruction));
        QVERIFY(Reads(test, TestRun.PupilLine));
        const Node score = NodeOf(test, QStringLiteral("Edit4"));
        QCOMPARE(score.value, QString::number(TestRun.Score));
        QVERIFY2(!score.name.isEmpty(), "the score field has no name");
        const Node time = NodeOf(test, QStringLiteral("Edit1"));
        QCOMPARE(time.value, QString::number(TestRun.TimeLeft));
        QVERIFY2(!time.name.isEmpty(), "the time field has no name");
        const bool options = TaskContent.Kind == akOne || TaskContent.Kind == akSeveral;
        QString digits;
        for (int position = 1; options && position <= TaskContent.OptionCount; ++position) {
            const int option = TaskContent.DisplayOrder[position];
            QVERIFY2(Reads(test, TaskContent.OptionText[option]),
                     qPrintable(TaskContent.OptionText[option]));
            if (TaskContent.OptionPoints[option] > 0)
                digits += QChar(u'0' + position);
        }
        if (options) {
            Type(digits);
            for (int position = 1; position <= TaskContent.OptionCount; ++position) {
                const QString kind = TaskContent.Kind == akOne ? "OptionRadio" : "OptionCheck";
                QAccessibleInterface* option = QAccessible::queryAccessibleInterface(
                    test->findChild<QWidget*>(kind + QString::number(position)));
                QCOMPARE(bool(option->state().checked), digits.contains(QChar(u'0' + position)));
            }
        } else
            Type(QString::number(TaskContent.ExpectedValue, 'f', 1));
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
        ++tasks;
    }
    QCOMPARE(tasks, TaskRows);
}

void AccessibleScreensTest::theResultsScreenIsReadable() {
    WaitUntilActive(m_screens->Form1());
    CheckScreens(*m_screens, m_screens->Form1()->windowTitle());
    CheckNamesAndRoles(m_screens->Form1());
    QVERIFY(Reads(m_screens->Form1(), Widget<QLabel>(m_screens->Form1(), "Label1")->text()));
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    AccessibleScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessiblescreens.moc"
