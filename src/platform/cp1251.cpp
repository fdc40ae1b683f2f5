#include "platform/cp1251.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace {
constexpr char Unwritable = '?';

// The upper half of the code page, byte 0x80 onwards. The one position the
// code page leaves free, 0x98, stands for U+0098, so that every byte a file
// holds comes back unchanged. Carried here because Qt's converter for it
// needs ICU, which Qt for Windows is built without.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

const QHash<char16_t, char>& UpperHalfBytes() {
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> table;
        for (std::size_t i = 0; i < UpperHalf.size(); ++i)
            table.insert(UpperHalf[i], static_cast<char>(0x80 + i));
        return table;
    }();
    return bytes;
}
} // namespace

// A character the code page lacks becomes a question mark, one for each
// character (a surrogate pair counts as one): the usual substitute, 0x1A,
// would end a class list read back from such a file.
QByteArray ToCp1251(const QString& text) {
    const QHash<char16_t, char>& upper = UpperHalfBytes();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        const auto found = upper.constFind(c);
        bytes += found == upper.constEnd() ? Unwritable : *found;
    }
    return bytes;
}

QString FromCp1251(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value < 0x80 ? char16_t(value) : UpperHalf[value - 0x80]);
    }
    return text;
}

QString FromUtf8OrCp1251(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromCp1251(bytes) : text;
}
