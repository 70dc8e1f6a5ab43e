#include "desktop/pump.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

// What the game's pause loops cost on top of the toolkit: an idle Platform::Pump() against a
// bare processEvents(), in one run, rounds interleaved so that both see the same machine.
namespace {

constexpr int CallsPerRound = 20000;
constexpr int Rounds = 15;

template <typename Call> double NanosecondsPerCall(Call call)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < CallsPerRound; ++i)
        call();
    return double(timer.nsecsElapsed()) / CallsPerRound;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Warm up both paths before measuring.
    NanosecondsPerCall([] { QCoreApplication::processEvents(); });
    NanosecondsPerCall([] { Platform::Pump(); });

    double bare[Rounds], pump[Rounds];
    for (int r = 0; r < Rounds; ++r) {
        bare[r] = NanosecondsPerCall([] { QCoreApplication::processEvents(); });
        pump[r] = NanosecondsPerCall([] { Platform::Pump(); });
    }
    // The median round stands for each, so a stray hiccup on the machine does not.
    std::sort(bare, bare + Rounds);
    std::sort(pump, pump + Rounds);
    const double b = bare[Rounds / 2], p = pump[Rounds / 2];
    const double overhead = 100.0 * (p - b) / b;
    std::printf("processEvents()  %8.1f ns per call\n", b);
    std::printf("Platform::Pump() %8.1f ns per call\n", p);
    std::printf("overhead         %+8.1f %%  (target within 5 %%)\n", overhead);
    return 0;
}
