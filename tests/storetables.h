#pragma once

// The hall-of-fame table as the tests of the store see it: compared, printed, and read back
// from the disk.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

// The store's key for a rank: "HiScores/NAME01" and so on.
inline QString key(const char *stem, int rank)
{
    return QStringLiteral("HiScores/%1%2")
        .arg(QLatin1String(stem))
        .arg(rank, 2, 10, QLatin1Char('0'));
}

// What a table on disk reads where a key is missing.
inline const QString Absent = QStringLiteral("<absent>");

inline void writeFile(const QString &file, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
}

inline Table insertedAt(Table table, int rank, const Module1::HiScoreEntry &entry)
{
    std::move_backward(table.begin() + rank - 1, table.end() - 1, table.end());
    table[rank - 1] = entry;
    return table;
}

// Reads a copy under a fresh name: QSettings caches a file per name, so only this is sure to
// read what is on the disk now. `complete` tells whether all twenty keys were there; a missing
// one reads as Absent.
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
        const QString name = key("NAME", r);
        const QString score = key("SCORE", r);
        if (complete)
            *complete = *complete && settings.contains(name) && settings.contains(score);
        table[r - 1] = {settings.value(name, Absent).toString(),
                        settings.value(score, Absent).toString()};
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

// The immutable attribute stops even root from creating, renaming or writing files. False where
// this user may not set it.
inline bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
