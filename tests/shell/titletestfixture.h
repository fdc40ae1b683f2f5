#pragma once
// What the title screen tests share: a scratch working directory (so that
// "bor6.bmp" is there only when a test writes it), a pinned random seed and
// a few drawing helpers.
#include <QColor>
#include <QImage>
#include <QPaintEvent>

#include "pinnedrun.h"
#include "shell/title_u.h"

struct ScratchWorkingDir : PinnedRun {
    ScratchWorkingDir() : PinnedRun({.randomSeed = 20110901}) {}
};

// Records the region of each paint event a widget receives.
class PaintSpy : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

inline QColor ToColour(const Rgb& c) {
    return QColor(c[ChannelR], c[ChannelG], c[ChannelB]);
}

inline QImage RenderWhole(TForm0& title) {
    QImage image(title.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    title.render(&image);
    return image;
}
