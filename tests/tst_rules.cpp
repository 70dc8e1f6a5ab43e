/*
 * Tests the game's scoring rules by setting the dice with put() and then calling Module1's pattern
 * checks, dice counts, category scoring, preview and totals. Module1 keeps the scores in shared
 * globals such as Ones, Chance, Bonus and PipquinCount. The tests read and write those globals
 * directly, and init clears them before every test function and every data row, so no case sees
 * scores left by another.
 */
#include <QTest>

#include "faces.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"

// Lets a Faces value go in a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(Faces)

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt runs init before each test function and once per data row. Without it, slots scored by
    // one row would still be there in the next, and checks such as "no other category moved" would
    // fail.
    void init() { Module1::ClearSlots(); }

    void patterns_data();
    void patterns();
    void countAndSum_data();
    void countAndSum();
    void categoryScore_data();
    void categoryScore();
    void scoringAssignsAndNeverAdds();
    void pipquinStaysOpenAndGrows();
    void bonusFromSixtyThree_data();
    void bonusFromSixtyThree();
    void bonusIsKept();
    void previewChangesNothing_data();
    void previewChangesNothing();
    void totals();
    void pipquinScoreIsExactPastSixteenBits();
};

// Which pattern tests hold: 3oak, 4oak, pipquin, full house, low straight, high straight.
void TestRules::patterns_data()
{
    QTest::addColumn<Faces>("dice");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three in four") << Faces{4, 4, 4, 4, 2} << "34----";
    QTest::newRow("five sixes") << Faces{6, 6, 6, 6, 6} << "345---";
    QTest::newRow("four sixes and a five") << Faces{6, 6, 6, 6, 5} << "34----";
    QTest::newRow("three, no pair") << Faces{5, 5, 5, 1, 2} << "3-----";
    QTest::newRow("full house 3+5") << Faces{3, 3, 3, 5, 5} << "3--F--";
    QTest::newRow("full house 6+2") << Faces{6, 6, 6, 2, 2} << "3--F--";
    QTest::newRow("full house 2+6") << Faces{2, 2, 2, 6, 6} << "3--F--";
    QTest::newRow("full house mixed order") << Faces{5, 3, 5, 3, 3} << "3--F--";
    QTest::newRow("low 1234+4") << Faces{1, 2, 3, 4, 4} << "----L-";
    QTest::newRow("low 3456+3") << Faces{3, 4, 5, 6, 3} << "----L-";
    QTest::newRow("low 2345+5") << Faces{2, 3, 4, 5, 5} << "----L-";
    QTest::newRow("low 1234+6") << Faces{1, 2, 3, 4, 6} << "----L-";
    QTest::newRow("gap at four") << Faces{1, 2, 3, 5, 6} << "------";
    // Three of a run with no fourth at either end.
    QTest::newRow("345 without 2 or 6") << Faces{1, 3, 4, 5, 5} << "------";
    QTest::newRow("234 without 1 or 5") << Faces{2, 3, 4, 6, 6} << "------";
    QTest::newRow("gap at three") << Faces{1, 2, 4, 5, 6} << "------";
    QTest::newRow("high 12345") << Faces{1, 2, 3, 4, 5} << "----LH";
    QTest::newRow("high 65432") << Faces{6, 5, 4, 3, 2} << "----LH";
    QTest::newRow("high shuffled") << Faces{4, 2, 6, 5, 3} << "----LH";
    QTest::newRow("gap at two") << Faces{1, 3, 4, 5, 6} << "----L-";
    QTest::newRow("two pairs") << Faces{2, 2, 5, 5, 6} << "------";
}

void TestRules::patterns()
{
    QFETCH(Faces, dice);
    QFETCH(QString, expected);
    put(dice);
    using namespace Module1;
    // Builds one character per check, in the order of the data column: 3oak, 4oak, pipquin, full
    // house, low straight, high straight. For example, {4,4,4,4,2} gives "34----".
    const QString got = QString() + (HasOfAKind(3) ? '3' : '-') + (HasOfAKind(4) ? '4' : '-') +
                        (IsPipquin() ? '5' : '-') + (IsFullHouse() ? 'F' : '-') +
                        (IsLowStraight() ? 'L' : '-') + (IsHighStraight() ? 'H' : '-');
    QCOMPARE(got, expected);
    // A five of a kind must also count as n of a kind for every n from 1 to 5.
    if (IsPipquin()) {
        for (qint16 n = 1; n <= 5; ++n)
            QVERIFY(HasOfAKind(n));
    }
}

void TestRules::countAndSum_data()
{
    QTest::addColumn<Faces>("dice");
    QTest::addColumn<qint16>("face");
    QTest::addColumn<qint16>("count");
    QTest::addColumn<bool>("has");
    QTest::addColumn<qint16>("sum");
    QTest::newRow("five ones") << Faces{1, 1, 1, 1, 1} << qint16(1) << qint16(5) << true
                               << qint16(5);
    QTest::newRow("five sixes") << Faces{6, 6, 6, 6, 6} << qint16(6) << qint16(5) << true
                                << qint16(30);
    QTest::newRow("absent face") << Faces{1, 2, 3, 4, 5} << qint16(6) << qint16(0) << false
                                 << qint16(15);
    // With every face at 0, no face from 1 to 6 is counted and the sum is 0.
    QTest::newRow("unrolled dice")
        << Faces{0, 0, 0, 0, 0} << qint16(1) << qint16(0) << false << qint16(0);
}

void TestRules::countAndSum()
{
    QFETCH(Faces, dice);
    QFETCH(qint16, face);
    put(dice);
    QTEST(Module1::CountDice(face), "count");
    QTEST(Module1::HasDie(face), "has");
    QTEST(Module1::SumDice(), "sum");
}

void TestRules::categoryScore_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<Faces>("dice");
    QTest::addColumn<qint64>("score");
    QTest::newRow("fours") << int(Category::Fours) << Faces{4, 4, 1, 4, 6} << qint64(12);
    QTest::newRow("fours, none") << int(Category::Fours) << Faces{1, 2, 3, 5, 6} << qint64(0);
    QTest::newRow("ones") << int(Category::Ones) << Faces{1, 1, 2, 3, 1} << qint64(3);
    QTest::newRow("sixes") << int(Category::Sixes) << Faces{6, 6, 6, 6, 6} << qint64(30);
    QTest::newRow("three of a kind")
        << int(Category::ThreeOfAKind) << Faces{2, 2, 2, 5, 6} << qint64(17);
    QTest::newRow("three of a kind in five")
        << int(Category::ThreeOfAKind) << Faces{3, 3, 3, 3, 3} << qint64(15);
    QTest::newRow("three of a kind, two pairs")
        << int(Category::ThreeOfAKind) << Faces{2, 2, 5, 5, 6} << qint64(0);
    QTest::newRow("four of a kind")
        << int(Category::FourOfAKind) << Faces{6, 6, 6, 6, 1} << qint64(25);
    QTest::newRow("four of a kind, full house")
        << int(Category::FourOfAKind) << Faces{6, 6, 6, 1, 1} << qint64(0);
    QTest::newRow("full house") << int(Category::FullHouse) << Faces{6, 6, 6, 2, 2} << qint64(25);
    QTest::newRow("full house, five of a kind")
        << int(Category::FullHouse) << Faces{4, 4, 4, 4, 4} << qint64(0);
    QTest::newRow("low straight from high")
        << int(Category::LowStraight) << Faces{2, 3, 4, 5, 6} << qint64(30);
    QTest::newRow("low straight, none")
        << int(Category::LowStraight) << Faces{1, 2, 3, 5, 6} << qint64(0);
    QTest::newRow("high straight")
        << int(Category::HighStraight) << Faces{5, 3, 1, 2, 4} << qint64(40);
    QTest::newRow("high straight, low only")
        << int(Category::HighStraight) << Faces{1, 2, 3, 4, 6} << qint64(0);
    QTest::newRow("chance") << int(Category::Chance) << Faces{1, 3, 5, 6, 6} << qint64(21);
    QTest::newRow("pipquin") << int(Category::Pipquin) << Faces{2, 2, 2, 2, 2} << qint64(50);
    QTest::newRow("pipquin, none") << int(Category::Pipquin) << Faces{2, 2, 2, 2, 3} << qint64(0);
}

void TestRules::categoryScore()
{
    QFETCH(int, category);
    QFETCH(Faces, dice);
    QFETCH(qint64, score);
    put(dice);
    // ScoreRule reports whether the category stays open. Only the pipquin with a real five of a
    // kind does, as the next comparison requires.
    const bool staysOpen = Module1::ScoreRule(category);
    QCOMPARE(Module1::CategoryScore(category), score);
    QCOMPARE(staysOpen, category == Category::Pipquin && score > 0);
    // No other category moved.
    for (int k = 0; k < Category::Count; ++k) {
        if (k != category)
            QCOMPARE(Module1::CategoryScore(k), qint64(0));
    }
}

void TestRules::scoringAssignsAndNeverAdds()
{
    // The first chance is 6+6+6+6+1 = 25. Scoring it again with 1+1+1+2+2 must give 7, not 32, so
    // the slot is replaced.
    put({6, 6, 6, 6, 1});
    Module1::ScoreRule(Category::Chance);
    QCOMPARE(Module1::Chance, 25);
    put({1, 1, 1, 2, 2});
    Module1::ScoreRule(Category::Chance);
    QCOMPARE(Module1::Chance, 7);
}

void TestRules::pipquinStaysOpenAndGrows()
{
    put({5, 5, 5, 5, 5});
    // Each five of a kind scores 50 times the square of how many have been scored: 50·1, 50·4,
    // 50·9, 50·16, 50·25.
    const qint64 expected[] = {50, 200, 450, 800, 1250};
    for (qint64 score : expected) {
        QVERIFY(Module1::ScoreRule(Category::Pipquin));
        QCOMPARE(Module1::CategoryScore(Category::Pipquin), score);
    }
    // Without a five of a kind, the call returns false and keeps the 1250 already earned.
    put({5, 5, 5, 5, 4});
    QVERIFY(!Module1::ScoreRule(Category::Pipquin));
    QCOMPARE(Module1::CategoryScore(Category::Pipquin), qint64(1250));
}

void TestRules::bonusFromSixtyThree_data()
{
    QTest::addColumn<int>("ones");
    QTest::addColumn<int>("bonus");
    // Twos to Fives hold 56 and one six is scored: the sub total is 62 + ones.
    QTest::newRow("62") << 0 << 0;
    // The bonus of 35 starts at an upper sub total of exactly 63, the row with one ace.
    QTest::newRow("63") << 1 << 35;
    QTest::newRow("64") << 2 << 35;
}

void TestRules::bonusFromSixtyThree()
{
    using namespace Module1;
    QFETCH(int, ones);
    // Twos to Fives add up to 8+12+16+20 = 56.
    Ones = ones, Twos = 8, Threes = 12, Fours = 16, Fives = 20;
    put({6, 1, 1, 2, 2});
    // Category 5 scores the sixes here, as the expected sub total shows: one six adds 6, so 56 + 6
    // + ones.
    ScoreRule(5);
    QCOMPARE(UpperSubTotal(), qint64(62 + ones));
    QTEST(Bonus, "bonus");
}

// Once earned, the bonus stays, whatever is scored after it, until the slots are cleared.
void TestRules::bonusIsKept()
{
    using namespace Module1;
    // Three sixes then add 18, giving 45 + 18 = 63, which earns the bonus.
    Ones = 3, Twos = 6, Threes = 9, Fours = 12, Fives = 15; // 45
    put({6, 6, 6, 1, 2});
    ScoreRule(5);
    QCOMPARE(Bonus, 35);
    put({1, 1, 1, 1, 1});
    // Rescoring the sixes with no six drops the sub total back to 45, but Bonus keeps its 35.
    ScoreRule(5);
    QCOMPARE(UpperSubTotal(), qint64(45));
    QCOMPARE(Bonus, 35);
    ClearSlots();
    QCOMPARE(Bonus, 0);
}

void TestRules::previewChangesNothing_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<Faces>("dice");
    QTest::addColumn<int>("pipquins"); // five of a kind scored before
    QTest::addColumn<qint64>("preview");
    QTest::newRow("full house") << int(Category::FullHouse) << Faces{3, 3, 3, 5, 5} << 0
                                << qint64(25);
    QTest::newRow("fours") << int(Category::Fours) << Faces{4, 4, 1, 4, 6} << 0 << qint64(12);
    QTest::newRow("first five of a kind")
        << int(Category::Pipquin) << Faces{2, 2, 2, 2, 2} << 0 << qint64(50);
    // Two five of a kinds were scored before, so this one is the third: 50·9 = 450.
    QTest::newRow("third five of a kind")
        << int(Category::Pipquin) << Faces{6, 6, 6, 6, 6} << 2 << qint64(450);
    // Without five of a kind it closes on the score it has.
    QTest::newRow("five of a kind missed")
        << int(Category::Pipquin) << Faces{6, 6, 6, 6, 5} << 1 << qint64(50);
}

void TestRules::previewChangesNothing()
{
    QFETCH(int, category);
    QFETCH(Faces, dice);
    QFETCH(int, pipquins);
    put(dice);
    // Sets how many five of a kinds were scored before. The preview must read this count and leave
    // it unchanged.
    Module1::PipquinCount = pipquins;
    // Chance holds 7 as a marker, so the test can see whether the preview writes to a slot other
    // than the one asked for.
    Module1::Chance = 7;
    QTEST(Module1::PreviewScore(category), "preview");
    QCOMPARE(Module1::PipquinCount, pipquins);
    QCOMPARE(Module1::CategoryScore(Category::Chance), qint64(7));
    // The preview is what scoring shows.
    QFETCH(qint64, preview);
    // The real scoring must give the same number the preview showed.
    Module1::ScoreRule(category);
    QCOMPARE(Module1::CategoryScore(category), preview);
}

void TestRules::totals()
{
    using namespace Module1;
    Ones = 3, Twos = 6, Threes = 9, Fours = 12, Fives = 15, Sixes = 18; // 63
    Bonus = 35;
    // Lower section: 20 + 25 + 5, plus 50 for one pipquin, makes 100.
    ThreeOfAKind = 20, FullHouse = 25, Chance = 5, PipquinCount = 1; // 100
    QCOMPARE(UpperSubTotal(), qint64(63));
    QCOMPARE(LowerTotal(), qint64(100));
    // Grand total is 63 upper + 35 bonus + 100 lower = 198.
    QCOMPARE(GrandTotal(), qint64(198));
}

void TestRules::pipquinScoreIsExactPastSixteenBits()
{
    // 50·625 = 31250 still fits in a signed 16-bit value, but 50·676 = 33800 does not, so the
    // score must be computed in a wider type.
    QCOMPARE(Module1::PipquinScore(25), qint64(31250));
    QCOMPARE(Module1::PipquinScore(26), qint64(33800));
    // Every other slot was cleared by init, so the grand total is the pipquin score alone:
    // 50·1000² = 50,000,000.
    Module1::PipquinCount = 1000;
    QCOMPARE(Module1::GrandTotal(), qint64(50'000'000));
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
