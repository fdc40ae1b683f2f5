/*
 * Joins results lines, unfinished runs and protocol blocks into class sheets with one row per
 * pupil, found by the pupil line. Rows are opened from the class lists first, runs and blocks are
 * then attached to them, each row is sorted by time, and lessons, figures and anchors are worked
 * out last. Runs and blocks are kept as indexes into the inputs, so functions that read marks back
 * need the very inputs the sheet was built from. Those looking for a last mark also rely on the
 * runs being oldest first.
 */
#include "sheet/sheet.h"

#include "sheet/protocoltasks.h"
#include "testrun/resultslineparser.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

// Indexes rather than pointers, because the lists of rows still grow while places are handed out
// and may move their rows in memory.
struct PupilPlace {
    int classIndex = -1; // -1: among the unlisted
    int pupilIndex = 0;
};

// "9A" and "9a" compare equal here although they are separate classes in the sheet, so sorts with
// this order are stable and keep such classes as they came.
QCollator ClassOrder() {
    QCollator collator{QLocale(QLocale::Belarusian, QLocale::Belarus)};
    collator.setNumericMode(true); // "9a" before "10a"
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The same run as its results line and its protocol's summary give it.
size_t RunKey(const FinishedRun& run) {
    // The computer is left out of the key: the two sources may disagree on it, and addRuns()
    // compares it separately once a block is found.
    return qHashMulti(0, run.pupilLine, run.stamp, run.score, run.secondsUsed, run.mark);
}

struct FoundBlock {
    ProtocolRef ref;
    QString computer;
};

// Keeps a reference to the inputs, which must outlive it. build() moves the sheet out, so a
// builder serves for one call.
class Builder {
public:
    Builder(const SheetInputs& inputs, const SheetPeriod& period)
        : m_inputs(inputs), m_period(period) {}

    Sheet build() {
        // One end is enough: with only a first day given, the period runs to the end of 9999. With
        // neither, the period stays unset and the days of the runs become the lessons.
        if (m_period.from || m_period.to)
            m_sheet.period = Lesson{m_period.from.value_or(QDate(1, 1, 1)),
                                    m_period.to.value_or(QDate(9999, 12, 31))};
        // The order of these steps matters. Names are gathered before the lists drop blank
        // entries, lists are placed before runs so that listed pupils do not land among the
        // unlisted, and blocks are indexed before runs look them up. orderAndCount() moves classes
        // and unlisted rows, which makes the indexes in m_places stale, so pupilFor() must not be
        // called after it.
        collectNamedPupilLines();
        addClassLists();
        indexBlocks();
        addRuns();
        addLeftRuns();
        addProtocols();
        sortRuns();
        orderAndCount();
        return std::move(m_sheet);
    }

private:
    bool inPeriod(const QDateTime& moment) const {
        // Without a period even an invalid moment passes; with one it is outside.
        return !m_sheet.period || (moment.isValid() && m_sheet.period->holds(moment.date()));
    }

    // Blank lines of a class list stand for no pupil unless a result names them.
    void collectNamedPupilLines() {
        for (const RecordedRun& run : m_inputs.runs)
            m_named.insert(run.run.pupilLine);
        for (const UnfinishedRun& left : m_inputs.leftRuns)
            m_named.insert(left.pupilLine);
        for (const ProtocolSource& source : m_inputs.protocols) {
            for (const ProtocolBlockSpan& block : source.blocks) {
                if (block.summary)
                    m_named.insert(block.summary->run.pupilLine);
            }
        }
    }

    void addClassLists() {
        QHash<QString, int> classIndex;
        for (const ClassRoll& roll : m_inputs.rolls) {
            // Several lists of one class are merged into one sheet, which stands where the first
            // of them came.
            auto found = classIndex.constFind(roll.className);
            if (found == classIndex.constEnd()) {
                found = classIndex.insert(roll.className, int(m_sheet.classes.size()));
                m_sheet.classes.append(ClassSheet{roll.className, {}, {}, {}, 0});
            }
            ClassSheet& sheetClass = m_sheet.classes[*found];
            sheetClass.files.append(roll.file);
            for (qsizetype i = 0; i < roll.names.size(); ++i) {
                // Read with the index of the name, so pupilLines must be at least as long as
                // names.
                const QString& line = roll.pupilLines[i];
                if (m_places.contains(line))
                    continue; // the same pupil in a copy of the list
                if (roll.names[i].trimmed().isEmpty() && !m_named.contains(line))
                    continue;
                // The size before the append is the new row's index, so the place is recorded
                // first.
                m_places.insert(line, PupilPlace{*found, int(sheetClass.pupils.size())});
                sheetClass.pupils.append(PupilRow{roll.names[i], roll.className, line, {}, {}, 0});
            }
        }
    }

    // Finds the pupil's row, or opens one among the unlisted for a line not seen before. The
    // reference holds only until the next call, as a new unlisted row may move the others; callers
    // append to it at once.
    PupilRow& pupilFor(const QString& pupilLine) {
        auto place = m_places.constFind(pupilLine);
        if (place == m_places.constEnd()) {
            const auto [name, className] = SplitPupilLine(pupilLine);
            place = m_places.insert(pupilLine, PupilPlace{-1, int(m_sheet.unlisted.size())});
            m_sheet.unlisted.append(PupilRow{name, className, pupilLine, {}, {}, 0});
        }
        if (place->classIndex < 0)
            return m_sheet.unlisted[place->pupilIndex];
        return m_sheet.classes[place->classIndex].pupils[place->pupilIndex];
    }

    void indexBlocks() {
        for (qsizetype s = 0; s < m_inputs.protocols.size(); ++s) {
            const QList<ProtocolBlockSpan>& blocks = m_inputs.protocols[s].blocks;
            for (qsizetype b = 0; b < blocks.size(); ++b) {
                // Without a summary there is no score, mark or time to build a key from.
                if (!blocks[b].summary)
                    continue;
                const RunSummary& summary = *blocks[b].summary;
                // When two blocks give the same key, as with a protocol read twice, the later one
                // replaces the earlier.
                m_blocks.insert(RunKey(summary.run),
                                FoundBlock{ProtocolRef{int(s), int(b), {}}, summary.computerName});
            }
        }
        // Lets addProtocols() get from a block to its unfinished run without searching the list
        // for each block.
        for (qsizetype i = 0; i < m_inputs.leftRuns.size(); ++i)
            m_leftBlocks.insert(
                qHashMulti(0, m_inputs.leftRuns[i].source, m_inputs.leftRuns[i].block), int(i));
    }

    void addRuns() {
        for (qsizetype i = 0; i < m_inputs.runs.size(); ++i) {
            const RecordedRun& recorded = m_inputs.runs[i];
            if (!inPeriod(recorded.moment))
                continue;
            SheetRun run;
            run.run = int(i);
            run.moment = recorded.moment;
            run.day = recorded.moment.date();
            const auto block = m_blocks.constFind(RunKey(recorded.run));
            if (block == m_blocks.constEnd()) {
                // Without any "Protokol" read, every run would say so.
                run.noBlock = !m_inputs.protocols.isEmpty();
            } else {
                run.block = block->ref;
                // Filled in only when the protocol names another computer than the results line
                // does.
                if (block->computer != recorded.computer)
                    run.blockComputer = block->computer;
            }
            pupilFor(recorded.run.pupilLine).runs.append(run);
        }
    }

    void addLeftRuns() {
        for (qsizetype i = 0; i < m_inputs.leftRuns.size(); ++i) {
            const UnfinishedRun& left = m_inputs.leftRuns[i];
            if (!inPeriod(left.moment))
                continue;
            SheetRun run;
            run.left = int(i);
            run.moment = left.moment;
            run.day = left.moment.date();
            // An unfinished run knows its own block, so it needs no lookup by key.
            run.block = ProtocolRef{left.source, left.block, left.moment};
            pupilFor(left.pupilLine).runs.append(run);
        }
    }

    // A run left unfinished is known by its closing line, a block cut short
    // before its summary by its first line, the pupil line, when the run
    // reached its first task.
    void addProtocols() {
        for (qsizetype s = 0; s < m_inputs.protocols.size(); ++s) {
            const QList<ProtocolBlockSpan>& blocks = m_inputs.protocols[s].blocks;
            for (qsizetype b = 0; b < blocks.size(); ++b) {
                // -1 when no unfinished run belongs to this block; index 0 is a valid run.
                const int left = m_leftBlocks.value(qHashMulti(0, int(s), int(b)), -1);
                QString pupilLine;
                QDateTime moment;
                // A summary is preferred to a closing line, and both to the bare first line, which
                // brings no moment.
                if (blocks[b].summary) {
                    pupilLine = blocks[b].summary->run.pupilLine;
                    // An unreadable stamp leaves the moment invalid, so the block is sorted last,
                    // or left out when a period is set.
                    moment = ParseStamp(blocks[b].summary->run.stamp).value_or(QDateTime());
                } else if (left >= 0) {
                    pupilLine = m_inputs.leftRuns[left].pupilLine;
                    // By now m_places also holds the unlisted pupils opened for their runs, so a
                    // block cut short can be shown under them too.
                    moment = m_inputs.leftRuns[left].moment;
                } else if (m_places.contains(blocks[b].firstLine)) {
                    pupilLine = blocks[b].firstLine;
                } else {
                    continue; // reported as cut short; no pupil to show it under
                }
                // A block known by its first line alone has no moment, so setting a period leaves
                // it out.
                if (m_sheet.period && !inPeriod(moment))
                    continue;
                pupilFor(pupilLine).protocols.append(ProtocolRef{int(s), int(b), moment});
            }
        }
    }

    // Runs and protocol blocks oldest first, whichever folder they came from;
    // blocks cut short before their summary last.
    void sortRuns() {
        // Breaks ties between equal moments. Unfinished runs are numbered on from the count of
        // finished ones: with 40 results lines, unfinished run 2 ranks as 42, after finished runs
        // whose order is below 40.
        const auto order = [this](const SheetRun& run) {
            return run.finished() ? m_inputs.runs[run.run].order : m_inputs.runs.size() + run.left;
        };
        const auto runOrder = [&](const SheetRun& a, const SheetRun& b) {
            return a.moment != b.moment ? a.moment < b.moment : order(a) < order(b);
        };
        // Two blocks without a valid moment count as equal, and the stable sort then keeps them in
        // the order they were read.
        const auto blockOrder = [](const ProtocolRef& a, const ProtocolRef& b) {
            return a.moment.isValid() && (!b.moment.isValid() || a.moment < b.moment);
        };
        const auto sortPupil = [&](PupilRow& pupil) {
            std::sort(pupil.runs.begin(), pupil.runs.end(), runOrder);
            std::stable_sort(pupil.protocols.begin(), pupil.protocols.end(), blockOrder);
        };
        for (ClassSheet& sheetClass : m_sheet.classes)
            std::for_each(sheetClass.pupils.begin(), sheetClass.pupils.end(), sortPupil);
        std::for_each(m_sheet.unlisted.begin(), m_sheet.unlisted.end(), sortPupil);
    }

    // A set period is one single lesson, even for a class without runs in it. Otherwise each day
    // with a run is a lesson, and a day with nothing but unfinished runs counts as well.
    QList<Lesson> lessonsOf(const ClassSheet& sheetClass) const {
        if (m_sheet.period)
            return {*m_sheet.period};
        QSet<QDate> dates;
        for (const PupilRow& pupil : sheetClass.pupils) {
            for (const SheetRun& run : pupil.runs)
                dates.insert(run.day);
        }
        QList<QDate> sorted(dates.begin(), dates.end());
        // Newest first: orderAndCount() takes index 0 for the newest lesson.
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        QList<Lesson> lessons;
        for (const QDate date : std::as_const(sorted))
            lessons.append(Lesson{date, date});
        return lessons;
    }

    // Only the newest lesson is shown task by task: it is the one the
    // teacher looks at after the lesson.
    QList<TaskShare> tasksOf(const ClassSheet& sheetClass, const Lesson& lesson) const {
        // The map adds up the shares, while `order` remembers in which order the wordings were
        // first met, which the map's own sorting would lose.
        std::map<std::pair<int, QString>, TaskShare> shares;
        QList<std::pair<int, QString>> order;
        for (const PupilRow& pupil : sheetClass.pupils) {
            const SheetRun* last = nullptr;
            // Runs come oldest first, so the last finished one stays; a later unfinished run does
            // not replace it.
            for (const SheetRun* run : RunsIn(pupil, lesson)) {
                if (run->finished())
                    last = run;
            }
            // When the last finished run has no block, the pupil is left out of the shares; an
            // earlier run is not used in its place.
            if (!last || !last->block)
                continue;
            const ProtocolSource& source = m_inputs.protocols[last->block->source];
            const BlockTasks read =
                ReadBlockTasks(ProtocolBlockLines(source.bytes, source.blocks[last->block->block]));
            for (const AnsweredTask& task : read.tasks) {
                // A task the block broke off in carries -1 for both figures, which would lower the
                // sums.
                if (task.outOf <= 0)
                    continue;
                const std::pair<int, QString> key{task.group, TaskWording(task.question)};
                // Adds a share only for a new key. Pupils with 2 of 3 and 3 of 3 for the same
                // wording add up to 5 of 6 with 2 answers.
                auto [found, added] = shares.try_emplace(key, TaskShare{key.first, key.second});
                if (added)
                    order.append(key);
                found->second.points += task.points;
                found->second.outOf += task.outOf;
                ++found->second.answered;
            }
        }
        // By group, and within a group in the order the wordings were first met.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<TaskShare> tasks;
        for (const auto& key : std::as_const(order))
            tasks.append(shares.at(key));
        return tasks;
    }

    void orderAndCount() {
        const QCollator order = ClassOrder();
        std::stable_sort(m_sheet.classes.begin(), m_sheet.classes.end(),
                         [&order](const ClassSheet& a, const ClassSheet& b) {
                             return order.compare(a.className, b.className) < 0;
                         });
        // By class, then by name; rows equal in both stay in the order they were opened.
        std::stable_sort(m_sheet.unlisted.begin(), m_sheet.unlisted.end(),
                         [&order](const PupilRow& a, const PupilRow& b) {
                             const int byClass = order.compare(a.className, b.className);
                             return byClass != 0 ? byClass < 0 : order.compare(a.name, b.name) < 0;
                         });
        // Anchors are counted through the whole sheet and go on into the unlisted, so no two
        // pupils share one.
        int anchor = 0;
        int page = 0;
        for (ClassSheet& sheetClass : m_sheet.classes) {
            // Numbered after the sort, so that pages follow the order of the classes as shown.
            sheetClass.page = ++page;
            for (PupilRow& pupil : sheetClass.pupils) {
                if (!pupil.protocols.isEmpty())
                    pupil.anchor = ++anchor;
            }
            const QList<Lesson> lessons = lessonsOf(sheetClass); // newest first
            // Each lesson's last marks, gathered in one pass over each pupil's
            // runs (oldest first) from the oldest lesson on.
            QList<QList<int>> lastMarks(lessons.size());
            for (const PupilRow& pupil : sheetClass.pupils) {
                qsizetype next = 0;
                // Lessons are newest first but runs oldest first, so lessons are walked from the
                // back. `next` never steps back, which keeps this to one pass.
                for (qsizetype l = lessons.size() - 1; l >= 0; --l) {
                    while (next < pupil.runs.size() && pupil.runs[next].day < lessons[l].from)
                        ++next;
                    // -1 stands for no finished run, since 0 is a real mark. A day with marks 4
                    // and 7 and then an unfinished run gives 7.
                    int mark = -1;
                    for (; next < pupil.runs.size() && lessons[l].holds(pupil.runs[next].day);
                         ++next) {
                        if (pupil.runs[next].finished())
                            mark = m_inputs.runs[pupil.runs[next].run].run.mark;
                    }
                    // A pupil without a finished run in the lesson adds nothing, so the figures
                    // count those who were tested, not the whole class.
                    if (mark >= 0)
                        lastMarks[l].append(mark);
                }
            }
            for (qsizetype l = 0; l < lessons.size(); ++l)
                sheetClass.lessons.append(
                    LessonFigures{lessons[l], StatisticsOfMarks(lastMarks[l]),
                                  l == 0 ? tasksOf(sheetClass, lessons[l]) : QList<TaskShare>{}});
        }
        for (PupilRow& pupil : m_sheet.unlisted) {
            if (!pupil.protocols.isEmpty())
                pupil.anchor = ++anchor;
        }
    }

    const SheetInputs& m_inputs;
    const SheetPeriod m_period;
    Sheet m_sheet;
    QSet<QString> m_named;
    // Shared by the lists and the later steps; each pupil line has one place in the whole sheet,
    // even if two classes list it.
    QHash<QString, PupilPlace> m_places;
    QHash<size_t, FoundBlock> m_blocks;
    QHash<size_t, int> m_leftBlocks; // a block's source and number to its left run
};

// For finished runs only: an unfinished one has no results line to take the mark from, so callers
// check finished() first.
int MarkOf(const SheetRun& run, const SheetInputs& inputs) {
    return inputs.runs[run.run].run.mark;
}

} // namespace

// The pointers lead into pupil.runs, so they hold only while that list is neither changed nor
// destroyed.
QList<const SheetRun*> RunsIn(const PupilRow& pupil, const Lesson& lesson) {
    QList<const SheetRun*> runs;
    for (const SheetRun& run : pupil.runs) {
        if (lesson.holds(run.day))
            runs.append(&run);
    }
    return runs;
}

// Walks back from the newest run to the first finished one, passing over unfinished runs; -1 when
// there is none.
int LastMark(const PupilRow& pupil, const SheetInputs& inputs) {
    for (qsizetype i = pupil.runs.size() - 1; i >= 0; --i) {
        if (pupil.runs[i].finished())
            return MarkOf(pupil.runs[i], inputs);
    }
    return -1;
}

// Later runs overwrite earlier ones, so the newest finished run of the lesson decides even if its
// mark is lower.
int LastMarkIn(const PupilRow& pupil, const Lesson& lesson, const SheetInputs& inputs) {
    int mark = -1;
    for (const SheetRun& run : pupil.runs) {
        if (run.finished() && lesson.holds(run.day))
            mark = MarkOf(run, inputs);
    }
    return mark;
}

int BestMark(const PupilRow& pupil, const SheetInputs& inputs) {
    // Starting below 0 tells a best mark of 0 from no finished run at all.
    int best = -1;
    for (const SheetRun& run : pupil.runs) {
        if (run.finished())
            best = std::max(best, MarkOf(run, inputs));
    }
    return best;
}

Sheet BuildSheet(const SheetInputs& inputs, const SheetPeriod& period) {
    return Builder(inputs, period).build();
}

std::pair<QString, QString> SplitPupilLine(const QString& pupilLine) {
    // The last " (" opens the class, so a name may have brackets of its own: "Ян (малы) (9а)"
    // gives "Ян (малы)" and "9а".
    const qsizetype open = pupilLine.lastIndexOf(QStringLiteral(" ("));
    // A line of another form is kept whole as the name, with no class.
    if (!pupilLine.endsWith(u')') || open < 0)
        return {pupilLine, QString()};
    // Skips the blank and the opening bracket, then drops the closing one.
    return {pupilLine.left(open), pupilLine.sliced(open + 2).chopped(1)};
}
