#include "play/form1.h"

#include <QPushButton>

#include "halloffame/hiscores.h"
#include "platform/announcer.h"
#include "platform/system.h"
#include "play/tray.h"

// The closing stretch of the scoring click that closed the last category.
void Form1::EndOfGame()
{
    SetAllStates(LampOff);
    picDiceRoll->setEnabled(false);
    fraTopScorecard->setEnabled(false);
    fraBottomScorecard->setEnabled(false);
    DescribeTable();
    AnnounceFinalTotal();

    const QString total = lblTopTotal[4]->caption();
    if (Module1::Qualifies(total)) {
        const QString title = Platform::AppTitle();
        const QString name = Platform::InputBox(
            this,
            QStringLiteral("Your score of ") + total +
                QStringLiteral(" is worthy of the Pipquin hall of fame.  Please enter your name."),
            title + QStringLiteral(" - New Hi Score!!!"), QStringLiteral("Guest"));
        // "Hi Scores", as if the player had pressed it, with the new entry marked.
        ShowHallOfFame(SaveHiScore(name, total));
    } else {
        Msg(QStringLiteral("Your score was not high enough to rank in the top 10 Pipquin hall of "
                           "fame\r\n\r\nBetter luck next time"),
            m_news->news());
    }
    ResetScorecard();
    NewGame();
}
