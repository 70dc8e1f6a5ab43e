/*
 * Builds, once each and on first use, the fixed data the engine runs on: the 462 held-or-rolled
 * multisets with their links and roll chances, the rules layer's points for every roll, the
 * numbering of turn-start states, and the grouping of rolls by outcome. solveTurn uses them to
 * value one turn backwards from the third roll, asking a caller-given Values function for the
 * states the turn leads to. encodeTable and decodeTable write and check the table file, whose
 * header ties it to this layout and to a digest of the rules.
 */
#include "rules/perfectplaysolver.h"

#include "rules/dice.h"
#include "rules/scoreslots.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace PerfectPlay::Solver {

// Layout's per-mask arrays and makeLayout's reachability sets have 64 entries indexed by capped
// upper total, so the threshold itself must fit below 64.
static_assert(Module1::BonusThreshold < 64, "the layout keeps upper totals in six bits");

namespace {

constexpr int Categories = Category::Count;
constexpr quint16 AllClosed = 0xfff;

// Reads the counts as a base-6 number with face 6 most significant; counts of 0..5 each keep it
// below 6^6, the size of byCode. Example: one 1 and two 3s give 2*36 + 1 = 73.
int code(const std::array<quint8, 6> &counts)
{
    int c = 0;
    for (int f = 5; f >= 0; --f)
        c = c * 6 + counts[f];
    return c;
}

// Keeps are made in order of size, so a keep's one-more-face neighbours lie after it and its
// one-less neighbours before it; holdValues and bestWithin depend on that order.
Multisets makeMultisets()
{
    Multisets m;
    int k = 0;
    for (int size = 0; size <= 5; ++size) {
        // Counts of faces 1..6 summing to size, in lexicographic order.
        std::array<quint8, 6> c{};
        // Gives face `face` every count from `left` down to 0 and leaves the rest to face 6, so
        // within a size the keeps with more 1s come first: size 2 runs {1,1}, {1,2} .. {1,6},
        // {2,2}.
        const auto fill = [&](auto &&self, int face, int left) -> void {
            if (face == 5) {
                c[5] = quint8(left);
                m.counts[k] = c;
                m.size[k] = quint8(size);
                ++k;
                return;
            }
            for (int n = left; n >= 0; --n) {
                c[face] = quint8(n);
                self(self, face + 1, left - n);
            }
        };
        fill(fill, 0, size);
    }
    Q_ASSERT(k == Keeps);
    // Codes that belong to no keep stay -1.
    m.byCode.assign(6 * 6 * 6 * 6 * 6 * 6, -1);
    for (int i = 0; i < Keeps; ++i)
        m.byCode[size_t(code(m.counts[i]))] = qint16(i);
    for (int i = 0; i < Keeps; ++i) {
        m.withFace[i].fill(-1);
        m.withoutCount[i] = 0;
        for (int f = 0; f < 6; ++f) {
            std::array<quint8, 6> c = m.counts[i];
            // A full roll has no keep above it, so its withFace entries stay -1.
            if (m.size[i] < 5) {
                ++c[f];
                m.withFace[i][f] = m.byCode[size_t(code(c))];
            }
            c = m.counts[i];
            // One entry per distinct face present: {2,2,5,5,5} gets withoutCount 2, for {2,5,5,5}
            // and {2,2,5,5}.
            if (c[f] > 0) {
                --c[f];
                m.withoutFace[i][m.withoutCount[i]++] = m.byCode[size_t(code(c))];
            }
        }
    }
    // 5! / (c1! ... c6!) orders of the same five faces among 6^5 rolls.
    const std::array<int, 6> factorial = {1, 1, 2, 6, 24, 120};
    // Example: {1,1,2,3,4} comes up in 120 / 2! = 60 of the 7776 ordered rolls, and five of a kind
    // in 120 / 5! = 1.
    for (int r = 0; r < Rolls; ++r) {
        int orders = 120;
        for (quint8 n : m.counts[FirstRoll + r])
            orders /= factorial[n];
        m.chance[r] = orders / 7776.0;
    }
    return m;
}

// Asks the rules layer once per roll, with the roll's faces in ascending order; every later step
// reads points from here.
RulesTable makeRulesTable()
{
    RulesTable t;
    const Multisets &m = multisets();
    for (int r = 0; r < Rolls; ++r) {
        Module1::DiceFaces dice{};
        const std::array<qint16, 5> faces = m.faces(FirstRoll + r);
        std::copy(faces.begin(), faces.end(), dice.begin());
        for (int k = 0; k < 12; ++k)
            t.points[k][r] = qint16(Module1::RuleScore(k, dice));
        t.five[r] = Module1::IsPipquin(dice);
    }
    t.bonusThreshold = Module1::BonusThreshold;
    t.bonusValue = Module1::BonusValue;
    // gains[0] stays 0; pipquinGain computes any n past the array directly.
    for (int n = 1; n < int(t.gains.size()); ++n)
        t.gains[n] = RulesTable::pipquinGainOf(n);
    return t;
}

// For each of the 64 sets of closed upper categories, numbers the capped upper totals that set can
// produce, with the hopeless ones merged into the slot of 0; then lays out the 4096 closed masks
// one after another, FiveStates entries per slot.
Layout makeLayout()
{
    Layout l;
    const RulesTable &rules = rulesTable();
    const int cap = rules.bonusThreshold;
    for (int mask = 0; mask < 64; ++mask) {
        // Upper totals the closed upper categories can add up to, capped.
        std::array<bool, 64> can{};
        // Adds every possible score of each closed upper category in turn; a sum at or above the
        // threshold is kept as the threshold itself.
        can[0] = true;
        for (int k = Category::Ones; k <= Category::Sixes; ++k) {
            if (!(mask & (1 << k)))
                continue;
            std::array<bool, 64> next{};
            for (int r = 0; r < Rolls; ++r) {
                for (int u = 0; u <= cap; ++u) {
                    if (can[u])
                        next[std::min(cap, u + rules.points[k][r])] = true;
                }
            }
            can = next;
        }
        // Below this no total can reach the bonus any more: all such totals lead to the same
        // points, so they share the slot of 0.
        int most = 0;
        // most is the largest sum the open upper categories can still add. If that were 30 with a
        // threshold of 63, every total below 33 would be hopeless.
        for (int k = Category::Ones; k <= Category::Sixes; ++k) {
            if (!(mask & (1 << k)))
                most += *std::max_element(rules.points[k].begin(), rules.points[k].end());
        }
        // Zero or negative when the open categories alone can still reach the threshold; then no
        // total is merged.
        l.hopeless[mask] = qint16(cap - most);
        l.upperSlot[mask].fill(-1);
        int n = 0;
        // Only reachable totals get a slot, so Layout::index returns -1 for the others.
        for (int u = 0; u <= cap; ++u) {
            if (can[u] && (u == 0 || u >= l.hopeless[mask]))
                l.upperSlot[mask][u] = qint16(n++);
        }
        l.uppers[mask] = n;
    }
    l.offset[0] = 0;
    // mask & 63 picks the upper categories out of the full closed mask, and offset[4096] ends up
    // as the number of states.
    for (int mask = 0; mask < 4096; ++mask)
        l.offset[mask + 1] = l.offset[mask] + qint64(l.uppers[mask & 63]) * Layout::FiveStates;
    return l;
}

// Means over one more die for every keep of fewer than five, from the values of the rolls.
void holdValues(const std::array<double, Rolls> &rolls, std::array<double, Keeps> &keeps)
{
    const Multisets &m = multisets();
    std::copy(rolls.begin(), rolls.end(), keeps.begin() + FirstRoll);
    // Goes from the largest keeps of fewer than five down to the empty keep. Each is the mean of
    // its six one-more-face keeps, which lie later and are already done, so the mean of means is
    // the expectation over all the dice still to roll.
    for (int k = FirstRoll - 1; k >= 0; --k) {
        double sum = 0;
        for (int f = 0; f < 6; ++f)
            sum += keeps[m.withFace[k][f]];
        keeps[k] = sum / 6;
    }
}

// The best keep within each roll: the best of the keep itself and of those with a face less.
void bestWithin(const std::array<double, Keeps> &keeps, std::array<double, Rolls> &rolls)
{
    const Multisets &m = multisets();
    std::array<double, Keeps> best;
    // best[k] becomes the largest value of any sub-multiset of k, because the one-less keeps come
    // earlier and already hold their own best. For a roll, that is its best hold, holding all five
    // included.
    for (int k = 0; k < Keeps; ++k) {
        double b = keeps[k];
        for (int i = 0; i < m.withoutCount[k]; ++i)
            b = std::max(b, best[m.withoutFace[k][i]]);
        best[k] = b;
    }
    std::copy(best.begin() + FirstRoll, best.end(), rolls.begin());
}

} // namespace

const Multisets &multisets()
{
    // A function-local static is built once, on the first call, and the language makes that first
    // construction thread-safe.
    static const Multisets m = makeMultisets();
    return m;
}

int Multisets::index(const std::array<quint8, 6> &c) const
{
    int n = 0;
    for (quint8 x : c)
        n += x;
    // The sum check also rules out any single count above 5, which code() could not represent.
    return n > 5 ? -1 : byCode[size_t(code(c))];
}

std::array<qint16, 5> Multisets::faces(int k) const
{
    std::array<qint16, 5> f{};
    int i = 0;
    for (int face = 0; face < 6; ++face) {
        for (int n = 0; n < counts[k][face]; ++n)
            f[i++] = qint16(face + 1);
    }
    return f;
}

const RulesTable &rulesTable()
{
    static const RulesTable t = makeRulesTable();
    return t;
}

qint64 RulesTable::pipquinGainOf(int n)
{
    return Module1::PipquinScore(n) - Module1::PipquinScore(n - 1);
}

// Each value is written as a little-endian 64-bit integer, with bools as 0 or 1, so the SHA-256
// does not depend on byte order or field widths. MaxFives and the gains up to it are included
// because the table's values depend on them.
QByteArray RulesTable::digest() const
{
    QByteArray bytes;
    const auto add = [&bytes](qint64 v) {
        const qint64 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
    };
    for (const auto &category : points) {
        for (qint16 p : category)
            add(p);
    }
    for (bool f : five)
        add(f);
    add(bonusThreshold);
    add(bonusValue);
    add(MaxFives);
    for (int n = 1; n <= MaxFives; ++n)
        add(pipquinGain(n));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

const Layout &layout()
{
    static const Layout l = makeLayout();
    return l;
}

const Groups &groups()
{
    // Keys are the points for the twelve closing categories and the five-of-a-kind flag otherwise.
    // Groups are numbered in the order they first appear, and firstRoll[k][g] is the roll that
    // stands for group g.
    static const Groups built = [] {
        Groups g;
        const RulesTable &rules = rulesTable();
        for (int k = 0; k < Categories; ++k) {
            std::vector<int> keys;
            for (int r = 0; r < Rolls; ++r) {
                const int key = k < 12 ? rules.points[k][r] : int(rules.five[r]);
                auto at = std::find(keys.begin(), keys.end(), key);
                if (at == keys.end()) {
                    keys.push_back(key);
                    g.firstRoll[k].push_back(r);
                    at = keys.end() - 1;
                }
                g.of[k][r] = quint8(at - keys.begin());
            }
        }
        return g;
    }();
    return built;
}

double scoreValue(const State &s, int k, int r, const Values &future)
{
    const Outcome o = score(s, k, r);
    // A game-over state has nothing more to come, so future is not asked about it.
    return double(o.points) + (o.next.over() ? 0.0 : future(o.next));
}

void solveTurn(const State &s, const Values &future, Turn &turn)
{
    const Groups &g = groups();
    turn.scoreNow.fill(-std::numeric_limits<double>::infinity());
    for (int k = 0; k < Categories; ++k) {
        // "Pipquin !!" is open while fives is not -1, and the others by their closed bit. If
        // nothing is open, scoreNow stays -infinity.
        const bool open = k == Category::Pipquin ? s.fives >= 0 : !(s.closed & (1u << k));
        if (!open)
            continue;
        std::array<double, Rolls> value;
        const std::vector<int> &first = g.firstRoll[k];
        // Most groups of a category lead to one state: ask for its value once.
        quint32 lastKey = ~0u;
        double lastFuture = 0;
        for (size_t i = 0; i < first.size(); ++i) {
            const Outcome o = score(s, k, first[i]);
            if (o.next.key() != lastKey) {
                lastKey = o.next.key();
                lastFuture = o.next.over() ? 0.0 : future(o.next);
            }
            value[i] = double(o.points) + lastFuture;
        }
        // A roll takes the value of its group in whichever category is best, so scoreNow[r] is the
        // best score with no roll left.
        for (int r = 0; r < Rolls; ++r)
            turn.scoreNow[r] = std::max(turn.scoreNow[r], value[g.of[k][r]]);
    }
    // Walks the turn backwards: hold before the third roll, best after the second, hold before it,
    // best after the first. Each bestWithin includes holding all five, which keeps the roll's own
    // value.
    holdValues(turn.scoreNow, turn.holdLast);
    bestWithin(turn.holdLast, turn.secondRoll);
    holdValues(turn.secondRoll, turn.holdFirst);
    bestWithin(turn.holdFirst, turn.firstRoll);
    const Multisets &m = multisets();
    double start = 0;
    // Weighting by each roll's chance gives the expectation over the first roll.
    for (int r = 0; r < Rolls; ++r)
        start += m.chance[r] * turn.firstRoll[r];
    turn.start = start;
}

double solveStart(const State &s, const Values &future)
{
    Turn turn;
    solveTurn(s, future, turn);
    return turn.start;
}

namespace {

constexpr char Magic[8] = {'P', 'I', 'P', 'Q', 'P', 'L', 'A', 'Y'};
constexpr quint32 Format = 1;
constexpr int DigestSize = 32;
// Magic, format, MaxFives, the state count and the empty card's value as double bits come first,
// then the rules digest at offset 32 and the payload's at 64: 96 bytes in all.
constexpr int HeaderSize = 8 + 4 + 4 + 8 + 8 + DigestSize + DigestSize;

template <typename T> void put(QByteArray &bytes, T v)
{
    const T le = qToLittleEndian(v);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
}

template <typename T> T get(const char *at)
{
    T v;
    // memcpy reads from any byte offset without needing alignment, as the packed header and
    // payload require.
    std::memcpy(&v, at, sizeof v);
    return qFromLittleEndian(v);
}

} // namespace

// values must cover every layout state, since the empty card's entry is read from it. Each value
// is stored as float32, but the header keeps that one as a full double.
QByteArray encodeTable(const std::vector<double> &values)
{
    QByteArray payload;
    payload.reserve(qsizetype(values.size() * 4));
    for (double v : values) {
        const float f = float(v);
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        put(payload, bits);
    }
    const State empty;
    QByteArray bytes(Magic, sizeof Magic);
    put(bytes, Format);
    put(bytes, quint32(MaxFives));
    put(bytes, quint64(values.size()));
    double value = values[size_t(layout().index(empty))];
    quint64 valueBits;
    std::memcpy(&valueBits, &value, 8);
    put(bytes, valueBits);
    bytes += rulesTable().digest();
    bytes += QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    bytes += payload;
    return bytes;
}

std::vector<float> decodeTable(const QByteArray &bytes, QString *why)
{
    const auto refuse = [why](const char *reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return std::vector<float>();
    };
    const char *data = bytes.constData();
    // Each refusal sets `why` and returns an empty vector. The state count is matched to the
    // layout before the size check, so states * 4 is computed from a known count.
    if (bytes.size() < HeaderSize || std::memcmp(data, Magic, sizeof Magic) != 0)
        return refuse("not a table of this game");
    if (get<quint32>(data + 8) != Format || get<quint32>(data + 12) != quint32(MaxFives))
        return refuse("another format");
    const quint64 states = get<quint64>(data + 16);
    if (states != quint64(layout().states()))
        return refuse("another number of states");
    if (quint64(bytes.size()) != HeaderSize + states * 4)
        return refuse("truncated or too long");
    if (bytes.mid(32, DigestSize) != rulesTable().digest())
        return refuse("made for other rules");
    const QByteArrayView payload(data + HeaderSize, qsizetype(states * 4));
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) !=
        bytes.mid(32 + DigestSize, DigestSize))
        return refuse("damaged");
    std::vector<float> values(static_cast<size_t>(states));
    for (size_t i = 0; i < values.size(); ++i) {
        const quint32 bits = get<quint32>(data + HeaderSize + 4 * i);
        std::memcpy(&values[i], &bits, 4);
        // Totals still to come can't be negative, so a single non-finite or negative value refuses
        // the whole file.
        if (!std::isfinite(values[i]) || values[i] < 0)
            return refuse("values out of range");
    }
    // On success `why` is cleared, so an empty reason marks a good table.
    if (why)
        why->clear();
    return values;
}

} // namespace PerfectPlay::Solver
