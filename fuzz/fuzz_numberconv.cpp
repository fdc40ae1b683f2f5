// Any typed text (blanks around it ignored): the number conversion either refuses it or returns the
// value of a well-formed decimal number, and never crashes. It runs in a comma locale, as on a
// Belarusian desktop, and must read a comma and a point alike, to the value Qt's C locale reads.
#include "platform/cp1251.h"
#include "platform/numberconv.h"

#include <QLocale>
#include <QRegularExpression>
#include <clocale>
#include <cstdlib>

namespace {
// The text in the C locale's own syntax, or nothing when the value is out of a double's range.
std::optional<double> ReferenceValue(QString text) {
    text = text.trimmed();
    text.replace(u',', u'.').replace(QChar(0x0435), u'e').replace(QChar(0x0415), u'e');
    text.replace(u'E', u'e');
    if (text.endsWith(u'e') || text.endsWith(u'+') || text.endsWith(u'-'))
        text += u'0'; // an exponent without digits reads as 0
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "be_BY.UTF-8"); // stays C where the locale is missing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        FromCp1251(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const std::optional<double> value = TextToNumber(text);
    static const QRegularExpression wellFormed(
        QStringLiteral("^[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eEеЕ][+-]?[0-9]*)?$"));
    const bool shouldParse = wellFormed.match(text.trimmed()).hasMatch();
    if (value.has_value() != shouldParse)
        std::abort();
    if (!value)
        return 0;
    const std::optional<double> reference = ReferenceValue(text);
    if (reference && *reference != *value)
        std::abort();
    return 0;
}
