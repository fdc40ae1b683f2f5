/*
 * Makes the view of one block from its span, the ref that names it and the bytes read back. What
 * the span and ref tell is filled in first, so a block whose bytes cannot be had still shows its
 * kind, moment and place in the file. Tasks then come from ReadBlockTasks and right answers from
 * the task bank.
 */
#include "sheet/protocolview.h"

#include "platform/cp1251.h"
#include "sheet/bankquestions.h"
#include "sheet/protocoltasks.h"

namespace {
// Decoded without copying the bytes first: a year's pages decode a million lines.
QString Decoded(QByteArrayView line) {
    return FromCp1251(QByteArray::fromRawData(line.data(), line.size()));
}
} // namespace

ProtocolBlockView ViewOfBlock(const ProtocolSource& source, const ProtocolRef& ref,
                              QByteArrayView bytes) {
    const ProtocolBlockSpan& span = source.blocks[ref.block];
    ProtocolBlockView view;
    // A valid moment without a summary can only come from a run's closing line, so it tells a run
    // left unfinished from a block cut short.
    const bool left = !span.complete && ref.moment.isValid() && !span.summary;
    view.kind = span.complete ? ProtocolBlockView::Kind::Run
                : left        ? ProtocolBlockView::Kind::LeftUnfinished
                              : ProtocolBlockView::Kind::CutShort;
    view.moment = ref.moment;
    if (span.summary)
        view.computer = span.summary->computerName;
    view.file = source.file;
    view.line = span.separatorLine;
    // Empty bytes mean a failed reading only when the span holds some; an empty block goes on and
    // has no tasks.
    if (bytes.isEmpty() && span.end > span.begin) {
        view.unreadable = true;
        return view;
    }
    const BlockTasks read = ReadBlockTasks(bytes);
    view.pupilLine = Decoded(read.pupilLine);
    // A run that reached no task has no pupil line in its tasks, but its summary still names the
    // pupil.
    if (view.pupilLine.isEmpty() && span.summary)
        view.pupilLine = span.summary->run.pupilLine;
    for (const AnsweredTask& task : read.tasks) {
        ProtocolTaskCells cells;
        cells.place = QString::number(task.group) + u'.' + QString::number(task.place);
        cells.question = Decoded(task.question);
        QStringList answers;
        for (const QByteArrayView answer : task.answers)
            answers.append(Decoded(answer));
        cells.answers = answers.join(u'\n');
        if (const BankQuestion* asked = BankQuestions::All().find(task.question))
            cells.rightAnswer = asked->rightAnswer;
        cells.brokenOff = task.outOf < 0;
        cells.points = task.points;
        cells.outOf = task.outOf;
        view.tasks.append(std::move(cells));
    }
    for (const QByteArrayView line : read.otherLines)
        view.otherLines.append(Decoded(line));
    return view;
}
