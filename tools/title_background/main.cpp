// Makes the title screen's background picture: a calm, light pattern that
// tiles without seams (every wave fits the tile a whole number of times).
//   title_background [out.bmp]     (default: bor6.bmp)
#include <QColor>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <numbers>

#include "platform/filenames.h"

namespace {
constexpr int TileSide = 96;

QRgb PatternAt(int x, int y) {
    const double turn = 2.0 * std::numbers::pi / TileSide;
    // Two soft diagonal waves and a faint cross-hatch, all periodic in the tile.
    const double waveA = std::sin(turn * (x + y));
    const double waveB = std::sin(turn * 2.0 * (x - y) + 1.0);
    const double hatch = std::cos(turn * 4.0 * x) * std::cos(turn * 4.0 * y);
    const double shade = 0.55 * waveA + 0.30 * waveB + 0.15 * hatch; // -1..1
    // Muted sand to pale sage, kept light so dark and red texts stay readable.
    const int r = static_cast<int>(std::lround(229 + 8 * shade));
    const int g = static_cast<int>(std::lround(226 + 9 * shade));
    const int b = static_cast<int>(std::lround(209 + 6 * shade));
    return qRgb(r, g, b);
}
} // namespace

int main(int argc, char* argv[]) {
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(BackgroundFileName);
    QImage tile(TileSide, TileSide, QImage::Format_RGB32);
    for (int y = 0; y < TileSide; ++y)
        for (int x = 0; x < TileSide; ++x)
            tile.setPixel(x, y, PatternAt(x, y));
    if (!tile.convertToFormat(QImage::Format_RGB888).save(out, "BMP")) {
        QTextStream(stderr) << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
