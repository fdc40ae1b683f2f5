#pragma once
// The computer's spool: records made on this computer that have not yet
// reached their file, each kept whole and synced in a file of its own until
// it is delivered. Entries are named by a rising number, so that their
// order is the order the records were made in.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class RecordSpool {
public:
    explicit RecordSpool(QString folder);

    struct Entry {
        QString name;   // the entry's file in the spool, without its ending
        QString target; // the absolute name of the file the record belongs to
        QByteArray block;
        // Where the last delivery began writing, when one began: the record
        // may be in the file already.
        bool attempted = false;
        qint64 attemptStart = -1;
    };

    // Keeps the record, synced; the entry's name, or nothing when the spool
    // cannot take it (no room, no folder).
    std::optional<QString> keep(const QString& target, const QByteArray& block);
    // Every whole entry, oldest first.
    QList<Entry> entries() const;
    // Notes, synced, that a delivery is about to write the entry at `start`.
    bool noteAttempt(const Entry& entry, qint64 start);
    // The entry has been delivered.
    void remove(const Entry& entry);

    QString folderPath() const { return m_folder; }

private:
    QString path(const QString& name, const char* ending) const;
    QString m_folder;
};
