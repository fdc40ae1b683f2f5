#pragma once
// Every text file of the program is Windows-1251; this is the one place that
// converts between it and QString.
#include <QByteArray>
#include <QString>

QByteArray ToCp1251(const QString& text);
QString FromCp1251(const QByteArray& bytes);
