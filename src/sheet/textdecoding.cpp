#include "sheet/textdecoding.h"

#include "platform/cp1251.h"
#include "testrun/resultslineparser.h"

#include <QStringDecoder>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QByteArray Utf16LittleMark("\xFF\xFE");
const QByteArray Utf16BigMark("\xFE\xFF");

bool IsValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool FirstNonEmptyLineIsResultsLine(const QString& text) {
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype feed = text.indexOf(u'\n', at);
        if (feed < 0) // a line without its end may be cut off by the head's length
            return ParseResultsLine(QStringView(text).sliced(at).trimmed()).has_value();
        const QStringView line = QStringView(text).sliced(at, feed - at).trimmed();
        if (!line.isEmpty())
            return ParseResultsLine(line).has_value();
        at = feed + 1;
    }
    return false;
}

} // namespace

QString DecodedText(QByteArrayView bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Cp1251:
        return FromCp1251(bytes.toByteArray());
    case TextEncoding::Utf8: {
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::ConvertInvalidToNull);
        return decoder.decode(bytes.startsWith(Utf8Mark) ? bytes.sliced(Utf8Mark.size()) : bytes);
    }
    case TextEncoding::Utf16: {
        // The decoder reads the byte-order mark and drops it.
        QStringDecoder decoder(QStringConverter::Utf16,
                               QStringConverter::Flag::ConvertInvalidToNull);
        return decoder.decode(bytes);
    }
    }
    return {};
}

std::optional<TextEncoding> ResultsFileEncoding(QByteArrayView head) {
    std::optional<TextEncoding> encoding;
    if (head.startsWith(Utf8Mark))
        encoding = TextEncoding::Utf8;
    else if (head.startsWith(Utf16LittleMark) || head.startsWith(Utf16BigMark))
        encoding = TextEncoding::Utf16;
    if (encoding)
        return FirstNonEmptyLineIsResultsLine(DecodedText(head, *encoding)) ? encoding
                                                                            : std::nullopt;
    if (FirstNonEmptyLineIsResultsLine(DecodedText(head, TextEncoding::Cp1251)))
        return TextEncoding::Cp1251;
    // Cyrillic in UTF-8 is never a results line read as Windows-1251. The head
    // may end inside a character: only its whole lines are checked.
    const qsizetype lastFeed = head.lastIndexOf('\n');
    if (IsValidUtf8(lastFeed < 0 ? head : head.first(lastFeed + 1)) &&
        FirstNonEmptyLineIsResultsLine(DecodedText(head, TextEncoding::Utf8)))
        return TextEncoding::Utf8;
    return std::nullopt;
}

bool HoldsUndecodableText(QStringView line) {
    for (const QChar c : line) {
        // Windows-1251 leaves 0x98 undefined; it decodes to a C1 control character.
        const char16_t code = c.unicode();
        if (c == QChar::ReplacementCharacter || (code < 0x20 && code != u'\t') ||
            (code >= 0x7f && code < 0xa0))
            return true;
    }
    return false;
}
