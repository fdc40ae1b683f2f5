// vornaly-sheet: the teacher's class sheet made from the classroom's files.
#include "sheet/sheetprogram.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return RunSheetProgram(QCoreApplication::arguments());
}
