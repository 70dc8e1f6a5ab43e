/*
 * Scores one game into the slots that the header declares, which hold that game's shared state.
 * ScoreRule writes a category's slot from the current dice through RuleScore, or raises
 * PipquinCount instead, and then tests the bonus. CategoryScore and the totals read the slots
 * back. PreviewScore computes a score without writing anything, and ClearSlots resets every slot
 * for a new game.
 */
#include "rules/scoreslots.h"

#include "rules/dice.h"

#include <array>

namespace Module1 {

namespace {

// Slot of each category, by index, but "Pipquin !!", whose slot is a count rather than points.
const std::array<int *, 12> categorySlots = {&Ones,        &Twos,        &Threes,       &Fours,
                                             &Fives,       &Sixes,       &ThreeOfAKind, &FullHouse,
                                             &FourOfAKind, &LowStraight, &HighStraight, &Chance};

} // namespace

int RuleScore(int k, const DiceFaces &dice)
{
    switch (k) {
    case Category::Ones:
    case Category::Twos:
    case Category::Threes:
    case Category::Fours:
    case Category::Fives:
    case Category::Sixes: {
        // Ones to Sixes are 0..5 in Category, so the face is the index plus one: Fours (3) scores
        // face 4.
        const qint16 face = qint16(k - Category::Ones + 1);
        return face * CountDice(face, dice);
    }
    case Category::ThreeOfAKind:
        return HasOfAKind(3, dice) ? SumDice(dice) : 0;
    case Category::FullHouse:
        return IsFullHouse(dice) ? 25 : 0;
    case Category::FourOfAKind:
        return HasOfAKind(4, dice) ? SumDice(dice) : 0;
    case Category::LowStraight:
        return IsLowStraight(dice) ? 30 : 0;
    case Category::HighStraight:
        return IsHighStraight(dice) ? 40 : 0;
    // Chance, and any index not named above, scores the sum of the dice.
    default:
        return SumDice(dice);
    }
}

qint64 PipquinScore(qint64 count)
{
    // Grows with the square of the count: three scorings give 50 × 3 × 3 = 450.
    return 50 * count * count;
}

bool ScoreRule(int k)
{
    bool staysOpen = false;
    if (k == Category::Pipquin) {
        if (IsPipquin()) {
            ++PipquinCount;
            staysOpen = true;
        }
    } else {
        *categorySlots[k] = RuleScore(k);
    }
    // The bonus, once earned, is never taken back.
    if (UpperSubTotal() >= BonusThreshold)
        Bonus = BonusValue;
    return staysOpen;
}

qint64 CategoryScore(int k)
{
    return k == Category::Pipquin ? PipquinScore(PipquinCount) : *categorySlots[k];
}

qint64 PreviewScore(int k)
{
    // Counts the scoring that would happen now: with one already scored and five of a kind
    // showing, this gives 50 × 2 × 2 = 200.
    if (k == Category::Pipquin)
        return PipquinScore(PipquinCount + (IsPipquin() ? 1 : 0));
    return RuleScore(k);
}

qint64 UpperSubTotal()
{
    // The first operand is widened, so the whole sum is done in 64 bits.
    return qint64(Ones) + Twos + Threes + Fours + Fives + Sixes;
}

qint64 LowerTotal()
{
    return qint64(ThreeOfAKind) + FullHouse + FourOfAKind + LowStraight + HighStraight + Chance +
           PipquinScore(PipquinCount);
}

qint64 GrandTotal()
{
    return LowerTotal() + UpperSubTotal() + Bonus;
}

void ClearSlots()
{
    // The array holds neither Bonus nor PipquinCount, so those two are cleared on their own below.
    for (int *slot : categorySlots)
        *slot = 0;
    Bonus = 0;
    PipquinCount = 0;
}

} // namespace Module1
