#pragma once
// Text written to a device in UTF-8 in large pieces, so that a sheet of
// many megabytes never sits in memory whole.
#include <QIODevice>
#include <QString>
#include <functional>

class TextSink {
public:
    // `written` hears the bytes written so far after every piece.
    explicit TextSink(QIODevice& device, std::function<void(qint64)> written = {})
        : m_device(device), m_written(std::move(written)) {}
    ~TextSink() { flush(); }
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    TextSink& operator<<(QStringView text) {
        m_buffer += text;
        if (m_buffer.size() >= FlushSize)
            flush();
        return *this;
    }
    TextSink& operator<<(const QString& text) { return *this << QStringView(text); }
    TextSink& operator<<(const char16_t* text) { return *this << QStringView(text); }
    TextSink& operator<<(char16_t character) { return *this << QStringView(&character, 1); }

    void flush() {
        if (m_buffer.isEmpty())
            return;
        const QByteArray bytes = m_buffer.toUtf8();
        if (m_device.write(bytes) != bytes.size())
            m_failed = true;
        m_buffer.clear();
        m_total += bytes.size();
        if (m_written)
            m_written(m_total);
    }
    // Whether every write so far went through.
    bool allWritten() const { return !m_failed; }

private:
    static constexpr qsizetype FlushSize = 1 << 16;
    QIODevice& m_device;
    std::function<void(qint64)> m_written;
    QString m_buffer;
    qint64 m_total = 0;
    bool m_failed = false;
};
