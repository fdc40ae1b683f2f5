#pragma once
// A protocol block as its page shows it: the pupil line as its heading, what
// the block is (a run, a run left unfinished, a block cut short) and where it
// lies, and each task by its place with the pupil's answer, the right answer
// where the question tells it, and the points.
#include "sheet/sheet.h"

#include <QByteArrayView>

struct ProtocolTaskCells {
    QString place; // "1.1" … "3.4"
    QString question;
    QString answers;        // one a line
    QString rightAnswer;    // empty where the question does not tell it
    bool brokenOff = false; // the block ended inside the task: no points line
    int points = 0;
    int outOf = 0;
    bool full() const { return !brokenOff && outOf > 0 && points == outOf; }
};

struct ProtocolBlockView {
    enum class Kind { Run, LeftUnfinished, CutShort };
    Kind kind = Kind::Run;
    QString pupilLine; // empty when the run reached no task
    QDateTime moment;  // invalid for a block cut short before its summary
    QString computer;  // that its summary names
    QString file;
    qsizetype line = 0; // of its separator
    QList<ProtocolTaskCells> tasks;
    QStringList otherLines;  // an early finish, the summary
    bool unreadable = false; // its file could not be read again
};

// `bytes`: the block's lines after its separator, as read back from its file.
ProtocolBlockView ViewOfBlock(const ProtocolSource& source, const ProtocolRef& ref,
                              QByteArrayView bytes);
