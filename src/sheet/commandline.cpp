#include "sheet/commandline.h"

#include <QCommandLineParser>

SheetOptions ParseSheetOptions(const QStringList& arguments) {
    SheetOptions options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("OUTDIR"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({output, help, version});
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (parser.isSet(output)) {
        const QStringList values = parser.values(output);
        if (values.size() > 1) {
            options.error = QStringLiteral("-o given more than once");
            return options;
        }
        options.outputFolder = values.first();
    }
    if (!parser.positionalArguments().isEmpty())
        options.folders = parser.positionalArguments();
    return options;
}

QString SheetHelpText() {
    return QStringLiteral(
        "Ужыванне: vornaly-sheet [-o ПАПКА] [ПАПКА…]\n"
        "Збірае вынікі тэста з файлаў вынікаў кожнага камп'ютара, з файла \"Protokol\"\n"
        "і са спісаў класаў (*.kl) у ПАПКАХ (калі іх не названа, у бягучай папцы)\n"
        "і запісвае класны ліст sheet.html і табліцу sheet.csv у папку -o (калі яе\n"
        "не названа, у бягучую папку). Файлы, якія ён чытае, не змяняюцца.\n"
        "\n"
        "  -o, --output ПАПКА  куды запісаць sheet.html і sheet.csv\n"
        "  -h, --help          гэты тэкст\n"
        "      --version       версія праграмы\n"
        "\n"
        "Код выхаду: 0 - усё прачытана; 1 - штосьці не прачытана (гл. \"Не прачытана\"\n"
        "у sheet.html); 2 - ліст не складзены.\n"
        "\n"
        "Usage: vornaly-sheet [-o OUTDIR] [FOLDER...]\n"
        "Merges the results file of every computer, \"Protokol\" and the class lists\n"
        "(*.kl) of the FOLDERs (default: the current folder) into the class sheet\n"
        "sheet.html and the table sheet.csv, written into OUTDIR (default: the current\n"
        "folder). The files it reads are never changed.\n"
        "\n"
        "  -o, --output OUTDIR  where to write sheet.html and sheet.csv\n"
        "  -h, --help           this text\n"
        "      --version        the program's version\n"
        "\n"
        "Exit status: 0 everything was read; 1 something was not read (listed under\n"
        "\"Не прачытана\" in sheet.html); 2 no sheet was made.\n");
}
