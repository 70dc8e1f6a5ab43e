#pragma once

// What the tests of the main window share: how a lamp reads, and how long each pause is.

#include <functional>

#include "platform/pump.h"
#include "play/form1.h"
#include "play/tray.h"

// The lamp picture that a die's lamp shows: the game's own reading of it.
inline qint16 lamp(const Form1 &form, int die)
{
    return form.LampShown(die);
}

// The pauses, counted in pumps of the event queue, as the player's machine turns them.
namespace Pumps {
// Whoaa(RollPause): a frame of a roll, and the roll button held down.
constexpr quint64 RollPause = 40'001;
// SetAllStates: one pump for each lamp.
constexpr quint64 AllLamps = 5;
// A roll of five free dice: eleven frames, each a pump for each die and a pause.
constexpr quint64 Roll = 11 * (5 + RollPause);
// The opening flash: four flashes, each lamps red, a pause of 50,001, lamps off, a pause; then
// the lamps green.
constexpr quint64 OpeningFlash = 400'053;
} // namespace Pumps

// How many pumps a step of the game took.
inline quint64 pumpsDuring(const std::function<void()> &step)
{
    const quint64 before = Platform::PumpCount();
    step();
    return Platform::PumpCount() - before;
}
