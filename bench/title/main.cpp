// Times the title screen's drawing: one tick (frame band and ticker) and one
// full repaint, at 1024x768 and 1920x1080, rendered into an image.
//   QT_QPA_PLATFORM=offscreen bench_title
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "look/fonts.h"
#include "platform/filenames.h"
#include "platform/machinepin.h"
#include "shell/title_u.h"

namespace {
template <typename Step> double MedianMicroseconds(int rounds, Step step) {
    std::vector<double> times;
    times.reserve(rounds);
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        step();
        times.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[rounds / 2];
}

void Report(const QString& what, QSize size, const QString& how, double tick, double full) {
    QTextStream(stdout) << QStringLiteral(
                               "%1 %2x%3, %4: tick %5 us, full repaint %6 us (medians)\n")
                               .arg(what)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(how)
                               .arg(tick, 0, 'f', 1)
                               .arg(full, 0, 'f', 1);
}

void Measure(const QString& what, QSize size) {
    const PinnedMachine screenSize({.titleBounds = QRect(QPoint(0, 0), size)});
    TForm0 title;
    title.findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
    // The five pieces a tick redraws: the frame band's strips and the ticker.
    QList<QWidget*> pieces;
    for (const char* name :
         {"FrameBandTop", "FrameBandBottom", "FrameBandLeft", "FrameBandRight", "TickerBand"})
        pieces << title.findChild<QWidget*>(QLatin1String(name));
    {
        // Rendered into an image: a tick redraws its five pieces, a full
        // repaint the whole screen with bevels and labels.
        QImage image(size, QImage::Format_RGB32);
        title.render(&image); // fonts and glyphs get cached
        const double tick = MedianMicroseconds(1000, [&] {
            title.Timer2Timer();
            for (QWidget* piece : pieces)
                piece->render(&image, piece->pos());
        });
        const double full = MedianMicroseconds(200, [&] { title.render(&image); });
        Report(what, size, QStringLiteral("QWidget::render"), tick, full);
    }
    {
        // The shown window: the paint event into the backing store, with the
        // bevels and labels, and its flush to the (offscreen) screen.
        title.show();
        QCoreApplication::processEvents();
        auto paintNow = [&] { QCoreApplication::sendPostedEvents(&title, QEvent::UpdateRequest); };
        const double tick = MedianMicroseconds(1000, [&] {
            title.Timer2Timer();
            paintNow();
        });
        const double full = MedianMicroseconds(200, [&] {
            title.update();
            paintNow();
        });
        Report(what, size, QStringLiteral("paint event"), tick, full);
    }
}

void WriteBitmap(const QString& dir, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(225, 220, 205));
    picture.save(dir + u'/' + BackgroundFileName, "BMP");
}
} // namespace

int main(int argc, char* argv[]) {
    // The offscreen platform unless the caller asks for another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    QDir::setCurrent(QStringLiteral(DEMO_DIR));
    Measure(QStringLiteral("demo picture"), {1024, 768});
    Measure(QStringLiteral("demo picture"), {1920, 1080});

    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    Measure(QStringLiteral("no picture"), {1920, 1080});
    WriteBitmap(scratch.path(), {1, 1});
    Measure(QStringLiteral("1x1 picture"), {1920, 1080});
    WriteBitmap(scratch.path(), {3000, 3000});
    Measure(QStringLiteral("3000x3000 picture"), {1920, 1080});
    return 0;
}
