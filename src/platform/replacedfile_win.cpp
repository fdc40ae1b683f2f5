#include "platform/replacedfile.h"

#include <QDir>

#include <windows.h>

bool ReplacedFile::commit() {
    if (!m_file.isOpen() || !m_file.flush())
        return false;
    // Qt keeps a temporary file open after close() and lets go of it only
    // when the file is renamed through it; Windows moves no open file.
    const QString written = m_file.fileName() + u'~';
    m_file.setAutoRemove(false);
    if (!m_file.rename(written)) {
        m_file.remove();
        return false;
    }
    // Replaces the entry at the target's name: a link there is replaced
    // itself, the file it points to stays as it was.
    if (!MoveFileExW(QDir::toNativeSeparators(written).toStdWString().c_str(),
                     QDir::toNativeSeparators(m_target).toStdWString().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        QFile::remove(written);
        return false;
    }
    return true;
}
