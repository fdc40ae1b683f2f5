/*
 * Reads blocks back by their recorded offsets, opening each source's file at the first request and
 * keeping it open for later ones.
 */
#include "sheet/protocolblockfile.h"

#include "platform/plainfile.h"

ProtocolBlockFiles::ProtocolBlockFiles(const QList<ProtocolSource>& sources)
    : m_sources(sources), m_files(std::size_t(sources.size())) {}

QByteArray ProtocolBlockFiles::bytes(int source, int block) {
    std::unique_ptr<QFile>& file = m_files[std::size_t(source)];
    if (!file) {
        file = std::make_unique<QFile>();
        // As when it was read: never through a link planted meanwhile.
        if (!OpenOwnPlainFileForReading(*file, m_sources[source].path))
            file->close();
    }
    const ProtocolBlockSpan& span = m_sources[source].blocks[block];
    // A file that failed to open keeps its closed QFile, so later calls give empty bytes without
    // trying again.
    if (!file->isOpen() || !file->seek(span.begin))
        return {};
    QByteArray bytes = file->read(span.end - span.begin);
    return bytes.size() == span.end - span.begin ? bytes : QByteArray();
}
