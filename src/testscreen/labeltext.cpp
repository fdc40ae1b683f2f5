/*
 * Turns CRLF into one line feed first, lest it become two.
 */
#include "testscreen/labeltext.h"

QString LabelDisplayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}
