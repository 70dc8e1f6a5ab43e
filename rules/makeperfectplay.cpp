// Computes the table of perfect play once, at build time, so that the game only loads it:
//   makeperfectplay <output file>
#include "rules/perfectplaysolver.h"

#include <QElapsedTimer>
#include <QSaveFile>

#include <cstdio>
#include <thread>

int main(int argc, char **argv)
{
    // Anything other than exactly one argument, the output path, exits with status 2 after the
    // usage line.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    using namespace PerfectPlay::Solver;
    QElapsedTimer timer;
    timer.start();
    // hardware_concurrency may report 0, so at least one thread builds the table.
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<double> values = buildTable(threads);
    const QByteArray bytes = encodeTable(values);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any earlier
    // file in place and exits with status 1.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    // The last figure is the table's value for a default State, the empty card.
    std::printf("%lld states, %lld bytes, %.1f s on %d threads; from an empty card %.6f\n",
                qint64(values.size()), qint64(bytes.size()), double(timer.elapsed()) / 1000,
                threads, values[size_t(layout().index(State()))]);
    return 0;
}
