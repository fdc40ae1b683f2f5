#pragma once
// What the title screen tests share: a scratch working directory (so that
// "bor6.bmp" is there only when a test writes it), a pinned random seed and
// a few drawing helpers.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>

#include "platform/randomsource.h"
#include "shell/title_u.h"

class ScratchWorkingDir {
public:
    ScratchWorkingDir() : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        PinRandomSeed(20110901);
    }
    ~ScratchWorkingDir() {
        QDir::setCurrent(m_previous);
        UnpinRandomSeed();
    }
    ScratchWorkingDir(const ScratchWorkingDir&) = delete;
    ScratchWorkingDir& operator=(const ScratchWorkingDir&) = delete;

private:
    QTemporaryDir m_dir;
    QString m_previous;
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
