#pragma once
// The state of one test run and the task on screen: single program-wide
// records, written by the task bank and the run procedures, read by the
// test screen. Arrays are indexed from 1; element 0 is unused.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

enum AnswerKind : std::uint8_t {
    akSeveral = 0,    // tick any options (check boxes)
    akOne = 1,        // choose one option (radio buttons)
    akNumber = 2,     // type one number
    akTwoNumbers = 3, // type a whole part and a part in sixtieths
};

constexpr int MaxOptions = 9;
constexpr int GroupCount = 3;
constexpr int FullScore = 20;
constexpr int TimeReserve = 600;
constexpr int ClockTickMs = 1000;

struct TaskContentRecord {
    QString Question;
    QString Instruction;
    AnswerKind Kind = akSeveral;
    std::uint8_t OptionCount = 0;
    std::array<QString, MaxOptions + 1> OptionText{};
    std::array<std::int8_t, MaxOptions + 1> OptionPoints{};
    std::array<std::uint8_t, MaxOptions + 1> DisplayOrder{};
    bool KeepOrder = false;
    double ExpectedValue = 0;
    double Tolerance = 0;
    std::int8_t TaskPoints = 0;
    std::int8_t ForfeitPoints = 0;
};

struct TestRunRecord {
    QString PupilLine;
    std::int32_t GroupNumber = 0;
    std::array<std::uint8_t, GroupCount + 1> GroupPlan{};
    std::int32_t Stage = 0;
    std::int32_t Score = 0;
    std::int32_t MaxReachable = 0;
    std::uint16_t TimeLeft = 0;
    std::int32_t Mark = 0;
    bool Finished = true; // no run in progress until the first StartRun
    QString Stamp;
    std::uint8_t GroupValueA = 0, GroupValueB = 0, GroupValueC = 0;
    QString GroupTextA, GroupTextB, GroupTextC;
};

extern TaskContentRecord TaskContent;
extern TestRunRecord TestRun;

// The protocol of the run: the ordered lines that the results screen shows
// and that its closing appends to "Protokol".
extern QStringList ProtocolList;

void StartRun();
void NextTask(); // with the task bank, in tasks/nexttask.cpp
void UpdateIndicators();
void Timer1Timer();
void AcceptAnswer();
void FinishRun();
void AskEarlyFinish();
