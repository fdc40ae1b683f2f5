#include "screens/boxinwindow.h"
#include "screens/programwindow.h"
#include "screens/pupilboxes.h"
#include "shell/activationtracker.h"
#include "shell/vornalyapplication.h"
#include "standinboxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

class ActivationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A screen's handler runs when the active screen changes, once per change.
    void handlerRunsWhenTheActiveScreenChanges() {
        QWidget title, registration;
        int titleRuns = 0, registrationRuns = 0;
        ActivationTracker tracker;
        tracker.addScreen(&title, [&] { ++titleRuns; });
        tracker.addScreen(&registration, [&] { ++registrationRuns; });
        tracker.windowActivated(&title);
        tracker.windowActivated(&registration);
        tracker.windowActivated(&registration);
        tracker.windowActivated(&title);
        QCOMPARE(titleRuns, 2);
        QCOMPARE(registrationRuns, 1);
        QCOMPARE(tracker.activeScreen(), &title);
    }

    // A modal box over a screen takes the activation and gives it back on
    // closing: the screen's handler must not run a second time.
    void closingAModalBoxDoesNotActivateTheScreenAgain() {
        QWidget test;
        int runs = 0;
        ActivationTracker tracker;
        tracker.addScreen(&test, [&] { ++runs; });
        tracker.windowActivated(&test);
        QMessageBox box;
        tracker.windowActivated(&box);
        tracker.windowActivated(&test);
        QCOMPARE(runs, 1);
    }

    // The same through the program's window: screens brought forward, one
    // hidden, and a real box over a screen, answered by its key.
    void theProgramWindowFollowsTheSameRule() {
        ProgramWindow window;
        QWidget title(&window, Qt::SubWindow), first(&window, Qt::SubWindow),
            second(&window, Qt::SubWindow);
        title.setWindowTitle("title");
        first.setWindowTitle("first");
        second.setWindowTitle("second");
        QPushButton button("&go", &second);
        int titleRuns = 0, firstRuns = 0, secondRuns = 0;
        ActivationTracker tracker;
        tracker.addScreen(&title, [&] { ++titleRuns; });
        tracker.addScreen(&first, [&] { ++firstRuns; });
        tracker.addScreen(&second, [&] { ++secondRuns; });
        for (QWidget* screen : {&title, &first, &second})
            window.addScreen(screen);
        window.setOnScreenForward([&](QWidget* screen) { tracker.windowActivated(screen); });
        first.setGeometry(50, 50, 300, 200);
        second.setGeometry(50, 50, 300, 200);
        first.hide();
        second.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        BringForward(&title);
        BringForward(&first);
        BringForward(&second);
        button.setFocus();
        QCOMPARE(window.windowTitle(), QStringLiteral("second"));
        QString captionWhileOpen;
        bool clickReached = false, tabStayed = true;
        QObject::connect(&button, &QPushButton::clicked, [&] { clickReached = true; });
        QTimer::singleShot(100, [&] {
            QMessageBox* box = OpenBoxIn(&window);
            QVERIFY(box);
            captionWhileOpen = window.windowTitle();
            // Nothing under the box is reached: not by a click, nor by the
            // access key of the button under it, nor by Tab.
            QTest::mouseClick(
                window.childAt(second.geometry().topLeft() + button.pos() + QPoint(2, 2)),
                Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
            for (int tab = 0; tab < 3; ++tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                tabStayed = tabStayed && box->isAncestorOf(QApplication::focusWidget());
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(!RealBoxes().askYesNo(&second, "box", "?", "Box"));
        QCOMPARE(captionWhileOpen, QStringLiteral("box"));
        QTest::qWait(300); // an access key clicks its button a moment later
        QVERIFY(!clickReached);
        QVERIFY(tabStayed);
        QCOMPARE(window.windowTitle(), QStringLiteral("second"));
        QCOMPARE(QApplication::focusWidget(), &button);
        // The program hides the screen in front: the top-most one shown comes up.
        second.hide();
        QCOMPARE(window.screenInFront(), &first);
        QCOMPARE(window.windowTitle(), QStringLiteral("first"));
        QCOMPARE(titleRuns, 1);
        QCOMPARE(firstRuns, 2);
        QCOMPARE(secondRuns, 1);
    }

    // An exception that no handler catches becomes an error box and the
    // program goes on.
    void anUncaughtErrorIsShownAndTheProgramGoesOn() {
        QString shown;
        StandInBoxes boxes;
        boxes.onError = [&](QWidget*, const QString&, const QString& text) { shown = text; };
        struct Thrower : QObject {
            bool event(QEvent*) override { throw std::runtime_error("boom"); }
        } thrower;
        QEvent event(QEvent::User);
        QVERIFY(!QApplication::sendEvent(&thrower, &event));
        QVERIFY(shown.contains("boom"));
    }
};

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    ActivationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_activation.moc"
