#pragma once

#include <array>

#include "rules/dice.h"

// Five faces that a test puts on the table, die 1 first.
using Faces = std::array<qint16, 5>;

// Puts the faces on the table as a roll would leave them in Dice.
inline void put(const Faces &faces)
{
    for (int i = 0; i < 5; ++i)
        Module1::Dice[i] = faces[i];
}
