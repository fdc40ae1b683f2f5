#pragma once
// A test screen built for one test at a given title screen size, shown and
// active so that the focus moves as it would for a pupil, with fresh run
// records and a scratch working directory for anything a run writes.
#include <QApplication>
#include <QTest>
#include <memory>

#include "lonescreen.h"
#include "pinnedrun.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"
#include "widgetbyname.h"

struct ScreenFixture : PinnedRun {
    std::unique_ptr<LoneScreen<TTest>> screen;

    explicit ScreenFixture(QSize title = QSize(800, 600), std::uint32_t seed = 7)
        : PinnedRun({.computerName = QStringLiteral("klas-3"),
                     .localNow = QDateTime(QDate(2024, 5, 14), QTime(9, 15, 0)),
                     .randomSeed = seed,
                     .titleBounds = QRect(QPoint(0, 0), title)}) {
        screen = std::make_unique<LoneScreen<TTest>>();
        screen->show();
        screen->activateWindow();
        if (!QTest::qWaitForWindowActive(screen.get()))
            qWarning("the test screen did not become active");
    }
    ~ScreenFixture() { screen.reset(); }
    ScreenFixture(const ScreenFixture&) = delete;
    ScreenFixture& operator=(const ScreenFixture&) = delete;

    template <class W> W* find(const QString& name) const { return Widget<W>(screen.get(), name); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }

    // Puts a task of this kind with `count` options "Адказ 1".. on screen, as NextTask does.
    void showSampleTask(int kind, int count = 6) const {
        TaskContent.Kind = static_cast<AnswerKind>(kind);
        TaskContent.OptionCount = static_cast<std::uint8_t>(count);
        TaskContent.Question = QStringLiteral("Пытанне");
        for (int i = 1; i <= MaxOptions; ++i) {
            TaskContent.OptionText[i] = QStringLiteral("Адказ %1").arg(i);
            TaskContent.DisplayOrder[i] = static_cast<std::uint8_t>(i);
        }
        screen->clearAnswerWidgets();
        screen->showTaskWidgets();
    }
};
