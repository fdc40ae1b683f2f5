/*
 * Puts the separator before a copy of the lines; an empty protocol still yields one line.
 */
#include "testrun/protocolfile.h"

QStringList ProtocolBlock(const QStringList& protocol) {
    QStringList block;
    block.reserve(protocol.size() + 1);
    block.append(ProtocolSeparator);
    block.append(protocol);
    return block;
}
