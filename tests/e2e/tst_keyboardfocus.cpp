// A pupil who works with the keyboard alone sees where the keyboard is from
// the first key on: on every screen and in every box, the focused widget is
// drawn with its focus frame, never only after a first Tab.
#include "oneclassprogram.h"
#include "pupilkeys.h"
#include "widgetbyname.h"

#include "look/fonts.h"
#include "platform/cp1251.h"
#include "platform/hostname.h"
#include "platform/localclock.h"
#include "platform/randomsource.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Empty when the focused widget shows its focus frame, else what is wrong.
QString FocusFrameFault(const char* where) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("%1: no widget has the keyboard").arg(where);
    QStyleOption option;
    option.initFrom(focus);
    if (!(option.state & QStyle::State_HasFocus) ||
        !(option.state & QStyle::State_KeyboardFocusChange))
        return QStringLiteral("%1: %2 is not drawn as focused from the keyboard")
            .arg(where, focus->objectName());
    // The pixels: what the widget shows now must differ from its look without
    // the focus frame, which the style leaves out outside keyboard-focus mode.
    // A default button already wears the frame's outline, focused or not.
    if (auto* button = qobject_cast<QPushButton*>(focus); button && button->isDefault())
        return QString();
    QWidget* window = focus->window();
    const QImage shown = focus->grab().toImage();
    window->setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage plain = focus->grab().toImage();
    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
    if (shown == plain)
        return QStringLiteral("%1: %2 shows no focus frame").arg(where, focus->objectName());
    return QString();
}

// Presses `key`, which opens a box, and checks the box's focused button while
// the real box is up; Enter then gives the box's default answer.
QString FocusFrameFaultInBox(Qt::Key key, const char* where) {
    QString fault = QStringLiteral("%1: no box").arg(where);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&fault, where] {
        auto* box = OpenBox();
        if (!box || !box->isAncestorOf(QApplication::focusWidget()))
            return;
        fault = FocusFrameFault(where);
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    Press(key);
    return fault;
}

#define VERIFY_FOCUS_SHOWN(where)                                                                  \
    do {                                                                                           \
        const QString fault = FocusFrameFault(where);                                              \
        QVERIFY2(fault.isEmpty(), qPrintable(fault));                                              \
    } while (false)
} // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // The quit box, the registration, answer widgets reached by digits, arrows
    // and Enter, the early-finish box: each focused widget has its frame with
    // no Tab pressed.
    void focusIsVisibleWithoutATab();

private:
    OneClassProgram m_program;
};

void KeyboardFocusTest::initTestCase() {
    m_program.start(5);
}

void KeyboardFocusTest::cleanupTestCase() {
    m_program.stop();
}

void KeyboardFocusTest::focusIsVisibleWithoutATab() {
    WaitUntilActive(m_program.screens->Form0());
    const QString quitFault = FocusFrameFaultInBox(Qt::Key_Escape, "the quit box");
    QVERIFY2(quitFault.isEmpty(), qPrintable(quitFault));
    // Whether the keyboard comes back by itself after a box is the screen
    // flow's concern, tested there; here the title is given it.
    m_program.screens->Form0()->activateWindow();
    WaitUntilActive(m_program.screens->Form0());
    Press(Qt::Key_Space);
    WaitUntilActive(m_program.screens->kto());
    // The file list has the keyboard and shows it, on its first file, which
    // is not yet chosen: Down chooses it.
    auto* files = Widget<QListWidget>(m_program.screens->kto(), "FileListBox1");
    QCOMPARE(KeyboardTarget(), files);
    QCOMPARE(files->currentRow(), 0);
    QVERIFY(files->selectedItems().isEmpty());
    VERIFY_FOCUS_SHOWN("the registration opened");
    Press(Qt::Key_Down);
    QCOMPARE(files->selectedItems().size(), 1);
    QCOMPARE(files->currentRow(), 0);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return); // the choice is made
    QCOMPARE(KeyboardTarget()->objectName(), QStringLiteral("BitBtn2"));
    VERIFY_FOCUS_SHOWN("after a choice");
    Press(Qt::Key_Return);
    WaitUntilActive(m_program.screens->Test());
    QTRY_VERIFY(!TestRun.Finished);

    // The first group's tasks are choices: digits and arrows move among the options.
    QVERIFY(TaskContent.Kind == akOne || TaskContent.Kind == akSeveral);
    VERIFY_FOCUS_SHOWN("a new task");
    Type(QStringLiteral("2"));
    QVERIFY(KeyboardTarget()->objectName().endsWith(u'2'));
    VERIFY_FOCUS_SHOWN("the option of a digit");
    Press(Qt::Key_Down);
    QVERIFY(KeyboardTarget()->objectName().endsWith(u'3'));
    VERIFY_FOCUS_SHOWN("the option of an arrow");
    Press(Qt::Key_Return);
    QCOMPARE(KeyboardTarget()->objectName(), QStringLiteral("Button1"));
    VERIFY_FOCUS_SHOWN("Далей after Enter");

    // The box's buttons; its default answer is No.
    const QString boxFault = FocusFrameFaultInBox(Qt::Key_Escape, "the early-finish box");
    QVERIFY2(boxFault.isEmpty(), qPrintable(boxFault));
    QVERIFY(!TestRun.Finished);
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    KeyboardFocusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboardfocus.moc"
