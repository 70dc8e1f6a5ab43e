#include "halloffame/hiscores.h"

namespace Module1 {

void LoadHiScores() {}
void ResetHiScores() {}
bool SaveHiScoreEntry(const QString &, const QString &) { return false; }
qint32 ScoreValue(const QString &score) { return score.toInt(); }
bool Qualifies(const QString &total) { return ScoreValue(total) > ScoreValue(HiScoreTable[9].Score); }

} // namespace Module1
