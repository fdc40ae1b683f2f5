/*
 * Turns the runs of a class's pupils into its lessons and its register. BuildLessons collects the
 * days with a run, has LessonMaker make a LessonSheet for each, then one for the days to be shown,
 * and last builds the grid from the finished lessons. `runs` must hold one list per pupil in the
 * order of the class, each sorted from the oldest run: the search by day and the choice of the
 * last try rest on that. AllRunsRows stands apart and makes rows of pupils' whole histories,
 * without lessons.
 */
#include "sheet/lessonbuilder.h"

#include "sheet/stamptext.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

QString LessonId(QDate day) {
    return QStringLiteral("lesson-") + IsoDateText(day);
}

// The days, oldest first, on which a run happened, each as a row per pupil.
QList<QDate> DaysOf(const QList<QList<PupilRun>>& runs) {
    // The set drops days shared by several runs or pupils, but has no order, hence the sort below.
    QSet<QDate> dates;
    for (const QList<PupilRun>& pupilRuns : runs) {
        for (const PupilRun& run : pupilRuns)
            dates.insert(run.cell.day);
    }
    QList<QDate> days(dates.begin(), dates.end());
    std::sort(days.begin(), days.end());
    return days;
}

// The days with more than one finished try among `runs`.
QList<RepeatedTries> RepeatedIn(const QList<RunCell>& runs) {
    // Compares a run only with the last day added, so runs of one day must stand together. Two
    // finished tries and an unfinished one on Monday, then one on Tuesday, leave just Monday with
    // 2.
    QList<RepeatedTries> repeated;
    for (const RunCell& run : runs) {
        if (!run.mark)
            continue;
        const QDate day = run.day;
        if (repeated.isEmpty() || repeated.last().day != day)
            repeated.append(RepeatedTries{day, 0});
        ++repeated.last().tries;
    }
    repeated.removeIf([](const RepeatedTries& day) { return day.tries < 2; });
    return repeated;
}

// The try whose mark counts: the last finished run of `runs`; `end` when
// none was finished. The one rule for a lesson, a day of the grid and the
// pupil's last mark.
template <typename Iterator, typename CellOf>
Iterator LastFinished(Iterator begin, Iterator end, CellOf cellOf) {
    // Later finished runs replace earlier ones, unfinished ones are passed over: marks 3, 5 and
    // none give the run with 5. A better earlier mark doesn't win.
    Iterator last = end;
    for (Iterator run = begin; run != end; ++run) {
        if (cellOf(*run).mark)
            last = run;
    }
    return last;
}

// Keeps references only, so the class, runs and inputs must outlive it. BuildLessons adds lessons
// to the same ClassSheet between calls, which is harmless as make() reads just its pupils and
// page.
class LessonMaker {
public:
    LessonMaker(const ClassSheet& sheetClass, const QList<QList<PupilRun>>& runs,
                const SheetInputs& inputs)
        : m_class(sheetClass), m_runs(runs), m_inputs(inputs) {}

    // Covers `from` to `to`, both included, with a row for every pupil of the class, also for one
    // without a run.
    LessonSheet make(QDate from, QDate to, bool rowIds) const {
        LessonSheet lesson;
        lesson.from = from;
        lesson.to = to;
        // Only a single valid day has an id; a range of days leaves it empty.
        lesson.id = from == to && from.isValid() ? LessonId(from) : QString();
        lesson.listed = int(m_class.pupils.size());
        QList<int> lastMarks;
        QList<const PupilRun*> lastRuns;
        for (qsizetype p = 0; p < m_class.pupils.size(); ++p) {
            const PupilRow& pupil = m_class.pupils[p];
            PupilLessonRow row;
            row.number = int(p + 1);
            row.name = pupil.name;
            if (rowIds)
                row.rowId = QStringLiteral("row-%1-%2").arg(m_class.page).arg(row.number);
            row.protocols = pupil.anchor;
            const QList<PupilRun>& runs = m_runs[p];
            const auto dayOf = [](const PupilRun& run) { return run.cell.day; };
            // Finds the first run not before `from`, then the first one after `to`. For runs on
            // days 1, 3, 3 and 7, a lesson of day 3 takes the second and the third.
            const auto begin =
                std::lower_bound(runs.begin(), runs.end(), from,
                                 [&](const PupilRun& run, QDate day) { return dayOf(run) < day; });
            const auto end =
                std::upper_bound(begin, runs.end(), to,
                                 [&](QDate day, const PupilRun& run) { return day < dayOf(run); });
            for (auto run = begin; run != end; ++run)
                row.runs.append(run->cell);
            const auto last = LastFinished(
                begin, end, [](const PupilRun& run) -> const RunCell& { return run.cell; });
            if (last != end) {
                // row.runs was filled from `begin` on without gaps, so the distance from there is
                // also the index in the row.
                row.runs[last - begin].counts = true;
                lastMarks.append(*last->cell.mark);
                // Points into `m_runs`, whose lists must not change until tasksOf is done.
                lastRuns.append(&*last);
            }
            row.repeated = RepeatedIn(row.runs);
            lesson.rows.append(std::move(row));
        }
        // Each pupil adds at most one mark, that of the counting try; those who finished nothing
        // are left out of the figures.
        lesson.statistics = StatisticsOfMarks(lastMarks);
        if (from.isValid())
            lesson.tasks = tasksOf(lastRuns);
        return lesson;
    }

private:
    // The points of each task, by its place and kind, over the pupils' last runs.
    QList<TaskRow> tasksOf(const QList<const PupilRun*>& lastRuns) const {
        // Keyed by group, place, then the kind: the bank's row before any other question.
        std::map<std::tuple<int, int, int, QString>, TaskRow> rows;
        for (const PupilRun* run : lastRuns) {
            // A run without a protocol block adds nothing to the tasks, though its mark is in the
            // statistics.
            if (!run->block)
                continue;
            const ProtocolSource& source = m_inputs.protocols[run->block->source];
            for (const TaskMark& mark : source.tasks[run->block->block]) {
                // Leaves each row with an `outOf` above 0, which the division for the percentage
                // needs.
                if (mark.outOf <= 0)
                    continue;
                const bool bank = mark.kind >= 0;
                // Negative kinds point into the source's wordings: -1 is entry 0, -3 is entry 2.
                const QString wording = bank ? QString() : source.wordings[-1 - mark.kind];
                const std::optional<int> step = bank ? std::optional(int(mark.kind)) : std::nullopt;
                // The 1000 sorts questions without a step behind the bank's, as long as steps stay
                // below it. The wording in the key keeps different questions at the same place in
                // rows of their own.
                TaskRow& row = rows[{mark.group, mark.place, step.value_or(1000), wording}];
                row.group = mark.group;
                row.place = mark.place;
                row.step = step;
                row.wording = wording;
                row.points += mark.points;
                row.outOf += mark.outOf;
                ++row.answered;
            }
        }
        QList<TaskRow> tasks;
        for (auto& [key, row] : rows) {
            // Adding half the divisor rounds to the nearest whole: 2 of 3 points give (200 + 1) /
            // 3 = 67, where plain division gives 66.
            row.percent = (row.points * 100 + row.outOf / 2) / row.outOf;
            tasks.append(row);
        }
        return tasks;
    }

    const ClassSheet& m_class;
    const QList<QList<PupilRun>>& m_runs;
    const SheetInputs& m_inputs;
};

GridCell CellOf(const PupilLessonRow& row) {
    GridCell cell;
    if (row.runs.isEmpty())
        return cell;
    cell.kind = GridCell::Kind::Unfinished;
    for (const RunCell& run : row.runs) {
        // Counts finished tries only. An unfinished run, then marks 4 and 5, give 2 tries and mark
        // 5.
        cell.tries += run.mark ? 1 : 0;
        // make() sets `counts` on a finished run only, so the mark read here has a value.
        if (run.counts) {
            cell.kind = GridCell::Kind::Marked;
            cell.mark = *run.mark;
        }
    }
    return cell;
}

// Every lesson at a glance, as a class register shows it, a table a month.
LessonGrid GridOf(const ClassSheet& sheetClass) {
    LessonGrid grid;
    for (const PupilRow& pupil : sheetClass.pupils) {
        GridPupil shown{pupil.name, std::nullopt, std::nullopt};
        const auto last = LastFinished(pupil.runs.cbegin(), pupil.runs.cend(),
                                       [](const RunCell& run) -> const RunCell& { return run; });
        if (last != pupil.runs.cend())
            shown.last = last->mark;
        // The best mark is sought over all the pupil's runs and may differ from the last: 5, then
        // 3, gives best 5 and last 3.
        for (const RunCell& run : pupil.runs) {
            if (run.mark)
                shown.best = std::max(shown.best.value_or(0), *run.mark);
        }
        grid.pupils.append(shown);
    }
    // The lessons are newest first; the register runs from the oldest.
    for (auto lesson = sheetClass.lessons.crbegin(); lesson != sheetClass.lessons.crend();
         ++lesson) {
        // The first of the month stands for the month. As lessons come in order of time, comparing
        // with the last table is enough to find where a new one starts.
        const QDate first(lesson->from.year(), lesson->from.month(), 1);
        if (grid.months.isEmpty() || grid.months.last().first != first) {
            grid.months.append(GridMonth{first, {}, {}});
            // One list per pupil from the start, since the loop below indexes them without a
            // check.
            grid.months.last().cells.resize(sheetClass.pupils.size());
        }
        // Taken after the append, which may move the months in memory.
        GridMonth& month = grid.months.last();
        const MarkStatistics& figures = lesson->statistics;
        month.days.append(GridDay{lesson->from, lesson->id, figures.tested,
                                  figures.tested > 0 ? std::optional(figures.mean) : std::nullopt});
        for (qsizetype p = 0; p < lesson->rows.size(); ++p)
            month.cells[p].append(CellOf(lesson->rows[p]));
    }
    return grid;
}

} // namespace

void BuildLessons(ClassSheet& sheetClass, const QList<QList<PupilRun>>& runs,
                  const SheetInputs& inputs, const SheetPeriod& period) {
    const LessonMaker maker(sheetClass, runs, inputs);
    const QList<QDate> days = DaysOf(runs);
    for (auto day = days.crbegin(); day != days.crend(); ++day)
        sheetClass.lessons.append(maker.make(*day, *day, false));
    if (period.from || period.to) {
        // The days chosen are one lesson; the runs are only those of these days.
        const QDate from = period.from ? *period.from : days.value(0);
        // An open end is filled with the oldest or newest day that has a run. With `from` on 1
        // September and the newest run on 12 October, the lesson spans those two dates.
        const QDate to = period.to ? *period.to : days.value(days.size() - 1);
        sheetClass.shown = maker.make(from, to, true);
    } else {
        // Without a period the newest day is shown. If there are no runs, value() gives an invalid
        // date: the lesson then has no id and no tasks, but still lists the pupils.
        sheetClass.shown =
            maker.make(days.value(days.size() - 1), days.value(days.size() - 1), true);
    }
    // Must come last, as the grid reads the rows and statistics of the lessons made above.
    sheetClass.grid = GridOf(sheetClass);
}

QList<PupilLessonRow> AllRunsRows(const QList<PupilRow>& pupils) {
    QList<PupilLessonRow> rows;
    for (qsizetype p = 0; p < pupils.size(); ++p) {
        PupilLessonRow row;
        row.number = int(p + 1);
        row.name = pupils[p].pupilLine;
        // The "u" keeps these ids apart from the "row-class-number" ones of the class rows on the
        // same page.
        row.rowId = QStringLiteral("row-u-%1").arg(row.number);
        row.protocols = pupils[p].anchor;
        // Takes the runs of all days, and no try is marked here as the one that counts.
        row.runs = pupils[p].runs;
        row.repeated = RepeatedIn(row.runs);
        rows.append(std::move(row));
    }
    return rows;
}
