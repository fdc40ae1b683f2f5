/*
 * Turns one piece of "Protokol" into blocks that need no other piece: each span gets a hash of its
 * bytes, its task marks and, where there is one, the closing line of an unfinished run. Questions
 * the task bank does not find are numbered by wording within the piece, so those numbers mean
 * something only beside the same chunk's wordings. LastSeparatorLine finds where bytes can be cut
 * so that the next piece starts at a separator.
 */
#include "sheet/protocolchunks.h"

#include "platform/cp1251.h"
#include "sheet/bankquestions.h"
#include "sheet/protocoltasks.h"
#include "testrun/protocolfile.h"
#include "testrun/resultslineparser.h"

#include <QHash>

namespace {

// A block cut short whose last lines close a run left unfinished.
std::optional<LeftRunLine> LeftRunOf(QByteArrayView piece, const ProtocolBlockSpan& block) {
    // A last line without its line end may be only partly written, so such a block is not taken
    // for a closed one.
    if (block.complete || block.lineCount < 2 || !piece.sliced(0, block.end).endsWith('\n'))
        return std::nullopt;
    const QStringList lines = ProtocolBlockLines(piece, block);
    if (lines.size() < 2 || lines.last() != u" ")
        return std::nullopt;
    return ParseLeftRunLine(lines[lines.size() - 2]);
}

QList<TaskMark> TaskMarksOf(QByteArrayView text, QStringList& wordings,
                            QHash<QString, int>& wordingIndex) {
    QList<TaskMark> marks;
    for (const AnsweredTask& task : ReadBlockTasks(text).tasks) {
        TaskMark mark{qint8(task.group), qint8(std::min(task.place, 99)), qint16(task.points),
                      qint16(task.outOf), 0};
        if (const BankQuestion* asked = BankQuestions::All().find(task.question)) {
            mark.kind = asked->step;
        } else {
            const QString wording = TaskWording(FromCp1251(task.question.toByteArray()));
            auto found = wordingIndex.constFind(wording);
            if (found == wordingIndex.constEnd()) {
                found = wordingIndex.insert(wording, int(wordings.size()));
                wordings.append(wording);
            }
            // Wording 0 becomes -1 and wording 2 becomes -3, so that index 0 too falls below zero.
            mark.kind = -1 - *found;
        }
        marks.append(mark);
    }
    return marks;
}

} // namespace

ProtocolChunk ReadProtocolChunk(const QByteArray& piece) {
    ProtocolChunk chunk;
    ProtocolReading reading = ReadProtocolBlocks(piece);
    chunk.linesOutsideBlocks = std::move(reading.linesOutsideBlocks);
    chunk.lines = piece.count('\n');
    QHash<QString, int> wordingIndex;
    for (ProtocolBlockSpan& span : reading.blocks) {
        const QByteArrayView text = QByteArrayView(piece).sliced(span.begin, span.end - span.begin);
        ChunkBlock block;
        block.hash = qHash(text);
        block.left = LeftRunOf(piece, span);
        block.tasks = TaskMarksOf(text, chunk.wordings, wordingIndex);
        if (span.summary) {
            block.moment = ParseStamp(span.summary->run.stamp).value_or(QDateTime());
            // Its summary names the pupil: a year's hundred thousand first lines are not kept.
            span.firstLine.clear();
        }
        // Moved last, because the steps above still read the span.
        block.span = std::move(span);
        chunk.blocks.append(std::move(block));
    }
    return chunk;
}

qsizetype LastSeparatorLine(QByteArrayView bytes) {
    const QByteArrayView separator(ProtocolSeparator);
    // The loop must end at 0: lastIndexOf takes a start of -1 as the last byte and would search
    // everything again.
    for (qsizetype at = bytes.size(); at > 0;) {
        const qsizetype feed = bytes.lastIndexOf('\n', at - 1);
        if (feed < 0)
            return 0;
        const QByteArrayView line = bytes.sliced(feed + 1);
        // The line end must follow the separator whole: a longer line that merely begins like it,
        // or one cut after its CR, is passed over.
        if (line.size() > separator.size() && line.startsWith(separator) &&
            (line[separator.size()] == '\n' ||
             (line[separator.size()] == '\r' && line.size() > separator.size() + 1 &&
              line[separator.size() + 1] == '\n')))
            return feed + 1;
        at = feed;
    }
    return 0;
}
