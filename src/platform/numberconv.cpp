#include "platform/numberconv.h"

#include <cstdlib>
#include <string>

namespace {
bool IsExponentLetter(QChar c) {
    return c == u'e' || c == u'E' || c == QChar(0x0435) || c == QChar(0x0415);
}
} // namespace

std::optional<double> TextToNumber(const QString& text) {
    const QString t = text.trimmed();
    std::string plain; // rebuilt in the C locale's own syntax for strtod
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        plain += char(t[i++].unicode());
    int digits = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            plain += char(c.unicode());
            ++digits;
        } else if ((c == u',' || c == u'.') && !separator) {
            separator = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && IsExponentLetter(t[i])) {
        ++i;
        std::string exponent = "e";
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            exponent += char(t[i++].unicode());
        int exponentDigits = 0;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++exponentDigits)
            exponent += char(t[i].unicode());
        if (exponentDigits == 0)
            exponent += '0';
        plain += exponent;
    }
    if (i != t.size())
        return std::nullopt;
    return std::strtod(plain.c_str(), nullptr);
}
