#pragma once
// A file written anew under a name of its own in the target's folder and
// then renamed over the target: whatever stood at the target's name (a
// symbolic link planted there included) is replaced, never written through,
// and a reader never sees the file half written.
#include <QString>
#include <QTemporaryFile>

class ReplacedFile {
public:
    explicit ReplacedFile(QString target);
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // Creates the new file; false when the folder takes none.
    bool open();
    QIODevice& device() { return m_file; }
    // Writes out what is buffered and puts the new file in the target's
    // place; false (and the target unchanged) when either fails.
    bool commit();
    const QString& target() const { return m_target; }

private:
    QString m_target;
    QTemporaryFile m_file; // removed unless committed
};
