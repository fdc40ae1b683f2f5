#pragma once
// Reading strokes back from the pixels of a picture.
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QtMath>

// The pixel at p or one of its eight neighbours has the colour.
inline bool ColourNear(const QImage& image, QPointF p, QRgb colour, int reach = 1) {
    const QPoint centre = p.toPoint();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = centre + QPoint(dx, dy);
            if (image.rect().contains(q) && image.pixel(q) == colour)
                return true;
        }
    return false;
}

// Every point of the segment from a to b between the fractions `from` and
// `to` of its length, sampled each pixel or so, is drawn in the colour
// (allowing for the 2-pixel stroke's second row).
inline bool StrokeRuns(const QImage& image, QPoint a, QPoint b, QRgb colour, double from = 0.0,
                       double to = 1.0) {
    const QLineF line(a, b);
    const int steps = qMax(1, qCeil(line.length()));
    for (int i = 0; i <= steps; ++i)
        if (!ColourNear(image, line.pointAt(from + (to - from) * i / steps), colour))
            return false;
    return true;
}

// An open arrowhead at `end` of the stroke coming from `from`: colour on both
// sides of the shaft some 8 pixels back from the end.
inline bool ArrowheadAt(const QImage& image, QPoint end, QPoint from, QRgb colour) {
    const QLineF shaft(end, from);
    const QLineF back = shaft.unitVector();
    const QPointF along = (back.p2() - back.p1()) * 8.0;
    const QPointF across(-along.y() / 2.0, along.x() / 2.0); // about 4 pixels aside
    const QPointF base = QPointF(end) + along;
    return ColourNear(image, base + across, colour) && ColourNear(image, base - across, colour);
}

// The smallest rectangle holding every pixel that is not white.
inline QRect InkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}
