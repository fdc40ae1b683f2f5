#pragma once
// Reading the teacher's folders: every class list, every results file and
// "Protokol". Nothing is written; whatever cannot be read is recorded as such.
#include "sheet/sheetinputs.h"

#include <functional>

// Called now and then with the bytes read so far and the bytes to read in all.
using ReadingProgress = std::function<void(qint64 done, qint64 total)>;

// The names of the sheet's own files, never taken for input.
inline constexpr char SheetHtmlName[] = "sheet.html";
inline constexpr char SheetCsvName[] = "sheet.csv";
// The protocols of each class, in pages of their own: this, a number, ".html".
inline constexpr char SheetProtocolsPrefix[] = "sheet-protocols-";
// Every lesson of each class, a section a day: this, a number, ".html".
inline constexpr char SheetLessonsPrefix[] = "sheet-lessons-";
bool IsSheetFileName(const QString& name);

// Folders given twice (also under other names) are read once.
SheetInputs ReadFolders(const QStringList& folders, const ReadingProgress& progress = {});
