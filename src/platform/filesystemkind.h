#pragma once
// Whether a file lives on a file system that other computers may write to at
// the same time (a network or user-space mount), where one write call in
// append mode does not keep blocks from different computers apart.
#include <QString>

bool IsOnSharedFileSystem(const QString& fileName);
