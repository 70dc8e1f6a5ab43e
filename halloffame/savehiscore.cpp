#include "play/form1.h"

#include "halloffame/hiscores.h"

void Form1::SaveHiScore(const QString &sName, const QString &sScore)
{
    Module1::SaveHiScoreEntry(sName, sScore);
}
