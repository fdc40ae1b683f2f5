// Arbitrary bytes as results lines and as "Protokol": whatever reads as a
// results line or a summary line is written back by the program's own
// writers to the very same text, and the blocks found lie in order inside
// the bytes, each as many lines long as it says.
#include "platform/cp1251.h"
#include "results/protocolreader.h"
#include "testrun/resultslineparser.h"

#include <cstdlib>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = FromCp1251(bytes);
    for (const QString& line : text.split(u'\n')) {
        if (const auto run = ParseResultsLine(line))
            Require(ResultsLine(*run) == line);
        if (const auto summary = ParseSummaryLine(line))
            Require(SummaryLine(summary->run, summary->computerName) == line);
        if (const auto moment = ParseStamp(line))
            Require(FormatStamp(*moment) == line);
    }
    const ProtocolReading reading = ReadProtocolBlocks(bytes);
    qsizetype previousEnd = 0;
    for (const ProtocolBlockSpan& block : reading.blocks) {
        Require(previousEnd <= block.begin && block.begin <= block.end &&
                block.end <= bytes.size());
        Require(!block.complete || block.summary.has_value());
        Require(ProtocolBlockLines(bytes, block).size() == block.lineCount);
        previousEnd = block.end;
    }
    return 0;
}
