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

// Enters an entry at its rank, as SaveHiScore does; the slot it took.
int enter(Table &table, const HiScoreEntry &entry)
{
    const qint32 n = ScoreValue(entry.Score);
    int slot = 0;
    for (int i = 9; i >= 1; --i) {
        table[i] = table[i - 1];
        if (n <= ScoreValue(table[i - 1].Score)) {
            slot = i;
            break;
        }
    }
    table[slot] = entry;
    return slot;
}

// What the store should hold but could not be written. Until a write lands, `table` stands in
// for the store, so a failed write loses nothing from view. Written later, it goes only where
// the store still holds `base`: a table written there meanwhile, by another copy of the game,
// is newer, and takes the entries made here instead of being written over.
struct Unsaved {
    QString file;
    Table table;
    Table base;                  // what the store held when the first of these writes failed
    QList<HiScoreEntry> entries; // entered since then, oldest first; a reset clears them
};
std::optional<Unsaved> unsaved;

// Every access names the store by the title current at that moment.
Platform::SettingsStore openStore()
{
    return Platform::SettingsStore(Platform::AppTitle());
}

// The table the store holds, read as LoadHiScores reads it: none (NAME01 empty) is the
// default table.
Table stored()
{
    const Platform::SettingsStore store = openStore();
    if (store.get(Section, nameKey(1)).isEmpty())
        return defaultTable();
    Table table;
    for (int r = 1; r <= 10; ++r)
        table[r - 1] = {store.get(Section, nameKey(r)), store.get(Section, scoreKey(r))};
    return table;
}

// All twenty values in one commit: the file is replaced whole, so it never holds half a table.
bool write(const Table &table)
{
    Platform::SettingsStore store = openStore();
    for (int r = 1; r <= 10; ++r) {
        store.set(Section, nameKey(r), table[r - 1].Name);
        store.set(Section, scoreKey(r), table[r - 1].Score);
    }
    return store.commit();
}

// True while a table is unsaved for the store in use; one for another store (the title
// changed) is dropped.
bool keptUnsaved()
{
    if (unsaved && unsaved->file != openStore().fileName())
        unsaved.reset();
    return unsaved.has_value();
}

// Writes the unsaved table over the table it was made from, or, where the store holds a newer
// one, the entries made here into that, those that qualify there. The table written, or none
// while it is still unsaved.
std::optional<Table> writeUnsaved()
{
    const Table now = stored();
    if (now != unsaved->base) {
        Table table = now;
        for (const HiScoreEntry &entry : std::as_const(unsaved->entries)) {
            if (ScoreValue(entry.Score) > ScoreValue(table[9].Score))
                enter(table, entry);
        }
        unsaved->base = now;
        unsaved->table = table;
    }
    if (!write(unsaved->table))
        return std::nullopt;
    const Table table = unsaved->table;
    unsaved.reset();
    return table;
}

// Writes a table that the player changed, by an entry or a reset (no entry); while an earlier
// one is unsaved, the change joins it. The table written, or none when it is kept unsaved.
std::optional<Table> writeOrKeepUnsaved(const Table &table,
                                        const std::optional<HiScoreEntry> &entry)
{
    const bool joins = keptUnsaved();
    if (!joins) {
        if (write(table))
            return table;
        unsaved = Unsaved{openStore().fileName(), table, stored(), {}};
    }
    unsaved->table = table;
    if (entry)
        unsaved->entries << *entry;
    else
        unsaved->entries.clear();
    return joins ? writeUnsaved() : std::nullopt;
}

} // namespace

void LoadHiScores()
{
    // A table that still cannot be written stands in for what the store holds.
    if (keptUnsaved() && !writeUnsaved()) {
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
    writeOrKeepUnsaved(defaultTable(), std::nullopt);
}

bool SaveHiScoreEntry(const QString &sName, const QString &sScore, const QString &defaultName,
                      int *index)
{
    const HiScoreEntry entry{sName.isEmpty() ? defaultName : sName, sScore};
    Table table = HiScoreTable;
    int slot = enter(table, entry);
    const std::optional<Table> written = writeOrKeepUnsaved(table, entry);
    const Table now = written ? *written : unsaved->table;
    // Entered into a newer table than the one in memory, it may stand at another rank, or none.
    if (now != table) {
        const auto last = std::find(now.rbegin(), now.rend(), entry);
        slot = last == now.rend() ? -1 : int(now.rend() - last) - 1;
    }
    HiScoreTable = now;
    if (index)
        *index = slot;
    return written.has_value();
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
