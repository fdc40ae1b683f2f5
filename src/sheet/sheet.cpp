#include "sheet/sheet.h"

#include "testrun/resultslineparser.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace {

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

class Builder {
public:
    explicit Builder(const SheetInputs& inputs) : m_inputs(inputs) {}

    Sheet build() {
        collectNamedPupilLines();
        addClassLists();
        addRuns();
        addProtocols();
        sortRuns();
        orderAndCount();
        return std::move(m_sheet);
    }

private:
    // Blank lines of a class list stand for no pupil unless a result names them.
    void collectNamedPupilLines() {
        for (const RecordedRun& run : m_inputs.runs)
            m_named.insert(run.run.pupilLine);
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
            auto found = classIndex.constFind(roll.className);
            if (found == classIndex.constEnd()) {
                found = classIndex.insert(roll.className, int(m_sheet.classes.size()));
                m_sheet.classes.append(ClassSheet{roll.className, {}, {}, {}});
            }
            ClassSheet& sheetClass = m_sheet.classes[*found];
            sheetClass.files.append(roll.file);
            for (qsizetype i = 0; i < roll.names.size(); ++i) {
                const QString& line = roll.pupilLines[i];
                if (m_places.contains(line))
                    continue; // the same pupil in a copy of the list
                if (roll.names[i].trimmed().isEmpty() && !m_named.contains(line))
                    continue;
                m_places.insert(line, PupilPlace{*found, int(sheetClass.pupils.size())});
                sheetClass.pupils.append(PupilRow{roll.names[i], roll.className, line, {}, {}, 0});
            }
        }
    }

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

    void addRuns() {
        for (qsizetype i = 0; i < m_inputs.runs.size(); ++i)
            pupilFor(m_inputs.runs[i].run.pupilLine).runs.append(int(i));
    }

    // A block cut short before its summary is known by its first line, the
    // pupil line, when the run reached its first task.
    void addProtocols() {
        for (qsizetype s = 0; s < m_inputs.protocols.size(); ++s) {
            const QList<ProtocolBlockSpan>& blocks = m_inputs.protocols[s].blocks;
            for (qsizetype b = 0; b < blocks.size(); ++b) {
                QString pupilLine;
                if (blocks[b].summary)
                    pupilLine = blocks[b].summary->run.pupilLine;
                else if (m_places.contains(blocks[b].firstLine))
                    pupilLine = blocks[b].firstLine;
                else
                    continue; // reported as cut short; no pupil to show it under
                const QDateTime moment =
                    blocks[b].summary
                        ? ParseStamp(blocks[b].summary->run.stamp).value_or(QDateTime())
                        : QDateTime();
                pupilFor(pupilLine).protocols.append(ProtocolRef{int(s), int(b), moment});
            }
        }
    }

    // Runs and protocol blocks oldest first, whichever folder they came from;
    // blocks cut short before their summary last.
    void sortRuns() {
        const auto runOrder = [this](int a, int b) {
            const RecordedRun& x = m_inputs.runs[a];
            const RecordedRun& y = m_inputs.runs[b];
            return x.moment != y.moment ? x.moment < y.moment : x.order < y.order;
        };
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

    void orderAndCount() {
        const QCollator order = ClassOrder();
        std::stable_sort(m_sheet.classes.begin(), m_sheet.classes.end(),
                         [&order](const ClassSheet& a, const ClassSheet& b) {
                             return order.compare(a.className, b.className) < 0;
                         });
        std::stable_sort(m_sheet.unlisted.begin(), m_sheet.unlisted.end(),
                         [&order](const PupilRow& a, const PupilRow& b) {
                             const int byClass = order.compare(a.className, b.className);
                             return byClass != 0 ? byClass < 0 : order.compare(a.name, b.name) < 0;
                         });
        int anchor = 0;
        for (ClassSheet& sheetClass : m_sheet.classes) {
            QList<int> lastMarks;
            for (PupilRow& pupil : sheetClass.pupils) {
                if (!pupil.protocols.isEmpty())
                    pupil.anchor = ++anchor;
                if (!pupil.isAbsent())
                    lastMarks.append(LastMark(pupil, m_inputs));
            }
            sheetClass.statistics = StatisticsOfMarks(lastMarks);
        }
        for (PupilRow& pupil : m_sheet.unlisted) {
            if (!pupil.protocols.isEmpty())
                pupil.anchor = ++anchor;
        }
    }

    const SheetInputs& m_inputs;
    Sheet m_sheet;
    QSet<QString> m_named;
    QHash<QString, PupilPlace> m_places;
};

} // namespace

int LastMark(const PupilRow& pupil, const SheetInputs& inputs) {
    return pupil.runs.isEmpty() ? -1 : inputs.runs[pupil.runs.last()].run.mark;
}

int BestMark(const PupilRow& pupil, const SheetInputs& inputs) {
    int best = -1;
    for (const int run : pupil.runs)
        best = std::max(best, inputs.runs[run].run.mark);
    return best;
}

Sheet BuildSheet(const SheetInputs& inputs) {
    return Builder(inputs).build();
}

std::pair<QString, QString> SplitPupilLine(const QString& pupilLine) {
    const qsizetype open = pupilLine.lastIndexOf(QStringLiteral(" ("));
    if (!pupilLine.endsWith(u')') || open < 0)
        return {pupilLine, QString()};
    return {pupilLine.left(open), pupilLine.sliced(open + 2).chopped(1)};
}
