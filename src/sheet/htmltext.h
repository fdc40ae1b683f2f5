#pragma once
// Text as the sheet's pages write it: escaped for HTML, with every control
// character shown as a visible sign, so that nothing a pupil planted in a
// file reaches the page raw.
#include <QString>
#include <algorithm>

inline bool NeedsEscaping(QChar c) {
    const char16_t code = c.unicode();
    return code == u'<' || code == u'>' || code == u'&' || code == u'"' ||
           (code < 0x20 && code != u'\n' && code != u'\t') || (code >= 0x7f && code < 0xa0);
}

inline QString Escaped(QStringView text) {
    // Most text needs nothing: it is copied as it is.
    if (std::none_of(text.begin(), text.end(), NeedsEscaping))
        return text.toString();
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'<')
            escaped += QLatin1String("&lt;");
        else if (code == u'>')
            escaped += QLatin1String("&gt;");
        else if (code == u'&')
            escaped += QLatin1String("&amp;");
        else if (code == u'"')
            escaped += QLatin1String("&quot;");
        else if (code < 0x20 && code != u'\n' && code != u'\t')
            escaped += QChar(char16_t(0x2400 + code)); // the sign of that control character
        else if (code == 0x7f)
            escaped += QChar(char16_t(0x2421));
        else if (code >= 0x80 && code < 0xa0)
            escaped += QChar(QChar::ReplacementCharacter);
        else
            escaped += c;
    }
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
