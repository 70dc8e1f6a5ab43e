/*
 * Times how long the game's pictures take to draw: each run draws every die face, each roll tile
 * in both forms, each lamp state, the hand and the logo, then the photograph on its own, and
 * prints the two spans. The first run is reported as cold, then five more follow and the fastest
 * is kept.
 */
#include "art/artwork.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

// The time to draw every picture the game makes at start-up and on demand.
namespace {

qint64 MakeAll()
{
    QElapsedTimer timer;
    timer.start();
    for (int face = 1; face <= 6; ++face)
        Art::DieFace(face);
    for (int rolls = 1; rolls <= 3; ++rolls) {
        Art::RollTile(rolls, false);
        Art::RollTile(rolls, true);
    }
    for (int state = 0; state <= 2; ++state)
        Art::Lamp(state);
    Art::Hand();
    Art::Logo();
    // The span is split here so that the photograph, computed pixel by pixel, shows apart from the
    // small pictures.
    const qint64 small = timer.nsecsElapsed();
    Art::EyePhoto();
    const qint64 all = timer.nsecsElapsed();
    std::printf("  all but the photograph %7.3f ms, photograph %7.3f ms\n", small / 1e6,
                (all - small) / 1e6);
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is only the default, so a platform set by the user stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::printf("first run (cold):\n");
    const qint64 cold = MakeAll();
    // Starting from the cold run, the best is the fastest of all six runs.
    qint64 best = cold;
    std::printf("warm runs:\n");
    for (int run = 0; run < 5; ++run)
        best = std::min(best, MakeAll());
    std::printf("all artwork: %.3f ms cold, %.3f ms best  (target 5 ms or less)\n", cold / 1e6,
                best / 1e6);
    return 0;
}
