#pragma once
// The whole of vornaly-sheet: read the folders, write sheet.html and sheet.csv.
#include <QStringList>

enum SheetExitCode {
    EverythingRead = 0,
    SomethingNotRead = 1,
    NoSheetMade = 2,
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
int RunSheetProgram(const QStringList& arguments);
