#include "play/form1.h"

#include <QPushButton>

#include "accessibility/announcer.h"
#include "desktop/system.h"
#include "halloffame/hiscores.h"
#include "play/tray.h"
#include "rules/scoreslots.h"

// The closing stretch of the scoring click that closed the last category.
void Form1::EndOfGame()
{
    SetAllStates(LampOff);
    picDiceRoll->setEnabled(false);
    fraTopScorecard->setEnabled(false);
    fraBottomScorecard->setEnabled(false);
    DescribeTable();
    AnnounceFinalTotal();
    m_ended = EndedGame{m_history, Module1::GrandTotal()};

    const QString total = lblTopTotal[4]->caption();
    if (Module1::Qualifies(total)) {
        const QString name =
            Platform::InputBox(this, HiScorePrompt(total), HiScoreTitle(), DefaultName(),
                               //: The name prompt's title as a screen reader says it: no dash
                               //: and no "!!!", a voice would say them.
                               tr("%1, New Hi Score").arg(Platform::AppTitle()));
        // "Hi Scores", as if the player had pressed it, with the new entry marked.
        ShowHallOfFame(SaveHiScore(name, total));
    } else {
        Msg(NotHighEnough(), m_news->news());
    }
    ResetScorecard();
    NewGame();
}

QString Form1::HiScorePrompt(const QString &total)
{
    //: The name prompt; %1 is the final total.
    return tr("Your score of %1 is worthy of the Pipquin hall of fame.  Please enter your name.")
        .arg(total);
}

QString Form1::HiScoreTitle()
{
    //: The name prompt's title; %1 is the game's name.
    return tr("%1 - New Hi Score!!!").arg(Platform::AppTitle());
}

QString Form1::DefaultName()
{
    //: The name offered for the hall of fame; once entered it is kept as it is.
    return tr("Guest");
}

QString Form1::NotHighEnough()
{
    return tr("Your score was not high enough to rank in the top 10 Pipquin hall of "
              "fame\r\n\r\nBetter luck next time");
}
