#include "testrun/resultslineparser.h"

#include "testrun/runtexts.h"
#include "testrun/testrun.h"

#include <algorithm>
#include <array>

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

// Removes `label` and the number after it from the end of `text`.
std::optional<int> TakeLabelledNumber(QStringView& text, QStringView label) {
    const auto value = TakeNumberSuffix(text);
    if (!value || !TakeSuffix(text, label))
        return std::nullopt;
    return value;
}

// The stamp at the start of `text`; `text` is left after it.
std::optional<QDateTime> TakeStamp(QStringView& text) {
    QStringView rest = text;
    // "year-month-day hour:minute": five numbers and the four marks between them.
    constexpr std::array<char16_t, 4> marks = {u'-', u'-', u' ', u':'};
    std::array<int, 5> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = TakeNumberPrefix(rest);
        if (!number || (i < marks.size() && !TakePrefix(rest, marks[i])))
            return std::nullopt;
        parts[i] = *number;
    }
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4]);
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

// The run of a line whose figures are each within what the program writes.
std::optional<FinishedRun> RunOf(QStringView pupilLine, QStringView stamp, int score,
                                 int secondsUsed, int mark) {
    if (!InRange(mark, MaxMark) || !InRange(secondsUsed, TimeReserve) || !InRange(score, FullScore))
        return std::nullopt;
    FinishedRun run;
    run.pupilLine = pupilLine.toString();
    run.stamp = stamp.toString();
    run.score = score;
    run.secondsUsed = secondsUsed;
    run.mark = mark;
    return run;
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
    QStringView rest = line;
    const QString reserve = RunTexts::OutOf() + QString::number(TimeReserve);
    const QString fullScore = RunTexts::OutOf() + QString::number(FullScore);
    const auto mark = TakeLabelledNumber(rest, RunTexts::MarkField());
    if (!mark || !TakeSuffix(rest, reserve))
        return std::nullopt;
    const auto seconds = TakeLabelledNumber(rest, RunTexts::TimeField());
    if (!seconds || !TakeSuffix(rest, fullScore))
        return std::nullopt;
    const auto score = TakeLabelledNumber(rest, RunTexts::ScoreField());
    if (!score)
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
    return RunOf(rest.left(dateStart), stamp, *score, *seconds, *mark);
}

std::optional<RunSummary> ParseSummaryLine(QStringView line) {
    QStringView rest = line;
    if (!TakeSuffix(rest, RunTexts::SummarySeconds()))
        return std::nullopt;
    const auto seconds = TakeLabelledNumber(rest, RunTexts::SummaryTime());
    const auto score = seconds ? TakeLabelledNumber(rest, RunTexts::SummaryScore()) : std::nullopt;
    const auto mark = score ? TakeLabelledNumber(rest, RunTexts::SummaryMark()) : std::nullopt;
    if (!mark)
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
        const auto run = RunOf(rest.left(close + 1), stamp, *score, *seconds, *mark);
        if (!run)
            return std::nullopt;
        return RunSummary{*run, computer.toString()};
    }
    return std::nullopt;
}
