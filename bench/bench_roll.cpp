#include "desktop/pump.h"
#include "desktop/system.h"
#include "play/form1.h"
#include "play/tray.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>

// The pause as the player sees it: one roll of five free dice on the main window, shown on a
// real display, against the same number of bare processEvents() with the same window shown.
// The roll's own work (a new face painted for every free die in every frame) should be lost
// in its pumps. Rounds interleaved, each side first in turn, so both see the same machine.
namespace {

// Eleven frames, each one pump per free die and a pause of 40,001 pumps.
constexpr quint64 RollPumps = 11 * (5 + (RollPause * 1000 + 1));
constexpr int Rounds = 11;

// Counts the paints of the widgets it watches: proof that the roll drew on the display.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Wall-clock time, what the player waits, and the CPU time of this process, which the other
// programs on a busy machine disturb far less. Neither counts the X server's own work.
struct Time {
    double wall = 0, cpu = 0; // ms
};

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <typename Work> Time Timed(Work work)
{
    QElapsedTimer timer;
    const double cpu = CpuMs();
    timer.start();
    work();
    return {timer.nsecsElapsed() / 1e6, CpuMs() - cpu};
}

struct Roll {
    Time time;
    quint64 pumps;
    int paints;
};

Roll RollTheDice(Form1 &form, PaintCounter &counter)
{
    form.SetAllStates(LampFree);
    counter.paints = 0;
    const quint64 before = Platform::PumpCount();
    const Time time = Timed([&form] { form.RollTheDice(); });
    return {time, Platform::PumpCount() - before, counter.paints};
}

Time BarePumps()
{
    return Timed([] {
        for (quint64 i = 0; i < RollPumps; ++i)
            QCoreApplication::processEvents();
    });
}

double Median(double *values, int count)
{
    std::sort(values, values + count);
    return values[count / 2];
}

bool Offscreen(const QString &platform)
{
    return platform.startsWith(QLatin1String("offscreen")) ||
           platform.startsWith(QLatin1String("minimal"));
}

bool Refuse(const char *program, const QString &why)
{
    std::fprintf(stderr,
                 "bench_roll: %s\nIt needs the window on a real display. Run it on X, or on "
                 "Xvfb:\n  xvfb-run -a -s \"-screen 0 1024x768x24 -dpi 96\" %s\n",
                 qPrintable(why), program);
    return false;
}

// Before the application exists: a missing display would end the program in its constructor.
bool DisplayAtHand(const char *program)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (Offscreen(platform))
        return Refuse(program, QStringLiteral("QT_QPA_PLATFORM is %1.").arg(platform));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Refuse(program, QStringLiteral("there is no display (DISPLAY is not set)."));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!DisplayAtHand(argv[0]))
        return 2;
    QApplication app(argc, argv);
    if (Offscreen(QGuiApplication::platformName())) {
        Refuse(argv[0], QStringLiteral("the platform is %1.").arg(QGuiApplication::platformName()));
        return 2;
    }
    Platform::UseGameFont();

    Form1 form;
    PaintCounter counter;
    for (PictureBox *die : form.picDice)
        die->installEventFilter(&counter);
    form.show();
    QElapsedTimer clock;
    clock.start();
    while (!form.windowHandle()->isExposed() && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    if (!form.windowHandle()->isExposed()) {
        std::fprintf(stderr, "bench_roll: the main window did not show within 10 s\n");
        return 1;
    }
    // Let the first paints land before anything is timed.
    const qint64 shown = clock.elapsed();
    while (clock.elapsed() < shown + 500)
        QCoreApplication::processEvents();

    std::printf("main window shown on %s; one roll with all five dice free against %llu bare "
                "processEvents(), %d rounds\n",
                qPrintable(QGuiApplication::platformName()), RollPumps, Rounds);
    try {
        RollTheDice(form, counter); // warm-up
        BarePumps();

        double rollWall[Rounds], rollCpu[Rounds], bareWall[Rounds], bareCpu[Rounds];
        double paints[Rounds];
        for (int r = 0; r < Rounds; ++r) {
            Roll roll{};
            Time bare;
            if (r % 2 == 0) {
                roll = RollTheDice(form, counter);
                bare = BarePumps();
            } else {
                bare = BarePumps();
                roll = RollTheDice(form, counter);
            }
            if (roll.pumps != RollPumps) {
                std::fprintf(stderr, "bench_roll: a roll pumped %llu times, not %llu\n", roll.pumps,
                             RollPumps);
                return 1;
            }
            if (roll.paints == 0) {
                std::fprintf(stderr, "bench_roll: a roll painted no die: the window is not on "
                                     "screen\n");
                return 1;
            }
            rollWall[r] = roll.time.wall;
            rollCpu[r] = roll.time.cpu;
            bareWall[r] = bare.wall;
            bareCpu[r] = bare.cpu;
            paints[r] = roll.paints;
            std::printf("  round %2d: roll %7.1f ms (CPU %7.1f ms, %d paints of a die), "
                        "bare %7.1f ms (CPU %7.1f ms)\n",
                        r + 1, roll.time.wall, roll.time.cpu, roll.paints, bare.wall, bare.cpu);
        }
        std::printf("every roll pumped exactly %llu times (11 frames of 5 + 40,001) and painted "
                    "a die %.0f times (median)\n",
                    RollPumps, Median(paints, Rounds));
        const double rw = Median(rollWall, Rounds), bw = Median(bareWall, Rounds);
        const double rc = Median(rollCpu, Rounds), bc = Median(bareCpu, Rounds);
        std::printf("medians                          wall clock     CPU time\n");
        std::printf("roll                          %10.1f ms  %8.1f ms\n", rw, rc);
        std::printf("%llu processEvents()       %10.1f ms  %8.1f ms\n", RollPumps, bw, bc);
        std::printf("roll / bare                   %10.3f     %8.3f     (target within 5 %%)\n",
                    rw / bw, rc / bc);
        std::printf("overhead of the roll          %+9.1f %%    %+7.1f %%\n",
                    100.0 * (rw - bw) / bw, 100.0 * (rc - bc) / bc);
    } catch (const Platform::ProgramEnding &) {
        std::fprintf(stderr, "bench_roll: the window was closed\n");
        return 1;
    }
    return 0;
}
