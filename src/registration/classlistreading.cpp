// Reading a class list: a piece at a time, in the encoding the file is in.
#include "registration/classlist.h"

#include "platform/controlcharacters.h"
#include "platform/cp1251.h"
#include "platform/plainfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <functional>
#include <optional>

namespace {

constexpr QChar LineFeed(u'\n');
constexpr QChar CarriageReturn(u'\r');
constexpr QChar CtrlZ(26);

// The line rules over decoded text that arrives in pieces. The lines' texts
// are kept one after another in one string, so that a list costs little more
// than its names.
class LineSplitter {
public:
    void add(QStringView piece);
    bool ended() const { return m_ended; }
    void clear() { *this = LineSplitter(); }
    // The lines; a last line without its line end only when `keepPartialLine`.
    ClassListText finish(bool keepPartialLine);

private:
    void endLine();

    QString m_text;
    QList<qsizetype> m_lineEnds;
    qsizetype m_lineStart = 0; // where the line being read begins in m_text
    bool m_atLineStart = true;
    bool m_skipping = false; // after a Ctrl+Z inside the line
    bool m_ended = false;    // a Ctrl+Z started a line
};

void LineSplitter::add(QStringView piece) {
    const QChar* at = piece.data();
    const QChar* const end = at + piece.size();
    while (at < end && !m_ended) {
        if (m_atLineStart && *at == CtrlZ) {
            m_ended = true;
            return;
        }
        m_atLineStart = false;
        const QChar* const run = at;
        while (at < end && *at != LineFeed && *at != CarriageReturn && *at != CtrlZ)
            ++at;
        if (!m_skipping)
            m_text.append(run, at - run);
        if (at == end)
            return;
        if (*at == LineFeed) {
            endLine();
            m_atLineStart = true;
            m_skipping = false;
        } else if (*at == CtrlZ) {
            m_skipping = true;
        } // a CR, before a LF or not, is dropped
        ++at;
    }
}

// A TAB, a BEL or an escape sequence would reach the results raw; a line of
// blanks would offer a pupil with no name.
void LineSplitter::endLine() {
    bool blank = true;
    for (qsizetype i = m_lineStart; i < m_text.size(); ++i) {
        QChar& c = m_text[i];
        if (IsControlCharacter(c))
            c = u' ';
        else if (!c.isSpace())
            blank = false;
    }
    if (blank) {
        m_text.truncate(m_lineStart);
        return;
    }
    m_lineEnds.append(m_text.size());
    m_lineStart = m_text.size();
}

ClassListText LineSplitter::finish(bool keepPartialLine) {
    if (!m_atLineStart && !m_ended) {
        if (keepPartialLine)
            endLine();
        else
            m_text.truncate(m_lineStart);
    }
    // The text shrinks in place; the list of line ends would be copied, and
    // its unused room costs address space only.
    m_text.squeeze();
    return ClassListText(std::move(m_text), std::move(m_lineEnds));
}

// The text of one piece, or nothing once the bytes prove not to be in the
// encoding tried. An empty piece marks the end of the file.
using PieceDecoder = std::function<std::optional<QString>(QByteArrayView piece)>;

enum class PassEnd { Complete, ReadFailed, WrongEncoding };

PassEnd DecodePass(QIODevice& device, const PieceDecoder& decode, bool wholeFileDecides,
                   LineSplitter& lines, qint64 pieceSize) {
    QByteArray piece(pieceSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(piece.data(), pieceSize);
        if (got < 0)
            return PassEnd::ReadFailed;
        if (got == 0)
            break;
        const std::optional<QString> text = decode(QByteArrayView(piece.constData(), got));
        if (!text)
            return PassEnd::WrongEncoding;
        if (!lines.ended())
            lines.add(*text);
        else if (!wholeFileDecides)
            return PassEnd::Complete; // nothing after the end mark matters
    }
    return decode(QByteArrayView()) ? PassEnd::Complete : PassEnd::WrongEncoding;
}

PieceDecoder Utf16Decoder(QStringConverter::Encoding encoding) {
    auto decoder = std::make_shared<QStringDecoder>(encoding); // skips the byte-order mark
    return [decoder](QByteArrayView piece) -> std::optional<QString> {
        return decoder->decode(piece);
    };
}

PieceDecoder Utf8Decoder() {
    auto decoder = std::make_shared<QStringDecoder>(QStringConverter::Utf8);
    return [decoder](QByteArrayView piece) -> std::optional<QString> {
        // A sequence cut off by the end of the file shows as an error once
        // any byte follows it.
        QString text = decoder->decode(piece.isEmpty() ? QByteArrayView("\n", 1) : piece);
        if (decoder->hasError())
            return std::nullopt;
        return text;
    };
}

std::optional<QString> Cp1251Piece(QByteArrayView piece) {
    return FromCp1251(QByteArray::fromRawData(piece.constData(), piece.size()));
}

struct Decoded {
    ClassListText lines;
    bool readFailed = false;
};

// `cutShort`: the bytes are what a device gave before it failed.
Decoded DecodeSeekable(QIODevice& device, qint64 pieceSize, bool cutShort = false) {
    const qint64 start = device.pos();
    const QByteArray head = device.peek(2);
    LineSplitter lines;
    PassEnd end = PassEnd::Complete;
    if (head == "\xFF\xFE" || head == "\xFE\xFF") {
        const auto encoding =
            head == "\xFF\xFE" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        end = DecodePass(device, Utf16Decoder(encoding), false, lines, pieceSize);
    } else {
        // Tried as UTF-8 first: a Windows-1251 list with any letter beyond
        // ASCII fails within its first bytes, so it is begun again early.
        end = DecodePass(device, Utf8Decoder(), true, lines, pieceSize);
        if (end == PassEnd::WrongEncoding) {
            lines.clear();
            end = device.seek(start) ? DecodePass(device, Cp1251Piece, false, lines, pieceSize)
                                     : PassEnd::ReadFailed;
        }
    }
    const bool failed = cutShort || end == PassEnd::ReadFailed;
    return {lines.finish(!failed), failed};
}

} // namespace

ClassListText ClassListLines(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DecodeSeekable(buffer, ClassListPieceSize).lines;
}

ClassListReading ReadClassListFrom(QIODevice& device, const QString& fileName, qint64 pieceSize) {
    ClassListReading reading;
    reading.Result = ClassListResult::Ok;
    reading.FileName = fileName;
    Decoded decoded;
    if (device.isSequential()) {
        // No way back to the start once the encoding proves wrong: the bytes
        // are taken first.
        QByteArray bytes;
        bool failed = false;
        for (QByteArray piece(pieceSize, Qt::Uninitialized);;) {
            const qint64 got = device.read(piece.data(), pieceSize);
            failed = got < 0;
            if (got <= 0)
                break;
            bytes.append(piece.constData(), got);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        decoded = DecodeSeekable(buffer, pieceSize, failed);
    } else {
        decoded = DecodeSeekable(device, pieceSize);
    }
    if (decoded.readFailed)
        reading.Result = ClassListResult::ReadError;
    reading.Lines = std::move(decoded.lines);
    return reading;
}

ClassListReading ReadClassList(const ClassListFile& file) {
    QFile opened;
    if (!OpenPlainFileForReading(opened, file.Path))
        return {};
    return ReadClassListFrom(opened, file.Name);
}

ClassListReading ReadClassList(const QString& filePath) {
    return ReadClassList(
        ClassListFile{QFileInfo(filePath).fileName(), QFile::encodeName(filePath)});
}
