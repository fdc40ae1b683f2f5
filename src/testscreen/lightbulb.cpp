/*
 * Paints the 16 x 16 bulb from vector shapes at run time, so no image file is loaded.
 * LightBulbIcon takes both forms from LightBulbPixmap, and each form is one DrawBulb call with its
 * own four colours. The layers go down back to front: halo, glass, highlight, base.
 */
#include "testscreen/lightbulb.h"

#include <QPainter>
#include <QPainterPath>

namespace {
struct BulbColours {
    QColor glow, glass, outline, base;
};

QPixmap DrawBulb(const BulbColours& c) {
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft halo behind the glass.
    QRadialGradient halo(QPointF(8, 6), 8);
    halo.setColorAt(0, c.glow);
    halo.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    // Same centre (8, 6) and radius 8 as the gradient; the top two rows fall outside the pixmap
    // and are cut off.
    p.drawEllipse(QRectF(0, -2, 16, 16));
    // The glass: a round top narrowing into the neck.
    QPainterPath glass;
    glass.moveTo(5.5, 10.5);
    glass.cubicTo(2.0, 7.5, 3.0, 1.5, 8.0, 1.5);
    glass.cubicTo(13.0, 1.5, 14.0, 7.5, 10.5, 10.5);
    glass.closeSubpath();
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.glass);
    p.drawPath(glass);
    // A highlight on the glass.
    p.setPen(QPen(Qt::white, 1.2));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: from 90
    // degrees for another 90 is the upper left quarter.
    p.drawArc(QRectF(5, 3.5, 4, 4), 90 * 16, 90 * 16);
    // The screw base.
    p.setPen(QPen(c.outline, 1));
    p.setBrush(c.base);
    p.drawRect(QRectF(5.5, 10.5, 5, 3));
    p.drawLine(QPointF(6, 12), QPointF(10, 12));
    p.drawRect(QRectF(6.5, 13.5, 3, 1.5));
    return pixmap;
}
} // namespace

QPixmap LightBulbPixmap(bool enabled) {
    if (enabled)
        return DrawBulb({QColor(255, 255, 160, 200), QColor(255, 230, 0), QColor(130, 90, 0),
                         QColor(170, 170, 170)});
    return DrawBulb({QColor(200, 200, 200, 120), QColor(192, 192, 192), QColor(110, 110, 110),
                     QColor(150, 150, 150)});
}

QIcon LightBulbIcon() {
    QIcon icon;
    icon.addPixmap(LightBulbPixmap(true), QIcon::Normal);
    icon.addPixmap(LightBulbPixmap(false), QIcon::Disabled);
    return icon;
}
