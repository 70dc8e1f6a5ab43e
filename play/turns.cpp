/*
 * Drives the game's turns on the main window: start-up opens the first game, a click on an open
 * category scores it, and then the next turn or the end of the game follows. Form_Load, NewGame
 * and lblDesc_Click hold m_busy true for their whole length through a scoped rollback, so category
 * clicks that arrive through the pumps inside a flash or a roll are ignored by lblDesc_Click's
 * guard. Form_Load must run first: it loads the high scores and seeds the random source before
 * NewGame rolls anything. RollNumber is set to 1 only after each turn's automatic roll.
 */
#include "play/form1.h"

#include <QDateTime>
#include <QPushButton>
#include <QScopedValueRollback>

#include "desktop/handler.h"
#include "desktop/pump.h"
#include "desktop/system.h"
#include "halloffame/hiscores.h"
#include "play/randomsource.h"
#include "play/tray.h"
#include "play/version.h"
#include "rules/scoreslots.h"

using Module1::RollNumber;

void Form1::Form_Load()
{
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
    Module1::LoadHiScores();
    //: The window title: the game's name and its version.
    setWindowTitle(tr("%1  v%2.%3.%4")
                       .arg(Platform::AppTitle())
                       .arg(VersionMajor)
                       .arg(VersionMinor)
                       .arg(VersionRevision));
    //: The window's name as a screen reader says it: "v1.0.0" is read "v1 .0 .0".
    setAccessibleName(tr("%1, version %2.%3.%4")
                          .arg(Platform::AppTitle())
                          .arg(VersionMajor)
                          .arg(VersionMinor)
                          .arg(VersionRevision));
    // A click that slips in through the start-up's pumps waits for the game to open, as
    // during any other flash or roll.
    const QScopedValueRollback busy(m_busy, true);
    Platform::RunHandler(this, [this] {
        SetAllStates(LampOff);
        ResetScorecard();
        ResetDisplay();
        show();
        setFocus();
        Platform::Pump();
        // Seeded once per run. With no fixed seed, the clock read at this moment, after the window
        // has shown and pumped, decides every die of the run.
        RandomSource::Seed(RandomSource::StartUpSeed(QTime::currentTime()));
        SetMousePointer();
        NewGame();
    });
}

void Form1::SetMousePointer()
{
    // The category labels take the first label's cursor, and the dice and the roll button take the
    // first die's, so each loop starts at index 1.
    for (size_t i = 1; i < lblDesc.size(); ++i)
        lblDesc[i]->setCursor(lblDesc[0]->cursor());
    for (size_t i = 1; i < picDice.size(); ++i)
        picDice[i]->setCursor(picDice[0]->cursor());
    picDiceRoll->setCursor(picDice[0]->cursor());
}

void Form1::NewGame()
{
    const QScopedValueRollback busy(m_busy, true);
    m_diceTold = false; // the flash shows the last game's dice
    HideCategoryFocus();
    // The roll button stays hidden until the automatic first roll has ended, which keeps
    // CanScoreNow false meanwhile.
    picDiceRoll->hide();
    SetLabels(OpenColour);
    ResetDisplay();
    Platform::Pump();
    IntroLEDs();
    m_history.clear();
    RecordTurn();
    RollTheDice();
    // During RollTheDice, RollNumber still holds the previous turn's count (0 before the first
    // game).
    RollNumber = 1;
    SetDiceRoll(RollNumber);
    picDiceRoll->show();
    picDiceRoll->setEnabled(true);
    DescribeTable();
    AnnounceRoll();
}

void Form1::lblDesc_Click(qint16 index)
{
    // Busy steps and closed categories (label colour 0, see CategoryOpen) take no click.
    if (m_busy || !CategoryOpen(index))
        return;
    const QScopedValueRollback busy(m_busy, true);
    HideHint();
    m_ended.reset();
    m_history.scored(index);
    m_diceTold = false;
    lblDesc[index]->setColour(0);
    // Disabling the top frame keeps CanScoreNow false, so no second category can be scored in this
    // turn.
    fraTopScorecard->setEnabled(false);
    fraBottomScorecard->setEnabled(false);
    // The bonus is read before scoring so the announcement can tell whether this score earned it:
    // 0 before and above 0 after.
    const qint16 bonus = Module1::Bonus;
    ScoreCategory(index);
    AnnounceScore(index, bonus == 0 && Module1::Bonus > 0);
    ResetDisplay();
    // A negative FocusedCategory puts the keyboard back at the top category, 0.
    m_focusedCategory = std::max(FocusedCategory(), 0);
    HideCategoryFocus();
    // Once every label is closed, the last category's click ends the game instead of rolling
    // again.
    if (IsTheGameOver())
        EndOfGame();
    else
        StartNextTurn();
}

void Form1::StartNextTurn()
{
    // Every lamp turns free, so the automatic roll rolls all five dice.
    SetAllStates(LampFree);
    RollNumber = 1;
    picDiceRoll->setEnabled(true);
    SetDiceRoll(RollNumber);
    RecordTurn();
    RollTheDice();
    AnnounceRoll();
}
