#pragma once

#include "play/form1.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"

// The last turn of a game: only "Chance" is open and five ones are on the table, so that its
// click ends the game with the given total.
inline void LeaveOnlyChanceFor(Form1 &form, int total)
{
    for (int k = 0; k < Category::Count; ++k)
        form.lblDesc[k]->setColour(k == Category::Chance ? OpenColour : 0);
    Module1::ClearSlots();
    Module1::ThreeOfAKind = total - 5;
    Module1::Dice = {1, 1, 1, 1, 1, 0};
}
