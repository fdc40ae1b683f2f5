#pragma once
// Text as the sheet's pages write it: escaped for HTML, with every control
// character shown as a visible sign, so that nothing a pupil planted in a
// file reaches the page raw.
#include <QString>

inline QString Escaped(QStringView text) {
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
    const QString span = rows > 1 ? QStringLiteral(" rowspan=\"%1\"").arg(rows) : QString();
    return QStringLiteral("<td class=\"%1\"%2>%3</td>").arg(QLatin1String(kind), span, text);
}
