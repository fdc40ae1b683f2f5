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

#include "platform/cp1251.h"
#include "platform/hostname.h"
#include "platform/localclock.h"
#include "platform/randomsource.h"
#include "shell/startup.h"
#include "testscreen/test_u.h"

class OneClassProgram {
public:
    // Call from initTestCase: QVERIFY may leave it early.
    void start(unsigned seed) {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QFile list("9a.kl");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(ToCp1251(QStringLiteral("Алесь Барысевіч")) + "\r\n");
        list.close();
        OverrideComputerName(QStringLiteral("klas-3"));
        OverrideLocalNow(QDateTime(QDate(2026, 3, 5), QTime(9, 5, 41)));
        PinRandomSeed(seed);
        screens = std::make_unique<ProgramScreens>();
        screens->Test->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        screens->ShowFirstScreen();
    }

    ~OneClassProgram() { stop(); }

    // Call from cleanupTestCase.
    void stop() {
        if (!screens)
            return;
        screens.reset();
        OverrideComputerName(std::nullopt);
        OverrideLocalNow(std::nullopt);
        UnpinRandomSeed();
        QDir::setCurrent(m_previousDir);
    }

    std::unique_ptr<ProgramScreens> screens;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};
