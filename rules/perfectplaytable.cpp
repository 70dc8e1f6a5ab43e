/*
 * Computes every turn-start value of the table, layers with more categories closed first, so each
 * state finds the states its turn leads to already solved. TurnBatch solves one closed mask and
 * five-count for all of its upper totals together, storing each stage as [roll or keep][upper]
 * rows, and keeps its buffers from one call to the next. buildTable splits each layer's masks
 * among threads and writes each result at Layout::index.
 */
#include "rules/perfectplaysolver.h"

#include "rules/scoreslots.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <thread>

// Built without the sanitizers and optimised in every build: the tests compute the whole table
// once, which would take minutes at -O1 under them. The turn it solves is solveTurn's, step for
// step, and the tests check that against enumeration with the sanitizers on.

namespace PerfectPlay::Solver {

namespace {

// The turns of one closed mask and count of fives for all of its upper totals at once, each
// row of a keep's values running over the totals: the same steps as solveTurn, value for
// value, in loops the compiler can vectorise.
class TurnBatch {
public:
    // values must already hold every state this turn leads to; starts receives one value per entry
    // of uppers, in the same order.
    void solve(quint16 closed, int fives, const std::vector<int> &uppers,
               const std::vector<double> &values, double *starts)
    {
        const int n = int(uppers.size());
        m_n = n;
        // Each roll's row starts at -infinity so that taking the max over the open categories
        // finds the best one.
        m_rolls.assign(size_t(Rolls) * n, -std::numeric_limits<double>::infinity());
        m_future.resize(size_t(n));
        const Groups &g = groups();
        const Layout &l = layout();
        for (int k = 0; k < Category::Count; ++k) {
            const bool open = k == Category::Pipquin ? fives >= 0 : !(closed & (1u << k));
            if (!open)
                continue;
            const std::vector<int> &first = g.firstRoll[k];
            m_groups.resize(first.size() * size_t(n));
            if (k > Category::Sixes && k != Category::Pipquin) {
                // Every group leads to the same state: only the points differ.
                const RulesTable &rules = rulesTable();
                for (int u = 0; u < n; ++u) {
                    // The next state here does not depend on the roll, so roll 0 stands for every
                    // roll and the future value is fetched only once per upper total.
                    const State next = score(State{closed, uppers[size_t(u)], fives}, k, 0).next;
                    m_future[size_t(u)] = next.over() ? 0.0 : values[size_t(l.index(next))];
                }
                for (size_t i = 0; i < first.size(); ++i) {
                    const double points = rules.points[k][first[i]];
                    double *row = &m_groups[i * size_t(n)];
                    for (int u = 0; u < n; ++u)
                        row[u] = points + m_future[size_t(u)];
                }
            } else {
                // For upper categories the roll changes the upper total, and for "Pipquin !!" the
                // five-count, so every group and total gets its own outcome.
                for (int u = 0; u < n; ++u) {
                    const State s{closed, uppers[size_t(u)], fives};
                    for (size_t i = 0; i < first.size(); ++i) {
                        const Outcome o = score(s, k, first[i]);
                        const double future = o.next.over() ? 0.0 : values[size_t(l.index(o.next))];
                        m_groups[i * size_t(n) + size_t(u)] = double(o.points) + future;
                    }
                }
            }
            for (int r = 0; r < Rolls; ++r) {
                double *row = &m_rolls[size_t(r) * n];
                const double *value = &m_groups[size_t(g.of[k][r]) * n];
                for (int u = 0; u < n; ++u)
                    row[u] = std::max(row[u], value[u]);
            }
        }
        // The same four backward steps as solveTurn. m_rolls goes from scoring after the third
        // roll to the best after the first, with m_keeps holding the hold values in between.
        holdValues();
        bestWithin();
        holdValues();
        bestWithin();
        const Multisets &m = multisets();
        for (int u = 0; u < n; ++u)
            starts[u] = 0;
        for (int r = 0; r < Rolls; ++r) {
            const double *row = &m_rolls[size_t(r) * n];
            for (int u = 0; u < n; ++u)
                starts[u] += m.chance[r] * row[u];
        }
    }

private:
    double *keep(int k) { return &m_keeps[size_t(k) * m_n]; }

    void holdValues()
    {
        const Multisets &m = multisets();
        m_keeps.resize(size_t(Keeps) * m_n);
        // Rolls fill the last Rolls rows; the loop averages from there down to the empty keep.
        std::copy(m_rolls.begin(), m_rolls.end(), m_keeps.begin() + size_t(FirstRoll) * m_n);
        for (int k = FirstRoll - 1; k >= 0; --k) {
            double *row = keep(k);
            for (int u = 0; u < m_n; ++u)
                row[u] = 0;
            for (int f = 0; f < 6; ++f) {
                const double *child = keep(m.withFace[k][f]);
                for (int u = 0; u < m_n; ++u)
                    row[u] += child[u];
            }
            for (int u = 0; u < m_n; ++u)
                row[u] /= 6;
        }
    }

    void bestWithin()
    {
        const Multisets &m = multisets();
        m_best.resize(size_t(Keeps) * m_n);
        for (int k = 0; k < Keeps; ++k) {
            double *best = &m_best[size_t(k) * m_n];
            const double *own = keep(k);
            for (int u = 0; u < m_n; ++u)
                best[u] = own[u];
            for (int i = 0; i < m.withoutCount[k]; ++i) {
                // Rows of one-less keeps come earlier and are already final when read here.
                const double *less = &m_best[size_t(m.withoutFace[k][i]) * m_n];
                for (int u = 0; u < m_n; ++u)
                    best[u] = std::max(best[u], less[u]);
            }
        }
        // Overwrites m_rolls with each roll's best hold, ready for the next step.
        std::copy(m_best.begin() + size_t(FirstRoll) * m_n, m_best.end(), m_rolls.begin());
    }

    int m_n = 0;
    std::vector<double> m_rolls;  // [roll][upper]
    std::vector<double> m_groups; // [group][upper]
    std::vector<double> m_future; // [upper]
    std::vector<double> m_keeps;  // [keep][upper]
    std::vector<double> m_best;   // [keep][upper]
};

} // namespace

std::vector<double> buildTable(int threads)
{
    const Layout &l = layout();
    std::vector<double> values(size_t(l.states()), 0.0);
    threads = std::max(1, threads);
    // Every score except "Pipquin !!" closes a category, so layers with more closed categories
    // come first. A mask's own five-counts are ordered inside it.
    for (int closedCount = 12; closedCount >= 0; --closedCount) {
        std::vector<int> masks;
        for (int mask = 0; mask < 4096; ++mask) {
            if (std::popcount(unsigned(mask)) == closedCount)
                masks.push_back(mask);
        }
        // Thread `first` takes masks first, first + threads, and so on. All states of one mask
        // stay on one thread, and the states it reads from other masks were finished in an earlier
        // layer.
        const auto work = [&](int first) {
            TurnBatch batch;
            std::vector<double> starts;
            for (size_t i = size_t(first); i < masks.size(); i += size_t(threads)) {
                const quint16 closed = quint16(masks[i]);
                std::vector<int> uppers;
                for (int upper = 0; upper < 64; ++upper) {
                    // Only upper totals with a slot are solved; hopeless ones share the slot of 0.
                    if (l.upperSlot[closed & 63][upper] >= 0)
                        uppers.push_back(upper);
                }
                starts.resize(uppers.size());
                // Closed first: every open count leads to it, and to the count above.
                for (int fives = -1, step = 0; step < Layout::FiveStates; ++step) {
                    // Everything closed and "Pipquin !!" closed too means game over, with 0 still
                    // to come.
                    if (closed == 0xfff && fives < 0)
                        std::fill(starts.begin(), starts.end(), 0.0);
                    else
                        batch.solve(closed, fives, uppers, values, starts.data());
                    for (size_t u = 0; u < uppers.size(); ++u)
                        values[size_t(l.index(State{closed, uppers[u], fives}))] = starts[u];
                    // After -1 comes MaxFives - 1, then down by one, so with MaxFives 12 the order
                    // is -1, 11, 10 .. 0: thirteen steps.
                    fives = fives < 0 ? MaxFives - 1 : fives - 1;
                }
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work, t);
        // The calling thread works as thread 0. Joining before the next layer makes this layer's
        // values complete for the layers below it.
        work(0);
        for (std::thread &t : pool)
            t.join();
    }
    return values;
}

} // namespace PerfectPlay::Solver
