#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "faces.h"
#include "rules/dice.h"
#include "rules/perfectplay.h"
#include "rules/perfectplaysolver.h"
#include "rules/scoreslots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>

using PerfectPlay::Choice;
using PerfectPlay::Engine;
using PerfectPlay::Position;

Q_DECLARE_METATYPE(Faces)

namespace {

constexpr quint16 All = (1u << Category::Count) - 1;

quint16 closedBut(std::initializer_list<int> open)
{
    quint16 closed = All;
    for (int k : open)
        closed &= quint16(~(1u << k));
    return closed;
}

Faces sorted(Faces f, int count = 5)
{
    std::sort(f.begin(), f.begin() + qBound(0, count, int(f.size())));
    return f;
}

int keyOf(const Faces &f, int count)
{
    const Faces s = sorted(f, count);
    int key = count;
    for (int i = 0; i < count; ++i)
        key = key * 7 + s[i];
    return key;
}

// One turn by plain enumeration, independent of the engine's way: every way to hold dice by
// their places, every ordered outcome of the dice rolled, and `last` for the dice where the
// turn ends in a scoring.
class BruteTurn {
public:
    explicit BruteTurn(std::function<double(const Faces &)> last) : m_last(std::move(last)) {}

    // Best play with these dice on the table and rolls left.
    double afterRoll(const Faces &dice, int rollsLeft)
    {
        const auto key = std::make_pair(keyOf(dice, 5), rollsLeft);
        const auto known = m_rolls.find(key);
        if (known != m_rolls.end())
            return known->second;
        double best = m_last(dice);
        for (int mask = 0; rollsLeft > 0 && mask < 32; ++mask) {
            Faces held{};
            int n = 0;
            for (int i = 0; i < 5; ++i) {
                if (mask & (1 << i))
                    held[n++] = dice[i];
            }
            best = std::max(best, hold(held, n, rollsLeft));
        }
        return m_rolls[key] = best;
    }

    // Hold the first `count` of `held`, roll the others.
    double hold(const Faces &held, int count, int rollsLeft)
    {
        const auto key = std::make_pair(keyOf(held, count), rollsLeft);
        const auto known = m_holds.find(key);
        if (known != m_holds.end())
            return known->second;
        double sum = 0;
        int outcomes = 0;
        Faces dice = held;
        const std::function<void(int)> roll = [&](int i) {
            if (i == 5) {
                sum += afterRoll(dice, rollsLeft - 1);
                ++outcomes;
                return;
            }
            for (qint16 f = 1; f <= 6; ++f) {
                dice[i] = f;
                roll(i + 1);
            }
        };
        roll(count);
        return m_holds[key] = sum / outcomes;
    }

    double start() { return hold(Faces{}, 0, 3); }

private:
    std::function<double(const Faces &)> m_last;
    std::map<std::pair<int, int>, double> m_holds;
    std::map<std::pair<int, int>, double> m_rolls;
};

bool isFive(const Faces &f)
{
    return std::all_of(f.begin(), f.end(), [&](qint16 x) { return x == f[0]; });
}

// Expected final totals of positions by enumeration, one BruteTurn per position.
class BruteGame {
public:
    double value(Position p)
    {
        // The engine's cap on five-of-a-kind scorings.
        if (p.isOpen(Category::Pipquin) && p.pipquinCount >= PerfectPlay::Solver::MaxFives)
            p.closed |= 1u << Category::Pipquin;
        if (p.gameOver())
            return double(p.points);
        const auto key = std::make_tuple(p.closed, std::min(p.upperTotal, 63), p.pipquinCount);
        const auto known = m_values.find(key);
        if (known != m_values.end())
            return double(p.points) + known->second;
        const double v = turn(p).start() - double(p.points);
        m_values[key] = v;
        return double(p.points) + v;
    }

    double scoreNow(const Position &p, const Faces &dice)
    {
        double best = -1;
        for (int k = 0; k < Category::Count; ++k) {
            if (p.isOpen(k))
                best = std::max(best, value(p.afterScoring(k, dice)));
        }
        return best;
    }

    BruteTurn turn(const Position &p)
    {
        return BruteTurn([this, p](const Faces &dice) { return scoreNow(p, dice); });
    }

private:
    std::map<std::tuple<quint16, int, int>, double> m_values;
};

// A position a game can reach: the first turns of a game played at random, five of a kind
// forced now and then so that "Pipquin !!" also counts.
Position randomPosition(QRandomGenerator &random, int openAtLeast, int openAtMost)
{
    Position p;
    const int open = openAtLeast + int(random.bounded(openAtMost - openAtLeast + 1));
    while (std::popcount(unsigned(~p.closed & All)) > open) {
        Faces dice;
        for (qint16 &f : dice)
            f = qint16(1 + random.bounded(6));
        int k;
        do {
            k = int(random.bounded(Category::Count));
        } while (!p.isOpen(k));
        if (k == Category::Pipquin && random.bounded(3) != 0)
            dice.fill(dice[0]);
        p = p.afterScoring(k, dice);
    }
    return p;
}

Faces randomDice(QRandomGenerator &random)
{
    Faces dice;
    for (qint16 &f : dice)
        f = qint16(1 + random.bounded(6));
    return dice;
}

QByteArray readTable()
{
    QFile file(QStringLiteral(PERFECTPLAY_TABLE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPerfectPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fiveOfAKindCapIsBeyondAllButOneInABillionGames();
    void onlyChanceOpen_data();
    void onlyChanceOpen();
    void onlyPipquinOpen_data();
    void onlyPipquinOpen();
    void sixesForTheBonus_data();
    void sixesForTheBonus();
    void lateGamesAgreeWithEnumeration();
    void afterScoringAgreesWithTheScorecard();
    void namedChoiceIsNeverWorseThanAnother();
    void tableAgreesWithComputingOnDemand();
    void badTableFilesAreNotTrusted_data();
    void badTableFilesAreNotTrusted();
    void noGoodTableIsComputedAndCached();

private:
    std::unique_ptr<Engine> m_table; // the build's table
    std::unique_ptr<Engine> m_onDemand;
    QByteArray m_tableBytes;
};

void TestPerfectPlay::initTestCase()
{
    m_tableBytes = readTable();
    QVERIFY2(!m_tableBytes.isEmpty(), PERFECTPLAY_TABLE " is missing");
    m_table = Engine::Load({QStringLiteral(PERFECTPLAY_TABLE)}, QString());
    QCOMPARE(m_table->info().source, QStringLiteral(PERFECTPLAY_TABLE));
    m_onDemand = Engine::OnDemand();
}

// No way of holding makes five of a kind likelier in a turn than keeping the commonest face;
// the cap on counting them rests on that chance.
void TestPerfectPlay::fiveOfAKindCapIsBeyondAllButOneInABillionGames()
{
    BruteTurn turn([](const Faces &dice) { return isFive(dice) ? 1.0 : 0.0; });
    const double p = turn.start();
    QCOMPARE(p, 2783176.0 / 60466176.0);
    const auto bound = [p](int n) {
        double ways = 1; // C(n + 12, n)
        for (int i = 1; i <= 12; ++i)
            ways = ways * (n + i) / i;
        return ways * std::pow(p, n);
    };
    const int cap = PerfectPlay::Solver::MaxFives;
    QVERIFY2(bound(cap) < 1e-9, qPrintable(QString::number(bound(cap))));
    QVERIFY2(bound(cap - 1) >= 1e-9, "a lower cap would do");
}

// Only Chance left: a die is worth holding when it beats what rolling it again is worth.
void TestPerfectPlay::onlyChanceOpen_data()
{
    QTest::addColumn<Faces>("dice");
    QTest::addColumn<int>("rollsLeft");
    QTest::addColumn<Faces>("held");
    QTest::addColumn<int>("heldCount");
    // Rolling one die again is worth 3.5 with one roll left, 4.25 with two.
    QTest::newRow("one left: 4 and up") << Faces{1, 4, 3, 6, 2} << 1 << Faces{4, 6} << 2;
    QTest::newRow("one left: nothing") << Faces{1, 2, 3, 3, 1} << 1 << Faces{} << 0;
    QTest::newRow("two left: 5 and up") << Faces{5, 4, 6, 4, 1} << 2 << Faces{5, 6} << 2;
    QTest::newRow("two left: fours go") << Faces{4, 4, 4, 4, 4} << 2 << Faces{} << 0;
    QTest::newRow("one left: all stay") << Faces{4, 5, 6, 6, 4} << 1 << Faces{4, 4, 5, 6, 6} << 5;
}

void TestPerfectPlay::onlyChanceOpen()
{
    QFETCH(Faces, dice);
    QFETCH(int, rollsLeft);
    QFETCH(Faces, held);
    QFETCH(int, heldCount);
    Position p;
    p.closed = closedBut({Category::Chance});
    p.points = 200;
    const double rerolled = rollsLeft == 1 ? 3.5 : 4.25;
    double expected = double(p.points) + (5 - heldCount) * rerolled;
    for (int i = 0; i < heldCount; ++i)
        expected += held[i];
    for (Engine *engine : {m_table.get(), m_onDemand.get()}) {
        const Choice best = engine->best(p, dice, rollsLeft);
        if (heldCount == 5) {
            // Nothing to roll: scoring now is as good, and named first.
            QCOMPARE(best.kind, Choice::Score);
            QCOMPARE(best.category, int(Category::Chance));
        } else {
            QCOMPARE(best.kind, Choice::Hold);
            QVERIFY(best.holds(held, heldCount));
        }
        QCOMPARE(best.expected, expected);
        // Before the first roll: each die is worth (4 + 5 + 6 + 3 * 4.25) / 6.
        QVERIFY(qAbs(engine->expectedTotal(p) - (double(p.points) + 5 * 28.0 / 6)) < 1e-4);
    }
}

// Only "Pipquin !!" left: each turn it pays the next step of 50 n^2 with the chance p of five
// of a kind, or closes; past the cap it closes after paying.
void TestPerfectPlay::onlyPipquinOpen_data()
{
    QTest::addColumn<int>("count");
    const int cap = PerfectPlay::Solver::MaxFives;
    for (int n : {0, 1, 5, cap - 1, cap, 30})
        QTest::addRow("count %d", n) << n;
}

void TestPerfectPlay::onlyPipquinOpen()
{
    QFETCH(int, count);
    const double p = 2783176.0 / 60466176.0;
    double future = 0;
    for (int n = std::max(count, PerfectPlay::Solver::MaxFives - 1); n >= count; --n)
        future = p * (double(Module1::PipquinScore(n + 1) - Module1::PipquinScore(n)) + future);
    Position pos;
    pos.closed = closedBut({Category::Pipquin});
    pos.pipquinCount = count;
    pos.points = 100 + Module1::PipquinScore(count);
    for (Engine *engine : {m_table.get(), m_onDemand.get()}) {
        QVERIFY(qAbs(engine->expectedTotal(pos) - (double(pos.points) + future)) < 1e-3);
        // Four of a kind: roll the odd one, whatever its face.
        const Choice best = engine->best(pos, Faces{3, 3, 6, 3, 3}, 2);
        QVERIFY(best.holds(Faces{3, 3, 3, 3}, 4));
        QCOMPARE(engine->scoreValue(pos, Faces{3, 3, 6, 3, 3}, Category::Pipquin),
                 double(pos.points));
    }
}

// Only Sixes left, the bonus in reach or not: enumeration with the bonus paid where the
// scorecard pays it.
void TestPerfectPlay::sixesForTheBonus_data()
{
    QTest::addColumn<int>("upper");
    QTest::newRow("three sixes reach it") << 45;
    QTest::newRow("four sixes reach it") << 44;
    QTest::newRow("one six reaches it") << 57;
    QTest::newRow("already there") << 63;
    QTest::newRow("past it") << 80;
    QTest::newRow("out of reach") << 20;
}

void TestPerfectPlay::sixesForTheBonus()
{
    QFETCH(int, upper);
    Position p;
    p.closed = closedBut({Category::Sixes});
    p.upperTotal = upper;
    p.points = upper + 100 + (upper >= 63 ? 35 : 0);
    BruteTurn turn([&](const Faces &dice) {
        const int sixes = int(std::count(dice.begin(), dice.end(), 6));
        const bool bonus = upper < 63 && upper + 6 * sixes >= 63;
        return double(p.points) + 6 * sixes + (bonus ? 35 : 0);
    });
    for (Engine *engine : {m_table.get(), m_onDemand.get()}) {
        QVERIFY(qAbs(engine->expectedTotal(p) - turn.start()) < 1e-3);
        const Faces dice{6, 2, 6, 5, 1};
        for (int rollsLeft : {1, 2}) {
            const Choice best = engine->best(p, dice, rollsLeft);
            QVERIFY(best.holds(Faces{6, 6}, 2));
            QVERIFY(qAbs(best.expected - turn.afterRoll(dice, rollsLeft)) < 1e-3);
        }
    }
}

// Positions with two or three categories open, random but reachable: every value the engine
// gives, at every point of the turn, against enumeration.
void TestPerfectPlay::lateGamesAgreeWithEnumeration()
{
    QRandomGenerator random(26);
    BruteGame brute;
    for (int game = 0; game < 6; ++game) {
        const Position p = randomPosition(random, 2, game < 4 ? 2 : 3);
        QVERIFY(qAbs(m_onDemand->expectedTotal(p) - brute.value(p)) < 1e-9);
        BruteTurn turn = brute.turn(p);
        for (int roll = 0; roll < 2; ++roll) {
            const Faces dice = randomDice(random);
            for (int rollsLeft = 0; rollsLeft <= 2; ++rollsLeft) {
                const std::vector<Choice> choices = m_onDemand->choices(p, dice, rollsLeft);
                QVERIFY(!choices.empty());
                QVERIFY(qAbs(choices.front().expected - turn.afterRoll(dice, rollsLeft)) < 1e-9);
                for (const Choice &c : choices) {
                    const double expected = c.kind == Choice::Score
                                                ? brute.value(p.afterScoring(c.category, dice))
                                                : turn.hold(c.held, c.heldCount, rollsLeft);
                    QVERIFY2(
                        qAbs(c.expected - expected) < 1e-9,
                        qPrintable(QStringLiteral("%1 against %2").arg(c.expected).arg(expected)));
                }
            }
        }
    }
}

// The engine's own step from one position to the next scores as the scorecard does.
void TestPerfectPlay::afterScoringAgreesWithTheScorecard()
{
    QRandomGenerator random(12);
    for (int game = 0; game < 40; ++game) {
        Module1::ClearSlots();
        Position p;
        quint16 closed = 0;
        while (!p.gameOver()) {
            Faces dice = randomDice(random);
            if (random.bounded(4) == 0)
                dice.fill(dice[0]);
            int k;
            do {
                k = int(random.bounded(Category::Count));
            } while (!p.isOpen(k));
            put(dice);
            if (!Module1::ScoreRule(k))
                closed |= quint16(1u << k);
            p = p.afterScoring(k, dice);
            const Position scorecard = Position::FromSlots(closed);
            QCOMPARE(p.closed, scorecard.closed);
            QCOMPARE(p.upperTotal, scorecard.upperTotal);
            QCOMPARE(p.pipquinCount, scorecard.pipquinCount);
            QCOMPARE(p.points, scorecard.points);
        }
    }
}

// Over many positions of real games: the choice named first is never worse than any other by
// the engine's own values, each choice is what the engine values it at alone, and the turn
// holds together: a position is worth the mean of its best first rolls.
void TestPerfectPlay::namedChoiceIsNeverWorseThanAnother()
{
    QRandomGenerator random(2026);
    for (int n = 0; n < 300; ++n) {
        const Position p = randomPosition(random, 1, 13);
        const Faces dice = randomDice(random);
        const int rollsLeft = int(random.bounded(3));
        const std::vector<Choice> choices = m_table->choices(p, dice, rollsLeft);
        const Choice best = m_table->best(p, dice, rollsLeft);
        QCOMPARE(best.expected, choices.front().expected);
        QCOMPARE(best.kind, choices.front().kind);
        int scores = 0;
        for (const Choice &c : choices) {
            QVERIFY(c.expected <= best.expected);
            if (c.kind == Choice::Score) {
                ++scores;
                QVERIFY(p.isOpen(c.category));
                QCOMPARE(m_table->scoreValue(p, dice, c.category), c.expected);
            } else {
                QVERIFY(rollsLeft > 0);
                QCOMPARE(m_table->holdValue(p, c.held, c.heldCount, rollsLeft), c.expected);
                // What is held is on the table.
                for (qint16 face = 1; face <= 6; ++face) {
                    QVERIFY(std::count(c.held.begin(), c.held.begin() + c.heldCount, face) <=
                            std::count(dice.begin(), dice.end(), face));
                }
            }
        }
        QCOMPARE(scores, std::popcount(unsigned(~p.closed & All)));
        QVERIFY(
            std::is_sorted(choices.begin(), choices.end(), [](const Choice &a, const Choice &b) {
                return a.expected > b.expected;
            }));
        if (n % 30 == 0) {
            double mean = 0;
            const PerfectPlay::Solver::Multisets &m = PerfectPlay::Solver::multisets();
            for (int r = 0; r < PerfectPlay::Solver::Rolls; ++r) {
                const Faces roll = m.faces(PerfectPlay::Solver::FirstRoll + r);
                mean += m.chance[r] * m_table->best(p, roll, 2).expected;
            }
            QVERIFY(qAbs(mean - m_table->expectedTotal(p)) < 1e-3);
        }
    }
}

// The table's numbering of states against states computed without it.
void TestPerfectPlay::tableAgreesWithComputingOnDemand()
{
    QRandomGenerator random(7);
    for (int n = 0; n < 40; ++n) {
        const Position p = randomPosition(random, 1, 4);
        QVERIFY(qAbs(m_table->expectedTotal(p) - m_onDemand->expectedTotal(p)) < 1e-3);
    }
}

void TestPerfectPlay::badTableFilesAreNotTrusted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = readTable();
    QByteArray damaged = good;
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x10);
    QByteArray otherRules = good;
    otherRules[40] = char(otherRules[40] ^ 1);
    QByteArray otherFormat = good;
    otherFormat[8] = 2;
    QTest::newRow("damaged") << damaged;
    QTest::newRow("truncated") << good.left(good.size() - 4096);
    QTest::newRow("too long") << good + QByteArray(4, '\0');
    QTest::newRow("header only") << good.left(96);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other rules") << otherRules;
    QTest::newRow("other format") << otherFormat;
    QTest::newRow("foreign") << QByteArray("\x89PNG\r\n\x1a\n").repeated(1000);
}

// Each refused, with a reason, and the next file in line taken instead.
void TestPerfectPlay::badTableFilesAreNotTrusted()
{
    QFETCH(QByteArray, bytes);
    QString why;
    QVERIFY(PerfectPlay::Solver::decodeTable(bytes, &why).empty());
    QVERIFY(!why.isEmpty());
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("perfectplay.bin"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const auto engine = Engine::Load({bad, QStringLiteral(PERFECTPLAY_TABLE)}, QString());
    QCOMPARE(engine->info().source, QStringLiteral(PERFECTPLAY_TABLE));
    QCOMPARE(engine->info().refused, QStringList(bad + QStringLiteral(": ") + why));
}

// Nothing to trust: the engine computes the table, the same to the byte as the build's, and
// keeps it in the cache for the next time.
void TestPerfectPlay::noGoodTableIsComputedAndCached()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("damaged.bin"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_tableBytes.left(m_tableBytes.size() / 2));
    file.close();
    const QString cache = dir.filePath(QStringLiteral("cache/pipquin/perfectplay.bin"));
    const auto engine = Engine::Load({bad, cache}, cache);
    QVERIFY(engine->info().source.isEmpty());
    QCOMPARE(engine->info().refused.size(), 1);
    QCOMPARE(engine->info().cachedTo, cache);
    QFile cached(cache);
    QVERIFY(cached.open(QIODevice::ReadOnly));
    QVERIFY(cached.readAll() == m_tableBytes);
    QCOMPARE(engine->expectedTotal(Position::Empty()), m_table->expectedTotal(Position::Empty()));
    const auto again = Engine::Load({bad, cache}, cache);
    QCOMPARE(again->info().source, cache);
}

QTEST_GUILESS_MAIN(TestPerfectPlay)
#include "tst_perfectplay.moc"
