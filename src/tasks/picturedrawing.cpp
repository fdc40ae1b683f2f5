/*
 * Paints a scene in a fixed order, grid, strokes, labels, then texts, each over the one before.
 * RenderScene creates the image and switches smoothing off once on its painter; the functions that
 * draw straight on that painter rely on this. Lines and vectors go through one thin-line helper,
 * while text is first rastered on a scratch image, cropped to its inked pixels and then copied, so
 * that a position means the ink's corner and not a baseline. Without a QGuiApplication the text
 * steps drop out.
 */
#include "tasks/picturedrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QtMath>

Q_LOGGING_CATEGORY(lcPictures, "vornaly.pictures")

namespace {
constexpr double ArrowheadLength = 12.0;
constexpr double ArrowheadHalfAngleDegrees = 27.0;
constexpr int LabelArrowLength = 11;
constexpr int LabelArrowRow = 2; // the arrow's shaft, below its head's top
constexpr int LabelHeadLength = 3;
// The arrowhead fills rows 0 to 4 of the label, so starting at row 6 leaves row 5 blank between
// arrow and letter.
constexpr int LabelLetterTop = 6; // rows above the letter's ink
constexpr int TextPixelSize = 12; // capitals 9 pixels high, small letters 7

QFont PictureFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(TextPixelSize);
    // One-bit glyphs: smoothing would bring in colours outside the palette.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PreparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// One pixel wide; the square cap makes both end pixels part of the line.
void DrawThinLine(QPainter& painter, QPoint from, QPoint to, QRgb colour) {
    painter.setPen(QPen(QColor(colour), 0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
}

} // namespace

bool PictureFontsAvailable() {
    // Checked afresh on each call, so text appears as soon as the application object exists; a
    // plain QCoreApplication, or none, fails the cast.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    static bool warned = false;
    if (!warned) {
        warned = true;
        qCWarning(lcPictures) << "no QGuiApplication: task pictures are drawn without text";
    }
    return false;
}

namespace {
// The text's ink alone, in the given colour on a transparent ground.
QImage TextInk(const QString& text, QRgb colour) {
    const QFont font = PictureFont();
    const QFontMetrics metrics(font);
    // Room for glyph parts that reach outside the advance width or the font's height, which the
    // image edge would otherwise cut off.
    const int margin = 4;
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                   QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        // The enclosing block ends this painter before the pixels are read back.
        QPainter painter(&scratch);
        PreparePainter(painter);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + metrics.ascent(), text);
    }
    // Starts empty and grows to the smallest rectangle round the non-white pixels. Text without
    // ink, such as a space, leaves it empty, so the result is a null image and nothing is drawn.
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (scratch.pixel(x, y) != PaletteWhite)
                ink |= QRect(x, y, 1, 1);
    QImage result(ink.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (scratch.pixel(ink.x() + x, ink.y() + y) != PaletteWhite)
                result.setPixel(x, y, colour);
    return result;
}

void DrawGrid(QPainter& painter, QSize size) {
    for (int i = 0; GridColumnX(i) < size.width(); ++i)
        DrawThinLine(painter, {GridColumnX(i), 0}, {GridColumnX(i), size.height() - 1},
                     PaletteGray);
    for (int j = 0; GridRowY(j) < size.height(); ++j)
        DrawThinLine(painter, {0, GridRowY(j)}, {size.width() - 1, GridRowY(j)}, PaletteGray);
}

// Later strokes cover earlier ones: where a vector shares pixels with an axis or a side, the
// vector's colour stays.
void DrawStrokes(QPainter& painter, const PictureScene& scene) {
    if (scene.axes) {
        const PictureAxes& axes = *scene.axes;
        DrawVectorStroke(painter, axes.origin, {axes.origin.x(), axes.yAxisTipY}, PaletteBlack);
        DrawVectorStroke(painter, axes.origin, {axes.xAxisTipX, axes.origin.y()}, PaletteBlack);
    }
    for (const PictureSide& side : scene.sides)
        DrawThinLine(painter, side.from, side.to, side.colour);
    for (const PictureVector& vector : scene.vectors)
        DrawVectorStroke(painter, vector.tail, vector.tip, vector.colour);
}
} // namespace

void DrawVectorStroke(QPainter& painter, QPoint tail, QPoint tip, QRgb colour) {
    const QPoint delta = tip - tail;
    if (delta.isNull())
        return;
    // The second pixel row or column lies across the stroke's run.
    const QPoint across = qAbs(delta.x()) >= qAbs(delta.y()) ? QPoint(0, 1) : QPoint(1, 0);
    DrawThinLine(painter, tail, tip, colour);
    DrawThinLine(painter, tail + across, tip + across, colour);

    const double angle = qAtan2(-delta.y(), -delta.x()); // pointing back from the tip
    const double spread = qDegreesToRadians(ArrowheadHalfAngleDegrees);
    for (const double side : {-spread, spread}) {
        // For a tip at (100, 50) reached from the left the angle is 180 degrees, so the ends lie
        // 10.69 back and 5.45 to either side, rounded to (89, 45) and (89, 55).
        const QPointF end(tip.x() + ArrowheadLength * qCos(angle + side),
                          tip.y() + ArrowheadLength * qSin(angle + side));
        DrawThinLine(painter, tip, end.toPoint(), colour);
    }
}

void DrawVectorLabel(QPainter& painter, QPoint topLeft, QChar letter, QRgb colour) {
    const int arrowY = topLeft.y() + LabelArrowRow;
    // Minus one because both end pixels are painted: from x = 20 the shaft covers 20 to 30, which
    // is 11 pixels.
    const int arrowEnd = topLeft.x() + LabelArrowLength - 1;
    DrawThinLine(painter, {topLeft.x(), arrowY}, {arrowEnd, arrowY}, colour);
    const int headBack = arrowEnd - LabelHeadLength;
    DrawThinLine(painter, {arrowEnd, arrowY}, {headBack, arrowY - LabelArrowRow}, colour);
    DrawThinLine(painter, {arrowEnd, arrowY}, {headBack, arrowY + LabelArrowRow}, colour);
    // The arrow needs no font, so it is already drawn when the letter has to be left out.
    if (!PictureFontsAvailable())
        return;
    const QImage ink = TextInk(QString(letter), colour);
    // Centres the letter under the arrow: ink 7 pixels wide is shifted right by (11 - 7) / 2 = 2.
    const int inkLeft = topLeft.x() + (LabelArrowLength - ink.width()) / 2;
    painter.drawImage(QPoint(inkLeft, topLeft.y() + LabelLetterTop), ink);
}

void DrawInkText(QPainter& painter, QPoint topLeft, const QString& text, QRgb colour) {
    if (!PictureFontsAvailable())
        return;
    painter.drawImage(topLeft, TextInk(text, colour));
}

QImage RenderScene(const PictureScene& scene, SceneLayers layers) {
    QImage image(scene.size, QImage::Format_RGB32);
    image.fill(PaletteWhite);
    QPainter painter(&image);
    PreparePainter(painter);
    if (layers.grid && scene.grid)
        DrawGrid(painter, scene.size);
    if (layers.strokes)
        DrawStrokes(painter, scene);
    if (layers.labels)
        for (const PictureVector& vector : scene.vectors)
            DrawVectorLabel(painter, vector.labelTopLeft, vector.letter, vector.colour);
    if (layers.texts)
        for (const PictureText& text : scene.texts)
            DrawInkText(painter, text.topLeft, text.text, PaletteBlack);
    return image;
}
