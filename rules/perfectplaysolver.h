#pragma once

// The inside of the engine of perfect play, shared by the engine, the table generator and the
// tests: the dice as multisets, what the rules layer scores them, the turn-start states and
// their numbering in the table, one turn solved backwards, and the table file.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "rules/scoreslots.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace PerfectPlay::Solver {

// A multiset of 0..5 faces: what is held, or (5 of them) a roll. All 462, fewest faces first,
// so the 252 rolls come last.
constexpr int Keeps = 462;
constexpr int Rolls = 252;
constexpr int FirstRoll = Keeps - Rolls;

struct Multisets {
    std::array<std::array<quint8, 6>, Keeps> counts{}; // how many of each face 1..6
    std::array<quint8, Keeps> size{};
    std::array<std::array<qint16, 6>, Keeps> withFace{};    // the keep with one face more (< 5)
    std::array<std::array<qint16, 5>, Keeps> withoutFace{}; // one face less, a face per entry
    std::array<quint8, Keeps> withoutCount{};
    std::array<double, Rolls> chance{}; // of each roll when all five dice are rolled
    std::vector<qint16> byCode;         // index by counts as a number in base 6

    // The index of a multiset given as counts of faces 1..6; -1 if more than five.
    int index(const std::array<quint8, 6> &counts) const;
    // The faces of keep k, ascending.
    std::array<qint16, 5> faces(int k) const;
};
const Multisets &multisets();

// The game's rules as the rules layer states them, asked once for every roll.
struct RulesTable {
    // Points of the twelve categories that close (Ones .. Chance) for each roll.
    std::array<std::array<qint16, Rolls>, 12> points{};
    std::array<bool, Rolls> five{}; // five of a kind, which "Pipquin !!" counts
    int bonusThreshold = 0;
    int bonusValue = 0;
    // Points that the n-th scoring of "Pipquin !!" with five of a kind adds, n = 1..
    qint64 pipquinGain(int n) const { return n < int(gains.size()) ? gains[n] : pipquinGainOf(n); }
    static qint64 pipquinGainOf(int n);
    std::array<qint64, 32> gains{};
    // A digest of all of the above: a table computed under other rules is not this game's.
    QByteArray digest() const;
};
const RulesTable &rulesTable();

// The engine stops counting five-of-a-kind scorings at MaxFives: from there on it counts
// "Pipquin !!" as closed after the scoring that reaches it (a game that gets there loses the
// values of still more scorings). The chance of a game ever getting there is below 1e-9:
// before the MaxFives-th such scoring at most 12 other turns happen, and no play makes five of
// a kind in a turn likelier than p = 2,783,176 / 60,466,176 ~ 0.04603 (always keeping the
// commonest face), so of the first MaxFives + 12 turns MaxFives must each beat odds of p:
// P <= C(MaxFives + 12, MaxFives) p^MaxFives ~ 2.5e-10 for 12 (2.7e-9 for 11).
// tst_perfectplay recomputes p and the bound.
constexpr int MaxFives = 12;

// A position at the start of a turn, in the engine's terms.
struct State {
    quint16 closed = 0; // the twelve categories Ones .. Chance, bit per category
    int upper = 0;      // upper sub total, capped at the bonus threshold
    int fives = 0;      // "Pipquin !!": -1 closed, else scorings with five of a kind so far
    bool over() const { return closed == 0xfff && fives < 0; }
    quint32 key() const { return closed | quint32(upper) << 12 | quint32(fives + 1) << 20; }
};

// Numbering of the states a game can reach (fives below MaxFives, upper totals the closed
// upper categories can add up to, all those too low for the bonus as one): the table's entries.
struct Layout {
    std::array<std::array<qint16, 64>, 64> upperSlot{}; // [closed upper categories][upper]: or -1
    std::array<int, 64> uppers{};                       // slots per mask
    std::array<qint16, 64> hopeless{}; // upper totals below this can no longer reach the bonus
    std::array<qint64, 4097> offset{}; // first entry of each closed mask
    qint64 states() const { return offset[4096]; }
    static constexpr int FiveStates = MaxFives + 1; // closed, or 0 .. MaxFives - 1 scorings
    // The entry of a state, or -1 when the table does not hold it.
    qint64 index(const State &s) const
    {
        if (s.fives >= MaxFives || s.upper < 0 || s.upper > 63)
            return -1;
        const int upper = s.upper < hopeless[s.closed & 63] ? 0 : s.upper;
        const int slot = upperSlot[s.closed & 63][upper];
        if (slot < 0)
            return -1;
        return offset[s.closed & 0xfff] + qint64(slot) * FiveStates + (s.fives + 1);
    }
};
const Layout &layout();

// What one turn looks like from its start, solved backwards from the third roll. Each value is
// the points still to come from that point of the turn on, with perfect play.
struct Turn {
    std::array<double, Rolls> scoreNow{};   // best category after a roll (no roll left)
    std::array<double, Keeps> holdLast{};   // hold keep, roll the rest once more, then score
    std::array<double, Rolls> secondRoll{}; // best after the second roll (one roll left)
    std::array<double, Keeps> holdFirst{};  // hold keep after the first roll, two rolls left
    std::array<double, Rolls> firstRoll{};  // best after the first roll
    double start = 0;                       // before the first roll
};

// For each category, the rolls grouped by what scoring them there leads to: the same points
// (and for "Pipquin !!" five of a kind or not) give the same value, so a turn values each
// group once.
struct Groups {
    std::array<std::array<quint8, Rolls>, Category::Count> of{};
    std::array<std::vector<int>, Category::Count> firstRoll;
};
const Groups &groups();

// The points still to come from a state at the start of a turn.
using Values = std::function<double(const State &)>;

// Points and the state after scoring category k (0..12, open) with roll r.
struct Outcome {
    qint64 points = 0; // bonus included
    State next;
};
// Inline: the table's generator asks it for every state, in code built for speed.
inline Outcome score(const State &s, int k, int r)
{
    const RulesTable &rules = rulesTable();
    Outcome o;
    o.next = s;
    if (k == Category::Pipquin) {
        o.points = rules.five[r] ? rules.pipquinGain(s.fives + 1) : 0;
        o.next.fives = rules.five[r] && s.fives + 1 < MaxFives ? s.fives + 1 : -1;
        return o;
    }
    o.points = rules.points[k][r];
    o.next.closed = quint16(s.closed | 1u << k);
    if (k <= Category::Sixes) {
        const int upper = s.upper + rules.points[k][r];
        if (s.upper < rules.bonusThreshold && upper >= rules.bonusThreshold)
            o.points += rules.bonusValue;
        o.next.upper = std::min(upper, rules.bonusThreshold);
    }
    return o;
}

// Scoring category k now: points now plus what is to come.
double scoreValue(const State &s, int k, int r, const Values &future);

// The turn from state s (not over), given the values of the states it can lead to.
void solveTurn(const State &s, const Values &future, Turn &turn);
// Only Turn::start, with fewer steps.
double solveStart(const State &s, const Values &future);

// Every state of the layout, in an order where each comes after those it leads to; states of
// one layer of closed masks split between threads (each state's value is the same whatever the
// split, so the table is the same byte for byte).
std::vector<double> buildTable(int threads);

// The table file: a header (magic, format, cap, states, the rules digest, the payload's
// digest, the value from an empty card) and the values as little-endian float32.
QByteArray encodeTable(const std::vector<double> &values);
// The values of a file's bytes, or an empty vector and the reason it was refused.
std::vector<float> decodeTable(const QByteArray &bytes, QString *why);

} // namespace PerfectPlay::Solver
