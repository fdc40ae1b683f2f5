#pragma once
// Text files as the program writes them: Windows-1251, CR LF, only ever
// appended to. Each call reports what happened instead of throwing.
#include "platform/recordappend.h"

#include <QString>
#include <QStringList>

// The lines as one record: each in the code page and ended by CR LF (a CR
// or LF inside a line becomes a blank, so that no line splits or forges another).
QByteArray Cp1251Record(const QStringList& lines);

// Appends the lines at once through the one append routine, under the
// folder's lock when the folder is shared. The screens hand their records to
// SubmitRecord (platform/recorddelivery.h) instead, which never waits.
FileResult AppendLines(const QString& fileName, const QStringList& lines);
