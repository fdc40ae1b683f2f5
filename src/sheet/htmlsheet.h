#pragma once
// The sheet as HTML pages without script or anything fetched, their style
// sheet inside: the main page (the classes, their lessons and tasks, for the
// screen and for A4 paper with one class a page), and one page per class
// with its pupils' protocols, linked from the main page.
#include "sheet/sheet.h"

#include <QIODevice>
#include <functional>

// `made` is the moment shown as the sheet's date; `written` hears the bytes
// written so far now and then. False when a write failed.
bool WriteHtmlSheet(const Sheet& sheet, const SheetInputs& inputs, const QDateTime& made,
                    QIODevice& device, const std::function<void(qint64)>& written = {});

// The name of the protocols' page of a class (numbered from 1), 0 for the
// pupils in no class list.
QString ProtocolPageName(int page);

// The protocols of the class `page` (ClassSheet::page), or of the pupils in
// no class list for 0.
bool WriteProtocolPage(const Sheet& sheet, const SheetInputs& inputs, int page, QIODevice& device);
