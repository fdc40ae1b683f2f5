// One classroom computer running the whole program in the shared working
// folder, while other computers do the same: each pupil's run finishes and
// its results screen is left at moments shared by all computers, so that
// their writes meet. The protocol blocks and results lines this computer
// should have written go to VORNALY_SHARE_EXPECTED/<computer>.protocol and
// .results; the classroom script checks what arrived on the server.
//   VORNALY_SHARE_ENTRY      the pupil's entry in the class list (0-based)
//   VORNALY_SHARE_START_MS   the first shared moment (ms since the epoch)
//   VORNALY_SHARE_ROUNDS     pupils in turn (default 2)
//   VORNALY_SHARE_KEPT       set: the folder is blocked meanwhile, and the
//                            pupils are told their records are kept
//   VORNALY_SHARE_RETRY_MS   how often kept records are tried again
// Before it ends, the program waits until its spool is empty: every record
// it made has reached the shared folder.
#include "../e2e/pupilkeys.h"
#include "../support/cp1251lines.h"
#include "../support/widgetbyname.h"

#include "look/fonts.h"
#include "platform/cp1251.h"
#include "platform/hostname.h"
#include "platform/machinepin.h"
#include "platform/recorddelivery.h"
#include "platform/recordplaces.h"
#include "platform/recordspool.h"
#include "registration/kto_u.h"
#include "results/resultstexts.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {
// Between two shared moments a computer registers a pupil and answers his
// tasks; the moments leave room for a loaded machine.
constexpr qint64 RoundMs = 6000, LeaveAfterMs = 1500;

qint64 EnvNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

void WaitForMoment(qint64 moment) {
    while (QDateTime::currentMSecsSinceEpoch() < moment)
        QTest::qWait(qMin<qint64>(20, moment - QDateTime::currentMSecsSinceEpoch()));
}

// Answers every box with Enter, as the pupil does, and keeps its text.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
        m_timer.start(50);
    }
    QStringList texts;

private:
    void answer() {
        auto* box = OpenBox();
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    }
    QTimer m_timer;
};

// A box may come up between two keys (a record kept for later): the pupil
// answers it first.
void NoBoxOpen() {
    QTRY_VERIFY_WITH_TIMEOUT(!OpenBox(), 15000);
}
void PressKey(Qt::Key key) {
    NoBoxOpen();
    Press(key);
}

bool AppendBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
}

} // namespace

class SharedProgramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every run's results line and protocol block leave this computer whole
    // while the others write at the same moments.
    void pupilsFinishAndLeaveAtSharedMoments();
};

void SharedProgramTest::pupilsFinishAndLeaveAtSharedMoments() {
    const int entry = int(EnvNumber("VORNALY_SHARE_ENTRY", 0));
    const qint64 start = EnvNumber("VORNALY_SHARE_START_MS", 0);
    const int rounds = int(EnvNumber("VORNALY_SHARE_ROUNDS", 2));
    const QString expected = QDir(qEnvironmentVariable("VORNALY_SHARE_EXPECTED"))
                                 .filePath(ResultsFileName(ComputerName()));
    const bool kept = qEnvironmentVariableIsSet("VORNALY_SHARE_KEPT");
    const qint64 retry = EnvNumber("VORNALY_SHARE_RETRY_MS", 0);
    std::optional<PinnedMachine> pin;
    if (retry > 0)
        pin.emplace(
            MachinePin{.fileTimings = FileTimings{.retryEvery = std::chrono::milliseconds(retry)}});
    BoxAnswerer boxes;
    ProgramScreens screens;
    screens.ShowFirstScreen();
    for (int round = 0; round < rounds; ++round) {
        const qint64 finishAt = start + round * RoundMs;
        NoBoxOpen();
        WaitUntilActive(screens.Form0());
        PressKey(Qt::Key_Space);
        WaitUntilActive(screens.kto());
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Return);
        for (int step = 0; step < entry; ++step)
            PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Return);
        PressKey(Qt::Key_Return); // "Далей"
        WaitUntilActive(screens.Test());
        // Wrong answers end each group at its first task: three tasks, the
        // last accepted at the shared moment.
        for (int task = 0; task < 3; ++task) {
            QVERIFY(!TestRun.Finished);
            NoBoxOpen();
            if (TaskContent.Kind == akOne || TaskContent.Kind == akSeveral) {
                int wrong = 1;
                while (TaskContent.OptionPoints[TaskContent.DisplayOrder[wrong]] > 0)
                    ++wrong;
                Type(QString::number(wrong));
            } else {
                Type(QString::number(TaskContent.ExpectedValue + 50));
            }
            PressKey(Qt::Key_Return); // to "Далей"
            if (task == 2)
                WaitForMoment(finishAt);
            NoBoxOpen();
            QElapsedTimer finishing;
            finishing.start();
            Press(Qt::Key_Return); // accepted
            if (task == 2)
                qInfo("%s: the last answer's key took %lld ms, the results screen came up",
                      qPrintable(ComputerName()), finishing.elapsed());
        }
        WaitUntilActive(screens.Form1());
        QVERIFY(TestRun.Finished);
        const FinishedRun run{TestRun.PupilLine, TestRun.Stamp, TestRun.Score,
                              TimeReserve - TestRun.TimeLeft, TestRun.Mark};
        QVERIFY(AppendBytes(expected + ".results", Cp1251Lines({ResultsLine(run)})));
        QVERIFY(AppendBytes(expected + ".protocol",
                            Cp1251Lines(ProtocolBlock(ProtocolList + QStringList{" "}))));
        Widget<QPushButton>(screens.Form1(), "Button1")->setFocus(Qt::TabFocusReason);
        WaitForMoment(finishAt + LeaveAfterMs);
        NoBoxOpen();
        if (!HasKeyboardInFront(screens.Form1()))
            WaitUntilActive(screens.Form1());
        Widget<QPushButton>(screens.Form1(), "Button1")->setFocus(Qt::TabFocusReason);
        QElapsedTimer leaving;
        leaving.start();
        Press(Qt::Key_A); // leaves the results screen: the protocol is written
        qInfo("%s: leaving the results screen took %lld ms", qPrintable(ComputerName()),
              leaving.elapsed());
        QVERIFY(!screens.Form1()->isVisible());
    }
    NoBoxOpen();
    WaitUntilActive(screens.Form0());
    // Every record reaches the folder, the kept ones once the folder takes them.
    QTRY_VERIFY_WITH_TIMEOUT(RecordSpool(SpoolFolder()).entries().isEmpty(), 90000);
    QVERIFY(FinishPendingRecords());
    if (kept) {
        // Told of every record the folder did not take at once (which of
        // them depends on when the blocker stops), and of no loss.
        const QStringList notices{ResultsTexts::ResultKeptNotice(),
                                  ResultsTexts::ProtocolKeptNotice()};
        QVERIFY2(!boxes.texts.isEmpty() &&
                     std::all_of(boxes.texts.begin(), boxes.texts.end(),
                                 [&](const QString& text) { return notices.contains(text); }),
                 qPrintable(boxes.texts.join(u'|')));
        qInfo("%s: told %lld times that a record is kept", qPrintable(ComputerName()),
              static_cast<long long>(boxes.texts.size()));
    } else {
        QCOMPARE(boxes.texts, QStringList{});
    }
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    SharedProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedprogram.moc"
