#pragma once
// The sheet as one self-contained HTML page: no script, nothing fetched,
// its style sheet inside, a print style for A4 with one class a page.
#include "sheet/sheet.h"

#include <QIODevice>

// `made` is the moment shown as the sheet's date. False when a write failed.
bool WriteHtmlSheet(const Sheet& sheet, const SheetInputs& inputs, const QDateTime& made,
                    QIODevice& device);
