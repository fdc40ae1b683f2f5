#include "sheet/resultsfilereader.h"

#include "platform/cp1251.h"
#include "sheet/leftrunline.h"
#include "testrun/resultslineparser.h"

namespace {
// No results line comes near this; a longer one is kept only by its start.
constexpr qsizetype LongestLine = qsizetype(1) << 20;
constexpr qsizetype KeptText = 200;
// A file that is no results file past its first line could fill the memory
// with its lines: the rest are only counted.
constexpr qsizetype KeptBadLines = 1000;

QStringConverter::Encoding DecoderEncoding(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16 ? QStringConverter::Utf16 : QStringConverter::Utf8;
}
} // namespace

ResultsFileParser::ResultsFileParser(TextEncoding encoding)
    : m_encoding(encoding),
      // The decoder keeps a character cut between two pieces, and drops a
      // byte-order mark at the start.
      m_decoder(DecoderEncoding(encoding), QStringConverter::Flag::ConvertInvalidToNull) {}

void ResultsFileParser::feed(QByteArrayView bytes) {
    m_pending += m_encoding == TextEncoding::Cp1251 ? FromCp1251(bytes.toByteArray())
                                                    : QString(m_decoder.decode(bytes));
    qsizetype at = 0;
    for (qsizetype feed = m_pending.indexOf(u'\n'); feed >= 0;
         feed = m_pending.indexOf(u'\n', at)) {
        if (m_overlong) {
            m_overlong = false;
            ++m_reading.lineCount; // reported when its start came
        } else {
            takeLine(QStringView(m_pending).sliced(at, feed - at));
        }
        at = feed + 1;
    }
    m_pending.remove(0, at);
    if (m_pending.size() > LongestLine) {
        if (!m_overlong) {
            badLine(m_reading.lineCount + 1, m_pending);
            m_overlong = true;
        }
        m_pending.clear();
    }
}

ResultsFileReading ResultsFileParser::finish() {
    if (m_encoding != TextEncoding::Cp1251)
        m_pending += QString(m_decoder.decode(QByteArrayView()));
    if (m_overlong)
        ++m_reading.lineCount;
    else if (!m_pending.isEmpty())
        takeLine(m_pending);
    m_pending.clear();
    return std::move(m_reading);
}

void ResultsFileParser::takeLine(QStringView text) {
    const qsizetype number = ++m_reading.lineCount;
    // A results line ends in its mark: blanks and CRs after it (a file
    // converted to CR LF twice) are no part of it.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.trimmed().isEmpty())
        return;
    std::optional<FinishedRun> run = ParseResultsLine(text);
    if (run && IsWrittenPupilLine(run->pupilLine)) {
        RecordedRun recorded;
        recorded.moment = *ParseStamp(run->stamp);
        recorded.run = std::move(*run);
        recorded.line = number;
        m_reading.runs.append(std::move(recorded));
    } else {
        badLine(number, text);
    }
}

void ResultsFileParser::badLine(qsizetype number, QStringView text) {
    if (m_reading.badLines.size() >= KeptBadLines) {
        ++m_reading.moreBadLines;
        return;
    }
    m_reading.badLines.append(
        BadResultsLine{number, text.left(KeptText).toString(), HoldsUndecodableText(text)});
}

ResultsFileReading ReadResultsFile(QByteArrayView bytes, TextEncoding encoding) {
    ResultsFileParser parser(encoding);
    parser.feed(bytes);
    return parser.finish();
}
