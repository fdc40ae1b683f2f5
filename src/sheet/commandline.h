#pragma once
// The command line of vornaly-sheet: [-o OUTDIR] [FOLDER…], --help, --version.
#include <QString>
#include <QStringList>

struct SheetOptions {
    QString outputFolder = QStringLiteral(".");
    QStringList folders{QStringLiteral(".")};
    bool help = false;
    bool version = false;
    QString error; // set when the command line is wrong
};

SheetOptions ParseSheetOptions(const QStringList& arguments);

// Belarusian first, then English.
QString SheetHelpText();
