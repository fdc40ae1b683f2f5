#pragma once
// Everything read from the teacher's folders, as plain records, before it is
// merged into a sheet.
#include "results/protocolreader.h"
#include "testrun/resultsline.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One line of a results file.
struct RecordedRun {
    FinishedRun run;
    QDateTime moment; // the stamp read back
    QString computer; // the results file's name, the computer that wrote it
    QString file;     // the file as shown to the teacher
    qsizetype line = 0;
    qsizetype order = 0; // reading order, to keep runs of one minute in sequence
};

// One class list file: its class and its lines.
struct ClassRoll {
    QString className;
    QString file;
    QStringList names;      // the lines, in file order
    QStringList pupilLines; // as the pupil's program forms them from each line
};

// A task of a protocol block, as the class's figures need it.
struct TaskMark {
    qint8 group = 0;
    qint8 place = 0; // in its group, from 1
    qint16 points = 0;
    qint16 outOf = 0; // -1 with points when the block broke off inside the task
    // >= 0: the row of TaskSequence that asks it; < 0: -1 - its index in
    // ProtocolSource::wordings, for a question the task bank does not ask.
    qint32 kind = 0;
};

// One "Protokol": where its blocks lie and what their tasks earned. The
// bytes are not kept: a page reads its blocks back from the file.
struct ProtocolSource {
    QString file;
    QByteArray path; // by which it is opened
    QList<ProtocolBlockSpan> blocks;
    QList<QList<TaskMark>> tasks; // of each block
    QList<QDateTime> moments;     // of each block's summary; invalid without one
    QStringList wordings;         // questions the task bank does not ask, numbers taken out
};

// A run that was never finished: the block its program wrote when the next
// registration began.
struct UnfinishedRun {
    QString pupilLine;
    QDateTime moment; // when the block was written
    QString computer;
    int score = 0;
    int secondsUsed = 0;
    int source = 0; // index into SheetInputs::protocols
    int block = 0;  // index into that source's blocks
};

enum class NotReadReason {
    FolderUnreadable,
    FileUnreadable,
    LinkNotFollowed,
    NotAPlainFile,
    ReadBrokenOff,
    UnknownEncoding,
    NotAResultsLine,
    MoreBadLines, // the text is how many
    OutsideProtocolBlock,
    ProtocolBlockCutShort,
};

struct NotReadItem {
    QString file;
    qsizetype line = 0; // 0: the whole file
    NotReadReason reason = NotReadReason::FileUnreadable;
    QString text; // the line that could not be read, shortened
};

struct SheetInputs {
    QStringList folders;
    QList<ClassRoll> rolls;
    QList<RecordedRun> runs;
    QList<ProtocolSource> protocols;
    QList<UnfinishedRun> leftRuns;
    QList<NotReadItem> notRead;
    QStringList otherFiles; // plain files that hold no results
    qsizetype resultsFiles = 0;
    // Runs and protocol blocks found again in another folder (a copy of the
    // same computer's files), counted once.
    qsizetype copiedRuns = 0;
    qsizetype copiedBlocks = 0;
};
