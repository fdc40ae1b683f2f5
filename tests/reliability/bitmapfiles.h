#pragma once
// Windows bitmaps made here for the title screen's background picture: sound
// ones of any size, and the broken ones a classroom computer may hold.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QtEndian>

// A picture of one colour as the program would find it on disk.
inline QByteArray SolidBitmap(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

namespace bitmap_detail {
inline void Put16(QByteArray& bytes, quint16 value) {
    bytes.append(reinterpret_cast<const char*>(&value), 2); // the format is little-endian
}
inline void Put32(QByteArray& bytes, quint32 value) {
    bytes.append(reinterpret_cast<const char*>(&value), 4);
}

// The file header, the 40-byte information header and the palette.
inline QByteArray Headers(int width, int height, int bitsPerPixel, quint32 compression,
                          quint32 pixelBytes, const QList<QRgb>& palette) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const quint32 offset = 14 + 40 + 4 * quint32(palette.size());
    QByteArray bytes("BM");
    Put32(bytes, offset + pixelBytes);
    Put32(bytes, 0);
    Put32(bytes, offset);
    Put32(bytes, 40);
    Put32(bytes, quint32(width));
    Put32(bytes, quint32(height));
    Put16(bytes, 1);
    Put16(bytes, quint16(bitsPerPixel));
    Put32(bytes, compression);
    Put32(bytes, pixelBytes);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, quint32(palette.size()));
    Put32(bytes, 0);
    for (const QRgb colour : palette)
        Put32(bytes, colour & 0xffffff);
    return bytes;
}
} // namespace bitmap_detail

// The headers of an uncompressed bitmap of `bitsPerPixel` 1 or 24; for one bit
// a palette of black (index 0) and `set` (index 1).
inline QByteArray BitmapHeaders(int width, int height, int bitsPerPixel, QColor set = Qt::white) {
    const quint32 rowBytes = ((quint32(width) * quint32(bitsPerPixel) + 31) / 32) * 4;
    const QList<QRgb> palette = bitsPerPixel == 1 ? QList<QRgb>{0, set.rgb()} : QList<QRgb>{};
    constexpr quint32 uncompressed = 0;
    return bitmap_detail::Headers(width, height, bitsPerPixel, uncompressed,
                                  rowBytes * quint32(height), palette);
}

// A one-bit bitmap whose every pixel is `set`: small on disk for any size.
inline QByteArray OneBitBitmap(int width, int height, QColor set) {
    QByteArray bytes = BitmapHeaders(width, height, 1, set);
    const qsizetype rowBytes = ((qsizetype(width) + 31) / 32) * 4;
    bytes.append(rowBytes * height, char(0xff));
    return bytes;
}

// A bitmap packed in runs of one palette colour (8 bits a pixel, run-length
// encoded): a few hundred kilobytes on disk for millions of pixels.
inline QByteArray SolidRle8Bitmap(int width, int height, QColor colour) {
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            pixels.append(char(qMin(left, 255)));
            pixels.append('\0'); // palette index 0
        }
        pixels.append("\0\0", 2); // end of the row
    }
    pixels.append("\0\1", 2); // end of the picture
    constexpr quint32 rle8 = 1;
    return bitmap_detail::Headers(width, height, 8, rle8, quint32(pixels.size()), {colour.rgb()}) +
           pixels;
}
