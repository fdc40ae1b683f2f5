#pragma once
// The tasks of one protocol block, read from its bytes as "Protokol" holds
// them (Windows-1251): for each task its group, its place in the group, its
// question, the pupil's answer lines and the points earned of the task's
// points. Lines are views into the block's bytes; only what a page shows is
// decoded.
#include <QByteArrayView>
#include <QList>
#include <QString>

struct AnsweredTask {
    int group = 0;
    int place = 0; // 1 for the group's first task block, and so on
    QByteArrayView question;
    QList<QByteArrayView> answers;
    int points = 0;
    int outOf = 0; // both -1 when the block broke off inside the task
};

struct BlockTasks {
    QByteArrayView pupilLine; // the block's first line, when the run reached a task
    QList<AnsweredTask> tasks;
    QList<QByteArrayView> otherLines; // an early finish, the summary
};

// `block` from just after its separator to its end.
BlockTasks ReadBlockTasks(QByteArrayView block);

// The question with its numbers taken out, so that the same task drawn with
// other numbers reads the same: "Вектар а = (3; 4)" gives "Вектар а = (…; …)".
QString TaskWording(QStringView question);
