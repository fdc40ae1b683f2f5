#include "platform/replacedfile.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

ReplacedFile::ReplacedFile(QString target) : m_target(std::move(target)) {
    const QFileInfo info(m_target);
    // Hidden while it is written, so that nobody opens it half made.
    m_file.setFileTemplate(info.path() + QStringLiteral("/.") + info.fileName() +
                           QStringLiteral(".XXXXXX"));
}

bool ReplacedFile::open() {
    return m_file.open();
}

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
