// The mark of a finished run: the table and the coin tossed on boundary scores.
#include <QSet>
#include <QTest>

#include "fakescreens.h"
#include "platform/randomsource.h"
#include "runfixture.h"

class MarkTest : public QObject {
    Q_OBJECT
private slots:
    // Every score gets the table's mark; only 1, 2, 4, ..., 18 toss a coin
    // (exactly one draw from the random source), which may raise it by one.
    void finishRunMarksScoreAndTossesCoinOnlyOnBoundaries_data();
    void finishRunMarksScoreAndTossesCoinOnlyOnBoundaries();
};

void MarkTest::finishRunMarksScoreAndTossesCoinOnlyOnBoundaries_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("tossesCoin");
    const int marks[] = {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
    for (int score = 0; score <= FullScore; ++score) {
        const bool tosses = score == 1 || (score % 2 == 0 && score >= 2 && score <= 18);
        const QString name = tosses
                                 ? QString("score %1: mark %2 or %3")
                                       .arg(score)
                                       .arg(marks[score])
                                       .arg(marks[score] + 1)
                                 : QString("score %1: always mark %2").arg(score).arg(marks[score]);
        QTest::newRow(qPrintable(name)) << score << marks[score] << tosses;
    }
}

void MarkTest::finishRunMarksScoreAndTossesCoinOnlyOnBoundaries() {
    QFETCH(int, score);
    QFETCH(int, mark);
    QFETCH(bool, tossesCoin);
    RunFixture fixture;
    BoundFakes fakes;
    constexpr int Probe = 1 << 20;
    QSet<int> marksSeen;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        // What the source gives after one coin, and after none.
        fixture.machine().pin({.randomSeed = seed});
        const int coin = Random(2);
        const int probeAfterCoin = Random(Probe);
        fixture.machine().pin({.randomSeed = seed});
        const int probeWithoutCoin = Random(Probe);

        fixture.machine().pin({.randomSeed = seed});
        BeginRun(score, 250);
        FinishRun();
        QCOMPARE(TestRun.Mark, tossesCoin ? mark + coin : mark);
        QCOMPARE(Random(Probe), tossesCoin ? probeAfterCoin : probeWithoutCoin);
        QVERIFY(fakes.results.resultText.endsWith(" " + QString::number(TestRun.Mark)));
        marksSeen.insert(TestRun.Mark);
    }
    const QSet<int> expected = tossesCoin ? QSet<int>{mark, mark + 1} : QSet<int>{mark};
    QCOMPARE(marksSeen, expected);
}

QTEST_GUILESS_MAIN(MarkTest)
#include "tst_mark.moc"
