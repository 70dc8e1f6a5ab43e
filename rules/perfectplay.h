#pragma once

// The engine of perfect play: for any position of a game, the expected final total of each
// choice the player has, under perfect play from there on.
//
// Every number it gives is an expected FINAL total of the game (points already scored, bonus
// included, plus the expected points still to come under perfect play), so a hint can show it
// as it is and a review can subtract two of them for the cost of a choice.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace PerfectPlay {

// Five faces 1..6 in any order (dice left to right, or held faces).
using Faces = std::array<qint16, 5>;

// The scorecard at the start of a turn, before its first roll.
struct Position {
    quint16 closed = 0;   // bit k set: category k (Category::Ones .. Category::Pipquin) is closed
    int upperTotal = 0;   // Ones + ... + Sixes so far, uncapped (the engine only asks >= 63)
    int pipquinCount = 0; // how often "Pipquin !!" was scored with five of a kind
    qint64 points = 0;    // the grand total so far, bonus included

    // Before the first turn of a game.
    static Position Empty();
    // The game as the rules layer's slots (Module1) hold it now; `closed` as above.
    static Position FromSlots(quint16 closed);

    bool isOpen(int category) const { return !(closed & (1u << category)); }
    bool gameOver() const { return closed == (1u << 13) - 1; }
    // Where scoring `category` (open) with `faces` leads, as the rules layer scores it:
    // "Pipquin !!" with five of a kind stays open and counts one more.
    Position afterScoring(int category, const Faces &faces) const;
};

// One thing the player can do now.
struct Choice {
    enum Kind : quint8 {
        Hold,  // hold `held` (heldCount faces, ascending) and roll the other dice
        Score, // score `category` with the dice on the table
    };
    Kind kind = Score;
    Faces held{};        // Hold only: faces [0, heldCount) ascending; the rest 0
    int heldCount = 0;   // Hold only: 0..5 (5: roll with every die held, which changes nothing)
    int category = -1;   // Score only
    double expected = 0; // expected final total after this choice, with perfect play after it

    // True when `held` (any order, heldCount of them) matches this Hold choice.
    bool holds(const Faces &faces, int count) const;
};

// Sizes and timings for the benchmark and the figures.
struct TableInfo {
    QString source;      // the file it was loaded from, or empty when computed here
    QString cachedTo;    // where a computed table was saved, empty if none
    double seconds = 0;  // time to load or compute it
    qint64 bytes = 0;    // memory of the values (also the file's payload size)
    qint64 states = 0;   // turn-start states it holds
    QStringList refused; // files found and not trusted, each "path: why"
};

class Engine {
public:
    // The shared engine of the game, with the full table. Loads it at the first call (never at
    // start-up): the table installed with the game or built beside it, else the user's cache,
    // else it computes the table (some seconds) and caches it. Blocks until ready. Thread-safe
    // to get; after that every method below is const and safe from any thread.
    static const Engine &Shared();
    // True once Shared() has its table (a hint could then answer at once).
    static bool SharedReady();

    // The engine of the first good table among `files` (skipping missing ones), else one that
    // computes the table and saves it to `cacheFile` (if not empty). For tests and benchmarks;
    // Shared() is Load(TableFiles(), CacheFile()).
    static std::unique_ptr<Engine> Load(const QStringList &files, const QString &cacheFile);
    // Where the table is looked for: $PIPQUIN_PERFECTPLAY_TABLE if set, beside the executable
    // (a build folder), in ../share/pipquin/ from it (installed), then the cache file.
    static QStringList TableFiles();
    // The user's cache: <cache location>/perfectplay.bin.
    static QString CacheFile();

    // An engine with no table that computes the values of the positions it is asked about and
    // of those they lead to, on demand, and keeps them. Fast for positions late in a game
    // (tests); from an empty card it computes everything. Not thread-safe.
    static std::unique_ptr<Engine> OnDemand();

    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // Expected final total of perfect play from `p`, before the turn's first roll.
    // Position::Empty() gives the expected final total of a whole game.
    double expectedTotal(const Position &p) const;

    // Every choice with `faces` on the table and `rollsLeft` rolls left in the turn (2 after
    // the first roll, 1 after the second, 0 after the third), best first. With rolls left: one
    // Hold per distinct set of held faces (0..5 dice) and one Score per open category; with
    // none, Score choices only. Ties: Score before Hold, then fewer dice held, then lower
    // category index / lower faces. choices(...)[0] is perfect play; [1] is the next best.
    std::vector<Choice> choices(const Position &p, const Faces &faces, int rollsLeft) const;

    // The best choice alone (== choices(...)[0], cheaper).
    Choice best(const Position &p, const Faces &faces, int rollsLeft) const;

    // The value of one given choice (for a review's cost: best.expected - this).
    // holdValue: hold `held` (the first heldCount entries, any order), roll the rest, rollsLeft
    // >= 1 before that roll. scoreValue: score open `category` now.
    double holdValue(const Position &p, const Faces &held, int heldCount, int rollsLeft) const;
    double scoreValue(const Position &p, const Faces &faces, int category) const;

    TableInfo info() const;

    struct Impl; // the values and how they are found (rules/perfectplay.cpp)
    explicit Engine(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> d;
};

} // namespace PerfectPlay
