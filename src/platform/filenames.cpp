#include "platform/filenames.h"

namespace {
// Names the program itself reads or writes in the working directory: a results
// file under one of them would corrupt it or show up as a class list.
bool ClashesWithOwnFiles(const QString& name) {
    return name.compare(QLatin1String(ProtocolFileName), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(BackgroundFileName), Qt::CaseInsensitive) == 0 ||
           name.endsWith(QLatin1String(ClassListEnding), Qt::CaseInsensitive);
}

// Blank, hidden (a leading dot) or, on a Windows share, the same file as the
// name without its trailing blanks and dots.
bool IsPlainFileName(const QString& name) {
    if (name.trimmed().isEmpty() || name.startsWith(u'.') || name.back().isSpace() ||
        name.endsWith(u'.'))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}
} // namespace

bool CanNameResultsFile(const QString& name) {
    return IsPlainFileName(name) && !ClashesWithOwnFiles(name);
}

bool IsRecordFileName(const QString& name) {
    return name == QLatin1String(ProtocolFileName) || CanNameResultsFile(name);
}
