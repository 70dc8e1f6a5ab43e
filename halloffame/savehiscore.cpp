#include "play/form1.h"

#include "halloffame/hiscores.h"

void Form1::SaveHiScore(const QString &sName, const QString &sScore)
{
    // A store that cannot be written does not stop the game: the entry stays in the table
    // for this run and the hall of fame window shows it.
    Module1::SaveHiScoreEntry(sName, sScore);
}
