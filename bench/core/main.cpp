// Generates and evaluates complete test runs without any screen and prints
// runs per second, twice: as the program does them (three pictures drawn
// into the illustration image, a results line appended to a file), and the
// logic alone (generation, evaluation, protocol) with a 1x1 illustration and
// a working folder that no longer exists, so that no results file can be
// opened. The drawing is also timed on its own to show its share.
// Run with QT_QPA_PLATFORM=offscreen.
#include "platform/machinepin.h"
#include "tasks/illustration.h"
#include "testrun/ports.h"
#include "testrun/testrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int Runs = 100000;

// A screen that gives the full-points answer to every task.
struct KnowingPupil : TestScreenPort {
    void showIndicators(int, int, int) override {}
    void showTimeLeft(int) override {}
    QString statusText() const override { return QStringLiteral("bench"); }
    void setStatusText(const QString&) override {}
    void clearAnswerWidgets() override {}
    void showTaskWidgets() override {}
    AnswerState answer() const override {
        AnswerState state;
        for (int position = 1; position <= TaskContent.OptionCount; ++position) {
            const int points = TaskContent.OptionPoints[TaskContent.DisplayOrder[position]];
            state.Chosen[position] = points == TaskContent.TaskPoints;
            state.Checked[position] = points > 0;
        }
        state.Input1 = QString::number(TaskContent.ExpectedValue, 'g', 15);
        return state;
    }
    void bringToFront() override {}
    void refuseAnswerText() override {}
    void illustrationChanged() override {}
    void setIllustrationPanelColor(const QColor&) override {}
    void disableForFinishedRun() override {}
    bool confirmEarlyFinish() override { return false; }
};

struct Measured {
    double seconds;
    long long tasks;
};

Measured TimeRuns() {
    long long tasks = 0;
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; run < Runs; ++run) {
        ProtocolList.clear(); // as closing the results screen does
        StartRun();
        while (!TestRun.Finished) {
            AcceptAnswer();
            ++tasks;
        }
    }
    return {clock.nsecsElapsed() / 1e9, tasks};
}

// What a run whose every answer fails draws: three pictures, two clearings.
double TimeIllustrationOfShortRuns() {
    QElapsedTimer clock;
    clock.start();
    for (int run = 0; run < Runs; ++run) {
        ShowTaskPicture(QStringLiteral("1_1"), 0, 0);
        ClearIllustration();
        ShowTaskPicture(QStringLiteral("3_1"), 3, 3);
        ClearIllustration();
        ShowTaskPicture(QStringLiteral("4_1"), 0, 0);
    }
    return clock.nsecsElapsed() / 1e9;
}

void Report(const char* what, const Measured& m) {
    std::printf("%-44s %9.0f runs/s  %9.0f tasks/s  (%.2f s, %.2f tasks/run)\n", what,
                Runs / m.seconds, m.tasks / m.seconds, m.seconds, double(m.tasks) / Runs);
}

void MeasureBothScreens(const char* mode) {
    std::printf("%s\n", mode);
    BindTestScreen(nullptr);
    Report("  unbound screens (untouched answers)", TimeRuns());
    const double drawing = TimeIllustrationOfShortRuns();
    std::printf("%-44s %9.0f runs/s  (%.2f s)\n", "    of which illustration drawing alone",
                Runs / drawing, drawing);

    KnowingPupil pupil;
    BindTestScreen(&pupil);
    Report("  answering screen (full points, 9 tasks)", TimeRuns());
    BindTestScreen(nullptr);
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Records that reach no file wait in a scratch spool, never in the user's own.
    QTemporaryDir spool;
    const PinnedMachine computer(
        {.computerName = QStringLiteral("bench"), .spoolFolder = spool.path()});
    {
        // Finishing a run appends to the results file: keep it out of the way.
        QTemporaryDir scratch;
        QDir::setCurrent(scratch.path());
        SetIllustrationSize(244, 282);
        MeasureBothScreens("as the program runs (244x282 illustration, results file appended)");
    }
    {
        QTemporaryDir gone;
        QDir::setCurrent(gone.path());
        gone.remove(); // the results file can be neither opened nor created
        SetIllustrationSize(1, 1);
        MeasureBothScreens("logic alone (1x1 illustration, no results file)");
    }
    return 0;
}
