#pragma once
// The tasks of one protocol block: for each task its group, its question,
// the pupil's answer lines and the points earned of the task's points.
#include <QList>
#include <QString>
#include <QStringList>

struct AnsweredTask {
    int group = 0;
    QString question;
    QStringList answers;
    int points = 0;
    int outOf = 0;
};

struct BlockTasks {
    QString pupilLine; // the block's first line, when the run reached a task
    QList<AnsweredTask> tasks;
    QStringList otherLines; // an early finish, the summary, the closing line
};

// `lines` as ProtocolBlockLines() gives them.
BlockTasks ReadBlockTasks(const QStringList& lines);

// The question with its numbers taken out, so that the same task drawn with
// other numbers reads the same: "Вектар а = (3; -4)" gives "Вектар а = (…; …)".
QString TaskWording(QStringView question);
