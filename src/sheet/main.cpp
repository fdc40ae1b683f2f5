// vornaly-sheet: the teacher's class sheet made from the classroom's files.
#include "platform/terminal.h"
#include "sheet/sheetprogram.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    UseUtf8Console();
    return RunSheetProgram(QCoreApplication::arguments());
}
