#pragma once

#include <QString>

#include <array>

namespace Module1 {

struct HiScoreEntry {
    QString Name;
    QString Score; // decimal digits, exactly as the scorecard showed the total

    friend bool operator==(const HiScoreEntry &, const HiScoreEntry &) = default;
};

// The hall of fame, rank 1 at index 0.
inline std::array<HiScoreEntry, 10> HiScoreTable{};

// Reads the table from the settings store, writing the default table first when the store
// holds none (NAME01 absent or empty). While a table could not be written, that table stands
// in for the store, so an entry made this run is never lost from view.
void LoadHiScores();

// Writes the default table to the store; the table in memory is left as it is.
void ResetHiScores();

// Enters a name and a total at their rank in HiScoreTable and writes all twenty values; an empty
// name becomes `defaultName`, the caller's (an empty name would read as a table never written).
// `index`, if given, receives the index the entry took, -1 when it was entered into a newer
// table that another copy of the game wrote while this one's was kept unsaved, and it ranks
// there no more. False when the store could not be written; the table in memory holds the
// entry all the same.
bool SaveHiScoreEntry(const QString &sName, const QString &sScore, const QString &defaultName,
                      int *index = nullptr);

// The one rule by which a score text becomes a number for comparing.
qint32 ScoreValue(const QString &score);

// True when a total beats the score of rank 10 (strictly).
bool Qualifies(const QString &total);

} // namespace Module1
