/*
 * Splits a block into line views and walks them once, sorting them into tasks, repeated headings
 * and other lines. A task is known by its number line with the answer heading two lines below, and
 * its answers run on until a points line. The run's fixed texts are turned into Windows-1251 and
 * compared as bytes, so the block itself is not decoded here. TaskWording stands apart and works
 * on text already decoded.
 */
#include "sheet/protocoltasks.h"

#include "platform/cp1251.h"
#include "testrun/runtexts.h"

namespace {

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The run's own texts, as the file holds them.
struct LineTexts {
    QByteArray taskPrefix = ToCp1251(RunTexts::TaskPrefix());
    QByteArray answerHeading = ToCp1251(RunTexts::AnswerHeading());
    QByteArray pointsPrefix = ToCp1251(RunTexts::PointsPrefix());
    QByteArray outOf = ToCp1251(RunTexts::OutOf());
};
// Built once at the first call, even when several threads come here together, and only read after
// that.
const LineTexts& Texts() {
    static const LineTexts texts;
    return texts;
}

// A whole number of at most `digits` digits, with an optional minus sign.
bool ReadNumber(QByteArrayView text, int digits, int& number) {
    const bool negative = text.startsWith('-');
    if (negative)
        text = text.sliced(1);
    // The limit leaves out the sign: with two digits "-12" passes and "123" does not.
    if (text.isEmpty() || text.size() > digits)
        return false;
    number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    number = negative ? -number : number;
    return true;
}

// "Заданне 2" gives 2; 0 for any other line.
int GroupOfTaskLine(QByteArrayView line) {
    int group = 0;
    if (!line.startsWith(Texts().taskPrefix) ||
        !ReadNumber(line.sliced(Texts().taskPrefix.size()), 2, group))
        return 0;
    // ReadNumber lets a minus sign through, so a negative group is turned into 0 here.
    return group > 0 ? group : 0;
}

// "Бал: 2 з 3" into 2 and 3.
bool ReadPointsLine(QByteArrayView line, int& points, int& outOf) {
    if (!line.startsWith(Texts().pointsPrefix))
        return false;
    const QByteArrayView rest = line.sliced(Texts().pointsPrefix.size());
    const qsizetype between = rest.indexOf(Texts().outOf);
    return between >= 0 && ReadNumber(rest.first(between), 3, points) &&
           ReadNumber(rest.sliced(between + Texts().outOf.size()), 3, outOf);
}

// The lines of the block without their line ends.
QList<QByteArrayView> LinesOf(QByteArrayView block) {
    QList<QByteArrayView> lines;
    for (qsizetype at = 0; at < block.size();) {
        qsizetype feed = block.indexOf('\n', at);
        const qsizetype next = feed < 0 ? block.size() : feed + 1;
        qsizetype end = feed < 0 ? block.size() : feed;
        // One CR goes with the line feed: "ab\r\n" gives "ab", while "ab\r\r\n" keeps a CR. A last
        // line without a feed is still taken.
        if (end > at && block[end - 1] == '\r')
            --end;
        lines.append(block.sliced(at, end - at));
        at = next;
    }
    return lines;
}

} // namespace

BlockTasks ReadBlockTasks(QByteArrayView block) {
    const QList<QByteArrayView> lines = LinesOf(block);
    BlockTasks read;
    qsizetype at = 0;
    if (lines.size() > 1 && GroupOfTaskLine(lines.first()) == 0 && GroupOfTaskLine(lines[1]) > 0) {
        read.pupilLine = lines.first();
        at = 1;
    }
    int lastGroup = 0, place = 0;
    while (at < lines.size()) {
        const int group = GroupOfTaskLine(lines[at]);
        // A task: its line, the question, "Адказ", the answers, the points.
        if (group > 0 && at + 2 < lines.size() && lines[at + 2] == Texts().answerHeading) {
            // Groups 1, 1, 2 give places 1, 2, 1. Only the task before is compared, so a group
            // coming back after another would count from 1 again.
            place = group == lastGroup ? place + 1 : 1;
            lastGroup = group;
            AnsweredTask task;
            task.group = group;
            task.place = place;
            task.question = lines[at + 1];
            qsizetype next = at + 3;
            bool closed = false;
            for (; next < lines.size(); ++next) {
                // A line that fails halfway may already have changed points; the real points line,
                // or the -1 below, overwrites that.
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
            // Here next is at least at + 3, so the walk moves on. After a task that was not closed
            // it is the end of the block.
            at = next;
            continue;
        }
        // The pupil line heads every task of the first group: it is the
        // block's heading, not a line of its own.
        const bool heading = !read.pupilLine.isEmpty() && lines[at] == read.pupilLine &&
                             at + 1 < lines.size() && GroupOfTaskLine(lines[at + 1]) > 0;
        if (lines[at] != " " && !heading)
            read.otherLines.append(lines[at]);
        ++at;
    }
    return read;
}

QString TaskWording(QStringView question) {
    QString wording;
    wording.reserve(question.size());
    for (qsizetype i = 0; i < question.size();) {
        // A minus right before a digit goes with the number, even between two numbers: "5-3"
        // becomes two marks side by side, while "5 - 3" keeps its minus.
        const bool sign = (question[i] == u'-' || question[i] == u'−') && i + 1 < question.size() &&
                          IsDigit(question[i + 1]);
        if (!sign && !IsDigit(question[i])) {
            wording += question[i++];
            continue;
        }
        i += sign ? 1 : 0;
        // A comma or point belongs to the number only with a digit after it: "2,5." becomes one
        // mark and the final point.
        while (i < question.size() &&
               (IsDigit(question[i]) || ((question[i] == u',' || question[i] == u'.') &&
                                         i + 1 < question.size() && IsDigit(question[i + 1]))))
            ++i;
        wording += u'…';
    }
    return wording;
}
