/*
 * Reads the closing line of an unfinished run from its end to its start. Fixed endings and two
 * numbers are cut one after another off a single shrinking view, and what remains is split into
 * pupil line, stamp and computer. The calls mirror the line from right to left, so their order
 * cannot change, and a part that does not match gives nullopt.
 */
#include "sheet/leftrunline.h"

#include "testrun/resultslineparser.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"

namespace {

// Nine digits fit an int: 999999999 is below 2147483647, so toInt() cannot overflow.
constexpr qsizetype MaxDigits = 9;

// The plain decimal number (no leading zeros) at the end of `text`, removed.
std::optional<int> TakeNumberAtEnd(QStringView& text) {
    qsizetype digits = 0;
    while (digits < text.size() && text[text.size() - 1 - digits].unicode() >= u'0' &&
           text[text.size() - 1 - digits].unicode() <= u'9')
        ++digits;
    const QStringView number = text.right(digits);
    // On failure `text` stays whole. "0" passes, "07" does not.
    if (digits == 0 || digits > MaxDigits || (digits > 1 && number.front() == u'0'))
        return std::nullopt;
    text.chop(digits);
    return number.toInt();
}

bool TakeEnding(QStringView& text, QStringView ending) {
    if (!text.endsWith(ending))
        return false;
    text.chop(ending.size());
    return true;
}

} // namespace

bool IsWrittenPupilLine(QStringView pupilLine) {
    return pupilLine.endsWith(u')') && pupilLine.contains(u" (");
}

std::optional<LeftRunLine> ParseLeftRunLine(QStringView line) {
    QStringView rest = line;
    if (!TakeEnding(rest, RunTexts::SummarySeconds()))
        return std::nullopt;
    const auto seconds = TakeNumberAtEnd(rest);
    if (!seconds || !TakeEnding(rest, RunTexts::SummaryTime()))
        return std::nullopt;
    const auto score = TakeNumberAtEnd(rest);
    if (!score || !TakeEnding(rest, RunTexts::LeftUnfinished()))
        return std::nullopt;
    if (*score > FullScore || *seconds > TimeReserve)
        return std::nullopt;
    // As in the summary line: the first ") " followed by a stamp and a blank
    // ends the pupil line, and the computer's name is the rest.
    for (qsizetype close = rest.indexOf(u") "); close >= 0;
         close = rest.indexOf(u") ", close + 1)) {
        const QStringView after = rest.sliced(close + 2);
        // A stamp has one blank inside, so the second blank ends it.
        const qsizetype stampEnd = after.indexOf(u' ', after.indexOf(u' ') + 1);
        // A later ") " leaves an even shorter rest, which cannot hold the missing blanks either.
        if (stampEnd < 0)
            break;
        const std::optional<QDateTime> moment = ParseStamp(after.left(stampEnd));
        // A name may itself contain ") ", so text that is no stamp moves the search on.
        if (!moment)
            continue;
        const QStringView pupilLine = rest.left(close + 1);
        if (!IsWrittenPupilLine(pupilLine))
            return std::nullopt;
        return LeftRunLine{pupilLine.toString(), *moment, after.sliced(stampEnd + 1).toString(),
                           *score, *seconds};
    }
    return std::nullopt;
}
