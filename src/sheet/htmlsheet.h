#pragma once
// The sheet as HTML pages without script or anything fetched, their style
// sheet inside: the main page (each class's latest lesson or the days
// chosen, the grid of all its lessons, for the screen and for A4 paper with
// one class a page), one page per class with every lesson of it, a section a
// day, and one per class with its pupils' protocols, linked from the main page.
#include "sheet/htmllesson.h"
#include "sheet/sheet.h"

#include <QIODevice>
#include <functional>

// `made` is the moment shown as the sheet's date; `written` hears the bytes
// written so far now and then. False when a write failed.
bool WriteHtmlSheet(const Sheet& sheet, const QDateTime& made, QIODevice& device,
                    const std::function<void(qint64)>& written = {});

// Every lesson of the class `page` (ClassSheet::page), newest first.
bool WriteLessonsPage(const Sheet& sheet, int page, QIODevice& device);

// The protocols of the class `page`, or of the pupils in no class list for
// 0, each block read back from its "Protokol" among `sources`.
bool WriteProtocolPage(const Sheet& sheet, const QList<ProtocolSource>& sources, int page,
                       QIODevice& device);
