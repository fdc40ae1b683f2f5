#include "testrun/resultsline.h"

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
    return run.pupilLine + " " + run.stamp + "; бал:" + QString::number(run.score) + " з " +
           QString::number(FullScore) + "; час:" + QString::number(run.secondsUsed) + " з " +
           QString::number(TimeReserve) + "; адзнака:" + QString::number(run.mark);
}

QString SummaryLine(const FinishedRun& run, const QString& computerName) {
    return run.pupilLine + " " + run.stamp + " " + computerName + ". Адзнака " +
           QString::number(run.mark) + ". Балы " + QString::number(run.score) + ". Час " +
           QString::number(run.secondsUsed) + " секунд.";
}

QString ResultText(const QString& pupilLine, int mark) {
    return pupilLine + "\rТэст скончаны!\rВаша адзнака " + QString::number(mark);
}

namespace {
// Names the program itself reads or writes in the working directory: a results
// file under one of them would corrupt it or show up as a class list.
bool ClashesWithOwnFiles(const QString& name) {
    return name == "Protokol" || name.compare("bor6.bmp", Qt::CaseInsensitive) == 0 ||
           name.endsWith(".kl", Qt::CaseInsensitive);
}

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == "." || name == "..")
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
