#include "windowsystem/closedfocuswindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A screen with two fields, as the registration and test screens have.
struct TwoFields : QWidget {
    QLineEdit* first = new QLineEdit(this);
    QLineEdit* second = new QLineEdit(this);
    TwoFields() {
        auto* column = new QVBoxLayout(this);
        column->addWidget(first);
        column->addWidget(second);
    }
};

// Shows the screen with the keyboard in its first field.
bool ShowActive(TwoFields& screen) {
    screen.show();
    screen.activateWindow();
    screen.first->setFocus();
    return QTest::qWaitForWindowActive(&screen) &&
           QTest::qWaitFor([&] { return QGuiApplication::focusObject() == screen.first; });
}

// How often the application hears of one move of the keyboard within the
// screen: once for each connection its window holds.
int FocusNotices(TwoFields& screen) {
    QSignalSpy notices(qApp, &QGuiApplication::focusObjectChanged);
    screen.second->setFocus();
    const int count = static_cast<int>(notices.count());
    screen.first->setFocus();
    return count;
}
} // namespace

// Closing a screen while it has the keyboard, as every pupil's turn does,
// leaves nothing behind that runs at later focus changes.
class TestClosedFocusWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { qApp->installEventFilter(&m_filter); }
    void cleanup() { qApp->removeEventFilter(&m_filter); }

    // After many close-while-active turns a focus change is still heard once,
    // as in a fresh screen. (Fails under a Qt that keeps the closed focus
    // window connected while the filter is not enabled for that Qt.)
    void aFocusChangeIsHeardOnceAfterManyTurns() {
        TwoFields screen;
        QVERIFY(ShowActive(screen));
        QCOMPARE(FocusNotices(screen), 1);
        for (int turn = 0; turn < 50; ++turn) {
            QVERIFY2(ShowActive(screen), qPrintable(QString::number(turn)));
            QVERIFY(screen.close());
            QTRY_VERIFY(!screen.windowHandle() || !screen.windowHandle()->handle());
        }
        QVERIFY(ShowActive(screen));
        QCOMPARE(FocusNotices(screen), 1);
    }

private:
    ForgetClosedFocusWindow m_filter;
};

QTEST_MAIN(TestClosedFocusWindow)
#include "tst_closedfocuswindow.moc"
