// vornaly-sheet: the teacher's class sheet made from the classroom's files.
#include "platform/terminal.h"
#include "sheet/sheetprogram.h"

#include <QCoreApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    UseUtf8Console();
    // The task bank's pictures are drawn once, unseen, to know each question's
    // right answer; that they have no text is nothing for the teacher.
    QLoggingCategory::setFilterRules(QStringLiteral("vornaly.pictures.warning=false"));
    return RunSheetProgram(QCoreApplication::arguments());
}
