#pragma once
// The sheet as it is printed: the classes with their pupils in list order,
// each pupil's runs and protocols, the pupils found in no class list, and
// what could not be read. Built from SheetInputs, rendered by the writers.
#include "sheet/markstatistics.h"
#include "sheet/sheetinputs.h"

struct ProtocolRef {
    int source = 0;   // index into SheetInputs::protocols
    int block = 0;    // index into that source's blocks
    QDateTime moment; // of its summary; invalid for a block cut short before it
};

struct PupilRow {
    QString name; // the class list's line, or the name part of the pupil line
    QString className;
    QString pupilLine; // as the results name him
    QList<int> runs;   // indices into SheetInputs::runs, oldest first
    QList<ProtocolRef> protocols;
    int anchor = 0; // number of his protocol section, 0 when he has none

    bool isAbsent() const { return runs.isEmpty(); }
    bool isRepeated() const { return runs.size() > 1; }
};

struct ClassSheet {
    QString className;
    QStringList files;      // the class list files it was read from
    QList<PupilRow> pupils; // in the list's order
    MarkStatistics statistics;
};

struct Sheet {
    QList<ClassSheet> classes;
    QList<PupilRow> unlisted; // results of pupils in no class list
};

// The mark of the pupil's last run and his best mark; -1 when he has none.
int LastMark(const PupilRow& pupil, const SheetInputs& inputs);
int BestMark(const PupilRow& pupil, const SheetInputs& inputs);

Sheet BuildSheet(const SheetInputs& inputs);

// "Пятроў Пётр (9a)" into the name and the class, for pupils in no class list.
std::pair<QString, QString> SplitPupilLine(const QString& pupilLine);
