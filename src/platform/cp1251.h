#pragma once
// Every text file of the program is Windows-1251; this is the one place that
// converts between it and QString.
#include <QByteArray>
#include <QString>

// A character the code page lacks is written as "?".
QByteArray ToCp1251(const QString& text);
QString FromCp1251(const QByteArray& bytes);
// Names that come from the system as bytes: UTF-8 when they are valid UTF-8,
// otherwise Windows-1251, so that distinct names stay distinct.
QString FromUtf8OrCp1251(const QByteArray& bytes);
