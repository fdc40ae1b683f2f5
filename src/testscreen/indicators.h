#pragma once
// The top of the test screen: the score, the mark scale, the task counter
// and the time reserve. None of these takes the focus or any input.
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;
class QWidget;
class Bevel;
struct TestLayout;

class TestIndicators {
public:
    // Creates the widgets with their design look and texts, unplaced.
    explicit TestIndicators(QWidget* window);

    // The self-sizing labels measure their fonts here.
    void place(const TestLayout& layout);
    void disable();
    void setFirstTexts(int groupNumber, int score, int maxReachable);

    void showIndicators(int groupNumber, int score, int maxReachable);
    void showTimeLeft(int timeLeft);

private:
    void setMaxText(int maxReachable);

    QLabel* Label6;
    QLineEdit* Edit4;
    QLabel* Label7;
    QLabel* Label5;
    QLabel* Image1;
    QSlider* TrackBar2;
    Bevel* Panel1;
    QLabel* Label4;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QProgressBar* ProgressBar1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    QSlider* TrackBar1;
    int m_label7Right = 0, m_label7Top = 0;
};
