#pragma once
// The teacher's desktop entry: the class sheet of the working folder the
// pupils' test uses, made by vornaly-sheet and opened in the browser.
#include <QString>
#include <optional>

// Makes sheet.html of `folder` in `outputFolder` with the program
// `sheetProgram` and opens it; on failure, the reason for the user.
std::optional<QString> ShowClassSheet(const QString& sheetProgram, const QString& folder,
                                      const QString& outputFolder);
