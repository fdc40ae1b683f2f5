#pragma once
// Turns a picture scene into pixels. Everything is drawn without
// antialiasing so that only the palette colours of the scene appear.
#include "tasks/picturescene.h"

#include <QImage>

class QPainter;

// Which parts of a scene to draw; tests draw the parts apart to check that
// labels and captions stay clear of the strokes.
struct SceneLayers {
    bool grid = true;
    bool strokes = true; // axes, sides and vectors
    bool labels = true;  // the vectors' letters with their arrows
    bool texts = true;   // captions, axis names, the 0
};

QImage RenderScene(const PictureScene& scene, SceneLayers layers = {});
// Fonts exist only within a QGuiApplication; without one the pictures are
// drawn without their letters (and a warning is logged once).
bool PictureFontsAvailable();

// A 2-pixel stroke from tail to tip covering both end pixels, ending in an
// open arrowhead of two 1-pixel strokes.
void DrawVectorStroke(QPainter& painter, QPoint tail, QPoint tip, QRgb colour);
// The letter with a small right-pointing arrow over it; topLeft is the
// top-left corner of the whole label.
void DrawVectorLabel(QPainter& painter, QPoint topLeft, QChar letter, QRgb colour);
// Text whose ink starts exactly at topLeft.
void DrawInkText(QPainter& painter, QPoint topLeft, const QString& text, QRgb colour);
