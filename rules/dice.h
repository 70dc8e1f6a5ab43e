#pragma once

#include <QtGlobal>

#include <array>

namespace Module1 {

// The faces of the five dice, left to right, 1..6: the faces the table shows. Entry 5 is never
// used. Only the dice tray writes it: the main window's layout, then every roll.
inline std::array<qint16, 6> Dice{};

using DiceFaces = std::array<qint16, 6>;

// Questions about five dice, by default the ones on the table. They change nothing.
qint16 CountDice(qint16 face, const DiceFaces &dice = Dice);
bool HasDie(qint16 face, const DiceFaces &dice = Dice);
qint16 SumDice(const DiceFaces &dice = Dice);
bool HasOfAKind(qint16 n, const DiceFaces &dice = Dice);
bool IsPipquin(const DiceFaces &dice = Dice);
bool IsFullHouse(const DiceFaces &dice = Dice);
bool IsLowStraight(const DiceFaces &dice = Dice);
bool IsHighStraight(const DiceFaces &dice = Dice);

} // namespace Module1
