#pragma once
// The results tests' expected files, and a results file that cannot be written.
#include <QFile>

#include "testfiles.h"

inline QByteArray ReadFixture(const QString& name) {
    return ReadFileBytes(QStringLiteral(RESULTS_FIXTURE_DIR "/") + name);
}

// Points `linkName` at the full device, so that opening works and writing fails.
inline bool LinkToFullDevice(const QString& linkName) {
    return QFile::exists("/dev/full") && QFile::link("/dev/full", linkName);
}
