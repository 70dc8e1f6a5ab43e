// A stand-in for a running copy of the game that writes the hall of fame, for the tests that
// end it by force or run two at once. It writes only through the game's own store code.
//
//   storewriter <config folder> churn <first generation> <padding>
//       writes one table after another until killed; every entry of the table written as
//       generation g is named "g<g> r<rank> " plus <padding> letters and scores g * 100 + 11 -
//       rank, so a table made of two writes, or cut short, shows. Prints "saved <g>" as each
//       save returns done.
//   storewriter <config folder> race <name> top|bottom
//       loads the table as the start-up does, prints "ready", reads a moment on the steady clock
//       (microseconds) from stdin and waits for it, then enters <name> just above rank 1 or rank 10
//       and prints when the save began and ended (steady clock, shared by all processes) and the
//       table it wrote.
//   storewriter <config folder> enter <name> <score>
//       starts as the game does, loading the table, and enters <name> with <score>; exits 0
//       when the save landed.

#include <QCoreApplication>
#include <QSettings>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "desktop/system.h"
#include "halloffame/hiscores.h"

using Module1::HiScoreTable;

namespace {

QString churnName(qint64 generation, int rank, int padding)
{
    return QStringLiteral("g%1 r%2 ").arg(generation).arg(rank) +
           QString(padding, QLatin1Char(char('a' + rank)));
}

QString churnScore(qint64 generation, int rank)
{
    return QString::number(generation * 100 + 11 - rank);
}

[[noreturn]] void churn(qint64 generation, int padding)
{
    std::puts("writing");
    std::fflush(stdout);
    for (;; ++generation) {
        // Ranks 2 to 10 are in memory; the save puts rank 1 on top and writes all ten.
        for (int r = 2; r <= 10; ++r)
            HiScoreTable[r - 2] = {churnName(generation, r, padding), churnScore(generation, r)};
        if (Module1::SaveHiScoreEntry(churnName(generation, 1, padding), churnScore(generation, 1),
                                      QStringLiteral("Guest"))) {
            std::printf("saved %lld\n", static_cast<long long>(generation));
            std::fflush(stdout);
        }
    }
}

qint64 now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int race(const QString &name, bool top)
{
    Module1::LoadHiScores();
    std::puts("ready");
    std::fflush(stdout);
    // Both copies are told the same moment and wait for it, so that their saves meet.
    long long moment = 0;
    std::cin >> moment;
    while (now() < moment) {
    }
    const qint32 score = Module1::ScoreValue(HiScoreTable[top ? 0 : 9].Score) + 1;
    const qint64 began = now();
    const bool saved =
        Module1::SaveHiScoreEntry(name, QString::number(score), QStringLiteral("Guest"));
    const qint64 ended = now();
    std::printf("%d %lld %lld\n", saved ? 1 : 0, static_cast<long long>(began),
                static_cast<long long>(ended));
    for (const Module1::HiScoreEntry &entry : HiScoreTable)
        std::printf("%s|%s\n", qPrintable(entry.Name), qPrintable(entry.Score));
    return saved ? 0 : 1;
}

int enter(const QString &name, const QString &score)
{
    Module1::LoadHiScores();
    return Module1::SaveHiScoreEntry(name, score, QStringLiteral("Guest")) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[1]);
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
    if (args[2] == QLatin1String("churn"))
        churn(args[3].toLongLong(), args[4].toInt());
    if (args[2] == QLatin1String("enter"))
        return enter(args[3], args[4]);
    if (args[2] == QLatin1String("race"))
        return race(args[3], args[4] == QLatin1String("top"));
    return 2;
}
