#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

#include "play/history.h"
#include "rules/perfectplay.h"

// Perfect play in the player's words: the hint of the moment and the review of a game. The
// engine (rules/perfectplay.h) gives the values; this only words them. `names` are the
// categories as a screen reader says them, by index.
class Coach {
    Q_DECLARE_TR_FUNCTIONS(Coach)
public:
    // An expected total to a tenth, "241.3" (in German "241,3").
    static QString Points(double value);

    // The best choice and, when it is within one point, the next best, each with the expected
    // final total it leads to: "Hold 5, 5, 5 and roll: 241.3. Holding 5, 5: 240.9".
    static QString Hint(const std::vector<PerfectPlay::Choice> &choices, int rollsLeft,
                        const QStringList &names);

    // A choice as the player would make it: "Hold 5, 5, 5 and roll", "Score Full House now".
    static QString Advice(const PerfectPlay::Choice &choice, int rollsLeft,
                          const QStringList &names);

    struct Review {
        QString total;   // so far, or final
        QString perfect; // perfect play's expected final total from the game's first roll
        QString cost;    // of all the player's choices
        QList<QPair<QString, QString>> rows; // "Turn 3", what happened in it
    };
    static Review MakeReview(const std::vector<TurnRecord> &turns,
                             const PerfectPlay::Engine &engine, qint64 total, bool over,
                             const QStringList &names);
};
