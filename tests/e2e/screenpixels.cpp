// The program's pixels read from a grab of the screen (see screenpixels.h).
#include "screenpixels.h"

#include <QColor>

#include <algorithm>
#include <functional>

#include "xserver.h"

namespace {

// The band is 52 pixels wide; a screen over the title starts 50 in.
constexpr int Band = 52;
constexpr int ScreenLeft = 50;

int Brightness(QRgb colour) {
    return qRed(colour) + qGreen(colour) + qBlue(colour);
}

// The area the screens over the title take, a little inside it.
QRect ScreenArea(const QImage& shot, int inset) {
    return shot.rect().adjusted(inset, inset, -inset, -inset);
}

} // namespace

const char* SeenScreenName(SeenScreen screen) {
    switch (screen) {
    case SeenScreen::Title:
        return "the title";
    case SeenScreen::Registration:
        return "the registration";
    case SeenScreen::Test:
        return "the test";
    case SeenScreen::Results:
        return "the results";
    case SeenScreen::Other:
        break;
    }
    return "none of the program's screens";
}

SeenScreen ScreenSeen(const QImage& shot, const QImage& tile) {
    if (shot.isNull() || tile.isNull())
        return SeenScreen::Other;
    const QPoint margin(100, 300);
    if (Similar(shot.pixel(margin),
                tile.pixel(margin.x() % tile.width(), margin.y() % tile.height())))
        return SeenScreen::Title;
    // A screen over the title, or one that covers the whole screen (the test
    // on a low screen).
    const bool overTitle = FrameBandProblems(shot).isEmpty();
    const QRgb face = qRgb(0xef, 0xef, 0xef);
    if (!Similar(shot.pixel((overTitle ? ScreenLeft : 0) + 4, shot.height() / 2), face))
        return SeenScreen::Other;
    const int inset = overTitle ? Band : 0;
    int yellow = 0, green = 0;
    const QRect area = ScreenArea(shot, inset);
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4) {
            const QRgb seen = shot.pixel(x, y);
            yellow += Similar(seen, qRgb(255, 255, 0));
            green += Similar(seen, qRgb(0, 255, 0));
        }
    if (yellow > 100)
        return SeenScreen::Test;
    if (green > 500)
        return SeenScreen::Registration;
    return SeenScreen::Results;
}

QStringList FrameBandProblems(const QImage& shot) {
    QStringList problems;
    if (shot.isNull())
        return {QStringLiteral("no grab of the screen")};
    const int w = shot.width(), h = shot.height();
    // Each edge: the pixel `i` steps in from it.
    struct Edge {
        const char* name;
        std::function<QPoint(int)> at;
    };
    const Edge edges[] = {
        {"top", [w](int i) { return QPoint(w / 2, i); }},
        {"bottom", [w, h](int i) { return QPoint(w / 2, h - i); }},
        {"left", [h](int i) { return QPoint(i, h / 2); }},
        {"right", [w, h](int i) { return QPoint(w - i, h / 2); }},
    };
    for (const Edge& edge : edges) {
        QString fault;
        // Lines 2..24 and their twins 49..27 (a screen over the title covers 50 and on).
        for (int i = 2; i <= 24 && fault.isEmpty(); ++i) {
            const QRgb outer = shot.pixel(edge.at(i)), twin = shot.pixel(edge.at(Band - 1 - i));
            if (!Similar(outer, twin))
                fault = QStringLiteral("%1 at %2 steps in, %3 at %4")
                            .arg(QColor(outer).name())
                            .arg(i)
                            .arg(QColor(twin).name())
                            .arg(Band - 1 - i);
            else if (Brightness(shot.pixel(edge.at(i + 1))) + 6 < Brightness(outer))
                fault = QStringLiteral("darker inwards at %1 steps in").arg(i);
        }
        if (fault.isEmpty() &&
            Brightness(shot.pixel(edge.at(25))) - Brightness(shot.pixel(edge.at(2))) < 15)
            fault = QStringLiteral("one colour, %1, across it")
                        .arg(QColor(shot.pixel(edge.at(2))).name());
        if (!fault.isEmpty())
            problems << QStringLiteral("no frame band in the %1 margin: %2")
                            .arg(QLatin1String(edge.name), fault);
    }
    return problems;
}

QRect ChangedArea(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.isNull())
        return {};
    const QRect area = ScreenArea(after, Band + 8);
    QList<int> rows(after.height()), columns(after.width());
    // The title's ticker band scrolls all the time: its rows are left out.
    const int tickerTop = after.height() - 125, tickerBottom = after.height() - 90;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (y < tickerTop || y > tickerBottom)
            for (int x = area.left(); x <= area.right(); ++x)
                if (!Similar(before.pixel(x, y), after.pixel(x, y))) {
                    ++rows[y];
                    ++columns[x];
                }
    // Rows and columns with at least half as many changed pixels as the most
    // changed one: a box's edges, not a clock's digit or a focus frame that
    // went when the box took the keyboard.
    const int manyInRow = qMax(40, *std::max_element(rows.cbegin(), rows.cend()) / 2);
    const int manyInColumn = qMax(20, *std::max_element(columns.cbegin(), columns.cend()) / 2);
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        if (rows[y] >= manyInRow)
            changed |= QRect(area.left(), y, 1, 1);
    QRect across;
    for (int x = 0; x < after.width(); ++x)
        if (columns[x] >= manyInColumn)
            across |= QRect(x, area.top(), 1, 1);
    if (changed.isEmpty() || across.isEmpty())
        return {};
    return QRect(QPoint(across.left(), changed.top()), QPoint(across.right(), changed.bottom()));
}

bool AnyChangeInside(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.isNull())
        return false;
    // Inside the band, which changes all the time; all of a screen that
    // covers the title.
    const QRect area = ScreenArea(after, FrameBandProblems(after).isEmpty() ? Band + 8 : 0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!Similar(before.pixel(x, y), after.pixel(x, y)))
                return true;
    return false;
}
