// Start-up as the program does it: the title screen is on screen before the
// other three screens are built, and all four exist, in their order, by the
// time the start-up returns to the event loop.
#include <QApplication>
#include <QTest>

#include "look/fonts.h"
#include "pinnedrun.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testscreen/test_u.h"
#include "titletestfixture.h"

namespace {
// Notes the first window painted and which windows existed at that moment.
class FirstPaintNotes : public QObject {
public:
    const QStringList Screens = {"Form0", "kto", "Test", "Form1"};
    QString painted;
    QStringList windowsThen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && painted.isEmpty() && widget &&
            (widget->isWindow() || Screens.contains(widget->objectName()))) {
            painted = widget->objectName();
            for (const QWidget* made : QApplication::allWidgets())
                if (Screens.contains(made->objectName()))
                    windowsThen << made->objectName();
        }
        return false;
    }
};
} // namespace

class TestTitleFirst : public QObject {
    Q_OBJECT
private slots:
    void titleIsDrawnBeforeTheOtherScreensAreBuilt();
};

void TestTitleFirst::titleIsDrawnBeforeTheOtherScreensAreBuilt() {
    const PinnedRun program({.randomSeed = TitleSeed});
    FirstPaintNotes notes;
    qApp->installEventFilter(&notes);
    ProgramScreens screens = ProgramScreens::TitleShownFirst();
    qApp->removeEventFilter(&notes);
    QCOMPARE(notes.painted, QStringLiteral("Form0"));
    QCOMPARE(notes.windowsThen, QStringList{QStringLiteral("Form0")});
    QVERIFY(screens.Form0()->isVisible());
    for (const QWidget* screen :
         {static_cast<QWidget*>(screens.kto()), static_cast<QWidget*>(screens.Test()),
          static_cast<QWidget*>(screens.Form1())}) {
        QVERIFY(screen);
        QVERIFY2(!screen->isVisible(), qPrintable(screen->objectName()));
    }
    // The first pupil's key still opens the registration screen.
    screens.ShowFirstScreen();
    QTest::keyClick(screens.Form0(), Qt::Key_Space);
    QTRY_VERIFY(screens.kto()->isVisible());
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    TestTitleFirst test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titlefirst.moc"
