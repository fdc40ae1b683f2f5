#include "sheet/folderreader.h"

#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "platform/plainfile.h"
#include "registration/classlist.h"
#include "results/protocolreader.h"
#include "sheet/leftrunline.h"
#include "sheet/protocolchunks.h"
#include "sheet/resultsfilereader.h"
#include "sheet/textdecoding.h"
#include "testrun/protocolfile.h"
#include "testrun/resultslineparser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <future>
#include <optional>

namespace {

constexpr qint64 HeadSize = 64 * 1024; // enough for the first line of any results file
constexpr qint64 PieceSize = qint64(1) << 20;
// Pieces of "Protokol" read at once, each on its thread.
constexpr std::size_t PiecesAtOnce = 8;
// Results files read at once, each on its thread.
constexpr std::size_t FilesAtOnce = 8;
constexpr qsizetype ShownLineLength = 120;

// As the system writes it: \\server\klas\9a.kl on Windows, as the header shows the folders.
QString ShownPath(const QString& folder, const QString& name) {
    return folder == QStringLiteral(".")
               ? name
               : QDir::toNativeSeparators(QDir::cleanPath(folder + u'/' + name));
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
            readCandidates(plan.folder, plan.candidates);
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

    // A file that may be a results file, read whole on a thread of its own.
    struct CandidateReading {
        enum class Kind { Unreadable, OtherFile, ResultsFile };
        Kind kind = Kind::Unreadable;
        ResultsFileReading reading;
        bool brokenOff = false;
    };

    static CandidateReading ReadCandidate(const InputFile& input) {
        CandidateReading read;
        QFile file;
        if (!OpenOwnPlainFileForReading(file, input.path))
            return read;
        QByteArray head = file.read(HeadSize);
        if (file.error() != QFileDevice::NoError)
            return read;
        const std::optional<TextEncoding> encoding = ResultsFileEncoding(head);
        read.kind =
            encoding ? CandidateReading::Kind::ResultsFile : CandidateReading::Kind::OtherFile;
        if (!encoding)
            return read;
        ResultsFileParser parser(*encoding);
        parser.feed(head);
        head.clear();
        while (!file.atEnd()) {
            const QByteArray piece = file.read(PieceSize);
            if (file.error() != QFileDevice::NoError || piece.isEmpty()) {
                read.brokenOff = file.error() != QFileDevice::NoError;
                break;
            }
            parser.feed(piece);
        }
        read.reading = parser.finish();
        return read;
    }

    // The folder's results files, each on a thread, taken in their order so
    // that copies count as they always have.
    void readCandidates(const QString& folder, const QList<InputFile>& candidates) {
        std::deque<std::future<CandidateReading>> reading;
        qsizetype taken = 0;
        const auto takeOldest = [&] {
            takeCandidate(folder, candidates[taken++], reading.front().get());
            reading.pop_front();
        };
        for (const InputFile& input : candidates) {
            reading.push_back(std::async(std::launch::async, ReadCandidate, input));
            if (reading.size() >= FilesAtOnce)
                takeOldest();
        }
        while (!reading.empty())
            takeOldest();
    }

    void takeCandidate(const QString& folder, const InputFile& input, CandidateReading read) {
        const QString& name = input.name;
        const QString shown = ShownPath(folder, name);
        countRead(input.size);
        if (read.kind == CandidateReading::Kind::Unreadable)
            return noteNotRead(shown, 0, NotReadReason::FileUnreadable);
        if (read.kind == CandidateReading::Kind::OtherFile)
            return m_inputs.otherFiles.append(shown);
        ++m_inputs.resultsFiles;
        ResultsFileReading& reading = read.reading;
        m_runCopies.startFile();
        for (RecordedRun& run : reading.runs) {
            if (m_runCopies.isCopy(RunKey(run.run))) {
                ++m_inputs.copiedRuns;
                continue;
            }
            run.computer = name;
            run.file = shown;
            run.order = m_inputs.runs.size();
            run.run.pupilLine = interned(run.run.pupilLine);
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
        if (read.brokenOff)
            noteNotRead(shown, reading.lineCount + 1, NotReadReason::ReadBrokenOff);
    }

    // The blocks of a piece read on its thread, added in the file's order:
    // offsets and line numbers become the file's, copies are counted.
    void takeProtocolChunk(ProtocolChunk chunk, qint64 offset, qsizetype linesBefore,
                           ProtocolSource& source, QHash<QString, int>& wordings) {
        for (const qsizetype line : chunk.linesOutsideBlocks)
            noteNotRead(source.file, linesBefore + line, NotReadReason::OutsideProtocolBlock);
        const int sourceIndex = int(m_inputs.protocols.size());
        QList<int> kinds; // the piece's wordings as the source's
        for (const QString& wording : chunk.wordings) {
            auto found = wordings.constFind(wording);
            if (found == wordings.constEnd()) {
                found = wordings.insert(wording, int(source.wordings.size()));
                source.wordings.append(wording);
            }
            kinds.append(-1 - *found);
        }
        for (ChunkBlock& read : chunk.blocks) {
            if (m_blockCopies.isCopy(read.hash)) {
                ++m_inputs.copiedBlocks;
                continue;
            }
            ProtocolBlockSpan block = std::move(read.span);
            block.separatorLine += linesBefore;
            block.begin += offset;
            block.end += offset;
            if (read.left) {
                m_inputs.leftRuns.append(UnfinishedRun{
                    read.left->pupilLine, read.left->moment, read.left->computer, read.left->score,
                    read.left->secondsUsed, sourceIndex, int(source.blocks.size())});
            } else if (!block.complete) {
                noteNotRead(source.file, block.separatorLine, NotReadReason::ProtocolBlockCutShort,
                            block.summary ? block.summary->run.pupilLine : block.firstLine);
            }
            // Questions the task bank asks need no new number: most blocks hold only those.
            if (std::any_of(read.tasks.cbegin(), read.tasks.cend(),
                            [](const TaskMark& task) { return task.kind < 0; })) {
                for (TaskMark& task : read.tasks) {
                    if (task.kind < 0)
                        task.kind = kinds[-1 - task.kind];
                }
            }
            source.tasks.append(std::move(read.tasks));
            source.moments.append(read.moment);
            if (block.summary) {
                block.summary->run.pupilLine = interned(block.summary->run.pupilLine);
                block.summary->computerName = interned(block.summary->computerName);
            }
            source.blocks.append(std::move(block));
        }
    }

    // The file a piece at a time, each piece cut before its last separator
    // line and read on a thread of its own; only the pieces in hand are in
    // memory, never the whole file.
    void readProtocol(const QString& folder, const InputFile& input) {
        const QString shown = ShownPath(folder, input.name);
        QFile file;
        if (!OpenOwnPlainFileForReading(file, input.path))
            return unreadable(shown, input.size);
        ProtocolSource source{shown, input.path, {}, {}, {}, {}};
        QHash<QString, int> wordings;
        m_blockCopies.startFile();
        struct Piece {
            std::future<ProtocolChunk> chunk;
            qint64 offset = 0;
        };
        std::deque<Piece> reading;
        qsizetype linesBefore = 0;
        const auto takeOldest = [&] {
            ProtocolChunk chunk = reading.front().chunk.get();
            const qsizetype lines = chunk.lines;
            takeProtocolChunk(std::move(chunk), reading.front().offset, linesBefore, source,
                              wordings);
            linesBefore += lines;
            reading.pop_front();
        };
        const auto readOnThread = [&](QByteArray piece, qint64 offset) {
            reading.push_back(
                Piece{std::async(std::launch::async, ReadProtocolChunk, std::move(piece)), offset});
            if (reading.size() >= PiecesAtOnce)
                takeOldest();
        };
        // From a separator line, or the file's start, on; each piece is read
        // straight behind what the last one left, and handed on whole.
        QByteArray pending;
        qint64 offset = 0; // of pending in the file
        qint64 read = 0;
        bool brokenOff = false;
        while (!file.atEnd()) {
            const qsizetype kept = pending.size();
            pending.resize(kept + PieceSize);
            const qint64 got = file.read(pending.data() + kept, PieceSize);
            if (got <= 0) {
                pending.resize(kept);
                brokenOff = got < 0 || file.error() != QFileDevice::NoError;
                break;
            }
            pending.resize(kept + got);
            read += got;
            countRead(got);
            const qsizetype cut = LastSeparatorLine(pending);
            if (cut <= 0)
                continue;
            QByteArray rest = pending.sliced(cut);
            pending.truncate(cut);
            readOnThread(std::move(pending), offset);
            offset += cut;
            pending = std::move(rest);
        }
        readOnThread(std::move(pending), offset);
        while (!reading.empty())
            takeOldest();
        countRead(std::max<qint64>(0, input.size - read));
        if (brokenOff)
            noteNotRead(shown, 0, NotReadReason::ReadBrokenOff);
        m_inputs.protocols.append(std::move(source));
    }

    SheetInputs& m_inputs;
    const ReadingProgress& m_progress;
    CopyCounter m_runCopies;
    CopyCounter m_blockCopies;
    // A pupil's line and a computer's name are held once, however many runs
    // name them: a year holds a hundred thousand runs of a few hundred pupils.
    QSet<QString> m_texts;
    QString interned(const QString& text) { return *m_texts.insert(text); }
    QList<FolderPlan> m_plans;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

} // namespace

bool IsSheetFileName(const QString& name) {
    return name == QLatin1String(SheetHtmlName) || name == QLatin1String(SheetCsvName) ||
           ((name.startsWith(QLatin1String(SheetProtocolsPrefix)) ||
             name.startsWith(QLatin1String(SheetLessonsPrefix))) &&
            name.endsWith(QLatin1String(".html")));
}

SheetInputs ReadFolders(const QStringList& folders, const ReadingProgress& progress) {
    SheetInputs inputs;
    Reader reader(inputs, progress);
    reader.plan(folders);
    reader.readAll();
    return inputs;
}
