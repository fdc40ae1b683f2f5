/*
 * Draws one line of text from cached glyphs. Draw walks the string and takes each character's
 * glyph and advance from Lookup, which lays a character out the first time it is met, then paints
 * the collected glyphs in runs of one font. If Lookup refuses a character, the whole text goes
 * through QPainter::drawText instead.
 */
#include "shell/tickerglyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

TickerGlyphs::TickerGlyphs(const QFont& font)
    : m_font(font), m_ascent(QFontMetrics(font).ascent()) {}

bool TickerGlyphs::Lookup(QChar character, Glyph& glyph) {
    const auto known = m_glyphs.constFind(character.unicode());
    if (known != m_glyphs.constEnd()) {
        glyph = *known;
        return true;
    }
    QTextLayout layout(QString(character), m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return false;
    glyph = Glyph{};
    glyph.advance = line.horizontalAdvance();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A Glyph holds one index only, so a character needing several glyphs is refused and not
    // remembered. No run at all is accepted as a blank: font stays -1, but its advance still
    // counts.
    if (runs.size() > 1 || (runs.size() == 1 && runs.front().glyphIndexes().size() != 1))
        return false;
    if (runs.size() == 1) {
        const QRawFont face = runs.front().rawFont();
        // Cached glyphs keep positions in m_fonts, so entries may be appended but not removed or
        // reordered.
        glyph.font = int(m_fonts.indexOf(face));
        if (glyph.font < 0) {
            glyph.font = int(m_fonts.size());
            m_fonts.append(face);
        }
        glyph.index = runs.front().glyphIndexes().front();
    }
    m_glyphs.insert(character.unicode(), glyph);
    return true;
}

void TickerGlyphs::Draw(QPainter& painter, QPoint topLeft, int width, const QString& text) {
    const QPointF baseline(topLeft.x(), topLeft.y() + m_ascent);
    m_indexes.clear();
    m_positions.clear();
    m_faces.clear();
    qreal x = 0;
    for (const QChar character : text) {
        if (x >= width)
            break;
        Glyph glyph;
        if (!Lookup(character, glyph)) {
            // A character this font does not draw as one glyph: the slow way.
            painter.setFont(m_font);
            // Nothing has been painted yet, so drawing the whole text here doubles no glyph.
            painter.drawText(baseline, text);
            return;
        }
        if (glyph.font >= 0) {
            m_indexes.push_back(glyph.index);
            m_positions.emplace_back(x, 0);
            m_faces.push_back(glyph.font);
        }
        x += glyph.advance;
    }
    // One run for each stretch of glyphs of one font (a single run unless the
    // font lacks a character and another one stands in).
    for (std::size_t first = 0; first < m_indexes.size();) {
        std::size_t end = first + 1;
        while (end < m_indexes.size() && m_faces[end] == m_faces[first])
            ++end;
        QGlyphRun run;
        run.setRawFont(m_fonts.at(m_faces[first]));
        // setRawData does not copy: the vectors must stay unchanged until the run is drawn. Faces
        // 0 0 1 0 give three runs, of 2, 1 and 1 glyphs.
        run.setRawData(m_indexes.data() + first, m_positions.data() + first, int(end - first));
        painter.drawGlyphRun(baseline, run);
        first = end;
    }
}
