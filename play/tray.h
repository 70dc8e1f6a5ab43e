#pragma once

#include <QtGlobal>

namespace Module1 {

// Rolls made in the current turn: 1 after the automatic roll, 2 and 3 after the player's.
// 0 until the first game has opened.
inline qint16 RollNumber = 0;

} // namespace Module1

// Lamp states, as indices of the three lamp pictures picHeld(0..2).
constexpr qint16 LampOff = 0;  // grey: the die is neither rolled nor clickable
constexpr qint16 LampFree = 1; // green: the next roll rolls it
constexpr qint16 LampHeld = 2; // red: held

// Lengths of the pauses, in thousands of pumps.
constexpr qint32 RollPause = 40;
constexpr qint32 FlashPause = 50;
// The thousand those lengths count in. The game never changes it; unit tests that play many
// games for what happens in them, not for how long they wait, make it smaller (ShortPauses in
// tests/playsupport.h).
inline qint32 PumpsPerPauseUnit = 1000;
