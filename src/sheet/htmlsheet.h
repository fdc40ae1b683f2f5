#pragma once
// The sheet as one self-contained HTML page: no script, nothing fetched,
// its style sheet inside, a print style for A4 with one class a page.
#include "sheet/sheet.h"

#include <QIODevice>
#include <functional>

// `made` is the moment shown as the sheet's date; `written` hears the bytes
// written so far now and then. False when a write failed.
bool WriteHtmlSheet(const Sheet& sheet, const SheetInputs& inputs, const QDateTime& made,
                    QIODevice& device, const std::function<void(qint64)>& written = {});
