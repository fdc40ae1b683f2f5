#include "platform/replacedfile.h"

#include <filesystem>

bool ReplacedFile::commit() {
    if (!m_file.isOpen() || !m_file.flush())
        return false;
    // A new temporary file is for its owner only; the sheet is for anyone
    // who may read the folder.
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QString written = m_file.fileName();
    m_file.close();
    m_file.setAutoRemove(false);
    std::error_code error;
    // Renaming replaces the entry at the target's name: a link there is
    // replaced itself, the file it points to stays as it was.
    std::filesystem::rename(std::filesystem::path(written.toStdU16String()),
                            std::filesystem::path(m_target.toStdU16String()), error);
    if (error) {
        QFile::remove(written);
        return false;
    }
    return true;
}
