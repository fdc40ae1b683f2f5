/*
 * Splits the bytes of a protocol file into blocks and gives back their text. ReadProtocolBlocks
 * cuts the bytes into pieces at line ends, decodes each piece and passes its lines in order to a
 * BlockScanner, which keeps its state from piece to piece and fills the result. A separator closes
 * one block and opens the next; the last block is closed after the loop. The spans hold byte
 * offsets, so the two text functions must be given the same bytes that were scanned.
 */
#include "results/protocolreader.h"

#include "platform/cp1251.h"
#include "testrun/protocolfile.h"
#include "testrun/runtexts.h"

namespace {

// The file is decoded a piece at a time, each piece ending at a line end:
// a "Protokol" of a school year holds tens of megabytes.
constexpr qsizetype PieceSize = 1 << 20;

// Windows-1251 has one character a byte, so offsets in a decoded piece are
// offsets in its bytes.
class BlockScanner {
public:
    explicit BlockScanner(ProtocolReading& reading) : m_reading(reading) {}

    // `next` is the byte offset in the whole file just past this line and its line end; `ended` is
    // false only for a last line without a line feed.
    void takeLine(QStringView text, qsizetype next, bool ended) {
        ++m_number;
        if (text == QLatin1String(ProtocolSeparator)) {
            closeBlock();
            m_reading.blocks.append(ProtocolBlockSpan{});
            // Appending may move the list's elements, so the pointer is taken anew each time, and
            // the previous block is closed before the append.
            m_block = &m_reading.blocks.last();
            m_block->separatorLine = m_number;
            m_block->begin = m_block->end = next;
            m_lastEnded = m_lastIsBlank = m_lastIsSummary = m_summaryBeforeLast = false;
            return;
        }
        if (!m_block) {
            m_reading.linesOutsideBlocks.append(m_number);
            return;
        }
        // The view points into a piece that is soon discarded, so the text is copied.
        if (m_block->lineCount == 0)
            m_block->firstLine = text.toString();
        ++m_block->lineCount;
        m_block->end = next;
        // Moves the summary mark back one line before this line is judged. After a summary line
        // and then " ", m_summaryBeforeLast and m_lastIsBlank are both true; one more line makes
        // the block incomplete again.
        m_summaryBeforeLast = m_lastIsSummary;
        m_lastIsSummary = false;
        // The ending is a quick test that spares most lines the parsing. If several lines parse,
        // the last summary is kept.
        if (text.endsWith(RunTexts::SummarySeconds())) {
            if (auto summary = ParseSummaryLine(text)) {
                m_block->summary = std::move(summary);
                m_lastIsSummary = true;
            }
        }
        m_lastEnded = ended;
        m_lastIsBlank = text == u" ";
    }

    // A whole block ends with the summary line and the line holding one blank.
    void closeBlock() {
        if (m_block)
            m_block->complete = m_lastEnded && m_lastIsBlank && m_summaryBeforeLast;
    }

private:
    ProtocolReading& m_reading;
    ProtocolBlockSpan* m_block = nullptr;
    qsizetype m_number = 0;
    bool m_lastEnded = false, m_lastIsBlank = false, m_lastIsSummary = false,
         m_summaryBeforeLast = false;
};

} // namespace

ProtocolReading ReadProtocolBlocks(QByteArrayView bytes) {
    ProtocolReading reading;
    BlockScanner scanner(reading);
    for (qsizetype pieceStart = 0; pieceStart < bytes.size();) {
        qsizetype pieceEnd = std::min(bytes.size(), pieceStart + PieceSize);
        // The search starts at the piece's last byte, so a piece already ending in a line feed is
        // not extended. If the first piece would end at 1048576 and the next feed is at 1048580,
        // it ends at 1048581. No line or CR LF pair is split.
        const qsizetype feed = bytes.indexOf('\n', pieceEnd - 1);
        pieceEnd = feed < 0 ? bytes.size() : feed + 1;
        const QString piece =
            FromCp1251(bytes.sliced(pieceStart, pieceEnd - pieceStart).toByteArray());
        for (qsizetype at = 0; at < piece.size();) {
            qsizetype lineFeed = piece.indexOf(u'\n', at);
            const bool ended = lineFeed >= 0;
            if (!ended)
                lineFeed = piece.size();
            qsizetype end = lineFeed;
            // The check against `at` keeps an empty line at the start of the piece from reading
            // index -1.
            if (end > at && piece[end - 1] == u'\r')
                --end;
            // For "ab\r\n" at 0 the feed is at 3, the text ends at 2 and `next` is 4. Without a
            // feed, `next` stops at the piece's size, which ends the loop.
            const qsizetype next = std::min(piece.size(), lineFeed + 1);
            scanner.takeLine(QStringView(piece).sliced(at, end - at), pieceStart + next, ended);
            at = next;
        }
        pieceStart = pieceEnd;
    }
    scanner.closeBlock();
    return reading;
}

QString ProtocolBlockText(QByteArrayView bytes, const ProtocolBlockSpan& block) {
    return FromCp1251(bytes.sliced(block.begin, block.end - block.begin).toByteArray());
}

QStringList ProtocolBlockLines(QByteArrayView bytes, const ProtocolBlockSpan& block) {
    QString text = ProtocolBlockText(bytes, block);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // "a\r\n \r\n" splits into "a", " " and "", and the last is dropped. An empty block gives an
    // empty list, while a last line cut short is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line end
    return lines;
}
