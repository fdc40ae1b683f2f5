#pragma once
// Text written to a device in UTF-8 in large pieces, so that a sheet of
// many megabytes never sits in memory whole.
#include <QIODevice>
#include <QString>

class TextSink {
public:
    explicit TextSink(QIODevice& device) : m_device(device) {}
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

    void flush() {
        if (!m_buffer.isEmpty() && m_device.write(m_buffer.toUtf8()) < 0)
            m_failed = true;
        m_buffer.clear();
    }
    // Whether every write so far went through.
    bool ok() const { return !m_failed; }

private:
    static constexpr qsizetype FlushSize = 1 << 16;
    QIODevice& m_device;
    QString m_buffer;
    bool m_failed = false;
};
