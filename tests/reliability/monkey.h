#pragma once
// A seeded monkey at the classroom computer: random keys into whatever has
// the keyboard and random clicks on the widgets of the active screen, now and
// then a burst of clock ticks. It never needs a window manager: it acts only
// on the screen that the program itself made active.
#include <QApplication>
#include <QTest>
#include <random>

#include "pupilsteps.h"

class Monkey {
public:
    explicit Monkey(ProgramScreens& screens, std::uint32_t seed)
        : m_screens(screens), m_rng(seed) {}

    enum class Act { KeyPress, MouseClick, DoubleClick, Clock };

    // One event; returns what it was, for the tally.
    Act step() {
        const int roll = upTo(99);
        if (roll < 72) {
            pressRandomKey();
            return Act::KeyPress;
        }
        if (roll < 92) {
            clickRandomWidget(false);
            return Act::MouseClick;
        }
        if (roll < 96) {
            clickRandomWidget(true);
            return Act::DoubleClick;
        }
        // Mostly a few seconds; sometimes long enough for a run to run out.
        Tick(upTo(9) == 0 ? TimeReserve + 1 : 1 + upTo(30));
        return Act::Clock;
    }

    // The screen the program has in front.
    QWidget* activeScreen() const { return m_screens.Window()->screenInFront(); }

    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(m_rng); }
    bool coin() { return upTo(1) == 1; }

private:
    struct WeightedKey {
        Qt::Key key;
        const char* text;
        int weight;
    };

    void pressRandomKey() {
        static const WeightedKey keys[] = {
            {Qt::Key_0, "0", 2},     {Qt::Key_1, "1", 5},         {Qt::Key_2, "2", 5},
            {Qt::Key_3, "3", 4},     {Qt::Key_4, "4", 3},         {Qt::Key_5, "5", 3},
            {Qt::Key_6, "6", 2},     {Qt::Key_7, "7", 2},         {Qt::Key_8, "8", 2},
            {Qt::Key_9, "9", 3},     {Qt::Key_Return, "\r", 14},  {Qt::Key_Escape, "\x1b", 3},
            {Qt::Key_Tab, "\t", 5},  {Qt::Key_Down, "", 6},       {Qt::Key_Up, "", 4},
            {Qt::Key_Left, "", 2},   {Qt::Key_Right, "", 2},      {Qt::Key_A, "a", 2},
            {Qt::Key_K, "k", 1},     {Qt::Key_Z, "z", 1},         {Qt::Key_Minus, "-", 3},
            {Qt::Key_Comma, ",", 3}, {Qt::Key_Period, ".", 3},    {Qt::Key_E, "e", 3},
            {Qt::Key_Space, " ", 3}, {Qt::Key_Backspace, "\b", 3}};
        static const int total = [] {
            int sum = 0;
            for (const WeightedKey& k : keys)
                sum += k.weight;
            return sum;
        }();
        int pick = upTo(total - 1);
        for (const WeightedKey& k : keys) {
            pick -= k.weight;
            if (pick < 0) {
                PressKey(k.key, QString::fromLatin1(k.text));
                return;
            }
        }
    }

    void clickRandomWidget(bool twice) {
        QWidget* screen = activeScreen();
        if (!screen)
            return;
        QList<QWidget*> targets{screen};
        for (QWidget* child : screen->findChildren<QWidget*>())
            if (child->isVisible() && child->width() > 0 && child->height() > 0)
                targets << child;
        QWidget* target = targets[upTo(int(targets.size()) - 1)];
        const QPoint at(upTo(target->width() - 1), upTo(target->height() - 1));
        if (twice) {
            // As the window system delivers it: press, release, double click, release.
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        }
        Settle();
    }

    ProgramScreens& m_screens;
    std::mt19937 m_rng;
};
