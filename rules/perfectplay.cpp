/*
 * Answers perfect-play questions about a game position: the expected final total, a ranking of
 * every score and hold choice, and the value of a single hold or score. stateOf reduces a Position
 * to a solver State. Its future value comes from a precomputed table, loaded from the first file
 * that decodes or else built and cached; values the table lacks are solved on demand and memoised.
 * Each public question holds the engine's mutex for its whole length, because future and its memo
 * are shared. Engine::Shared loads one engine on first use and only then raises SharedReady.
 */
#include "rules/perfectplay.h"

#include "rules/dice.h"
#include "rules/perfectplaysolver.h"
#include "rules/scoreslots.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace PerfectPlay {

using namespace Solver;

namespace {

// One bit per category index; FromSlots drops any bit above these.
constexpr quint16 Everything = (1u << Category::Count) - 1;
const char TableName[] = "perfectplay.bin";

// Lets SharedReady report whether Shared's load has finished, without starting it.
std::atomic<bool> sharedReady{false};

// The multiset of the faces, or -1 when one is not a face.
int keepOf(const Faces &faces, int count)
{
    // Counting per face makes the order of the dice irrelevant: 6,1,1 and 1,6,1 give the same
    // multiset index.
    std::array<quint8, 6> counts{};
    for (int i = 0; i < count; ++i) {
        if (faces[i] < 1 || faces[i] > 6)
            return -1;
        ++counts[faces[i] - 1];
    }
    return multisets().index(counts);
}

Module1::DiceFaces onTable(const Faces &faces)
{
    Module1::DiceFaces dice{};
    // Positions past the copied faces stay 0.
    std::copy(faces.begin(), faces.end(), dice.begin());
    return dice;
}

} // namespace

Position Position::Empty()
{
    return Position();
}

Position Position::FromSlots(quint16 closed)
{
    Position p;
    // Only the closed set comes from the argument. The totals and the count of fives are read from
    // the scorecard in Module1.
    p.closed = closed & Everything;
    p.upperTotal = int(Module1::UpperSubTotal());
    p.pipquinCount = Module1::PipquinCount;
    p.points = Module1::GrandTotal();
    return p;
}

Position Position::afterScoring(int category, const Faces &faces) const
{
    Position p = *this;
    const Module1::DiceFaces dice = onTable(faces);
    // A real five of a kind adds the step between successive Pipquin scores and leaves the
    // category open for more. Any other dice close it without points.
    if (category == Category::Pipquin) {
        if (Module1::IsPipquin(dice)) {
            p.points +=
                Module1::PipquinScore(pipquinCount + 1) - Module1::PipquinScore(pipquinCount);
            ++p.pipquinCount;
        } else {
            p.closed |= 1u << category;
        }
        return p;
    }
    const int points = Module1::RuleScore(category, dice);
    p.points += points;
    // The bonus is added only on the scoring that first crosses the threshold, found by comparing
    // the upper totals before and after.
    if (category <= Category::Sixes) {
        p.upperTotal += points;
        if (upperTotal < Module1::BonusThreshold && p.upperTotal >= Module1::BonusThreshold)
            p.points += Module1::BonusValue;
    }
    p.closed |= 1u << category;
    return p;
}

bool Choice::holds(const Faces &faces, int count) const
{
    return kind == Hold && count == heldCount && keepOf(faces, count) == keepOf(held, heldCount);
}

struct Engine::Impl {
    std::vector<float> table; // by Layout::index; empty: every value computed on demand
    TableInfo info;
    // Values of states the table does not hold (no table, a count of fives past the cap, or an
    // upper total no game reaches), computed once. Guards the whole of a question.
    std::mutex mutex;
    // Keyed by State::key and only touched under the mutex, which every caller of future holds.
    std::unordered_map<quint32, double> computed;

    double future(const State &s)
    {
        // A finished card has no points left to come.
        if (s.over())
            return 0;
        const qint64 i = layout().index(s);
        // A negative index marks a state outside the table's layout. Such states, and every state
        // when no table is loaded, go to the memo and otherwise to solveStart, which is given
        // future itself for the states it needs.
        if (i >= 0 && !table.empty())
            return table[size_t(i)];
        const auto known = computed.find(s.key());
        if (known != computed.end())
            return known->second;
        const double value = solveStart(s, [this](const State &next) { return future(next); });
        computed.emplace(s.key(), value);
        return value;
    }

    Values values()
    {
        // The function captures this, so it is only usable while this Impl lives and the mutex is
        // held.
        return [this](const State &s) { return future(s); };
    }
};

Engine::Engine(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Engine::~Engine() = default;

namespace {

State stateOf(const Position &p)
{
    State s;
    // Only the low twelve bits of closed are kept.
    s.closed = p.closed & 0xfff;
    // Clamped into 0..bonusThreshold, so every upper total at or above the threshold maps to the
    // same state.
    s.upper = std::clamp(p.upperTotal, 0, rulesTable().bonusThreshold);
    // -1 once the Pipquin category is closed; otherwise the count of fives scored, at least 0.
    s.fives = p.isOpen(Category::Pipquin) ? std::max(p.pipquinCount, 0) : -1;
    return s;
}

} // namespace

const Engine &Engine::Shared()
{
    // A function-local static: the first caller loads, any concurrent first callers wait, and
    // every later call gets the same engine.
    static const std::unique_ptr<Engine> shared = [] {
        std::unique_ptr<Engine> e = Load(TableFiles(), CacheFile());
        sharedReady = true;
        return e;
    }();
    return *shared;
}

bool Engine::SharedReady()
{
    return sharedReady;
}

QStringList Engine::TableFiles()
{
    QStringList files;
    // Files are tried in this order: a path from the environment, the table beside the executable,
    // the table in the data directory relative to it, and then the cache. The executable's
    // directory is only known once a QCoreApplication exists.
    const QString chosen = qEnvironmentVariable("PIPQUIN_PERFECTPLAY_TABLE");
    if (!chosen.isEmpty())
        files << chosen;
    if (QCoreApplication::instance()) {
        const QDir bin(QCoreApplication::applicationDirPath());
        files << bin.filePath(QLatin1String(TableName));
        files << bin.filePath(QStringLiteral("../share/pipquin/") + QLatin1String(TableName));
    }
    files << CacheFile();
    // removeDuplicates keeps the first occurrence, so the order of trial stands.
    files.removeDuplicates();
    return files;
}

QString Engine::CacheFile()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Without a writable cache location the path is empty, and Load neither reads nor writes it.
    if (cache.isEmpty())
        return QString();
    return cache + QStringLiteral("/pipquin/") + QLatin1String(TableName);
}

std::unique_ptr<Engine> Engine::Load(const QStringList &files, const QString &cacheFile)
{
    QElapsedTimer timer;
    timer.start();
    auto impl = std::make_unique<Impl>();
    for (const QString &path : files) {
        QFile file(path);
        // Empty paths and unopenable files are skipped silently. A file that opens but fails to
        // decode is listed in info.refused with the reason.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        QString why;
        impl->table = decodeTable(file.readAll(), &why);
        if (!impl->table.empty()) {
            impl->info.source = QFileInfo(path).absoluteFilePath();
            break;
        }
        impl->info.refused << path + QStringLiteral(": ") + why;
    }
    // With no usable file the table is built here on at most 8 threads. Passing it through
    // encodeTable and decodeTable gives it the same float values a loaded file holds.
    if (impl->table.empty()) {
        const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        const QByteArray bytes = encodeTable(buildTable(threads));
        impl->table = decodeTable(bytes, nullptr);
        // A cache write that fails leaves cachedTo empty, and the built table stays in use.
        if (!cacheFile.isEmpty() && QDir().mkpath(QFileInfo(cacheFile).absolutePath())) {
            QSaveFile save(cacheFile);
            if (save.open(QIODevice::WriteOnly) && save.write(bytes) == bytes.size() &&
                save.commit())
                impl->info.cachedTo = QFileInfo(cacheFile).absoluteFilePath();
        }
    }
    impl->info.states = qint64(impl->table.size());
    // The size of the float table in memory, not of any file.
    impl->info.bytes = impl->info.states * qint64(sizeof(float));
    impl->info.seconds = double(timer.nsecsElapsed()) / 1e9;
    return std::unique_ptr<Engine>(new Engine(std::move(impl)));
}

std::unique_ptr<Engine> Engine::OnDemand()
{
    // No table at all: every value is solved on demand and memoised by future.
    return std::unique_ptr<Engine>(new Engine(std::make_unique<Impl>()));
}

double Engine::expectedTotal(const Position &p) const
{
    const std::lock_guard lock(d->mutex);
    // Points already scored plus the expected points still to come.
    return double(p.points) + d->future(stateOf(p));
}

std::vector<Choice> Engine::choices(const Position &p, const Faces &faces, int rollsLeft) const
{
    const State s = stateOf(p);
    const int roll = keepOf(faces, 5);
    // A finished card, or any face outside 1..6, gives no choices.
    if (s.over() || roll < 0)
        return {};
    // More than two rolls left counts as two. With none left, only scoring choices are listed.
    rollsLeft = std::clamp(rollsLeft, 0, 2);
    const std::lock_guard lock(d->mutex);
    const Values future = d->values();
    std::vector<Choice> list;
    for (int k = 0; k < Category::Count; ++k) {
        if (!p.isOpen(k))
            continue;
        Choice c;
        c.kind = Choice::Score;
        c.category = k;
        c.expected = double(p.points) + Solver::scoreValue(s, k, roll - FirstRoll, future);
        list.push_back(c);
    }
    if (rollsLeft > 0) {
        Turn turn;
        solveTurn(s, future, turn);
        // With two rolls left the hold values before the second roll are used; otherwise those
        // before the last roll.
        const std::array<double, Keeps> &hold = rollsLeft == 2 ? turn.holdFirst : turn.holdLast;
        const Multisets &m = multisets();
        const std::array<quint8, 6> &all = m.counts[roll];
        // Every multiset within the roll: each face held 0 .. as often as it shows.
        std::array<quint8, 6> c{};
        // Recursing face by face gives the product of (count + 1) over the faces. For example,
        // 1,1,2,5,6 gives 3×2×1×1×2×2 = 24 holds, from none up to all five dice.
        const auto each = [&](auto &&self, int face) -> void {
            if (face == 6) {
                const int k = m.index(c);
                Choice h;
                h.kind = Choice::Hold;
                h.held = m.faces(k);
                h.heldCount = m.size[k];
                h.expected = double(p.points) + hold[k];
                list.push_back(h);
                return;
            }
            for (int n = 0; n <= all[face]; ++n) {
                c[face] = quint8(n);
                self(self, face + 1);
            }
        };
        each(each, 0);
    }
    // Best expectation first. Ties put scoring before holding, then the lower category, then fewer
    // held dice, then the held faces compared element by element.
    std::stable_sort(list.begin(), list.end(), [](const Choice &a, const Choice &b) {
        if (a.expected != b.expected)
            return a.expected > b.expected;
        if (a.kind != b.kind)
            return a.kind == Choice::Score;
        if (a.kind == Choice::Score)
            return a.category < b.category;
        if (a.heldCount != b.heldCount)
            return a.heldCount < b.heldCount;
        return a.held < b.held;
    });
    return list;
}

Choice Engine::best(const Position &p, const Faces &faces, int rollsLeft) const
{
    const std::vector<Choice> list = choices(p, faces, rollsLeft);
    // A finished card or bad faces give an empty list and so a default Choice.
    return list.empty() ? Choice() : list.front();
}

double Engine::holdValue(const Position &p, const Faces &held, int heldCount, int rollsLeft) const
{
    const State s = stateOf(p);
    const int keep = keepOf(held, std::clamp(heldCount, 0, 5));
    // NaN marks a question with no answer: a finished card, a held face outside 1..6, or no roll
    // left to follow the hold.
    if (s.over() || keep < 0 || rollsLeft < 1)
        return std::nan("");
    const std::lock_guard lock(d->mutex);
    Turn turn;
    solveTurn(s, d->values(), turn);
    // Two or more rolls left count as two.
    return double(p.points) + (rollsLeft >= 2 ? turn.holdFirst : turn.holdLast)[keep];
}

double Engine::scoreValue(const Position &p, const Faces &faces, int category) const
{
    const State s = stateOf(p);
    const int roll = keepOf(faces, 5);
    // NaN also for a category that is out of range or already closed.
    if (s.over() || roll < 0 || category < 0 || category >= Category::Count || !p.isOpen(category))
        return std::nan("");
    const std::lock_guard lock(d->mutex);
    return double(p.points) + Solver::scoreValue(s, category, roll - FirstRoll, d->values());
}

TableInfo Engine::info() const
{
    // A copy of the load's details: the source or refused files, the cache path, the state count,
    // the size and the time taken.
    return d->info;
}

} // namespace PerfectPlay
