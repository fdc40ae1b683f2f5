#pragma once
// The computer's spool: records made on this computer that have not yet
// reached their file, each kept whole and synced in a file of its own until
// it is delivered. An entry's name comes from the moment it was kept, a
// count of this program's own, its process and a random part, so that two
// programs never make the same name and the names' order is the order the
// records were made in; nothing else in the folder changes either. Only
// plain files of the entries' own form are read, never through a link,
// never more than MaxEntryBytes; whatever else lies in the folder is left
// as it is.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class RecordSpool {
public:
    explicit RecordSpool(QString folder);

    // A record is a few kilobytes; a larger entry is none of the program's.
    static constexpr qint64 MaxEntryBytes = 1 << 20;

    struct Entry {
        QString name;     // the entry's file in the spool, without its ending
        QString folder;   // the working folder the record was made in
        QString fileName; // its file in that folder
        QString target;   // folder + '/' + fileName
        // The file system that held the folder when the record was kept
        // (platform/filesystemkind.h); empty when it could not be told.
        QByteArray fileSystem;
        QByteArray block;
        // Where the last delivery began writing, when one began: the record
        // may be in the file already.
        bool attempted = false;
        qint64 attemptStart = -1;
    };

    // Keeps the record of `target` (an absolute file name), synced, without
    // looking at the rest of the spool or at the target's folder, with the
    // identity of the folder's file system (empty: not known); the entry's
    // name, or nothing when the spool cannot take it (no room, no folder).
    std::optional<QString> keep(const QString& target, const QByteArray& block,
                                const QByteArray& fileSystem = {});
    // Every whole entry, oldest first.
    QList<Entry> entries() const;
    // The names of the entries, oldest first, from the folder's listing
    // alone; `skipped`, when given, gets the names of what lies in the folder
    // and is no entry of the program's (its own entries in the making aside).
    QStringList entryNames(QStringList* skipped = nullptr) const;
    // One entry, read again; nothing when it is gone or no entry any more.
    std::optional<Entry> entry(const QString& name) const;
    // Notes, synced, that a delivery is about to write the entry at `start`.
    bool noteAttempt(const Entry& entry, qint64 start);
    // The entry has been delivered; false when it is still there (a file
    // server may refuse to remove a file another program has open).
    bool remove(const Entry& entry);

    QString folderPath() const { return m_folder; }

private:
    QString path(const QString& name, const char* ending) const;
    QString m_folder;
};
