#include "results/protocolreader.h"

#include "platform/cp1251.h"
#include "results/protocolfile.h"

namespace {

// One line of the bytes: [begin, end) without its line end; `next` starts the
// line after it.
struct ByteLine {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
    bool ended = false; // had a line end
};

ByteLine LineAt(QByteArrayView bytes, qsizetype begin) {
    ByteLine line{begin, bytes.size(), bytes.size(), false};
    const qsizetype feed = bytes.indexOf('\n', begin);
    if (feed >= 0) {
        line.end = feed;
        line.next = feed + 1;
        line.ended = true;
    }
    if (line.end > begin && bytes[line.end - 1] == '\r')
        --line.end;
    return line;
}

QString Decoded(QByteArrayView bytes, const ByteLine& line) {
    return FromCp1251(bytes.sliced(line.begin, line.end - line.begin).toByteArray());
}

// Summary lines end in an ASCII-only tail; only those are decoded.
bool MayBeSummary(QByteArrayView text, const QByteArray& tail) {
    return text.endsWith(tail);
}

void CloseBlock(ProtocolBlockSpan& block, bool lastEnded, bool lastIsBlank,
                bool summaryBeforeLast) {
    block.complete = lastEnded && lastIsBlank && summaryBeforeLast;
}

} // namespace

ProtocolReading ReadProtocolBlocks(QByteArrayView bytes) {
    ProtocolReading reading;
    const QByteArrayView separator(ProtocolSeparator);
    const QByteArray summaryTail = ToCp1251(QStringLiteral(" секунд."));
    ProtocolBlockSpan* block = nullptr;
    // What the block's last two lines were, to tell a whole block.
    bool lastEnded = false, lastIsBlank = false, lastIsSummary = false, summaryBeforeLast = false;
    qsizetype number = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const ByteLine line = LineAt(bytes, at);
        at = line.next;
        ++number;
        const QByteArrayView text = bytes.sliced(line.begin, line.end - line.begin);
        if (text == separator) {
            if (block)
                CloseBlock(*block, lastEnded, lastIsBlank, summaryBeforeLast);
            reading.blocks.append(ProtocolBlockSpan{});
            block = &reading.blocks.last();
            block->separatorLine = number;
            block->begin = block->end = line.next;
            lastEnded = lastIsBlank = lastIsSummary = summaryBeforeLast = false;
            continue;
        }
        if (!block) {
            reading.linesOutsideBlocks.append(number);
            continue;
        }
        if (block->lineCount == 0)
            block->firstLine = Decoded(bytes, line);
        ++block->lineCount;
        block->end = line.next;
        summaryBeforeLast = lastIsSummary;
        lastIsSummary = false;
        if (MayBeSummary(text, summaryTail)) {
            if (auto summary = ParseSummaryLine(Decoded(bytes, line))) {
                block->summary = std::move(summary);
                lastIsSummary = true;
            }
        }
        lastEnded = line.ended;
        lastIsBlank = text == " ";
    }
    if (block)
        CloseBlock(*block, lastEnded, lastIsBlank, summaryBeforeLast);
    return reading;
}

QStringList ProtocolBlockLines(QByteArrayView bytes, const ProtocolBlockSpan& block) {
    QStringList lines;
    lines.reserve(block.lineCount);
    const QString text =
        FromCp1251(bytes.sliced(block.begin, block.end - block.begin).toByteArray());
    // Windows-1251 has one character a byte, so the text splits as the bytes do.
    for (qsizetype at = 0; at < text.size();) {
        qsizetype feed = text.indexOf(u'\n', at);
        if (feed < 0)
            feed = text.size();
        qsizetype end = feed;
        if (end > at && text[end - 1] == u'\r')
            --end;
        lines.append(text.sliced(at, end - at));
        at = feed + 1;
    }
    return lines;
}
