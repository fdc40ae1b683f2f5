/*
 * Joins class lists, results lines and protocol blocks into one Sheet, with the pupil line as the
 * key that tells whose each of them is. A run finds its block through a hash of the fields both
 * hold, and a pupil in no list gets a row among the unlisted. While rows are gathered, each has a
 * list of PupilRun at the same index, which carries the block and the order that the row's cells
 * leave out. After sorting and numbering, BuildLessons takes each class with its runs.
 */
#include "sheet/sheet.h"

#include "sheet/lessonbuilder.h"
#include "testrun/resultslineparser.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <future>
#include <numeric>
#include <vector>

namespace {

// Indices rather than a pointer, since the lists grow while places are kept and a pointer into
// them would be left hanging.
struct PupilPlace {
    int classIndex = -1; // -1: among the unlisted
    int pupilIndex = 0;
};

QCollator ClassOrder() {
    QCollator collator{QLocale(QLocale::Belarusian, QLocale::Belarus)};
    collator.setNumericMode(true); // "9a" before "10a"
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The same run as its results line and its protocol's summary give it.
size_t RunKey(const FinishedRun& run) {
    // The computer is not in the key, so a run still finds its block when the two name different
    // computers, and addRuns can note that. A difference in any field used here means no match.
    return qHashMulti(0, run.pupilLine, run.stamp, run.score, run.secondsUsed, run.mark);
}

struct FoundBlock {
    ProtocolRef ref;
    QString computer;
};

// Good for one build: the members are filled step by step and the sheet is moved out at the end.
class Builder {
public:
    Builder(const SheetInputs& inputs, const SheetPeriod& period)
        : m_inputs(inputs), m_period(period) {}

    // The steps lean on each other. Named pupil lines decide which blank list lines are kept; the
    // lists must be in before runs, or listed pupils would land among the unlisted; blocks must be
    // indexed before runs look for them. Anchors are numbered last, when it is known who has
    // protocols.
    Sheet build() {
        // Set before the other steps, because inPeriod reads it.
        m_sheet.period = m_period.from || m_period.to;
        m_sheet.folders = m_inputs.folders;
        m_sheet.resultsFiles = m_inputs.resultsFiles;
        // Counts the runs read, also those outside the period that get no cell.
        m_sheet.runs = m_inputs.runs.size();
        m_sheet.copiedRuns = m_inputs.copiedRuns;
        m_sheet.copiedBlocks = m_inputs.copiedBlocks;
        m_sheet.notRead = m_inputs.notRead;
        m_sheet.otherFiles = m_inputs.otherFiles;
        collectNamedPupilLines();
        addClassLists();
        indexBlocks();
        addRuns();
        addLeftRuns();
        addProtocols();
        sortRuns();
        orderAndNumber();
        // Each class's lessons on a thread of its own: a year holds thousands.
        std::vector<std::future<void>> lessons;
        for (qsizetype c = 0; c < m_sheet.classes.size(); ++c)
            lessons.push_back(std::async(std::launch::async, [this, c] {
                // Each thread is handed a reference to its own class and runs, so neither list may
                // grow or be reordered until all threads are done.
                BuildLessons(m_sheet.classes[c], m_classRuns[c], m_inputs, m_period);
            }));
        // get waits for its thread and passes on an exception thrown there.
        for (std::future<void>& lesson : lessons)
            lesson.get();
        m_sheet.unlistedRows = AllRunsRows(m_sheet.unlisted);
        return std::move(m_sheet);
    }

private:
    bool inPeriod(const QDateTime& moment) const {
        if (!m_sheet.period)
            return true;
        // Both end days belong to the period. An invalid moment lies outside it, even when only
        // one end is given.
        return moment.isValid() && (!m_period.from || moment.date() >= *m_period.from) &&
               (!m_period.to || moment.date() <= *m_period.to);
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
            // Lists with the same class name share one ClassSheet, which keeps each file's name
            // and the pupils in the order they first appear.
            auto found = classIndex.constFind(roll.className);
            if (found == classIndex.constEnd()) {
                found = classIndex.insert(roll.className, int(m_sheet.classes.size()));
                m_sheet.classes.append(ClassSheet{roll.className, {}, 0, {}, {}, {}, {}});
                m_classRuns.append(QList<QList<PupilRun>>{});
            }
            ClassSheet& sheetClass = m_sheet.classes[*found];
            sheetClass.files.append(roll.file);
            for (qsizetype i = 0; i < roll.names.size(); ++i) {
                const QString& line = roll.pupilLines[i];
                if (m_places.contains(line))
                    continue; // the same pupil in a copy of the list
                if (roll.names[i].trimmed().isEmpty() && !m_named.contains(line))
                    continue;
                // The size is read before the row is appended: with 4 pupils there, the new one
                // gets index 4. The row and its list of runs must be added together to keep their
                // indices equal.
                m_places.insert(line, PupilPlace{*found, int(sheetClass.pupils.size())});
                sheetClass.pupils.append(PupilRow{roll.names[i], roll.className, line, {}, {}, 0});
                m_classRuns[*found].append(QList<PupilRun>{});
            }
        }
    }

    // A pupil line met for the first time here is in no class list, so it gets a row among the
    // unlisted and an empty list of runs at the same index. Later calls find that place again.
    PupilPlace placeOf(const QString& pupilLine) {
        auto place = m_places.constFind(pupilLine);
        if (place == m_places.constEnd()) {
            const auto [name, className] = SplitPupilLine(pupilLine);
            place = m_places.insert(pupilLine, PupilPlace{-1, int(m_sheet.unlisted.size())});
            m_sheet.unlisted.append(PupilRow{name, className, pupilLine, {}, {}, 0});
            m_unlistedRuns.append(QList<PupilRun>{});
        }
        return *place;
    }

    // The reference holds only until a row is appended to the same list, so placeOf, which may
    // append one, has to run before this and not while the reference is in use.
    PupilRow& pupilAt(PupilPlace place) {
        return place.classIndex < 0 ? m_sheet.unlisted[place.pupilIndex]
                                    : m_sheet.classes[place.classIndex].pupils[place.pupilIndex];
    }

    QList<PupilRun>& runsAt(PupilPlace place) {
        return place.classIndex < 0 ? m_unlistedRuns[place.pupilIndex]
                                    : m_classRuns[place.classIndex][place.pupilIndex];
    }

    void indexBlocks() {
        qsizetype blocks = 0;
        for (const ProtocolSource& source : m_inputs.protocols)
            blocks += source.blocks.size();
        m_blocks.reserve(blocks);
        for (qsizetype s = 0; s < m_inputs.protocols.size(); ++s) {
            const QList<ProtocolBlockSpan>& blocks = m_inputs.protocols[s].blocks;
            for (qsizetype b = 0; b < blocks.size(); ++b) {
                // Without a summary there are no run fields to make a key from; addProtocols still
                // shows such a block if it can tell the pupil.
                if (!blocks[b].summary)
                    continue;
                const RunSummary& summary = *blocks[b].summary;
                // When two blocks give the same key, the later one replaces the earlier. The ref's
                // moment is left unset, as the cell has the run's own.
                m_blocks.insert(RunKey(summary.run),
                                FoundBlock{ProtocolRef{int(s), int(b), {}}, summary.computerName});
            }
        }
        for (qsizetype i = 0; i < m_inputs.leftRuns.size(); ++i)
            m_leftBlocks.insert(
                qHashMulti(0, m_inputs.leftRuns[i].source, m_inputs.leftRuns[i].block), int(i));
    }

    void addRuns() {
        for (const RecordedRun& recorded : m_inputs.runs) {
            if (!inPeriod(recorded.moment))
                continue;
            PupilRun run;
            run.cell = RunCell{recorded.moment,
                               recorded.moment.date(),
                               recorded.computer,
                               recorded.run.score,
                               recorded.run.secondsUsed,
                               recorded.run.mark,
                               false,
                               false,
                               {}};
            run.order = recorded.order;
            const auto block = m_blocks.constFind(RunKey(recorded.run));
            if (block == m_blocks.constEnd()) {
                // Without any "Protokol" read, every run would say so.
                run.cell.noBlock = !m_inputs.protocols.isEmpty();
            } else {
                run.block = block->ref;
                // Filled only when the names differ, so an empty blockComputer on a matched run
                // means that both agree.
                if (block->computer != recorded.computer)
                    run.cell.blockComputer = block->computer;
            }
            runsAt(placeOf(recorded.run.pupilLine)).append(run);
        }
    }

    void addLeftRuns() {
        for (qsizetype i = 0; i < m_inputs.leftRuns.size(); ++i) {
            const UnfinishedRun& left = m_inputs.leftRuns[i];
            if (!inPeriod(left.moment))
                continue;
            PupilRun run;
            // An unfinished run has a score and seconds but no mark, hence nullopt in the mark's
            // place.
            run.cell = RunCell{left.moment,
                               left.moment.date(),
                               left.computer,
                               left.score,
                               left.secondsUsed,
                               std::nullopt,
                               false,
                               false,
                               {}};
            // With 30 finished runs the left ones get 30, 31 and so on. The number matters only
            // between runs of equal moment.
            run.order = m_inputs.runs.size() + i; // after the finished runs of its minute
            runsAt(placeOf(left.pupilLine)).append(run);
        }
    }

    // A run left unfinished is known by its closing line, a block cut short
    // before its summary by its first line, the pupil line, when the run
    // reached its first task.
    void addProtocols() {
        for (qsizetype s = 0; s < m_inputs.protocols.size(); ++s) {
            const QList<ProtocolBlockSpan>& blocks = m_inputs.protocols[s].blocks;
            for (qsizetype b = 0; b < blocks.size(); ++b) {
                // The default is -1 because 0 is the index of a real left run.
                const int left = m_leftBlocks.value(qHashMulti(0, int(s), int(b)), -1);
                QString pupilLine;
                QDateTime moment;
                // The surest source comes first: the summary, then the closing line, then the
                // first line. The last counts only if it is already a known pupil line, as it
                // might be anything, and it leaves the moment invalid.
                if (blocks[b].summary) {
                    pupilLine = blocks[b].summary->run.pupilLine;
                    moment = m_inputs.protocols[s].moments[b];
                } else if (left >= 0) {
                    pupilLine = m_inputs.leftRuns[left].pupilLine;
                    moment = m_inputs.leftRuns[left].moment;
                } else if (m_places.contains(blocks[b].firstLine)) {
                    pupilLine = blocks[b].firstLine;
                } else {
                    continue; // reported as cut short; no pupil to show it under
                }
                // With a period chosen, a block without a moment is dropped, since nothing tells
                // its day; without one it is kept.
                if (m_sheet.period && !inPeriod(moment))
                    continue;
                // A summary may name a pupil with no list and no run in the period; placeOf then
                // makes his unlisted row here.
                pupilAt(placeOf(pupilLine)).protocols.append(ProtocolRef{int(s), int(b), moment});
            }
        }
    }

    // Runs and protocol blocks oldest first, whichever folder they came from;
    // blocks cut short before their summary last.
    void sortRuns() {
        // Runs of one minute have equal moments, so the reading order decides between them.
        const auto runOrder = [](const PupilRun& a, const PupilRun& b) {
            return a.cell.moment != b.cell.moment ? a.cell.moment < b.cell.moment
                                                  : a.order < b.order;
        };
        // A block without a moment is never before another, so several of them compare as equal
        // and the stable sort leaves them in file order.
        const auto blockOrder = [](const ProtocolRef& a, const ProtocolRef& b) {
            return a.moment.isValid() && (!b.moment.isValid() || a.moment < b.moment);
        };
        const auto sortPupil = [&](PupilRow& pupil, QList<PupilRun>& runs) {
            std::sort(runs.begin(), runs.end(), runOrder);
            pupil.runs.reserve(runs.size());
            std::stable_sort(pupil.protocols.begin(), pupil.protocols.end(), blockOrder);
            // Copied only after the sort, so that cell i of the row and entry i of runs are the
            // same run.
            for (const PupilRun& run : std::as_const(runs))
                pupil.runs.append(run.cell);
        };
        // Must come before orderAndNumber, which reorders the unlisted rows but not their runs;
        // until then both share their indices.
        for (qsizetype c = 0; c < m_sheet.classes.size(); ++c) {
            for (qsizetype p = 0; p < m_sheet.classes[c].pupils.size(); ++p)
                sortPupil(m_sheet.classes[c].pupils[p], m_classRuns[c][p]);
        }
        for (qsizetype p = 0; p < m_sheet.unlisted.size(); ++p)
            sortPupil(m_sheet.unlisted[p], m_unlistedRuns[p]);
    }

    void orderAndNumber() {
        const QCollator order = ClassOrder();
        // Indices are sorted instead of the classes, because the sheets and their runs must be put
        // in the same order. Classes "10b", "9a" give 1, 0, and both lists are then rebuilt by
        // that.
        QList<qsizetype> classOrder(m_sheet.classes.size());
        std::iota(classOrder.begin(), classOrder.end(), 0);
        std::stable_sort(classOrder.begin(), classOrder.end(), [&](qsizetype a, qsizetype b) {
            return order.compare(m_sheet.classes[a].className, m_sheet.classes[b].className) < 0;
        });
        QList<ClassSheet> classes;
        QList<QList<QList<PupilRun>>> classRuns;
        for (const qsizetype c : std::as_const(classOrder)) {
            classes.append(std::move(m_sheet.classes[c]));
            classRuns.append(std::move(m_classRuns[c]));
        }
        m_sheet.classes = std::move(classes);
        m_classRuns = std::move(classRuns);
        // From here on the places in m_places and the order of m_unlistedRuns no longer fit the
        // rows, so pupilAt and runsAt must not be used after this.
        std::stable_sort(m_sheet.unlisted.begin(), m_sheet.unlisted.end(),
                         [&order](const PupilRow& a, const PupilRow& b) {
                             const int byClass = order.compare(a.className, b.className);
                             return byClass != 0 ? byClass < 0 : order.compare(a.name, b.name) < 0;
                         });
        // Anchors run on from the classes into the unlisted, so no two pupils share one: after
        // three in the classes the first unlisted gets 4. A pupil without protocols keeps 0.
        int anchor = 0;
        int page = 0;
        for (ClassSheet& sheetClass : m_sheet.classes) {
            sheetClass.page = ++page;
            for (PupilRow& pupil : sheetClass.pupils) {
                if (!pupil.protocols.isEmpty())
                    pupil.anchor = ++anchor;
            }
        }
        for (PupilRow& pupil : m_sheet.unlisted) {
            if (!pupil.protocols.isEmpty())
                pupil.anchor = ++anchor;
        }
    }

    // Only referred to, so the inputs must live until build returns.
    const SheetInputs& m_inputs;
    const SheetPeriod m_period;
    Sheet m_sheet;
    // Each pupil's runs with their blocks, beside the rows they become.
    QList<QList<QList<PupilRun>>> m_classRuns;
    // Index for index with m_sheet.unlisted until that is sorted.
    QList<QList<PupilRun>> m_unlistedRuns;
    // Pupil lines that some run or block summary names.
    QSet<QString> m_named;
    // Keyed by the whole pupil line, for listed and unlisted pupils alike.
    QHash<QString, PupilPlace> m_places;
    QHash<size_t, FoundBlock> m_blocks;
    QHash<size_t, int> m_leftBlocks; // a block's source and number to its left run
};

} // namespace

Sheet BuildSheet(const SheetInputs& inputs, const SheetPeriod& period) {
    return Builder(inputs, period).build();
}

std::pair<QString, QString> SplitPupilLine(const QString& pupilLine) {
    // The last opening bracket counts, so brackets in a name stay with it: "Anna (B) (9a)" gives
    // "Anna (B)" and "9a". A line without such an ending is all name, with an empty class.
    const qsizetype open = pupilLine.lastIndexOf(QStringLiteral(" ("));
    if (!pupilLine.endsWith(u')') || open < 0)
        return {pupilLine, QString()};
    return {pupilLine.left(open), pupilLine.sliced(open + 2).chopped(1)};
}
