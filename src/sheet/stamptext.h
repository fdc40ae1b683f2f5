#pragma once
// Dates and times as the sheet shows them; composed from numbers, since the
// sheet writes hundreds of thousands of them.
#include <QDateTime>
#include <QString>

// "05.03.2026 09:05", as dates are written in this region.
QString StampText(const QDateTime& moment);
// "2026-03-05", which spreadsheets read as a date.
QString IsoDateText(QDate date);
// "09:05", the time as the pages write it too.
QString ClockText(QTime time);
