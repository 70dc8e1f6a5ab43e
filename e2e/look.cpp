// pipquin-look: what the end-to-end tests see in the windows of the game.
//
//   pipquin-look <screenshot>   reads a grab of the inner area of the main window or of the hall
//                               of fame (`import -window`), told apart by their sizes
//   pipquin-look --places       prints where to click, in pixels of each window's inner area
//   pipquin-look --names        prints the names a screen reader hears for the categories and
//                               the totals
//   pipquin-look --serve        reads one request a line from its input, "<png>" or "<png>
//                               <window id>" (the window grabbed from the X server of $DISPLAY,
//                               as `import -window` grabs it, and kept in <png>), answers each as
//                               a screenshot is read, then an empty line; one process for a whole
//                               test, where a program started for each look would cost more than
//                               the game it watches
//
// One "key: value" line each, words and numbers apart by single spaces, for the shell to read.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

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

// The window's inner area as the X server shows it; null when it cannot be read (gone, unmapped,
// or not the 24-bit true colour of the tests' servers).
QImage grabWindow(xcb_connection_t *x, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    if (!geometry || geometry->depth != 24)
        return QImage();
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(x,
                            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr),
        &std::free);
    const int w = geometry->width, h = geometry->height;
    if (!image || xcb_get_image_data_length(image.get()) != w * h * 4)
        return QImage();
    return QImage(xcb_get_image_data(image.get()), w, h, w * 4, QImage::Format_RGB32).copy();
}

// Reads a screenshot of the main window or of the hall of fame, told apart by their sizes.
bool readShot(const QImage &shot, const QString &name, Form1 &form, ShotReader &reader,
              QTextStream &out, QTextStream &err)
{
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
        return true;
    }
    // Made anew each time: it shows the table stored now.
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
        return true;
    }
    err << "pipquin-look: " << name << " is " << shot.width() << 'x' << shot.height()
        << ", neither the main window (" << form.width() << 'x' << form.height()
        << ") nor the hall of fame (" << hallOfFame.width() << 'x' << hallOfFame.height() << ")\n";
    return false;
}

// Answers requests until its input ends.
int serve(Form1 &form, ShotReader &reader, QTextStream &out, QTextStream &err)
{
    xcb_connection_t *x = nullptr;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QImage shot;
        if (words.size() == 2) {
            if (!x)
                x = xcb_connect(nullptr, nullptr);
            bool number = false;
            const uint window = words[1].toUInt(&number, 0);
            if (number && !xcb_connection_has_error(x))
                shot = grabWindow(x, window);
            if (shot.isNull())
                err << "pipquin-look: cannot grab window " << words[1] << '\n';
            else
                shot.save(words[0], "PNG", 100); // for the report of a failure; fast, unpacked
        } else if (words.size() == 1) {
            shot.load(words[0]);
            if (shot.isNull())
                err << "pipquin-look: cannot read " << words[0] << '\n';
        }
        if (!shot.isNull())
            readShot(shot, words[0], form, reader, out, err);
        err.flush();
        out << '\n';
        out.flush();
    }
    if (x)
        xcb_disconnect(x);
    return 0;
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
        err << "usage: pipquin-look <screenshot> | --places | --names | --serve\n";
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

    if (args[0] == QLatin1String("--serve"))
        return serve(form, reader, out, err);

    const QImage shot(args[0]);
    if (shot.isNull()) {
        err << "pipquin-look: cannot read " << args[0] << '\n';
        return 1;
    }
    return readShot(shot, args[0], form, reader, out, err) ? 0 : 1;
}
