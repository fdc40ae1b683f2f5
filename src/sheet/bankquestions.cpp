#include "sheet/bankquestions.h"

#include "platform/cp1251.h"
#include "platform/randomsource.h"
#include "tasks/tasksequence.h"
#include "testrun/grading.h"
#include "testrun/testrun.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The draws of one generator call, replayed like an odometer: every value of
// the last draw, then the next value of the one before, and so on. A call
// that draws more than any generator needs (a redraw that keeps hitting the
// same value) is given up: the same questions come without it.
struct TooManyDraws {};

class DrawOdometer {
public:
    static constexpr qsizetype MostDraws = 3;

    void restart() { m_at = 0; }
    int draw(int n) {
        if (m_at >= MostDraws)
            throw TooManyDraws{};
        if (m_at == m_values.size()) {
            m_values.append(0);
            m_bounds.append(n);
        }
        return m_values[m_at++];
    }
    // To the next sequence of draws; false after the last.
    bool advance() {
        // Draws the last call did not reach belong to another sequence.
        m_values.resize(m_at);
        m_bounds.resize(m_at);
        while (!m_values.isEmpty()) {
            if (m_values.last() + 1 < m_bounds.last()) {
                ++m_values.last();
                return true;
            }
            m_values.removeLast();
            m_bounds.removeLast();
        }
        return false;
    }

private:
    QList<int> m_values, m_bounds;
    qsizetype m_at = 0;
};

DrawOdometer* odometer = nullptr;

int ReplayedDraw(int n) {
    return odometer->draw(n);
}

QString RightAnswerOf(const TaskContentRecord& task) {
    if (task.Kind == akNumber)
        return RightNumberText(task.ExpectedValue, task.Tolerance, task.TaskPoints);
    QStringList options;
    for (int option = 1; option <= std::min<int>(task.OptionCount, MaxOptions); ++option) {
        if (task.OptionPoints[option] > 0)
            options.append(task.OptionText[option]);
    }
    return options.join(u'\n');
}

// Group values carried from one task of a group to the next.
bool SameGroupState(const TestRunRecord& a, const TestRunRecord& b) {
    return a.GroupValueA == b.GroupValueA && a.GroupValueB == b.GroupValueB &&
           a.GroupValueC == b.GroupValueC && a.GroupTextA == b.GroupTextA &&
           a.GroupTextB == b.GroupTextB && a.GroupTextC == b.GroupTextC;
}

} // namespace

QString RightNumberText(double expected, double tolerance, int points) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
        const QString text = QString::number(expected, 'f', decimals);
        if (GradeDifference(std::fabs(text.toDouble() - expected), points, tolerance) == points)
            return QString(text).replace(u'.', u',');
    }
    return QString::number(expected, 'g', 15).replace(u'.', u',');
}

BankQuestions::BankQuestions() {
    // The generators write the run's records: they are put back afterwards.
    const TestRunRecord savedRun = TestRun;
    const TaskContentRecord savedTask = TaskContent;
    DrawOdometer draws;
    odometer = &draws;
    ReplayRandomDraws(ReplayedDraw);
    QList<TestRunRecord> states; // before the task, one for each way the group went so far
    int group = 0;
    for (int step = 0; step < int(std::size(TaskSequence)); ++step) {
        if (TaskSequence[step].group != group) {
            group = TaskSequence[step].group;
            states = {TestRunRecord{}};
            states.first().GroupNumber = group;
        }
        QList<TestRunRecord> after;
        for (const TestRunRecord& state : std::as_const(states)) {
            do {
                draws.restart();
                TestRun = state;
                TestRun.Stage = TaskSequence[step].stage;
                TaskContent = TaskContentRecord{};
                try {
                    TaskSequence[step].make();
                } catch (const TooManyDraws&) {
                    continue;
                }
                const QByteArray question = ToCp1251(TaskContent.Question);
                const QString right = RightAnswerOf(TaskContent);
                const auto found = m_questions.constFind(question);
                if (found == m_questions.constEnd())
                    m_questions.insert(question, BankQuestion{step, right});
                else if (found->rightAnswer != right)
                    m_questions[question].rightAnswer.clear();
                if (std::none_of(after.cbegin(), after.cend(), [](const TestRunRecord& seen) {
                        return SameGroupState(seen, TestRun);
                    }))
                    after.append(TestRun);
            } while (draws.advance());
        }
        states = after;
    }
    ReplayRandomDraws(nullptr);
    odometer = nullptr;
    TestRun = savedRun;
    TaskContent = savedTask;
}

const BankQuestions& BankQuestions::All() {
    static const BankQuestions questions;
    return questions;
}

const BankQuestion* BankQuestions::find(QByteArrayView question) const {
    // Looked up without a copy: a year's protocols ask this a million times.
    const auto found =
        m_questions.constFind(QByteArray::fromRawData(question.data(), question.size()));
    return found == m_questions.constEnd() ? nullptr : &*found;
}
