#pragma once
// What the title screen tests share: a scratch working directory, the seed
// their colours are drawn from and a few drawing helpers.
#include <QColor>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/machinepin.h"
#include "shell/title_u.h"

// A folder of its own as the working folder, for one test: "bor6.bmp" is
// there only when the test writes it.
class ScratchWorkingDir {
public:
    ScratchWorkingDir() {
        if (!m_folder.isValid())
            qFatal("no scratch working folder");
        m_machine.pin({.workingFolder = m_folder.path()});
    }

private:
    QTemporaryDir m_folder;
    PinnedMachine m_machine; // undone first: the folder is left before it goes
};

// Each test pins the random source to this seed first, so that its colour
// schemes are the same at every run.
inline constexpr std::uint32_t TitleSeed = 20110901;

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
