#pragma once
// The teacher's desktop entry: the class sheet of the working folder the
// pupils' test uses, made by vornaly-sheet and opened in the browser.
#include "startertexts.h"

#include <QString>
#include <optional>

struct SheetProblem {
    AdminText why;
    bool fromTheFolder; // the folder= setting may be its cause
};

// Makes sheet.html of `folder` in `outputFolder` with the program
// `sheetProgram` and opens it; on failure, the reason for the user.
std::optional<SheetProblem> ShowClassSheet(const QString& sheetProgram, const QString& folder,
                                           const QString& outputFolder);
