#pragma once
// Text as the sheet's pages write it: escaped for HTML, with every control
// character shown as a visible sign, so that nothing a pupil planted in a
// file reaches the page raw.
#include "sheet/textsink.h"

#include <QString>
#include <algorithm>

inline bool NeedsEscaping(QChar c) {
    const char16_t code = c.unicode();
    return code == u'<' || code == u'>' || code == u'&' || code == u'"' ||
           (code < 0x20 && code != u'\n' && code != u'\t') || (code >= 0x7f && code < 0xa0);
}

// The text as the page writes it: each character `put` as it stands or as
// its entity or visible sign.
template <typename Put> void ForEachEscaped(QStringView text, Put put) {
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'<')
            put(QStringView(u"&lt;"));
        else if (code == u'>')
            put(QStringView(u"&gt;"));
        else if (code == u'&')
            put(QStringView(u"&amp;"));
        else if (code == u'"')
            put(QStringView(u"&quot;"));
        else if (code < 0x20 && code != u'\n' && code != u'\t') {
            const char16_t sign = char16_t(0x2400 + code); // the sign of that control character
            put(QStringView(&sign, 1));
        } else if (code == 0x7f)
            put(QStringView(u"\u2421"));
        else if (code >= 0x80 && code < 0xa0)
            put(QStringView(u"\uFFFD"));
        else
            put(QStringView(&c, 1));
    }
}

// Text to be written escaped straight into a page, without a copy of its own.
struct EscapedText {
    QStringView text;
};
inline TextSink& operator<<(TextSink& out, EscapedText escaped) {
    ForEachEscaped(escaped.text, [&out](QStringView piece) { out << piece; });
    return out;
}

inline QString Escaped(QStringView text) {
    // Most text needs nothing: it is copied as it is.
    if (std::none_of(text.begin(), text.end(), NeedsEscaping))
        return text.toString();
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    ForEachEscaped(text, [&escaped](QStringView piece) { escaped += piece; });
    return escaped;
}

// "7,4": one decimal, the comma the region writes.
inline QString Decimal(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text.replace(u'.', u',');
}

inline QString Cell(const char* kind, const QString& text, int rows = 1) {
    QString cell;
    cell.reserve(text.size() + 40);
    cell += QLatin1String("<td class=\"");
    cell += QLatin1String(kind);
    if (rows > 1) {
        cell += QLatin1String("\" rowspan=\"");
        cell += QString::number(rows);
    }
    cell += QLatin1String("\">");
    cell += text;
    cell += QLatin1String("</td>");
    return cell;
}
