#pragma once
// Readers of the two files a run leaves behind, with the rules their form
// must keep: one results line per finished run, one "Protokol" block per
// closing of the results screen.
#include <QRegularExpression>
#include <QStringList>

#include "platform/cp1251.h"
#include "programfixture.h"

inline const QString Separator(42, u'-');

struct ResultsEntry {
    QString pupil;
    int score = -1, seconds = -1, mark = -1;
};

// Lines of a Windows-1251, CR LF text; `wellFormed` is false when the bytes
// do not end in CR LF, hold a bare LF or CR, or do not survive the code page.
struct TextLines {
    QStringList lines;
    bool wellFormed = true;
};

inline TextLines SplitCrLf(const QByteArray& bytes) {
    TextLines text;
    if (bytes.isEmpty())
        return text;
    const QString decoded = FromCp1251(bytes);
    text.wellFormed = bytes.endsWith("\r\n") && ToCp1251(decoded) == bytes &&
                      bytes.count('\n') == bytes.count("\r\n") &&
                      bytes.count('\r') == bytes.count("\r\n");
    text.lines = decoded.split(QStringLiteral("\r\n"));
    text.lines.removeLast(); // after the last CR LF
    return text;
}

// A results line as the program writes it, or nothing.
inline std::optional<ResultsEntry> ParseResultsLine(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("^(.+) (\\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2}); бал:(\\d+) з 20; "
                       "час:(\\d+) з 600; адзнака:(\\d+)$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return ResultsEntry{match.captured(1), match.captured(3).toInt(), match.captured(4).toInt(),
                        match.captured(5).toInt()};
}

inline bool IsSummaryLine(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("^.* \\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2} .*\\. Адзнака \\d+\\. "
                       "Балы \\d+\\. Час \\d+ секунд\\.$"));
    return form.match(line).hasMatch();
}

// The line that closes the block of a run left behind unfinished: no mark.
inline bool IsLeftUnfinishedLine(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("^.* \\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2} .*\\. Тэст пакінуты "
                       "нескончаным\\. Балы \\d+\\. Час \\d+ секунд\\.$"));
    return form.match(line).hasMatch();
}

// "Protokol" cut into its blocks: each from a separator line to the line
// holding a single blank, closed by the summary line or, for a run left
// behind unfinished, by the line that says so. `problem` names the first rule broken, if any.
struct ProtocolBlocks {
    QList<QStringList> blocks;
    QString problem;
};

inline ProtocolBlocks SplitProtocol(const QByteArray& bytes) {
    ProtocolBlocks result;
    const TextLines text = SplitCrLf(bytes);
    if (!text.wellFormed) {
        result.problem = QStringLiteral("not CR LF Windows-1251 text");
        return result;
    }
    QStringList block;
    for (const QString& line : text.lines) {
        if (block.isEmpty() && line != Separator) {
            result.problem = QStringLiteral("a block starts with: ") + line;
            return result;
        }
        block << line;
        if (line == u" ") {
            result.blocks << block;
            block.clear();
        }
    }
    if (!block.isEmpty())
        result.problem = QStringLiteral("the last block does not end with the blank line");
    for (const QStringList& each : std::as_const(result.blocks)) {
        const qsizetype summary = each.size() - 2;
        if (summary < 1 || !(IsSummaryLine(each[summary]) || IsLeftUnfinishedLine(each[summary])) ||
            each.filter(QRegularExpression(QStringLiteral("секунд\\.$"))).size() != 1) {
            result.problem = QStringLiteral("a block without exactly one closing summary: ") +
                             each.join(u'|').left(300);
            break;
        }
    }
    return result;
}

// Lines of ProtocolList after its summary line, apart from the closing blank:
// there must be none.
inline qsizetype LinesAfterSummary(const QStringList& protocol) {
    for (qsizetype i = 0; i < protocol.size(); ++i) {
        if (!IsSummaryLine(protocol[i]))
            continue;
        const qsizetype after = protocol.size() - i - 1;
        return after == 1 && protocol.last() == u" " ? 0 : after;
    }
    return 0;
}
