#pragma once
// The bytes of lines as the program's text files hold them.
#include <QByteArray>
#include <QStringList>

// Each line in Windows-1251 ended by CR LF; a CR or LF inside a line becomes
// a blank.
QByteArray Cp1251Block(const QStringList& lines);
