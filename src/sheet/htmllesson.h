#pragma once
// The markup shared by the sheet's pages: the page's head, a lesson's
// section (figures, chart, pupils' rows, tasks) and a table of pupils' rows.
#include "sheet/sheet.h"
#include "sheet/textsink.h"

QString PageHead(const QString& title);
QString DayText(QDate date);
QString MomentText(const QDateTime& moment);
QString LessonTitle(const LessonSheet& lesson);

// The names of the pages of a class (numbered from 1; the protocols of the
// pupils in no class list are page 0).
QString ProtocolPageName(int page);
QString LessonsPageName(int page);
// The link from a class's own pages back to its section of the main page.
QString BackLink(int page);

// `withId`: the section is the target of the grid's link to its day.
void WriteLessonSection(TextSink& out, const LessonSheet& lesson, int page, bool withId);
// `oneDay`: the day stands in the lesson's heading; each row shows the time only.
void WritePupilTable(TextSink& out, const QList<PupilLessonRow>& rows, int page, bool oneDay);
