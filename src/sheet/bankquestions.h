#pragma once
// Every question the task bank can ask, found by running its generators over
// every draw they can make: for each, its task in the chain and the answer
// the grading gives full points for, so that a protocol's line tells the
// teacher what the right answer was.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

struct BankQuestion {
    int step = 0; // the row of TaskSequence that asks it
    // The options that earn points (one a line) or the number; empty when the
    // question reads the same with other right answers (a picture drawn at random).
    QString rightAnswer;
};

class BankQuestions {
public:
    // Built once, on first use, by whichever thread comes first.
    static const BankQuestions& All();
    // By the question's bytes as "Protokol" holds them (Windows-1251).
    const BankQuestion* find(QByteArrayView question) const;

private:
    BankQuestions();
    QHash<QByteArray, BankQuestion> m_questions;
};

// The shortest text of `expected` that the grading gives `points` for
// within `tolerance`, with the decimal comma the pupils type.
QString RightNumberText(double expected, double tolerance, int points);
