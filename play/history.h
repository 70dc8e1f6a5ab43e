#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

#include "rules/perfectplay.h"

// What happened in the game under way, or in the one just ended until the next begins: for
// the review. Kept in memory only.
struct TurnRecord {
    PerfectPlay::Position start; // the card before the turn's first roll
    // The dice as each roll left them, left to right; the first is the automatic roll.
    std::vector<PerfectPlay::Faces> rolls;
    // Before each roll after the first: which dice were held when the roll was asked for.
    std::vector<std::array<bool, 5>> held;
    int category = -1; // scored; -1 while the turn is under way
};

class GameHistory {
public:
    void clear() { m_turns.clear(); }
    void startTurn(const PerfectPlay::Position &start) { m_turns.push_back({start, {}, {}, -1}); }
    void rolling(const std::array<bool, 5> &held)
    {
        if (!m_turns.empty())
            m_turns.back().held.push_back(held);
    }
    void landed(const PerfectPlay::Faces &faces)
    {
        if (!m_turns.empty())
            m_turns.back().rolls.push_back(faces);
    }
    void scored(int category)
    {
        if (!m_turns.empty())
            m_turns.back().category = category;
    }
    const std::vector<TurnRecord> &turns() const { return m_turns; }

private:
    std::vector<TurnRecord> m_turns;
};
