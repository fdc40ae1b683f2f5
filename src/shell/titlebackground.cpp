#include "shell/titlebackground.h"

#include "platform/plainfile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace {
// Tiles narrower or lower than this are repeated into a larger one first, so
// that a 1x1 picture does not turn a fill into millions of tiny copies.
constexpr int SmallestTileSide = 64;

QImage WidenTile(const QImage& picture) {
    if (picture.isNull())
        return picture;
    const int across = (SmallestTileSide + picture.width() - 1) / picture.width();
    const int down = (SmallestTileSide + picture.height() - 1) / picture.height();
    if (across == 1 && down == 1)
        return picture;
    QImage tile(picture.width() * across, picture.height() * down, picture.format());
    if (tile.isNull())
        return tile;
    QPainter painter(&tile);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            painter.drawImage(x * picture.width(), y * picture.height(), picture);
    return tile;
}
} // namespace

bool TitleBackground::PixelsComplete(const QByteArray& head, qint64 fileSize) {
    constexpr qsizetype InfoHeaderEnd = 34; // file header 14 + the fields read below
    if (head.size() < InfoHeaderEnd || !head.startsWith("BM"))
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0;
    if (headerSize == 12) { // the old core header
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
    }
    constexpr qint64 Uncompressed = 0, BitFields = 3;
    if (compression != Uncompressed && compression != BitFields)
        return true;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 pixelBytes = fileSize - qint64(pixelsAt);
    if (rowBytes <= 0 || height <= 0 || pixelBytes < 0)
        return false;
    // Divided rather than multiplied: a forged header must not overflow.
    return height <= pixelBytes / rowBytes;
}

bool TitleBackground::Load(const QString& fileName) {
    Release();
    // Read from the one plain file opened: a named pipe would wait for a writer.
    QFile file;
    if (!OpenPlainFileForReading(file, QFile::encodeName(fileName)) ||
        !PixelsComplete(file.peek(64), file.size()))
        return false;
    QImageReader reader(&file, "BMP");
    // The head says it is a bitmap: Qt's own reader takes it, without loading
    // every image plugin to ask whether it reads bitmaps too.
    reader.setAutoDetectImageFormat(false);
    // Each step may fail for want of memory, leaving a null picture.
    const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    QImage tile = WidenTile(picture);
    if (tile.isNull())
        return false;
    m_picture = picture;
    m_tile = QBrush(tile);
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
