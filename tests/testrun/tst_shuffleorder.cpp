// The shuffle of the options' display order: always an even permutation.
#include <QTest>

#include <algorithm>
#include <set>

#include "pinnedrun.h"
#include "testrun/shuffleorder.h"

namespace {
using Order = std::array<std::uint8_t, MaxOptions + 1>;

Order Identity() {
    Order order{};
    for (int i = 1; i <= MaxOptions; ++i)
        order[i] = static_cast<std::uint8_t>(i);
    return order;
}

bool IsEven(const Order& order, int count) {
    int inversions = 0;
    for (int i = 1; i <= count; ++i)
        for (int j = i + 1; j <= count; ++j)
            inversions += order[i] > order[j];
    return inversions % 2 == 0;
}
} // namespace

class ShuffleOrderTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { UnpinSeed(); }
    // Two passes of n swaps of distinct positions never give an odd permutation,
    // and leave the entries beyond the count alone.
    void resultIsAnEvenPermutationOfTheFirstEntries_data();
    void resultIsAnEvenPermutationOfTheFirstEntries();
    // Three options reach exactly the three even orders of them.
    void threeOptionsReachEveryEvenOrder();
    // Two options always come back as they were; no options change nothing.
    void twoOrNoOptionsKeepTheirOrder();
};

void ShuffleOrderTest::resultIsAnEvenPermutationOfTheFirstEntries_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("five options") << 5;
    QTest::newRow("six options") << 6;
    QTest::newRow("nine options") << 9;
}

void ShuffleOrderTest::resultIsAnEvenPermutationOfTheFirstEntries() {
    QFETCH(int, count);
    std::set<Order> seen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        PinSeed(seed);
        Order order = Identity();
        ShuffleOrder(static_cast<std::uint8_t>(count), order);
        Order sorted = order;
        std::sort(sorted.begin() + 1, sorted.begin() + 1 + count);
        QCOMPARE(sorted, Identity());
        QVERIFY2(IsEven(order, count), qPrintable(QStringLiteral("seed %1").arg(seed)));
        seen.insert(order);
    }
    QVERIFY(seen.size() > 50); // it does shuffle
}

void ShuffleOrderTest::threeOptionsReachEveryEvenOrder() {
    std::set<std::array<int, 3>> seen;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        PinSeed(seed);
        Order order = Identity();
        ShuffleOrder(3, order);
        seen.insert({order[1], order[2], order[3]});
    }
    const std::set<std::array<int, 3>> even{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    QVERIFY(seen == even);
}

void ShuffleOrderTest::twoOrNoOptionsKeepTheirOrder() {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        PinSeed(seed);
        Order order = Identity();
        ShuffleOrder(2, order);
        QCOMPARE(order, Identity());
        ShuffleOrder(0, order);
        QCOMPARE(order, Identity());
    }
}

QTEST_APPLESS_MAIN(ShuffleOrderTest)
#include "tst_shuffleorder.moc"
