#pragma once
// Classroom folders made up for measuring and for pictures: class lists,
// results files of many computers and a "Protokol", written as the pupil's
// program writes them.
#include <QString>

struct ClassroomSize {
    int computers = 40;
    int classes = 12;
    int pupilsPerClass = 28;
    qint64 resultsLines = 120000; // 3,000 a computer
    qint64 protocolBytes = 122 * 1000 * 1000;
    double absentShare = 0; // pupils of the lists who never sat the test
    int days = 200;         // school days the runs are spread over
};

// Writes the folder; false when a file cannot be written.
bool WriteClassroom(const QString& folder, const ClassroomSize& size, unsigned seed);
