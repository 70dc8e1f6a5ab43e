#include "play/coach.h"

#include <cmath>

using PerfectPlay::Choice;
using PerfectPlay::Faces;

namespace {

QString faceList(const Faces &faces, int count)
{
    QStringList shown;
    for (int i = 0; i < count; ++i)
        shown << QString::number(faces[i]);
    return shown.join(QLatin1String(", "));
}

// The runner-up, worded as a choice weighed rather than made: "Holding 5, 5".
QString weighed(const Choice &choice, int rollsLeft, const QStringList &names)
{
    if (choice.kind == Choice::Score) {
        const QString name = names.value(choice.category);
        return rollsLeft > 0 ? Coach::tr("Scoring %1 now").arg(name)
                             : Coach::tr("Scoring %1").arg(name);
    }
    if (choice.heldCount == 0)
        return Coach::tr("Holding none");
    if (choice.heldCount == 5)
        return Coach::tr("Holding all five");
    return Coach::tr("Holding %1").arg(faceList(choice.held, choice.heldCount));
}

// Below a twentieth of a point a choice shows as perfect: 0.0.
constexpr double Shown = 0.05;

} // namespace

QString Coach::Points(double value)
{
    const qint64 tenths = std::llround(std::max(value, 0.0) * 10);
    //: An expected number of points to a tenth: "241.3".
    return tr("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString Coach::Advice(const Choice &choice, int rollsLeft, const QStringList &names)
{
    if (choice.kind == Choice::Score) {
        const QString name = names.value(choice.category);
        //: With rolls left: scoring now beats rolling again.
        return rollsLeft > 0 ? tr("Score %1 now").arg(name) : tr("Score %1").arg(name);
    }
    if (choice.heldCount == 0)
        return tr("Roll all five dice");
    if (choice.heldCount == 5)
        return tr("Hold all five dice and roll");
    //: The faces of the dice to hold: "Hold 5, 5, 5 and roll".
    return tr("Hold %1 and roll").arg(faceList(choice.held, choice.heldCount));
}

QString Coach::Hint(const std::vector<Choice> &choices, int rollsLeft, const QStringList &names)
{
    if (choices.empty())
        return {};
    //: A choice and the expected final total it leads to: "Hold 5, 5, 5 and roll: 241.3".
    QString hint =
        tr("%1: %2").arg(Advice(choices[0], rollsLeft, names), Points(choices[0].expected));
    if (choices.size() > 1 && choices[0].expected - choices[1].expected <= 1.0) {
        //: The best choice, then the next best when it is within a point:
        //: "Hold 5, 5, 5 and roll: 241.3. Holding 5, 5: 240.9".
        hint = tr("%1. %2: %3")
                   .arg(hint, weighed(choices[1], rollsLeft, names), Points(choices[1].expected));
    }
    return hint;
}

Coach::Review Coach::MakeReview(const std::vector<TurnRecord> &turns,
                                const PerfectPlay::Engine &engine, qint64 total, bool over,
                                const QStringList &names)
{
    Review review;
    review.total = over ? tr("Final total: %1").arg(total) : tr("Total so far: %1").arg(total);
    double perfect =
        engine.expectedTotal(turns.empty() ? PerfectPlay::Position::Empty() : turns.front().start);
    if (!turns.empty() && !turns.front().rolls.empty())
        perfect = engine.best(turns.front().start, turns.front().rolls.front(), 2).expected;
    review.perfect = tr("Perfect play from the first roll: %1").arg(Points(perfect));

    double costs = 0;
    // A choice's cost, and perfect play instead where it cost something.
    const auto told = [&](double cost, const Choice &best, int rollsLeft) {
        cost = std::max(cost, 0.0);
        costs += cost;
        if (cost < Shown)
            //: What a choice cost in expected points: "cost 0.0".
            return tr("cost %1.").arg(Points(0));
        //: "cost 1.4; best: Hold 6, 6 and roll."
        return tr("cost %1; best: %2.").arg(Points(cost), Advice(best, rollsLeft, names));
    };
    for (size_t t = 0; t < turns.size(); ++t) {
        const TurnRecord &turn = turns[t];
        QStringList said;
        for (size_t r = 0; r < turn.rolls.size() && r < 3; ++r) {
            const Faces &faces = turn.rolls[r];
            const int rollsLeft = 2 - int(r);
            //: The faces of the five dice as they fell: "Rolled 2, 5, 6, 5, 2."
            said << tr("Rolled %1.").arg(faceList(faces, 5));
            if (r + 1 < turn.rolls.size() && r < turn.held.size()) {
                Faces held{};
                int count = 0;
                for (int i = 0; i < 5; ++i) {
                    if (turn.held[r][size_t(i)])
                        held[size_t(count++)] = faces[size_t(i)];
                }
                const Choice best = engine.best(turn.start, faces, rollsLeft);
                const double value = engine.holdValue(turn.start, held, count, rollsLeft);
                const QString cost = told(best.expected - value, best, rollsLeft);
                //: The faces held for the next roll and what that cost: "Held 6, 6: cost 0.0."
                said << (count == 0 ? tr("Held none: %1").arg(cost)
                                    : tr("Held %1: %2").arg(faceList(held, count), cost));
            } else if (r + 1 == turn.rolls.size() && turn.category >= 0) {
                const Choice best = engine.best(turn.start, faces, rollsLeft);
                const double value = engine.scoreValue(turn.start, faces, turn.category);
                //: The category scored and what that choice cost: "Scored Chance: cost 0.0."
                said << tr("Scored %1: %2")
                            .arg(names.value(turn.category),
                                 told(best.expected - value, best, rollsLeft));
            }
        }
        review.rows.append({tr("Turn %1").arg(t + 1), said.join(QLatin1Char(' '))});
    }
    //: The expected points the player's choices cost against perfect play.
    review.cost = tr("Cost of your choices: %1").arg(Points(costs));
    return review;
}
