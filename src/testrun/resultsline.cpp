#include "testrun/resultsline.h"

#include "platform/controlcharacters.h"
#include "platform/filenames.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"

QString FormatStamp(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return QString("%1-%2-%3 %4:%5")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute());
}

QString ResultsLine(const FinishedRun& run) {
    return run.pupilLine + " " + run.stamp + RunTexts::ScoreField() + QString::number(run.score) +
           RunTexts::OutOf() + QString::number(FullScore) + RunTexts::TimeField() +
           QString::number(run.secondsUsed) + RunTexts::OutOf() + QString::number(TimeReserve) +
           RunTexts::MarkField() + QString::number(run.mark);
}

QString SummaryLine(const FinishedRun& run, const QString& computerName) {
    return run.pupilLine + " " + run.stamp + " " + BlankControlCharacters(computerName) +
           RunTexts::SummaryMark() + QString::number(run.mark) + RunTexts::SummaryScore() +
           QString::number(run.score) + RunTexts::SummaryTime() + QString::number(run.secondsUsed) +
           RunTexts::SummarySeconds();
}

QString LeftUnfinishedLine(const LeftRun& run, const QString& computerName) {
    return run.pupilLine + " " + run.stamp + " " + BlankControlCharacters(computerName) +
           RunTexts::LeftUnfinished() + QString::number(run.score) + RunTexts::SummaryTime() +
           QString::number(run.secondsUsed) + RunTexts::SummarySeconds();
}

QString ResultText(const QString& pupilLine, int mark) {
    return pupilLine + RunTexts::FinishedAndMark() + QString::number(mark);
}

namespace {
// Names the program itself reads or writes in the working directory: a results
// file under one of them would corrupt it or show up as a class list.
bool ClashesWithOwnFiles(const QString& name) {
    return name.compare(QLatin1String(ProtocolFileName), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(BackgroundFileName), Qt::CaseInsensitive) == 0 ||
           name.endsWith(QLatin1String(ClassListEnding), Qt::CaseInsensitive);
}

// Blank, hidden (a leading dot) or, on a Windows share, the same file as the
// name without its trailing blanks and dots.
bool IsPlainFileName(const QString& name) {
    if (name.trimmed().isEmpty() || name.startsWith(u'.') || name.back().isSpace() ||
        name.endsWith(u'.'))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}
} // namespace

QString ResultsFileName(const QString& computerName) {
    if (!IsPlainFileName(computerName) || ClashesWithOwnFiles(computerName))
        return FallbackResultsFileName;
    return computerName;
}
