// The engine of perfect play: the time to build its table, its size in memory, the time to
// load it and to answer, the expected final total of perfect play from an empty card, and
// games played by the engine, whose mean must lie within 3 standard errors of it.
//   bench_coach [games] [seed]
#include "rules/perfectplay.h"
#include "rules/perfectplaysolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

using namespace PerfectPlay;

namespace {

// Reads the process's resident size in KiB from the VmRSS line, e.g. "VmRSS:   12345 kB" gives
// 12345 after the six-character key is cut, trimmed and split at blanks; -1 if the file cannot be
// opened or has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double millis(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 26u;

    // hardware_concurrency() may return 0 when it cannot tell, so at least one thread is used.
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    QElapsedTimer timer;
    timer.start();
    const std::vector<double> values = Solver::buildTable(threads);
    const double buildMs = millis(timer);
    const QByteArray bytes = Solver::encodeTable(values);
    std::printf("table: %lld states built in %.2f s on %d threads; file %.2f MB\n",
                qint64(values.size()), buildMs / 1000, threads, double(bytes.size()) / 1e6);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("perfectplay.bin"));
    QFile file(path);
    // Exits with 2 unless the whole table was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 2;
    file.close();
    // Taken just before loading, so the growth printed below is the cost of the loaded table.
    const long before = residentKiB();
    timer.restart();
    const auto engine = Engine::Load({path}, QString());
    const double loadMs = millis(timer);
    const Position empty = Position::Empty();
    timer.restart();
    // The first hint is timed apart, right after loading, from an empty card with 5, 5, 5, 2, 1
    // and two rolls left.
    const std::vector<Choice> first = engine->choices(empty, Faces{5, 5, 5, 2, 1}, 2);
    const double firstMs = millis(timer);
    std::printf("load: %.1f ms, values %.2f MB in memory (process grew by %.2f MB); "
                "first hint %.2f ms after it\n",
                loadMs, double(engine->info().bytes) / 1e6, double(residentKiB() - before) / 1024,
                firstMs);

    // This is the figure the played games' mean is tested against.
    const double expected = engine->expectedTotal(empty);
    std::printf("expected final total of perfect play from an empty card: %.4f\n", expected);

    // Games played by the engine, the dice from a seeded generator.
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> face(1, 6);
    double sum = 0;
    double squares = 0;
    std::vector<double> hintMs;
    timer.restart();
    for (int g = 0; g < games; ++g) {
        Position p = empty;
        while (!p.gameOver()) {
            Faces dice;
            for (qint16 &f : dice)
                f = qint16(face(random));
            // The loop has no bound of its own: it ends only when the engine chooses to score.
            for (int rollsLeft = 2;; --rollsLeft) {
                QElapsedTimer hint;
                hint.start();
                const Choice best = engine->best(p, dice, rollsLeft);
                // Only the first 50 games are timed, which keeps the list small.
                if (g < 50)
                    hintMs.push_back(millis(hint));
                if (best.kind == Choice::Score) {
                    p = p.afterScoring(best.category, dice);
                    break;
                }
                // The held dice fill the first heldCount places, and only the rest are rolled
                // again.
                Faces next = best.held;
                for (int i = best.heldCount; i < 5; ++i)
                    next[i] = qint16(face(random));
                dice = next;
            }
        }
        sum += double(p.points);
        squares += double(p.points) * double(p.points);
    }
    const double playSeconds = millis(timer) / 1000;
    const double mean = sum / games;
    // Sample standard deviation from the running sums: with totals 200 and 220, the mean is 210,
    // 88400 minus 2 × 44100 is 200, over 1 gives an SD of about 14.14 and an SE of 10; the max
    // guards against a tiny negative from rounding.
    const double sd = std::sqrt(std::max(0.0, (squares - games * mean * mean) / (games - 1)));
    const double se = sd / std::sqrt(double(games));
    // Sorted so the middle entry is the median and the last is the slowest.
    std::sort(hintMs.begin(), hintMs.end());
    std::printf("%d games played by the engine in %.1f s (hint median %.3f ms, slowest %.3f ms): "
                "mean %.3f, standard deviation %.2f, standard error %.3f\n",
                games, playSeconds, hintMs[hintMs.size() / 2], hintMs.back(), mean, sd, se);
    const double z = (mean - expected) / se;
    const bool within = std::abs(z) <= 3;
    std::printf("mean - expected = %.3f = %.2f standard errors: %s\n", mean - expected, z,
                within ? "within 3, as it must be" : "NOT within 3");
    // Returns 0 when the mean lies within 3 standard errors of the expected total, and 1
    // otherwise.
    return within ? 0 : 1;
}
