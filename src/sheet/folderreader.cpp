#include "sheet/folderreader.h"

#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "platform/plainfile.h"
#include "registration/classlist.h"
#include "sheet/leftrunline.h"
#include "sheet/resultsfilereader.h"
#include "sheet/textdecoding.h"
#include "testrun/protocolfile.h"
#include "testrun/resultslineparser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <optional>

namespace {

constexpr qint64 HeadSize = 64 * 1024; // enough for the first line of any results file
constexpr qint64 PieceSize = qint64(1) << 20;
constexpr qsizetype ShownLineLength = 120;

QString ShownPath(const QString& folder, const QString& name) {
    return folder == QStringLiteral(".") ? name : QDir::cleanPath(folder + u'/' + name);
}

bool IsClassListName(const QString& name) {
    return name.endsWith(QLatin1String(ClassListEnding), Qt::CaseInsensitive);
}

bool IsOwnOrProgramFile(const QString& name) {
    return name == QLatin1String(ProtocolFileName) ||
           name.compare(QLatin1String(BackgroundFileName), Qt::CaseInsensitive) == 0 ||
           IsClassListName(name) || IsSheetFileName(name);
}

// A run is known by what it is, not by the file it came in: a copy of a
// computer's file renamed on the way ("klas-3 (1)") holds the same runs.
// Kept as a hash, since a school year holds a hundred thousand runs.
size_t RunKey(const FinishedRun& run) {
    return qHashMulti(0, run.pupilLine, run.stamp, run.score, run.secondsUsed, run.mark);
}

// A file as the folder holds it: the name as shown, the bytes it is opened by.
struct InputFile {
    QString name;
    QByteArray path;
    qint64 size = 0;
};

// A name that is not UTF-8 came from a Windows stick, in Windows-1251.
QString ShownName(const QByteArray& name) {
    return name.isValidUtf8() ? QString::fromUtf8(name) : FromCp1251(name);
}

struct FolderPlan {
    QString folder;
    QList<InputFile> classLists;
    QList<InputFile> candidates; // files that may be results files
    std::optional<InputFile> protocol;
};

// Counts copies: a key seen in one file as often as in an earlier file adds
// nothing. Within one file every line counts, so a pupil's two runs of one
// minute with the same result stay two.
class CopyCounter {
public:
    void startFile() { m_inFile.clear(); }
    // True when this occurrence of the key was already read from another file.
    bool isCopy(size_t key) {
        const int seen = ++m_inFile[key];
        int& kept = m_kept[key];
        if (seen <= kept)
            return true;
        kept = seen;
        return false;
    }

private:
    QHash<size_t, int> m_kept;
    QHash<size_t, int> m_inFile;
};

class Reader {
public:
    Reader(SheetInputs& inputs, const ReadingProgress& progress)
        : m_inputs(inputs), m_progress(progress) {}

    void plan(const QStringList& folders) {
        QStringList seen;
        for (const QString& folder : folders) {
            const QFileInfo info(folder);
            const QString canonical = info.canonicalFilePath();
            if (!info.isDir() || !QDir(folder).isReadable()) {
                noteNotRead(folder, 0, NotReadReason::FolderUnreadable);
                continue;
            }
            if (seen.contains(canonical))
                continue;
            seen.append(canonical);
            m_inputs.folders.append(folder);
            m_plans.append(planFolder(folder));
        }
    }

    void readAll() {
        for (const FolderPlan& plan : std::as_const(m_plans)) {
            for (const InputFile& list : plan.classLists)
                readListFile(plan.folder, list);
            for (const InputFile& file : plan.candidates)
                readCandidate(plan.folder, file);
            if (plan.protocol)
                readProtocol(plan.folder, *plan.protocol);
        }
    }

private:
    // Plain files only, by the bytes of their names (a name that is not UTF-8
    // is still a file), and never through a link: a pupil may plant one that
    // points at any file the teacher can read.
    FolderPlan planFolder(const QString& folder) {
        FolderPlan plan{folder, {}, {}, std::nullopt};
        const QByteArray encodedFolder = QFile::encodeName(folder);
        for (const FolderEntry& entry : FolderEntries(encodedFolder)) {
            const InputFile file{ShownName(entry.name), encodedFolder + '/' + entry.name,
                                 entry.size};
            if (file.name.startsWith(u'.') || entry.kind == EntryKind::Folder)
                continue;
            const bool ours = IsOwnOrProgramFile(file.name) &&
                              file.name != QLatin1String(ProtocolFileName) &&
                              !IsClassListName(file.name);
            if (entry.kind != EntryKind::PlainFile) {
                // A named pipe would hold the reading up; a link is not followed.
                if (!ours)
                    noteNotRead(ShownPath(folder, file.name), 0,
                                entry.kind == EntryKind::Link ? NotReadReason::LinkNotFollowed
                                                              : NotReadReason::NotAPlainFile);
                continue;
            }
            if (file.name == QLatin1String(ProtocolFileName))
                plan.protocol = file;
            else if (IsClassListName(file.name))
                plan.classLists.append(file);
            else if (ours)
                continue;
            else
                plan.candidates.append(file);
            m_total += file.size; // most candidates are results files, read whole
        }
        std::sort(plan.classLists.begin(), plan.classLists.end(),
                  [](const InputFile& a, const InputFile& b) {
                      return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                  });
        std::sort(plan.candidates.begin(), plan.candidates.end(),
                  [](const InputFile& a, const InputFile& b) { return a.name < b.name; });
        return plan;
    }

    void countRead(qint64 bytes) {
        m_done += bytes;
        if (m_progress)
            m_progress(m_done, m_total);
    }

    void noteNotRead(const QString& file, qsizetype line, NotReadReason reason, QString text = {}) {
        if (text.size() > ShownLineLength)
            text = text.left(ShownLineLength) + QStringLiteral("…");
        m_inputs.notRead.append(NotReadItem{file, line, reason, std::move(text)});
    }

    // A file that cannot be opened or read from its start: its bytes count as
    // done, and the sheet lists it as unreadable.
    void unreadable(const QString& shown, qint64 size) {
        countRead(size);
        noteNotRead(shown, 0, NotReadReason::FileUnreadable);
    }

    void readListFile(const QString& folder, const InputFile& list) {
        const QString shown = ShownPath(folder, list.name);
        QFile file;
        if (!OpenOwnPlainFileForReading(file, list.path))
            return unreadable(shown, list.size);
        const ClassListReading reading = ReadClassListFrom(file, list.name);
        countRead(list.size);
        if (reading.Result == ClassListResult::CannotOpen)
            return noteNotRead(shown, 0, NotReadReason::FileUnreadable);
        if (reading.Result == ClassListResult::ReadError)
            noteNotRead(shown, reading.Lines.size() + 1, NotReadReason::ReadBrokenOff);
        ClassRoll roll;
        roll.file = shown;
        const QString chosen = ChosenFileText(reading.FileName);
        roll.className = chosen.left(chosen.indexOf(u'.'));
        for (qsizetype i = 0; i < reading.Lines.size(); ++i) {
            const QStringView line = reading.Lines.lineAt(i);
            roll.names.append(line.toString());
            roll.pupilLines.append(MakePupilLine(EntryText(i + 1, line), chosen));
        }
        m_inputs.rolls.append(std::move(roll));
    }

    void readCandidate(const QString& folder, const InputFile& input) {
        const QString& name = input.name;
        const QString shown = ShownPath(folder, name);
        QFile file;
        if (!OpenOwnPlainFileForReading(file, input.path))
            return unreadable(shown, input.size);
        QByteArray head = file.read(HeadSize);
        if (file.error() != QFileDevice::NoError)
            return unreadable(shown, input.size);
        const std::optional<TextEncoding> encoding = ResultsFileEncoding(head);
        if (!encoding) {
            countRead(input.size);
            m_inputs.otherFiles.append(shown);
            return;
        }
        ++m_inputs.resultsFiles;
        ResultsFileParser parser(*encoding);
        parser.feed(head);
        qint64 done = head.size();
        countRead(head.size());
        head.clear();
        bool brokenOff = false;
        while (!file.atEnd()) {
            const QByteArray piece = file.read(PieceSize);
            if (file.error() != QFileDevice::NoError || piece.isEmpty()) {
                brokenOff = file.error() != QFileDevice::NoError;
                break;
            }
            parser.feed(piece);
            done += piece.size();
            countRead(piece.size());
        }
        countRead(std::max<qint64>(0, input.size - done));
        ResultsFileReading reading = parser.finish();
        m_runCopies.startFile();
        for (RecordedRun& run : reading.runs) {
            if (m_runCopies.isCopy(RunKey(run.run))) {
                ++m_inputs.copiedRuns;
                continue;
            }
            run.computer = name;
            run.file = shown;
            run.order = m_inputs.runs.size();
            m_inputs.runs.append(std::move(run));
        }
        for (const BadResultsLine& bad : reading.badLines)
            noteNotRead(shown, bad.line,
                        bad.undecodable ? NotReadReason::UnknownEncoding
                                        : NotReadReason::NotAResultsLine,
                        bad.text);
        if (reading.moreBadLines > 0)
            noteNotRead(shown, 0, NotReadReason::MoreBadLines,
                        QString::number(reading.moreBadLines));
        if (brokenOff)
            noteNotRead(shown, reading.lineCount + 1, NotReadReason::ReadBrokenOff);
    }

    // A block cut short whose last lines close a run left unfinished.
    std::optional<LeftRunLine> leftRunOf(const ProtocolSource& source,
                                         const ProtocolBlockSpan& block) {
        if (block.complete || block.lineCount < 2)
            return std::nullopt;
        const QStringList lines = ProtocolBlockLines(source.bytes, block);
        if (lines.size() < 2 || lines.last() != u" " ||
            !source.bytes.sliced(0, block.end).endsWith('\n'))
            return std::nullopt;
        return ParseLeftRunLine(lines[lines.size() - 2]);
    }

    void readProtocol(const QString& folder, const InputFile& input) {
        const QString shown = ShownPath(folder, input.name);
        QFile file;
        if (!OpenOwnPlainFileForReading(file, input.path))
            return unreadable(shown, input.size);
        ProtocolSource source;
        source.file = shown;
        bool brokenOff = false;
        source.bytes.reserve(input.size);
        while (!file.atEnd()) {
            const QByteArray piece = file.read(PieceSize);
            if (file.error() != QFileDevice::NoError || piece.isEmpty()) {
                brokenOff = file.error() != QFileDevice::NoError;
                break;
            }
            source.bytes += piece;
            countRead(piece.size());
        }
        countRead(std::max<qint64>(0, input.size - source.bytes.size()));
        ProtocolReading reading = ReadProtocolBlocks(source.bytes);
        for (const qsizetype line : std::as_const(reading.linesOutsideBlocks))
            noteNotRead(shown, line, NotReadReason::OutsideProtocolBlock);
        const int sourceIndex = int(m_inputs.protocols.size());
        m_blockCopies.startFile();
        QList<ProtocolBlockSpan> kept;
        for (ProtocolBlockSpan& block : reading.blocks) {
            // A block is known by its lines: the copy on a stick holds the same.
            const QByteArrayView text(source.bytes.constData() + block.begin,
                                      block.end - block.begin);
            if (m_blockCopies.isCopy(qHash(text))) {
                ++m_inputs.copiedBlocks;
                continue;
            }
            if (const std::optional<LeftRunLine> left = leftRunOf(source, block)) {
                m_inputs.leftRuns.append(
                    UnfinishedRun{left->pupilLine, left->moment, left->computer, left->score,
                                  left->secondsUsed, sourceIndex, int(kept.size())});
            } else if (!block.complete) {
                noteNotRead(shown, block.separatorLine, NotReadReason::ProtocolBlockCutShort,
                            block.summary ? block.summary->run.pupilLine : block.firstLine);
            }
            kept.append(std::move(block));
        }
        if (brokenOff)
            noteNotRead(shown, 0, NotReadReason::ReadBrokenOff);
        source.blocks = std::move(kept);
        m_inputs.protocols.append(std::move(source));
    }

    SheetInputs& m_inputs;
    const ReadingProgress& m_progress;
    CopyCounter m_runCopies;
    CopyCounter m_blockCopies;
    QList<FolderPlan> m_plans;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

} // namespace

bool IsSheetFileName(const QString& name) {
    return name == QLatin1String(SheetHtmlName) || name == QLatin1String(SheetCsvName) ||
           (name.startsWith(QLatin1String(SheetProtocolsPrefix)) &&
            name.endsWith(QLatin1String(".html")));
}

SheetInputs ReadFolders(const QStringList& folders, const ReadingProgress& progress) {
    SheetInputs inputs;
    Reader reader(inputs, progress);
    reader.plan(folders);
    reader.readAll();
    return inputs;
}
