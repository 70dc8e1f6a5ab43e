/*
 * Answers questions about dice entries 0..4 by counting how often each face 1..6 shows and
 * building every pattern from those counts, so entry 5 is never read. Nothing is changed, and an
 * entry outside 1..6 is counted for no face.
 */
#include "rules/dice.h"

namespace Module1 {

qint16 CountDice(qint16 face, const DiceFaces &dice)
{
    qint16 count = 0;
    for (int i = 0; i < 5; ++i) {
        if (dice[i] == face)
            ++count;
    }
    return count;
}

bool HasDie(qint16 face, const DiceFaces &dice)
{
    for (int i = 0; i < 5; ++i) {
        if (dice[i] == face)
            return true;
    }
    return false;
}

qint16 SumDice(const DiceFaces &dice)
{
    qint16 sum = 0;
    // Summing face × count skips entries outside 1..6. For example, 2,2,5,6,6 gives 2×2 + 5×1 +
    // 6×2 = 21.
    for (qint16 face = 1; face <= 6; ++face)
        sum += face * CountDice(face, dice);
    return sum;
}

bool HasOfAKind(qint16 n, const DiceFaces &dice)
{
    for (qint16 face = 1; face <= 6; ++face) {
        if (CountDice(face, dice) >= n)
            return true;
    }
    return false;
}

bool IsPipquin(const DiceFaces &dice)
{
    return HasOfAKind(5, dice);
}

bool IsFullHouse(const DiceFaces &dice)
{
    // The counts must be exactly 3 and exactly 2, so five of a kind is no full house here. For
    // example, 3,3,3,5,5 sets both flags, while 4,4,4,4,2 sets neither.
    bool three = false;
    bool two = false;
    for (qint16 face = 1; face <= 6; ++face) {
        const qint16 count = CountDice(face, dice);
        three = three || count == 3;
        two = two || count == 2;
    }
    return three && two;
}

bool IsLowStraight(const DiceFaces &dice)
{
    // Four consecutive faces in any order, so every high straight is also a low one, and a
    // repeated die does no harm, as in 3,4,4,5,6.
    return (HasDie(1, dice) && HasDie(2, dice) && HasDie(3, dice) && HasDie(4, dice)) ||
           (HasDie(2, dice) && HasDie(3, dice) && HasDie(4, dice) && HasDie(5, dice)) ||
           (HasDie(3, dice) && HasDie(4, dice) && HasDie(5, dice) && HasDie(6, dice));
}

bool IsHighStraight(const DiceFaces &dice)
{
    return (HasDie(1, dice) && HasDie(2, dice) && HasDie(3, dice) && HasDie(4, dice) &&
            HasDie(5, dice)) ||
           (HasDie(2, dice) && HasDie(3, dice) && HasDie(4, dice) && HasDie(5, dice) &&
            HasDie(6, dice));
}

} // namespace Module1
