#pragma once

// What the tests of the main window share: how a lamp reads, and how long each pause is.

#include <functional>

#include "desktop/pump.h"
#include "play/form1.h"
#include "play/tray.h"

// The lamp picture that a die's lamp shows: the game's own reading of it.
inline qint16 lamp(const Form1 &form, int die)
{
    return form.LampShown(die);
}

// The pauses, counted in pumps of the event queue, as the player's machine turns them: at
// their full length.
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

// The pumps that Whoaa(length) takes, at the pause unit in force.
inline quint64 PausePumps(qint32 length)
{
    return quint64(length) * quint64(PumpsPerPauseUnit) + 1;
}

// Sets the pause unit for its life. Short makes every pause a hundredth of its length (a
// roll's frame 401 pumps, a flash 501), for tests that play games for what happens in them: a
// pause is still a loop of pumps, so a click or key still lands in the middle of one. tst_tray
// and tst_game count the pauses at their full length, and the end-to-end tests play them whole.
class PauseUnit {
public:
    static constexpr qint32 Short = 10;
    static constexpr qint32 Full = 1000;

    explicit PauseUnit(qint32 unit) : m_was(PumpsPerPauseUnit) { PumpsPerPauseUnit = unit; }
    ~PauseUnit() { PumpsPerPauseUnit = m_was; }
    PauseUnit(const PauseUnit &) = delete;
    PauseUnit &operator=(const PauseUnit &) = delete;

private:
    qint32 m_was;
};
