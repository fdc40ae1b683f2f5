#pragma once
// The file "Protokol": one block per closing of the results screen.
#include <QString>
#include <QStringList>

#include "platform/filenames.h"

// 42 hyphen-minus characters open every block.
inline constexpr char ProtocolSeparator[] = "------------------------------------------";

// The separator followed by every protocol line as it stands.
QStringList ProtocolBlock(const QStringList& protocol);
