#include "shell/programend.h"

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
}

void EndProgram(int status) {
    WriteOwedRecords();
    QCoreApplication::exit(status);
}
