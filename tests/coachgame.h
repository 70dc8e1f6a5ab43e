#pragma once

// A game late enough for an engine without a table (PerfectPlay::Engine::OnDemand) to answer at
// once: only "Chance" open, 20 points scored, the upper card empty. With one category left the
// best play can be worked out by hand: a die is worth keeping when it beats what rolling it
// again is worth, 3.5 with one roll left, 4.25 with two.

#include "play/form1.h"
#include "play/history.h"
#include "play/tray.h"
#include "rules/dice.h"
#include "rules/perfectplay.h"
#include "rules/scoreslots.h"

inline PerfectPlay::Faces FacesOf(const char *digits)
{
    PerfectPlay::Faces faces{};
    for (size_t i = 0; i < 5; ++i)
        faces[i] = qint16(digits[i] - '0');
    return faces;
}

inline PerfectPlay::Position OnlyChance()
{
    PerfectPlay::Position p;
    p.closed = quint16(((1u << Category::Count) - 1) & ~(1u << Category::Chance));
    p.points = 20;
    return p;
}

// A turn from that card, scored in "Chance". Keeping 5, 6, 6 of the first roll is worth
// 20 + 17 + 2 × 4.25 = 45.5; keeping one 6, 20 + 6 + 4 × 4.25 = 43, costs 2.5. Keeping 4, 6, 6
// of the second is worth 20 + 16 + 2 × 3.5 = 43; keeping 6, 6, 42.5, costs 0.5. The last roll
// has one choice, which costs nothing.
inline TurnRecord ChanceTurn()
{
    TurnRecord turn;
    turn.start = OnlyChance();
    turn.rolls = {FacesOf("66511"), FacesOf("62346"), FacesOf("61256")};
    turn.held = {{true, false, false, false, false}, {true, false, false, false, true}};
    turn.category = Category::Chance;
    return turn;
}

// The main window's card laid out as OnlyChance, with `faces` on the table after roll `roll`
// and none held, and its history started afresh there.
inline void LayOutOnlyChance(Form1 &form, const PerfectPlay::Faces &faces, int roll)
{
    Module1::ClearSlots();
    Module1::ThreeOfAKind = 20;
    for (int k = 0; k < Category::Count; ++k)
        form.lblDesc[k]->setColour(k == Category::Chance ? OpenColour : 0);
    for (int i = 0; i < 5; ++i) {
        if (form.LampShown(i) == LampHeld)
            form.picDice_Click(qint16(i));
        Module1::Dice[size_t(i)] = faces[size_t(i)];
        form.picDice[i]->setPicture(form.BaseDice[faces[size_t(i)] - 1]->picture());
    }
    Module1::RollNumber = qint16(roll);
    form.History().clear();
    form.History().startTurn(OnlyChance());
    form.History().landed(faces);
}

// ChanceTurn as the game records it while it is played.
inline void RecordChanceTurn(GameHistory &history)
{
    const TurnRecord turn = ChanceTurn();
    history.startTurn(turn.start);
    for (size_t r = 0; r < turn.rolls.size(); ++r) {
        if (r > 0)
            history.rolling(turn.held[r - 1]);
        history.landed(turn.rolls[r]);
    }
    history.scored(turn.category);
}
