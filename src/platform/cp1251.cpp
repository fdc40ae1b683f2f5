#include "platform/cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char Unwritable = '?';

// One character (a surrogate pair counts as one) at a time, so that each
// one the code page lacks becomes a question mark: the converter's own
// substitute, 0x1A, would end a class list read back from such a file.
QByteArray EncodeCharByChar(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const QStringView one = text.mid(at, pair ? 2 : 1);
        QStringEncoder encoder("windows-1251"); // an error stays with the encoder
        const QByteArray encoded = encoder.encode(one);
        const bool lone = !pair && one[0].isSurrogate();
        bytes +=
            encoder.hasError() || lone || encoded.isEmpty() ? QByteArray(1, Unwritable) : encoded;
        at += one.size();
    }
    return bytes;
}
} // namespace

QByteArray ToCp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    return encoder.hasError() || !text.isValidUtf16() ? EncodeCharByChar(text) : bytes;
}

QString FromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QString FromUtf8OrCp1251(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromCp1251(bytes) : text;
}
