#include "testrun/resultslineparser.h"

#include "testrun/runtexts.h"
#include "testrun/testrun.h"

#include <algorithm>

namespace {

constexpr int MaxMark = 10;
constexpr qsizetype MaxDigits = 9; // keeps every number within int

bool IsAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Removes `piece` from the end of `text`, if it ends so.
bool TakeSuffix(QStringView& text, QStringView piece) {
    if (!text.endsWith(piece))
        return false;
    text.chop(piece.size());
    return true;
}

// Removes a plain decimal number, without leading zeros, from the end of `text`.
std::optional<int> TakeNumberSuffix(QStringView& text) {
    qsizetype digits = 0;
    while (digits < text.size() && IsAsciiDigit(text[text.size() - 1 - digits]))
        ++digits;
    const QStringView number = text.right(digits);
    if (digits == 0 || digits > MaxDigits || (digits > 1 && number.front() == u'0'))
        return std::nullopt; // the program writes no leading zeros
    const int value = number.toInt();
    text.chop(digits);
    return value;
}

// Removes a plain decimal number, without leading zeros, from the start of `text`.
std::optional<int> TakeNumberPrefix(QStringView& text) {
    qsizetype digits = 0;
    while (digits < text.size() && IsAsciiDigit(text[digits]))
        ++digits;
    if (digits == 0 || digits > MaxDigits || (digits > 1 && text[0] == u'0'))
        return std::nullopt;
    const int value = text.left(digits).toInt();
    text = text.sliced(digits);
    return value;
}

bool TakePrefix(QStringView& text, QChar c) {
    if (text.isEmpty() || text.front() != c)
        return false;
    text = text.sliced(1);
    return true;
}

// The stamp at the start of `text`; `text` is left after it.
std::optional<QDateTime> TakeStamp(QStringView& text) {
    QStringView rest = text;
    const auto year = TakeNumberPrefix(rest);
    if (!year || !TakePrefix(rest, u'-'))
        return std::nullopt;
    const auto month = TakeNumberPrefix(rest);
    if (!month || !TakePrefix(rest, u'-'))
        return std::nullopt;
    const auto day = TakeNumberPrefix(rest);
    if (!day || !TakePrefix(rest, u' '))
        return std::nullopt;
    const auto hour = TakeNumberPrefix(rest);
    if (!hour || !TakePrefix(rest, u':'))
        return std::nullopt;
    const auto minute = TakeNumberPrefix(rest);
    if (!minute)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // The stamp is the wall clock as it was read; a time zone would move
    // stamps inside a daylight-saving gap and cost a look at the zone each time.
    const QDateTime moment(date, time, Qt::UTC);
    if (!moment.isValid()) // a year the date holds but the clock does not
        return std::nullopt;
    text = rest;
    return moment;
}

bool InRange(int value, int highest) {
    return value >= 0 && value <= highest;
}

} // namespace

std::optional<QDateTime> ParseStamp(QStringView stamp) {
    QStringView rest = stamp;
    const auto moment = TakeStamp(rest);
    if (!moment || !rest.isEmpty())
        return std::nullopt;
    return moment;
}

std::optional<FinishedRun> ParseResultsLine(QStringView line) {
    FinishedRun run;
    QStringView rest = line;
    const QString reserve = RunTexts::OutOf() + QString::number(TimeReserve);
    const QString fullScore = RunTexts::OutOf() + QString::number(FullScore);
    const auto mark = TakeNumberSuffix(rest);
    if (!mark || !TakeSuffix(rest, RunTexts::MarkField()) || !TakeSuffix(rest, reserve))
        return std::nullopt;
    const auto seconds = TakeNumberSuffix(rest);
    if (!seconds || !TakeSuffix(rest, RunTexts::TimeField()) || !TakeSuffix(rest, fullScore))
        return std::nullopt;
    const auto score = TakeNumberSuffix(rest);
    if (!score || !TakeSuffix(rest, RunTexts::ScoreField()))
        return std::nullopt;
    if (!InRange(*mark, MaxMark) || !InRange(*seconds, TimeReserve) || !InRange(*score, FullScore))
        return std::nullopt;
    // The stamp is the last blank-separated "date time" pair before "; бал:".
    const qsizetype timeStart = rest.lastIndexOf(u' ');
    if (timeStart <= 0)
        return std::nullopt;
    const qsizetype dateStart = rest.left(timeStart).lastIndexOf(u' ');
    if (dateStart <= 0) // the pupil line is never empty
        return std::nullopt;
    const QStringView stamp = rest.sliced(dateStart + 1);
    if (!ParseStamp(stamp))
        return std::nullopt;
    run.pupilLine = rest.left(dateStart).toString();
    run.stamp = stamp.toString();
    run.score = *score;
    run.secondsUsed = *seconds;
    run.mark = *mark;
    return run;
}

std::optional<RunSummary> ParseSummaryLine(QStringView line) {
    QStringView rest = line;
    if (!TakeSuffix(rest, RunTexts::SummarySeconds()))
        return std::nullopt;
    const auto seconds = TakeNumberSuffix(rest);
    if (!seconds || !TakeSuffix(rest, RunTexts::SummaryTime()))
        return std::nullopt;
    const auto score = TakeNumberSuffix(rest);
    if (!score || !TakeSuffix(rest, RunTexts::SummaryScore()))
        return std::nullopt;
    const auto mark = TakeNumberSuffix(rest);
    if (!mark || !TakeSuffix(rest, RunTexts::SummaryMark()))
        return std::nullopt;
    if (!InRange(*mark, MaxMark) || !InRange(*seconds, TimeReserve) || !InRange(*score, FullScore))
        return std::nullopt;
    // The computer's name may hold anything, the pupil line always ends with
    // ")": the first ") " followed by a stamp and a blank ends the pupil line.
    for (qsizetype close = rest.indexOf(u") "); close >= 0;
         close = rest.indexOf(u") ", close + 1)) {
        QStringView after = rest.sliced(close + 2);
        const qsizetype stampEnd = after.indexOf(u' ', after.indexOf(u' ') + 1);
        if (stampEnd < 0)
            break;
        const QStringView stamp = after.left(stampEnd);
        if (!ParseStamp(stamp))
            continue;
        const QStringView computer = after.sliced(stampEnd + 1);
        if (std::any_of(computer.begin(), computer.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            return std::nullopt; // the program writes such characters as blanks
        RunSummary summary;
        summary.run.pupilLine = rest.left(close + 1).toString();
        summary.run.stamp = stamp.toString();
        summary.run.score = *score;
        summary.run.secondsUsed = *seconds;
        summary.run.mark = *mark;
        summary.computerName = computer.toString();
        return summary;
    }
    return std::nullopt;
}
