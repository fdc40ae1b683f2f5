#pragma once
// The sheet's runs as a table for spreadsheets: UTF-8 with a byte-order mark,
// ";" between fields, one row per run, pupils in no class list included.
#include "sheet/sheet.h"

#include <QIODevice>

// False when a write failed.
bool WriteCsvSheet(const Sheet& sheet, QIODevice& device);

// A field quoted when it holds the separator, a quote, a line break or
// blanks at its ends, so that a spreadsheet reads it back unchanged; one
// that starts like a formula is kept as text behind an apostrophe.
QString CsvField(const QString& text);
