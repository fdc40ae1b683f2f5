/*
 * Paints each icon on a transparent square pixmap instead of loading an image. Both icons share
 * one walker routine; the caller picks its colour and offset, and the routine restores the
 * painter's state afterwards. The continue icon carries two pixmaps, one for the normal and one
 * for the disabled mode, and Qt picks the one that fits the button's state.
 */
#include "registration/buttonpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int PictureSize = 16;

QPixmap BlankPicture() {
    QPixmap picture(PictureSize, PictureSize);
    // A new QPixmap holds undefined pixels until it is filled.
    picture.fill(Qt::transparent);
    return picture;
}

// A stick figure in mid-stride facing right, shifted by (dx, dy).
void DrawWalker(QPainter& painter, const QColor& color, qreal dx = 0, qreal dy = 0) {
    painter.save();
    painter.translate(dx, dy);
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawEllipse(QPointF(9.5, 2.5), 1.6, 1.6); // head
    QPainterPath limbs;
    limbs.moveTo(9.0, 4.5); // trunk, leaning forward
    limbs.lineTo(7.5, 9.0);
    limbs.moveTo(5.0, 7.5); // arms swinging
    limbs.lineTo(8.5, 5.5);
    limbs.lineTo(11.5, 7.5);
    limbs.moveTo(7.5, 9.0); // back leg
    limbs.lineTo(5.5, 11.5);
    limbs.lineTo(4.0, 14.0);
    limbs.moveTo(7.5, 9.0); // front leg
    limbs.lineTo(10.0, 11.5);
    limbs.lineTo(11.5, 14.5);
    // The brush that filled the head must go, or drawPath would fill the open limbs as closed
    // shapes.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(limbs);
    painter.restore();
}

QPixmap ContinuePicture(bool enabled) {
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two fields meet at y = 8.0 (0.5 + 7.5), so no gap shows between them.
    const QRectF upper(0.5, 0.5, 15, 7.5);
    const QRectF lower(0.5, 8.0, 15, 7.5);
    if (enabled) {
        painter.fillRect(upper, QColor(0, 255, 255));
        painter.fillRect(lower, QColor(255, 255, 0));
        DrawWalker(painter, Qt::black);
    } else {
        // Etched like a disabled glyph: a white shadow under a grey outline.
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawRect(QRectF(0.5, 0.5, 15, 15));
        // The white copy goes first, so that the grey figure covers it where they overlap.
        DrawWalker(painter, Qt::white, 1, 1);
        DrawWalker(painter, QColor(128, 128, 128));
    }
    painter.end();
    return picture;
}

} // namespace

QIcon BackButtonIcon() {
    QPixmap picture = BlankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawWalker(painter, QColor(0, 128, 0));
    painter.end();
    return QIcon(picture);
}

QIcon ContinueButtonIcon() {
    QIcon icon;
    icon.addPixmap(ContinuePicture(true), QIcon::Normal);
    icon.addPixmap(ContinuePicture(false), QIcon::Disabled);
    return icon;
}
