#pragma once
// The title screen's tiled background picture, or a plain colour when the
// picture cannot be had.
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>

class QPainter;

class TitleBackground {
public:
    // Loads a Windows bitmap. A missing, unreadable, empty or non-bitmap file
    // leaves the plain colour in place and returns false.
    bool Load(const QString& fileName);
    void Release();

    bool HasPicture() const { return !m_picture.isNull(); }
    QSize PictureSize() const { return m_picture.size(); }
    // Tiles the picture from the window's top-left corner, unscaled, over the
    // given part of the window (or fills it with the plain colour). The painter
    // works in the window's coordinates.
    void Paint(QPainter& painter, const QRegion& where) const;

    static QColor PlainColour() { return QColor(226, 222, 208); }

    // Whether a bitmap file of `fileSize` bytes that starts with `head` holds
    // all the pixel rows its header announces (uncompressed bitmaps; others
    // are left to the reader). A file cut short would show leftover memory.
    static bool PixelsComplete(const QByteArray& head, qint64 fileSize);

private:
    QImage m_picture;
    QBrush m_tile{PlainColour()};
};
