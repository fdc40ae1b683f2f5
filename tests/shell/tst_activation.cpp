#include "shell/activationtracker.h"
#include "shell/vornalyapplication.h"
#include "standinboxes.h"

#include <QMessageBox>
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

    // The same through real window activation events of the platform.
    void realActivationEventsFollowTheSameRule() {
        QWidget first, second;
        int firstRuns = 0, secondRuns = 0;
        ActivationTracker tracker;
        tracker.addScreen(&first, [&] { ++firstRuns; });
        tracker.addScreen(&second, [&] { ++secondRuns; });
        first.show();
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        second.show();
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        QTimer::singleShot(50, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        QMessageBox::question(&second, "Vornaly", "?");
        // Some platforms give the activation back by themselves, others not.
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        QCOMPARE(firstRuns, 1);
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
