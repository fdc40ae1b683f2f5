#include "shell/programend.h"

#include "platform/recorddelivery.h"

#include <QCoreApplication>

namespace {
std::function<void()> owedRecordsWriter;
bool owedRecordsWritten = false;
} // namespace

void SetOwedRecordsWriter(std::function<void()> writer) {
    owedRecordsWriter = std::move(writer);
    owedRecordsWritten = false;
}

void WriteOwedRecords() {
    if (owedRecordsWritten)
        return;
    owedRecordsWritten = true; // a second signal, or the X server's loss during the writing
    if (owedRecordsWriter)
        owedRecordsWriter();
    // Written, or kept on the computer for the next start, before the program goes.
    FinishPendingRecords();
}

void EndProgram(int status) {
    WriteOwedRecords();
    QCoreApplication::exit(status);
}
