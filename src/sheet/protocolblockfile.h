#pragma once
// The bytes of protocol blocks read back from their "Protokol", for a page
// being written: only the blocks of that page are read, one at a time.
#include "sheet/sheetinputs.h"

#include <QFile>
#include <memory>
#include <vector>

class ProtocolBlockFiles {
public:
    explicit ProtocolBlockFiles(const QList<ProtocolSource>& sources);
    // The block's lines after its separator; empty when its file can no
    // longer be read as it was.
    QByteArray bytes(int source, int block);

private:
    const QList<ProtocolSource>& m_sources;
    std::vector<std::unique_ptr<QFile>> m_files; // opened on first use
};
