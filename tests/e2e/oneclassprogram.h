#pragma once
// The whole program in a scratch working folder holding one class list of
// one pupil, with the computer, the clock and the random seed pinned and the
// test screen's clock stopped; the title screen is up.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "pinnedrun.h"
#include "platform/cp1251.h"
#include "shell/startup.h"
#include "testscreen/test_u.h"
#include "widgetbyname.h"

class OneClassProgram {
public:
    // Call from initTestCase: QVERIFY may leave it early.
    void start(unsigned seed) {
        m_run = std::make_unique<PinnedRun>(
            MachinePin{.computerName = QStringLiteral("klas-3"),
                       .localNow = QDateTime(QDate(2026, 3, 5), QTime(9, 5, 41)),
                       .randomSeed = seed});
        QFile list("9a.kl");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(ToCp1251(QStringLiteral("Алесь Барысевіч")) + "\r\n");
        list.close();
        screens = std::make_unique<ProgramScreens>();
        Widget<QTimer>(screens->Test(), "Timer1")->stop();
        screens->ShowFirstScreen();
    }

    ~OneClassProgram() { stop(); }

    // Call from cleanupTestCase.
    void stop() {
        if (!screens)
            return;
        screens.reset();
        m_run.reset();
    }

    std::unique_ptr<ProgramScreens> screens;

private:
    std::unique_ptr<PinnedRun> m_run;
};
