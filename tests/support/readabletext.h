#pragma once
// QtTest shows a QString's letters outside ASCII as \uXXXX escapes and cuts
// the text short, so a Belarusian protocol line that differs fails
// unreadably, often before the difference. These say where two lists of
// lines (or two files in the code page) part, and show both lines as text.
#include "platform/cp1251.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtTest>

// Empty when the lists are the same.
inline QString LinesDifference(const QStringList& actual, const QStringList& expected) {
    const qsizetype common = qMin(actual.size(), expected.size());
    for (qsizetype line = 0; line < common; ++line)
        if (actual[line] != expected[line])
            return QStringLiteral("line %1 differs:\n   actual:   \"%2\"\n   expected: \"%3\"")
                .arg(line + 1)
                .arg(actual[line], expected[line]);
    if (actual.size() == expected.size())
        return {};
    const bool longer = actual.size() > expected.size();
    return QStringLiteral("%1 lines, %2 expected; the first %3 line: \"%4\"")
        .arg(actual.size())
        .arg(expected.size())
        .arg(longer ? QStringLiteral("extra") : QStringLiteral("missing"),
             longer ? actual[common] : expected[common]);
}

// Files in the code page, line by line (CR LF ends a line).
inline QString Cp1251Difference(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected)
        return {};
    const QString difference = LinesDifference(FromCp1251(actual).split(QStringLiteral("\r\n")),
                                               FromCp1251(expected).split(QStringLiteral("\r\n")));
    return difference.isEmpty() ? QStringLiteral("the same text in other bytes") : difference;
}

#define COMPARE_LINES(actual, expected)                                                            \
    do {                                                                                           \
        const QString difference_ = LinesDifference((actual), (expected));                         \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                                  \
    } while (false)

#define COMPARE_CP1251(actual, expected)                                                           \
    do {                                                                                           \
        const QString difference_ = Cp1251Difference((actual), (expected));                        \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                                  \
    } while (false)

// Waits, as QTRY_COMPARE does, for the lines to become the expected ones.
#define TRY_COMPARE_LINES(actual, expected)                                                        \
    QTRY_VERIFY2(LinesDifference((actual), (expected)).isEmpty(),                                  \
                 qPrintable(LinesDifference((actual), (expected))))

// The same for files in the code page.
#define TRY_COMPARE_CP1251(actual, expected)                                                       \
    QTRY_VERIFY2(Cp1251Difference((actual), (expected)).isEmpty(),                                 \
                 qPrintable(Cp1251Difference((actual), (expected))))
