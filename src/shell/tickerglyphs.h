#pragma once
// The ticker line's glyphs, looked up once for each character. The line moves
// by one character a tick; laying it out afresh through the text shaper each
// time would cost more than drawing it.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <vector>

class QPainter;

class TickerGlyphs {
public:
    TickerGlyphs() = default;
    explicit TickerGlyphs(const QFont& font);

    // Draws `text` as QPainter::drawText(topLeft + (0, ascent), text) would,
    // leaving out the characters that start `width` pixels or more to the right.
    void Draw(QPainter& painter, QPoint topLeft, int width, const QString& text);
    int Ascent() const { return m_ascent; }

private:
    struct Glyph {
        int font = -1; // into m_fonts; -1: nothing to draw (a blank)
        quint32 index = 0;
        qreal advance = 0;
    };
    // Laid out alone: the font has no kerning or joining between characters.
    bool Lookup(QChar character, Glyph& glyph);

    QFont m_font;
    int m_ascent = 0;
    QList<QRawFont> m_fonts;
    QHash<char16_t, Glyph> m_glyphs;
    // Reused from draw to draw.
    std::vector<quint32> m_indexes;
    std::vector<QPointF> m_positions;
    std::vector<int> m_faces;
};
