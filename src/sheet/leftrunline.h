#pragma once
// The closing line of a run left unfinished, as the pupils' program writes it
// into "Protokol": pupil line, stamp, computer, then the score and the seconds
// used so far.
#include <QDateTime>
#include <QString>
#include <optional>

struct LeftRunLine {
    QString pupilLine;
    QDateTime moment;
    QString computer;
    int score = 0;
    int secondsUsed = 0;
};

std::optional<LeftRunLine> ParseLeftRunLine(QStringView line);

// A pupil line as the pupils' program forms it: the name, " (", the class
// and ")". Lines without them were never written by it.
bool IsWrittenPupilLine(QStringView pupilLine);
