#include "platform/replacedfile.h"

#include <QFileInfo>

// The new file's making is the same on every system; putting it in the
// target's place (commit) is each system's own.
ReplacedFile::ReplacedFile(QString target) : m_target(std::move(target)) {
    const QFileInfo info(m_target);
    // Hidden while it is written, so that nobody opens it half made.
    m_file.setFileTemplate(info.path() + QStringLiteral("/.") + info.fileName() +
                           QStringLiteral(".XXXXXX"));
}

bool ReplacedFile::open() {
    return m_file.open();
}
