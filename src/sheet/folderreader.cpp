#include "sheet/folderreader.h"

#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "platform/plainfile.h"
#include "registration/classlist.h"
#include "results/protocolfile.h"
#include "sheet/resultsfilereader.h"
#include "sheet/textdecoding.h"
#include "testrun/resultslineparser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr qint64 HeadSize = 64 * 1024; // enough for the first line of any results file
constexpr qsizetype ShownLineLength = 120;

QString ShownPath(const QString& folder, const QString& name) {
    return folder == QStringLiteral(".") ? name : QDir::cleanPath(folder + u'/' + name);
}

bool IsOwnOrProgramFile(const QString& name) {
    return name == QLatin1String(ProtocolFileName) ||
           name.compare(QLatin1String(BackgroundFileName), Qt::CaseInsensitive) == 0 ||
           name.endsWith(QLatin1String(ClassListEnding), Qt::CaseInsensitive) ||
           name == QLatin1String(SheetHtmlName) || name == QLatin1String(SheetCsvName);
}

// Tells a run apart from every other; kept as a hash, since a school year
// holds a hundred thousand runs.
size_t RunKey(const QString& computer, const FinishedRun& run) {
    return qHashMulti(0, computer, run.pupilLine, run.stamp, run.score, run.secondsUsed, run.mark);
}

// A file as the folder holds it: the name as shown, the bytes it is opened by.
struct InputFile {
    QString name;
    QByteArray path;
};

// A name that is not UTF-8 came from a Windows stick, in Windows-1251.
QString ShownName(const QByteArray& name) {
    return name.isValidUtf8() ? QString::fromUtf8(name) : FromCp1251(name);
}

qint64 FileSize(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 ? qint64(info.st_size) : 0;
}

struct FolderPlan {
    QString folder;
    QList<ClassListFile> classLists;
    QList<InputFile> candidates; // files that may be results files
    std::optional<InputFile> protocol;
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
            FolderPlan plan{folder, FindClassListFiles(QDir(folder)), {}, std::nullopt};
            for (const ClassListFile& list : std::as_const(plan.classLists))
                m_total += FileSize(list.Path);
            // Plain files only, by the bytes of their names: a named pipe would
            // hold the reading up, and a name that is not UTF-8 is still a file.
            const QByteArray encodedFolder = QFile::encodeName(folder);
            for (const QByteArray& bytes : PlainFileNames(encodedFolder)) {
                const InputFile file{ShownName(bytes), encodedFolder + '/' + bytes};
                if (file.name.startsWith(u'.'))
                    continue;
                if (file.name == QLatin1String(ProtocolFileName))
                    plan.protocol = file;
                else if (IsOwnOrProgramFile(file.name))
                    continue;
                else
                    plan.candidates.append(file);
                m_total += FileSize(file.path); // most candidates are results files, read whole
            }
            std::sort(plan.candidates.begin(), plan.candidates.end(),
                      [](const InputFile& a, const InputFile& b) { return a.name < b.name; });
            m_plans.append(plan);
        }
    }

    void readAll() {
        for (const FolderPlan& plan : std::as_const(m_plans)) {
            ++m_folderNumber;
            for (const ClassListFile& list : plan.classLists)
                readListFile(plan.folder, list);
            for (const InputFile& file : plan.candidates)
                readCandidate(plan.folder, file);
            if (plan.protocol)
                readProtocol(plan.folder, *plan.protocol);
        }
    }

private:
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

    void readListFile(const QString& folder, const ClassListFile& list) {
        const QString shown = ShownPath(folder, list.Name);
        const ClassListReading reading = ReadClassList(list);
        countRead(FileSize(list.Path));
        if (reading.Result == ClassListResult::CannotOpen) {
            noteNotRead(shown, 0, NotReadReason::FileUnreadable);
            return;
        }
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
        const qint64 size = FileSize(input.path);
        if (!OpenPlainFileForReading(file, input.path))
            return unreadable(shown, size);
        QByteArray bytes = file.read(HeadSize);
        if (file.error() != QFileDevice::NoError)
            return unreadable(shown, size);
        const std::optional<TextEncoding> encoding = ResultsFileEncoding(bytes);
        if (!encoding) {
            countRead(size);
            m_inputs.otherFiles.append(shown);
            return;
        }
        ++m_inputs.resultsFiles;
        if (!file.atEnd())
            bytes += file.readAll();
        countRead(size);
        const bool brokenOff = file.error() != QFileDevice::NoError;
        ResultsFileReading reading = ReadResultsFile(bytes, *encoding);
        for (RecordedRun& run : reading.runs) {
            if (isCopy(RunKey(name, run.run))) {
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
        if (brokenOff)
            noteNotRead(shown, reading.lineCount + 1, NotReadReason::ReadBrokenOff);
    }

    void readProtocol(const QString& folder, const InputFile& input) {
        const QString shown = ShownPath(folder, input.name);
        QFile file;
        const qint64 size = FileSize(input.path);
        if (!OpenPlainFileForReading(file, input.path))
            return unreadable(shown, size);
        ProtocolSource source;
        source.file = shown;
        source.bytes = file.readAll();
        const bool brokenOff = file.error() != QFileDevice::NoError;
        countRead(size);
        ProtocolReading reading = ReadProtocolBlocks(source.bytes);
        for (const qsizetype line : std::as_const(reading.linesOutsideBlocks))
            noteNotRead(shown, line, NotReadReason::OutsideProtocolBlock);
        for (const ProtocolBlockSpan& block : std::as_const(reading.blocks)) {
            if (!block.complete)
                noteNotRead(shown, block.separatorLine, NotReadReason::ProtocolBlockCutShort,
                            block.summary ? block.summary->run.pupilLine : block.firstLine);
        }
        if (brokenOff)
            noteNotRead(shown, 0, NotReadReason::ReadBrokenOff);
        reading.blocks.removeIf([this](const ProtocolBlockSpan& block) {
            const bool copy =
                block.complete && isCopy(RunKey(block.summary->computerName, block.summary->run));
            m_inputs.copiedBlocks += copy ? 1 : 0;
            return copy;
        });
        source.blocks = std::move(reading.blocks);
        m_inputs.protocols.append(std::move(source));
    }

    // A run or block already read from another folder is a copy of the same
    // computer's files; within one folder every line counts.
    bool isCopy(size_t key) {
        if (m_plans.size() < 2)
            return false;
        const auto found = m_firstFolder.constFind(key);
        if (found != m_firstFolder.constEnd())
            return *found != m_folderNumber;
        m_firstFolder.insert(key, m_folderNumber);
        return false;
    }

    SheetInputs& m_inputs;
    const ReadingProgress& m_progress;
    QHash<size_t, int> m_firstFolder; // run keys and the folder each was first read from
    int m_folderNumber = 0;
    QList<FolderPlan> m_plans;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

} // namespace

SheetInputs ReadFolders(const QStringList& folders, const ReadingProgress& progress) {
    SheetInputs inputs;
    Reader reader(inputs, progress);
    reader.plan(folders);
    reader.readAll();
    return inputs;
}
