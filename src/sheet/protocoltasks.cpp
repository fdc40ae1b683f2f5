/*
 * Splits a protocol block into tasks and other lines by walking it once with a single index, and
 * blanks the numbers out of questions. A task is recognised by its first line together with the
 * answer heading two lines below; its answers then run up to the first readable points line. Lines
 * that start no task go to otherLines.
 */
#include "sheet/protocoltasks.h"

#include "testrun/runtexts.h"

namespace {

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// "Заданне 2" gives 2; 0 for any other line.
int GroupOfTaskLine(QStringView line) {
    const QString prefix = RunTexts::TaskPrefix();
    if (!line.startsWith(prefix))
        return 0;
    const QStringView number = line.sliced(prefix.size());
    bool ok = false;
    const int group = number.toInt(&ok);
    // Two characters at most, so a group lies between 1 and 99.
    return ok && number.size() <= 2 && group > 0 ? group : 0;
}

// "Бал: 2 з 3" into 2 and 3.
bool ReadPointsLine(QStringView line, int& points, int& outOf) {
    const QString prefix = RunTexts::PointsPrefix();
    if (!line.startsWith(prefix))
        return false;
    const QStringView rest = line.sliced(prefix.size());
    const qsizetype between = rest.indexOf(RunTexts::OutOf());
    if (between < 0)
        return false;
    // Both outputs may be overwritten even when the result is false, so they count only after
    // true.
    bool okPoints = false, okOutOf = false;
    points = rest.left(between).toInt(&okPoints);
    outOf = rest.sliced(between + RunTexts::OutOf().size()).toInt(&okOutOf);
    return okPoints && okOutOf;
}

} // namespace

BlockTasks ReadBlockTasks(const QStringList& lines) {
    BlockTasks read;
    qsizetype at = 0;
    // The first line is taken for the pupil line only when a task follows directly; otherwise the
    // loop below sorts it like the rest.
    if (!lines.isEmpty() && GroupOfTaskLine(lines.first()) == 0 && lines.size() > 1 &&
        GroupOfTaskLine(lines[1]) > 0) {
        read.pupilLine = lines.first();
        at = 1;
    }
    while (at < lines.size()) {
        const int group = GroupOfTaskLine(lines[at]);
        // A task: its line, the question, "Адказ", the answers, the points.
        if (group > 0 && at + 2 < lines.size() && lines[at + 2] == RunTexts::AnswerHeading()) {
            AnsweredTask task;
            task.group = group;
            task.question = lines[at + 1];
            qsizetype next = at + 3;
            bool closed = false;
            // Nothing but a points line ends the answers, not even a line that looks like the next
            // task.
            for (; next < lines.size(); ++next) {
                if (ReadPointsLine(lines[next], task.points, task.outOf)) {
                    closed = true;
                    ++next;
                    break;
                }
                task.answers.append(lines[next]);
            }
            if (!closed)
                task.points = task.outOf = -1; // the block broke off inside the task
            read.tasks.append(std::move(task));
            // Past the points line, or at the end of the block when none came.
            at = next;
            continue;
        }
        if (lines[at] != u" ")
            read.otherLines.append(lines[at]);
        ++at;
    }
    return read;
}

QString TaskWording(QStringView question) {
    QString wording;
    wording.reserve(question.size());
    for (qsizetype i = 0; i < question.size();) {
        // A minus is part of the number only directly before a digit: "-4" becomes "…", but "x -
        // 4" becomes "x - …".
        const bool sign = (question[i] == u'-' || question[i] == u'−') && i + 1 < question.size() &&
                          IsDigit(question[i + 1]);
        if (!sign && !IsDigit(question[i])) {
            wording += question[i++];
            continue;
        }
        i += sign ? 1 : 0;
        // A comma or point belongs to the number only when a digit follows: "3,5" gives "…", while
        // "3, 5" gives "…, …".
        while (i < question.size() &&
               (IsDigit(question[i]) || ((question[i] == u',' || question[i] == u'.') &&
                                         i + 1 < question.size() && IsDigit(question[i + 1]))))
            ++i;
        wording += u'…';
    }
    return wording;
}
