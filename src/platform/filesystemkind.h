#pragma once
// Whether a file lives on a file system that other computers may write to at
// the same time (a network or user-space mount), where one write call in
// append mode does not keep blocks from different computers apart.
#include <QByteArray>
#include <QString>

bool IsOnSharedFileSystem(const QString& fileName);

// What names the file system that holds `folder`, the same across mounts of
// one share and across starts of the computer, different for the empty
// folder under a mount point while the share is not mounted there; empty
// when the folder cannot be looked at.
QByteArray FileSystemIdentity(const QString& folder);
