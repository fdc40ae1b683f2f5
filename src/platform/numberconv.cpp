#include "platform/numberconv.h"

#include <charconv>
#include <limits>
#include <string>

namespace {
bool IsExponentLetter(QChar c) {
    return c == u'e' || c == u'E' || c == QChar(0x0435) || c == QChar(0x0415);
}

// std::from_chars reads the one plain syntax whatever the process locale is,
// so the same text gives the same value on every desktop.
std::optional<double> ReadPlain(const std::string& plain, bool negativeExponent) {
    double value = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Far beyond what a double holds: as large or as small as it gets.
        const double sign = plain.front() == '-' ? -1.0 : 1.0;
        return negativeExponent ? sign * 0.0 : sign * std::numeric_limits<double>::infinity();
    }
    return value;
}
} // namespace

std::optional<double> TextToNumber(const QString& text) {
    const QString t = text.trimmed();
    std::string plain; // rebuilt with a point and a Latin "e"
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-')
            plain += '-';
        ++i;
    }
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
    bool negativeExponent = false;
    if (i < t.size() && IsExponentLetter(t[i])) {
        ++i;
        std::string exponent = "e";
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            negativeExponent = t[i] == u'-';
            exponent += char(t[i++].unicode());
        }
        int exponentDigits = 0;
        for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i, ++exponentDigits)
            exponent += char(t[i].unicode());
        if (exponentDigits == 0)
            exponent += '0';
        plain += exponent;
    }
    if (i != t.size())
        return std::nullopt;
    return ReadPlain(plain, negativeExponent);
}
