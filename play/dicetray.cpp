#include "play/tray.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include "desktop/pump.h"
#include "play/form1.h"
#include "play/randomsource.h"
#include "rules/dice.h"

using Module1::Dice;
using Module1::RollNumber;

// Clicks during a flash, a roll or a scoring click: the pauses pump the event queue, so any
// click can arrive in the middle of one. While one runs (m_busy), a die can still be held or
// released (it counts from the next frame), but the roll button, the captions and "New Game"
// ignore clicks, so no roll, scoring or new game ever starts inside another. "Hi Scores",
// "About" and "Exit" always work. This keeps a turn to three rolls and RollNumber to 1..3.

void Form1::Whoaa(qint32 lIn)
{
    for (qint64 c = qint64(lIn) * PumpsPerPauseUnit; c >= 0; --c)
        Platform::Pump();
}

void Form1::SetAllStates(qint16 iIn)
{
    for (PictureBox *lamp : picState) {
        lamp->setPicture(picHeld[iIn]->picture());
        Platform::Pump();
    }
}

void Form1::RollDice()
{
    for (int i = 0; i < 5; ++i) {
        if (LampShown(i) != LampFree)
            continue;
        const qint16 k = RandomSource::FaceIndex(RandomSource::Unit());
        Dice[i] = qint16(k + 1);
        picDice[i]->setPicture(BaseDice[k]->picture());
        Platform::Pump();
    }
}

void Form1::RollTheDice()
{
    const QScopedValueRollback busy(m_busy, true);
    HideHint();
    m_diceTold = false;
    {
        const QScopedValueRollback tumbling(m_tumbling, true);
        DescribeTable();
        for (int frame = 0; frame <= 10; ++frame) {
            RollDice();
            Whoaa(RollPause);
        }
    }
    RecordLanding();
    fraTopScorecard->setEnabled(true);
    fraBottomScorecard->setEnabled(true);
    DescribeTable();
}

void Form1::SetDiceRoll(qint16 iIn)
{
    picDiceRoll->setPicture(picRoll[iIn - 1]->picture());
}

void Form1::IntroLEDs()
{
    const QScopedValueRollback busy(m_busy, true);
    for (int flash = 0; flash < 4; ++flash) {
        SetAllStates(LampHeld);
        Whoaa(FlashPause);
        SetAllStates(LampOff);
        Whoaa(FlashPause);
    }
    SetAllStates(LampFree);
    DescribeTable();
}

void Form1::picDice_Click(qint16 index)
{
    const qint16 shown = LampShown(index);
    if (shown == LampOff)
        return;
    HideHint();
    m_ended.reset();
    const qint16 next = shown == LampFree ? LampHeld : LampFree;
    picState[index]->setPicture(picHeld[next]->picture());
    DescribeTable();
    AnnounceHold(index);
}

// Lamps are told apart by the picture object they share with the image library, not by pixels.
qint16 Form1::LampShown(int die) const
{
    for (qint16 state : {LampOff, LampFree, LampHeld}) {
        if (picState[die]->picture() == picHeld[state]->picture())
            return state;
    }
    return -1;
}

void Form1::picDiceRoll_Click()
{
    if (m_busy || RollNumber < 1 || RollNumber > 2)
        return;
    const QScopedValueRollback busy(m_busy, true);
    m_ended.reset();
    RecordRoll();
    picDiceRoll->setPicture(picRollPressed[RollNumber - 1]->picture());
    Whoaa(RollPause);
    picDiceRoll->setPicture(picRoll[RollNumber - 1]->picture());
    Platform::Pump();
    RollTheDice();
    ++RollNumber;
    if (RollNumber == 3) {
        SetAllStates(LampOff);
        picDiceRoll->setEnabled(false);
    }
    picDiceRoll->setPicture(picRoll[RollNumber - 1]->picture());
    DescribeTable();
    AnnounceRoll();
}
