// pipquin-look: what the end-to-end tests see in the windows of the game.
//
//   pipquin-look <screenshot>   reads a grab of the inner area of the main window or of the hall
//                               of fame (`import -window`), told apart by their sizes
//   pipquin-look --places       prints where to click, in pixels of each window's inner area
//   pipquin-look --names        prints the names a screen reader hears for the categories and
//                               the totals
//
// One "key: value" line each, words and numbers apart by single spaces, for the shell to read.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include "desktop/language.h"
#include "desktop/system.h"
#include "halloffame/form2.h"
#include "play/form1.h"
#include "shotreader.h"
#include "windows/form3.h"
#include "windows/form4.h"

namespace {

// What a screen reader hears a control called, up to the colon that its state follows.
QString heardName(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)
        ->text(QAccessible::Name)
        .section(QLatin1String(": "), 0, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    // It shows nothing, on whatever display the tests run, under whatever desktop theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    // The names in the game's language, as the desktop asks for it.
    Platform::UseLanguage();
    Platform::UseGameFont();
    // The store the game names at its start-up, where the hall of fame reads its table.
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: pipquin-look <screenshot> | --places | --names\n";
        return 2;
    }

    Form1 form;
    ShotReader reader(form);
    if (args[0] == QLatin1String("--places")) {
        // The windows are built where they cannot touch the game's store.
        const QTemporaryDir store;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store.path());
        out << "window: " << form.width() << ' ' << form.height() << '\n';
        for (const auto &[name, point] : reader.places())
            out << name << ": " << point.x() << ' ' << point.y() << '\n';
        const Form2 hallOfFame;
        const Form3 message;
        const Form4 about;
        for (const auto &[window, prefix] :
             {std::pair<const QWidget *, const char *>{&hallOfFame, "hall of fame"},
              {&message, "message"},
              {&about, "about"}}) {
            for (const auto &[name, point] : ButtonPlaces(*window, QLatin1String(prefix)))
                out << name << ": " << point.x() << ' ' << point.y() << '\n';
        }
        return 0;
    }
    if (args[0] == QLatin1String("--names")) {
        for (int k = 0; k < int(form.lblDesc.size()); ++k)
            out << "category " << k << ": " << heardName(form.lblDesc[k]) << '\n';
        for (int i = 0; i < int(form.lblTopTotal.size()); ++i)
            out << "total " << i << ": " << heardName(form.lblTopTotal[i]) << '\n';
        return 0;
    }

    const QImage shot(args[0]);
    if (shot.isNull()) {
        err << "pipquin-look: cannot read " << args[0] << '\n';
        return 1;
    }
    if (shot.size() == reader.windowSize()) {
        const ShotReader::Reading seen = reader.read(shot);
        const QChar space(QLatin1Char(' '));
        out << "window: main\n"
            << "dice: " << seen.dice.join(space) << '\n'
            << "lamps: " << seen.lamps.join(space) << '\n'
            << "roll: " << seen.roll << '\n'
            << "captions: " << seen.captions.join(space) << '\n'
            << "scores: " << seen.scores.join(space) << '\n'
            << "totals: " << seen.totals.join(space) << '\n'
            << "scorecard: " << (seen.scorecardAsDrawn ? "as drawn" : "different") << '\n';
        return 0;
    }
    Form2 hallOfFame;
    HallOfFameReader hallOfFameReader(hallOfFame);
    if (shot.size() == hallOfFameReader.windowSize()) {
        const HallOfFameReader::Reading seen = hallOfFameReader.read(shot);
        out << "window: hall of fame\n"
            << "hall of fame: " << (seen.asDrawn ? "as drawn" : "different") << '\n'
            << "new entry: "
            << (seen.marked < 0 ? QStringLiteral("none")
                                : QStringLiteral("rank %1").arg(seen.marked + 1))
            << '\n';
        return 0;
    }
    err << "pipquin-look: " << args[0] << " is " << shot.width() << 'x' << shot.height()
        << ", neither the main window (" << form.width() << 'x' << form.height()
        << ") nor the hall of fame (" << hallOfFame.width() << 'x' << hallOfFame.height() << ")\n";
    return 1;
}
