#include "rules/dice.h"

namespace Module1 {

qint16 CountDice(qint16 face)
{
    qint16 count = 0;
    for (int i = 0; i < 5; ++i) {
        if (Dice[i] == face)
            ++count;
    }
    return count;
}

bool HasDie(qint16 face)
{
    for (int i = 0; i < 5; ++i) {
        if (Dice[i] == face)
            return true;
    }
    return false;
}

qint16 SumDice()
{
    qint16 sum = 0;
    for (qint16 face = 1; face <= 6; ++face)
        sum += face * CountDice(face);
    return sum;
}

bool HasOfAKind(qint16 n)
{
    for (qint16 face = 1; face <= 6; ++face) {
        if (CountDice(face) >= n)
            return true;
    }
    return false;
}

bool IsPipquin()
{
    return HasOfAKind(5);
}

bool IsFullHouse()
{
    bool three = false;
    bool two = false;
    for (qint16 face = 1; face <= 6; ++face) {
        const qint16 count = CountDice(face);
        three = three || count == 3;
        two = two || count == 2;
    }
    return three && two;
}

bool IsLowStraight()
{
    return (HasDie(1) && HasDie(2) && HasDie(3) && HasDie(4)) ||
           (HasDie(2) && HasDie(3) && HasDie(4) && HasDie(5)) ||
           (HasDie(3) && HasDie(4) && HasDie(5) && HasDie(6));
}

bool IsHighStraight()
{
    return (HasDie(1) && HasDie(2) && HasDie(3) && HasDie(4) && HasDie(5)) ||
           (HasDie(2) && HasDie(3) && HasDie(4) && HasDie(5) && HasDie(6));
}

} // namespace Module1
