#include "shell/titlebackground.h"

#include <QPainter>

namespace {
// Tiles narrower or lower than this are repeated into a larger one first, so
// that a 1x1 picture does not turn a fill into millions of tiny copies.
constexpr int SmallestTileSide = 64;

QImage WidenTile(const QImage& picture) {
    const int across = (SmallestTileSide + picture.width() - 1) / picture.width();
    const int down = (SmallestTileSide + picture.height() - 1) / picture.height();
    if (across == 1 && down == 1)
        return picture;
    QImage tile(picture.width() * across, picture.height() * down, picture.format());
    QPainter painter(&tile);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            painter.drawImage(x * picture.width(), y * picture.height(), picture);
    return tile;
}
} // namespace

bool TitleBackground::Load(const QString& fileName) {
    Release();
    QImage picture;
    if (!picture.load(fileName, "BMP") || picture.width() <= 0 || picture.height() <= 0)
        return false;
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_tile = QBrush(WidenTile(m_picture));
    return true;
}

void TitleBackground::Release() {
    m_picture = QImage();
    m_tile = QBrush(PlainColour());
}

void TitleBackground::Paint(QPainter& painter, const QRegion& where) const {
    // A texture brush starts its tiling at the painter's origin (0, 0), which is
    // where the first copy of the picture goes.
    painter.setBrushOrigin(0, 0);
    for (const QRect& part : where)
        painter.fillRect(part, m_tile);
}
