// pipquin-look: what the end-to-end tests see in the main window.
//
//   pipquin-look <screenshot>   reads a grab of the main window's inner area (`import -window`)
//   pipquin-look --places       prints where to click, in pixels of the inner area
//
// One "key: value" line each, words and numbers apart by single spaces, for the shell to read.

#include <QApplication>
#include <QImage>
#include <QTextStream>

#include "platform/system.h"
#include "play/form1.h"
#include "shotreader.h"

int main(int argc, char *argv[])
{
    // It shows nothing, on whatever display the tests run, under whatever desktop theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    Platform::UseGameFont();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: pipquin-look <screenshot> | --places\n";
        return 2;
    }

    Form1 form;
    ShotReader reader(form);
    if (args[0] == QLatin1String("--places")) {
        out << "window: " << form.width() << ' ' << form.height() << '\n';
        for (const auto &[name, point] : reader.places())
            out << name << ": " << point.x() << ' ' << point.y() << '\n';
        return 0;
    }

    const QImage shot(args[0]);
    if (shot.isNull()) {
        err << "pipquin-look: cannot read " << args[0] << '\n';
        return 1;
    }
    if (shot.size() != reader.windowSize()) {
        err << "pipquin-look: " << args[0] << " is " << shot.width() << 'x' << shot.height()
            << ", the window " << form.width() << 'x' << form.height() << '\n';
        return 1;
    }
    const ShotReader::Reading seen = reader.read(shot);
    const QChar space(QLatin1Char(' '));
    out << "dice: " << seen.dice.join(space) << '\n'
        << "lamps: " << seen.lamps.join(space) << '\n'
        << "roll: " << seen.roll << '\n'
        << "captions: " << seen.captions.join(space) << '\n'
        << "scores: " << seen.scores.join(space) << '\n'
        << "totals: " << seen.totals.join(space) << '\n'
        << "scorecard: " << (seen.scorecardAsDrawn ? "as drawn" : "different") << '\n';
    return 0;
}
