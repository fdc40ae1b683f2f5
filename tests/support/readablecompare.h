#pragma once
// Failure messages that say what broke: a record's outcome by its name, and
// records compared as the text a teacher reads, from the first line that
// differs, instead of escaped bytes cut short before the difference.
#include <QTest>

#include "platform/cp1251.h"
#include "platform/recorddelivery.h"

inline char* toString(RecordOutcome outcome) {
    switch (outcome) {
    case RecordOutcome::Written:
        return qstrdup("Written");
    case RecordOutcome::Kept:
        return qstrdup("Kept");
    case RecordOutcome::Lost:
        return qstrdup("Lost");
    }
    return qstrdup("an unknown outcome");
}

// Where two Windows-1251 texts part, line by line, in readable text.
inline QByteArray TextDifference(const QByteArray& actual, const QByteArray& expected) {
    const QStringList got = FromCp1251(actual).split(QStringLiteral("\r\n"));
    const QStringList wanted = FromCp1251(expected).split(QStringLiteral("\r\n"));
    qsizetype line = 0;
    while (line < got.size() && line < wanted.size() && got[line] == wanted[line])
        ++line;
    const auto at = [line](const QStringList& lines) {
        return line < lines.size() ? u'"' + lines[line] + u'"' : QStringLiteral("(no more lines)");
    };
    return QStringLiteral("line %1 of %2 differs:\n   actual:   %3\n   expected: %4")
        .arg(line + 1)
        .arg(wanted.size())
        .arg(at(got), at(wanted))
        .toUtf8();
}

#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        const QByteArray actualBytes = (actual), expectedBytes = (expected);                       \
        QVERIFY2(actualBytes == expectedBytes,                                                     \
                 TextDifference(actualBytes, expectedBytes).constData());                          \
    } while (false)

// The same, once the bytes are as expected or five seconds have passed.
#define TRY_COMPARE_TEXT(actual, expected)                                                         \
    do {                                                                                           \
        [[maybe_unused]] const bool arrived =                                                      \
            QTest::qWaitFor([&] { return (actual) == (expected); }, 5000);                         \
        COMPARE_TEXT(actual, expected);                                                            \
    } while (false)
