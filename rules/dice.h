#pragma once

#include <QtGlobal>

#include <array>

namespace Module1 {

// The faces of the five dice, left to right, 1..6: the faces the table shows. Entry 5 is never
// used. Only the dice tray writes it: the main window's layout, then every roll.
inline std::array<qint16, 6> Dice{};

// Questions about the five dice on the table. They read Dice and change nothing.
qint16 CountDice(qint16 face);
bool HasDie(qint16 face);
qint16 SumDice();
bool HasOfAKind(qint16 n);
bool IsPipquin();
bool IsFullHouse();
bool IsLowStraight();
bool IsHighStraight();

} // namespace Module1
