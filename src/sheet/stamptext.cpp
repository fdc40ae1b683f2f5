/*
 * Composes each text from plain numbers; StampText takes its time half from ClockText, so the two
 * agree.
 */
#include "sheet/stamptext.h"

namespace {
// Needs a non-negative number and keeps its last two digits: 5 gives "05", 123 gives "23".
void AppendTwoDigits(QString& text, int number) {
    text += QChar(u'0' + number / 10 % 10);
    text += QChar(u'0' + number % 10);
}
} // namespace

QString StampText(const QDateTime& moment) {
    const QDate date = moment.date();
    QString text;
    // Ten for a date with a four-digit year, one space, five for the time.
    text.reserve(16);
    AppendTwoDigits(text, date.day());
    text += u'.';
    AppendTwoDigits(text, date.month());
    text += u'.';
    text += QString::number(date.year());
    text += u' ';
    text += ClockText(moment.time());
    return text;
}

QString IsoDateText(QDate date) {
    QString text = QString::number(date.year());
    text += u'-';
    AppendTwoDigits(text, date.month());
    text += u'-';
    AppendTwoDigits(text, date.day());
    return text;
}

QString ClockText(QTime time) {
    QString text;
    AppendTwoDigits(text, time.hour());
    text += u':';
    AppendTwoDigits(text, time.minute());
    return text;
}
