#include "halloffame/hiscores.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "desktop/settings.h"
#include "desktop/system.h"

namespace Module1 {

namespace {

using Table = std::array<HiScoreEntry, 10>;

const QString Section = QStringLiteral("HiScores");

QString nameKey(int rank)
{
    return QStringLiteral("NAME%1").arg(rank, 2, 10, QLatin1Char('0'));
}

QString scoreKey(int rank)
{
    return QStringLiteral("SCORE%1").arg(rank, 2, 10, QLatin1Char('0'));
}

Table defaultTable()
{
    Table table;
    for (int r = 1; r <= 10; ++r)
        table[r - 1] = {QStringLiteral("Pipquin"), QString::number((11 - r) * 33)};
    return table;
}

// A table that the store should hold but could not be written, and the file it belongs to.
// Until a write succeeds it is what LoadHiScores gives, so a failed write loses nothing.
struct Unsaved {
    QString file;
    Table table;
};
std::optional<Unsaved> unsaved;

// Every access names the store by the title current at that moment.
Platform::SettingsStore openStore()
{
    return Platform::SettingsStore(Platform::AppTitle());
}

// All twenty values in one commit: the file is replaced whole, so it never holds half a table.
// A table that cannot be written is kept as the unsaved one, one that lands clears it.
bool writeOrKeepUnsaved(const Table &table)
{
    Platform::SettingsStore store = openStore();
    for (int r = 1; r <= 10; ++r) {
        store.set(Section, nameKey(r), table[r - 1].Name);
        store.set(Section, scoreKey(r), table[r - 1].Score);
    }
    if (store.commit()) {
        unsaved.reset();
        return true;
    }
    unsaved = Unsaved{store.fileName(), table};
    return false;
}

// Writes the table left over from a failed write to its store once more; one for another
// store (the title changed) is dropped. True when a table is still unsaved afterwards.
bool retryUnsaved()
{
    if (!unsaved)
        return false;
    if (unsaved->file != openStore().fileName()) {
        unsaved.reset();
        return false;
    }
    const Table table = unsaved->table; // a copy: the write replaces what it was read from
    return !writeOrKeepUnsaved(table);
}

} // namespace

void LoadHiScores()
{
    // A table that still cannot be written stands in for what the store holds.
    if (retryUnsaved()) {
        HiScoreTable = unsaved->table;
        return;
    }
    if (openStore().get(Section, nameKey(1)).isEmpty()) {
        ResetHiScores();
        if (unsaved) {
            HiScoreTable = unsaved->table;
            return;
        }
    }
    const Platform::SettingsStore store = openStore();
    for (int r = 1; r <= 10; ++r) {
        HiScoreTable[r - 1].Name = store.get(Section, nameKey(r));
        HiScoreTable[r - 1].Score = store.get(Section, scoreKey(r));
    }
}

void ResetHiScores()
{
    writeOrKeepUnsaved(defaultTable());
}

bool SaveHiScoreEntry(const QString &sName, const QString &sScore, const QString &defaultName,
                      int *index)
{
    const qint32 n = ScoreValue(sScore);
    const HiScoreEntry entry{sName.isEmpty() ? defaultName : sName, sScore};
    int slot = 0;
    for (int i = 9; i >= 1; --i) {
        HiScoreTable[i] = HiScoreTable[i - 1];
        if (n <= ScoreValue(HiScoreTable[i - 1].Score)) {
            slot = i;
            break;
        }
    }
    HiScoreTable[slot] = entry;
    if (index)
        *index = slot;
    return writeOrKeepUnsaved(HiScoreTable);
}

// An optional sign and one or more ASCII digits, nothing else, make a whole number, clamped
// to 32 bits; any other text (empty, spaces, an exponent, trailing letters) counts as 0.
qint32 ScoreValue(const QString &score)
{
    qsizetype i = 0;
    const bool negative = score.startsWith(QLatin1Char('-'));
    if (negative || score.startsWith(QLatin1Char('+')))
        i = 1;
    if (i == score.size())
        return 0;
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; i < score.size(); ++i) {
        const char16_t c = score[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        value = std::min(value * 10 + (c - u'0'), limit);
    }
    if (negative)
        return qint32(-value);
    return qint32(std::min(value, limit - 1));
}

bool Qualifies(const QString &total)
{
    return ScoreValue(total) > ScoreValue(HiScoreTable[9].Score);
}

} // namespace Module1
