// The program as main() starts it, with one addition for the latency
// benchmark: a line on stdin is answered with a line on stdout telling which
// screen is up, which widget has the keyboard and what the task on screen is,
// so that the driver knows which keys a pupil would press next. The probe is
// read only between the timed steps and never draws.
//   vornaly_probe       (in a folder with bor6.bmp and class lists)
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "screens/boxinwindow.h"
#include "screens/programwindow.h"
#include "shell/programmain.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {
// The keys of a right answer: option positions, or the typed number; "R" is
// Enter, which takes the second of two fields.
QString RightAnswerKeys() {
    const TaskContentRecord& task = TaskContent;
    const int count = std::min<int>(task.OptionCount, MaxOptions);
    switch (task.Kind) {
    case akOne: {
        int best = 1;
        for (int position = 1; position <= count; ++position)
            if (task.OptionPoints[task.DisplayOrder[position]] >
                task.OptionPoints[task.DisplayOrder[best]])
                best = position;
        return QString::number(best);
    }
    case akSeveral: {
        QString keys;
        for (int position = 1; position <= count; ++position)
            if (task.OptionPoints[task.DisplayOrder[position]] > 0)
                keys += QString::number(position);
        return keys;
    }
    case akNumber:
        return QString::number(std::lround(task.ExpectedValue));
    case akTwoNumbers: {
        const double value = task.ExpectedValue;
        const long whole = std::lround(std::trunc(value));
        const long sixtieths = std::lround(std::fabs(value - double(whole)) * 60);
        return QString::number(whole) + u'R' + QString::number(sixtieths);
    }
    }
    return {};
}

QString NameOf(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("none");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString RectText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The test screen's clock (its track bar and seconds field, in the window's
// coordinates) redraws itself
// every second whatever the pupil does.
QString ClockRects(const ProgramScreens& screens) {
    QString text;
    for (const char* name : {"TrackBar1", "Edit1"})
        if (const auto* part = screens.Test()->findChild<QWidget*>(QLatin1String(name)))
            text +=
                RectText(QRect(part->mapTo(screens.Window(), QPoint(0, 0)), part->size())) + u';';
    return text;
}

QString TickRects(const ProgramScreens& screens) {
    QString text;
    for (const QRect& r : screens.Form0()->TickRegion())
        text += RectText(r) + u';';
    return text;
}

void AnswerProbe(const ProgramScreens& screens) {
    char line[64];
    if (read(STDIN_FILENO, line, sizeof line) <= 0) {
        QCoreApplication::quit();
        return;
    }
    // The screens and boxes are drawn in the program's one window.
    const QWidget* box = OpenBoxIn(screens.Window());
    const QWidget* active = box ? box : screens.Window()->screenInFront();
    const QString window = QString::number(screens.Window()->internalWinId());
    const QString reply =
        QStringLiteral("active=%1 focus=%2 finished=%3 group=%4 kind=%5 answer=%6 "
                       "title=%7 window=%8 clock=%9 tick=%10 modal=%11\n")
            .arg(NameOf(active), NameOf(QApplication::focusWidget()))
            .arg(int(TestRun.Finished))
            .arg(TestRun.GroupNumber)
            .arg(int(TaskContent.Kind))
            .arg(RightAnswerKeys(), window, window, ClockRects(screens), TickRects(screens),
                 QString::number(box ? 1 : 0));
    std::fputs(reply.toUtf8().constData(), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, [](ProgramScreens& screens) {
        // Deleted with the application; it answers only while the loop runs.
        auto* probe = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
        QObject::connect(probe, &QSocketNotifier::activated, [&screens] { AnswerProbe(screens); });
    });
}
