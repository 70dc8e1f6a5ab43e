#pragma once

// The hall-of-fame table as the tests of the store see it: compared, printed, and read back
// from the disk.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <array>

#include "halloffame/hiscores.h"

using Table = std::array<Module1::HiScoreEntry, 10>;
Q_DECLARE_METATYPE(Table)

// Found by argument lookup, so that a failed comparison prints both tables.
namespace Module1 {
inline char *toString(const Table &table)
{
    QStringList rows;
    for (const Module1::HiScoreEntry &entry : table)
        rows << entry.Name.left(30) + QLatin1Char('|') + entry.Score.left(30);
    return QTest::toString(rows.join(QLatin1String("; ")));
}
} // namespace Module1

inline const QString StoreTitle = QStringLiteral("Pipquin");

inline Table defaults()
{
    Table table;
    for (int r = 1; r <= 10; ++r)
        table[r - 1] = {StoreTitle, QString::number((11 - r) * 33)};
    return table;
}

inline Table insertedAt(Table table, int rank, const Module1::HiScoreEntry &entry)
{
    std::move_backward(table.begin() + rank - 1, table.end() - 1, table.end());
    table[rank - 1] = entry;
    return table;
}

// Reads a copy under a fresh name: QSettings caches a file per name, so only this is sure to
// read what is on the disk now. `complete` tells whether all twenty keys were there.
inline Table onDisk(const QString &file, bool *complete = nullptr)
{
    static int copies = 0;
    const QString copy = QDir::tempPath() + QStringLiteral("/robuststore-%1-%2.ini")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(++copies);
    Table table;
    const bool copied = QFile::copy(file, copy);
    if (complete)
        *complete = copied;
    const QSettings settings(copy, QSettings::IniFormat);
    for (int r = 1; r <= 10; ++r) {
        const QString rank = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("HiScores/NAME") + rank;
        const QString score = QStringLiteral("HiScores/SCORE") + rank;
        if (complete)
            *complete = *complete && settings.contains(name) && settings.contains(score);
        table[r - 1] = {settings.value(name).toString(), settings.value(score).toString()};
    }
    if (complete)
        *complete = *complete && settings.status() == QSettings::NoError;
    QFile::remove(copy);
    return table;
}

inline QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}
