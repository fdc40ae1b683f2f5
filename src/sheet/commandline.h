#pragma once
// The command line of vornaly-sheet: [-o OUTDIR] [--from DATE] [--to DATE]
// [FOLDER…], --help, --version.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

struct SheetOptions {
    QString outputFolder = QStringLiteral(".");
    QStringList folders{QStringLiteral(".")};
    std::optional<QDate> from, to; // the days taken as one lesson
    bool help = false;
    bool version = false;
    QString error; // set when the command line is wrong
};

SheetOptions ParseSheetOptions(const QStringList& arguments);

// Belarusian first, then English.
QString SheetHelpText();
