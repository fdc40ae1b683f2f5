// The Yes/No boxes under the pupil's fingers: the key marked Т answers
// "Так" and the key marked Н answers "Не" whichever keyboard layout is on,
// alone or with Alt, with real keys on a real X server whose keymap holds
// the Latin and the Belarusian layouts, as a classroom desktop has them.
#include "../x11/xinput.h"
#include "screeninfront.h"

#include "platform/qtstrings_be.h"
#include "screens/pupilboxes.h"
#include "shell/vornalyapplication.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {
constexpr int Latin = 0, Belarusian = 1;

} // namespace

class BoxKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theKeysAnswerByTheirPlace_data();
    void theKeysAnswerByTheirPlace();

private:
    BelarusianQtStrings m_strings;
    std::unique_ptr<XInput> m_x;
    std::unique_ptr<QWidget> m_screen; // the screen the box is asked over
};

void BoxKeysTest::initTestCase() {
    QProcess layouts;
    layouts.start(QStringLiteral("setxkbmap"),
                  {QStringLiteral("-layout"), QStringLiteral("us,by")});
    QVERIFY2(layouts.waitForFinished(10000) && layouts.exitCode() == 0,
             "setxkbmap could not set the layouts us,by");
    QApplication::installTranslator(&m_strings);
    m_x = std::make_unique<XInput>();
    m_screen = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_screen->setGeometry(50, 50, 600, 400);
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get(), 20000));
}

void BoxKeysTest::theKeysAnswerByTheirPlace_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("key"); // the key's Latin name: its place
    QTest::addColumn<bool>("withAlt");
    QTest::addColumn<bool>("yes");
    for (const int layout : {Latin, Belarusian}) {
        const char* name = layout == Latin ? "Latin" : "Belarusian";
        for (const bool alt : {false, true}) {
            const char* chord = alt ? "Alt+" : "";
            QTest::addRow("%s layout, %sТ (the N key)", name, chord)
                << layout << QByteArray("n") << alt << true;
            QTest::addRow("%s layout, %sН (the Y key)", name, chord)
                << layout << QByteArray("y") << alt << false;
        }
    }
}

void BoxKeysTest::theKeysAnswerByTheirPlace() {
    QFETCH(int, layout);
    QFETCH(QByteArray, key);
    QFETCH(bool, withAlt);
    QFETCH(bool, yes);
    m_x->lockLayoutGroup(layout);
    // The answer the box's default would give is No: a key that does nothing
    // is told apart by the box staying open until the test shuts it.
    bool pressed = false, shut = false;
    QTimer press;
    press.setInterval(50);
    QElapsedTimer clock;
    clock.start();
    connect(&press, &QTimer::timeout, this, [&] {
        QMessageBox* box = OpenBox();
        if (!box || !box->isVisible())
            return;
        if (!pressed && !box->isAncestorOf(QApplication::focusWidget())) {
            box->window()->activateWindow(); // a window manager's part; none may be running
            return;
        }
        if (!pressed) {
            pressed = true;
            m_x->key(key.constData(), withAlt ? "Alt_L" : nullptr);
        } else if (clock.elapsed() > 5000) {
            shut = true;
            box->done(QMessageBox::Cancel);
        }
    });
    press.start();
    const bool answer = RealBoxes().askYesNo(m_screen.get(), QString(), QStringLiteral("Скончыць?"),
                                             QStringLiteral("TestBox"));
    press.stop();
    QVERIFY(pressed);
    QVERIFY2(!shut, "the key did not answer the box");
    QCOMPARE(answer, yes);
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    BoxKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxkeys.moc"
