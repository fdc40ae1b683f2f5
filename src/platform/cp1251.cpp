#include "platform/cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToCp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString FromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}
