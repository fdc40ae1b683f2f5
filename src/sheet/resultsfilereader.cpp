#include "sheet/resultsfilereader.h"

#include "testrun/resultslineparser.h"

ResultsFileReading ReadResultsFile(QByteArrayView bytes, TextEncoding encoding) {
    ResultsFileReading reading;
    const QString text = DecodedText(bytes, encoding);
    qsizetype number = 0;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype feed = text.indexOf(u'\n', at);
        if (feed < 0)
            feed = text.size();
        QStringView line = QStringView(text).sliced(at, feed - at);
        at = feed + 1;
        ++number;
        // A results line ends in its mark: blanks and CRs after it (a file
        // converted to CR LF twice) are no part of it.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (std::optional<FinishedRun> run = ParseResultsLine(line)) {
            RecordedRun recorded;
            recorded.moment = *ParseStamp(run->stamp);
            recorded.run = std::move(*run);
            recorded.line = number;
            reading.runs.append(std::move(recorded));
        } else {
            reading.badLines.append(
                BadResultsLine{number, line.toString(), HoldsUndecodableText(line)});
        }
    }
    reading.lineCount = number;
    return reading;
}
