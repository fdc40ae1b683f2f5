// Any typed text (blanks around it ignored): the number conversion either refuses it or returns the
// value of a well-formed decimal number, and never crashes.
#include "platform/cp1251.h"
#include "platform/numberconv.h"

#include <QRegularExpression>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        FromCp1251(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const std::optional<double> value = TextToNumber(text);
    static const QRegularExpression wellFormed(
        QStringLiteral("^[+-]?([0-9]+[.,]?[0-9]*|[.,][0-9]+)([eEеЕ][+-]?[0-9]*)?$"));
    const bool shouldParse = wellFormed.match(text.trimmed()).hasMatch();
    if (value.has_value() != shouldParse)
        std::abort();
    return 0;
}
