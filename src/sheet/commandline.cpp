/*
 * Turns the program's arguments into SheetOptions, or into a message in their error field. Qt's
 * parser splits the arguments; a complaint of its own goes through OptionError, and the values it
 * accepts are then checked here: one output folder at most, days that exist, a first day not after
 * the last. The first error found ends the work, so a caller must look at error before using the
 * other fields, which may be half filled.
 */
#include "sheet/commandline.h"

#include "sheet/sheettexts.h"

#include <QCommandLineParser>

namespace {
// "2026-03-05" as a day; nothing for anything else.
std::optional<QDate> DayOf(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Qt's ISO reading tolerates text after the day, as in "2026-03-05T10:00", so the length is
    // checked too.
    return date.isValid() && text.size() == 10 ? std::optional<QDate>(date) : std::nullopt;
}
// The parser's complaint in Belarusian, Qt's own English words after it.
QString OptionError(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    const QString english = parser.errorText();
    if (!parser.unknownOptionNames().isEmpty())
        return SheetTexts::UnknownOption(parser.unknownOptionNames().join(QStringLiteral(", ")),
                                         english);
    // Otherwise Qt names in quotes an option given with a value too many or too few.
    const qsizetype open = english.indexOf(u'\''), close = english.indexOf(u'\'', open + 1);
    // "Missing value after '--from'." gives "--from" here, and "from" once the dashes are off, the
    // form names() holds.
    const QString given = english.mid(open + 1, close - open - 1);
    QString name = given;
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    // An option that takes a value can only be lacking it; one that takes none, as in --help=yes,
    // was given a value too many.
    for (const QCommandLineOption& option : options)
        if (option.names().contains(name) && !option.valueName().isEmpty())
            return SheetTexts::MissingValue(given, english);
    return SheetTexts::UnexpectedValue(given, english);
}
} // namespace

SheetOptions ParseSheetOptions(const QStringList& arguments) {
    SheetOptions options;
    QCommandLineParser parser;
    // Makes -from mean --from, not the letters f, r, o and m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("OUTDIR"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("DATE"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("DATE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QList<QCommandLineOption> all{output, from, to, help, version};
    parser.addOptions(all);
    // parse() hands a failure back, where process() would print it and end the program.
    if (!parser.parse(arguments)) {
        options.error = OptionError(parser, all);
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (parser.isSet(output)) {
        const QStringList values = parser.values(output);
        if (values.size() > 1) {
            options.error = SheetTexts::OutputTwice();
            return options;
        }
        options.outputFolder = values.first();
    }
    for (const auto& [option, day] :
         {std::pair{&from, &options.from}, std::pair{&to, &options.to}}) {
        if (!parser.isSet(*option))
            continue;
        // Given twice, the last day wins, unlike -o; value() in the message further down picks the
        // last one too.
        const QString value = parser.values(*option).last();
        *day = DayOf(value);
        if (!*day) {
            options.error =
                SheetTexts::BadDate(QStringLiteral("--") + option->names().first(), value);
            return options;
        }
    }
    if (options.from && options.to && *options.from > *options.to) {
        options.error = SheetTexts::FromAfterTo(parser.value(from), parser.value(to));
        return options;
    }
    if (!parser.positionalArguments().isEmpty())
        options.folders = parser.positionalArguments();
    return options;
}

QString SheetHelpText() {
    return SheetTexts::HelpText();
}
