/*
 * Keeps the state the screens share for handing over: one set of hooks, one ending flag, one
 * optional title rectangle.
 */
#include "shell/screenflow.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace {
std::optional<QRect> titleBounds;
}

ScreenFlowHooks& ScreenFlow() {
    static ScreenFlowHooks hooks;
    return hooks;
}

bool& ProgramEnding() {
    static bool ending = false;
    return ending;
}

QRect TitleBounds() {
    if (titleBounds)
        return *titleBounds;
    // Size only: a primary screen at (1920, 0) still gives left 0.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QRect(QPoint(0, 0), screen->geometry().size());
    return QRect(0, 0, 800, 600);
}

void SetTitleBounds(const QRect& bounds) {
    titleBounds = bounds;
}
