#include "play/form1.h"

#include "desktop/system.h"
#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "play/tray.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/keyswindow.h"

// The four command buttons, and the two ways the end of a game speaks to the player. Every
// window they open lives only while it is shown: each call builds one afresh, and it is gone
// when the call returns.

// "New Game": the game under way is dropped, not compared with the hall of fame.
void Form1::Command1_Click()
{
    setFocus(); // the keys play the new game, by whatever way it was started
    if (m_busy)
        return;
    m_ended.reset();
    ResetScorecard();
    NewGame();
}

// "Hi Scores"
void Form1::Command2_Click()
{
    ShowHallOfFame();
}

// As "Hi Scores" shows it, with the row of an entry just made marked.
void Form1::ShowHallOfFame(int newEntry)
{
    Form2 form(this);
    if (newEntry >= 0)
        form.MarkEntry(newEntry);
    Platform::ShowModal(form);
}

// "About"
void Form1::Command3_Click()
{
    Form4 form(this);
    Platform::ShowModal(form);
}

// F1: the list of keys.
void Form1::ShowKeys()
{
    KeysWindow form(this);
    Platform::ShowModal(form);
}

// "Exit": closing the window ends the program (closeEvent).
void Form1::Command4_Click()
{
    close();
}

void Form1::Msg(const QString &sIn, const QString &sNews)
{
    Form3 form(this);
    form.Label1->setCaption(sIn);
    if (!sNews.isEmpty())
        form.setAccessibleName(form.windowTitle() + QLatin1String(". ") + sNews);
    Platform::ShowModal(form);
}

int Form1::SaveHiScore(const QString &sName, const QString &sScore)
{
    // A store that cannot be written does not stop the game: the entry stays in the table
    // for this run and the hall of fame window shows it.
    int index = 0;
    Module1::SaveHiScoreEntry(sName, sScore, DefaultName(), &index);
    return index;
}
