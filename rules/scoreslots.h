#pragma once

#include <QtGlobal>

#include "rules/dice.h"

// The thirteen categories by their index, which is also the index of their caption and score
// label in the scorecard: the upper section first.
namespace Category {
enum : qint16 {
    Ones,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    ThreeOfAKind,
    FullHouse,
    FourOfAKind,
    LowStraight,
    HighStraight,
    Chance,
    Pipquin, // five of a kind, scored again and again
    Count
};
} // namespace Category

namespace Module1 {

// The score of one game. Slots and totals are wider than the 16 bits the scores need, so the
// growing five-of-a-kind score can never overflow a total.
inline int Ones = 0;
inline int Twos = 0;
inline int Threes = 0;
inline int Fours = 0;
inline int Fives = 0;
inline int Sixes = 0;
inline int Bonus = 0; // 0 or 35
inline int ThreeOfAKind = 0;
inline int FullHouse = 0;
inline int FourOfAKind = 0;
inline int LowStraight = 0;
inline int HighStraight = 0;
inline int Chance = 0;
inline int PipquinCount = 0; // how often "Pipquin !!" was scored with five of a kind

constexpr int BonusThreshold = 63;
constexpr int BonusValue = 35;

qint64 PipquinScore(qint64 count);

// Applies the rule of category k (0..12) to the slots from the current Dice, then the bonus
// test. True when the category stays open: "Pipquin !!" scored with five of a kind.
bool ScoreRule(int k);

// The score that category k shows.
qint64 CategoryScore(int k);

// The points that category k, one of Ones to Chance, gives these dice. "Pipquin !!" counts
// instead: see PipquinScore.
int RuleScore(int k, const DiceFaces &dice = Dice);

// The score category k would show if it were scored with the dice on the table now.
qint64 PreviewScore(int k);

qint64 UpperSubTotal();
qint64 LowerTotal();
qint64 GrandTotal();

void ClearSlots();

} // namespace Module1
