/*
 * Tests a screenshot reader against pictures of the game's main window and hall of fame. Each test
 * puts a form into a known state using the game's own picture tiles, colours and captions, grabs
 * it as an image, and passes the image to a reader built on a second, untouched form of the same
 * kind. The reading is then compared, word by word, with the state that was set. Other cases paint
 * over the image, or set pictures and captions the game never shows, and expect unknown marks and
 * a false as-drawn flag. The placement checks use childAt to confirm that each named point lands
 * on its own widget.
 */
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "desktop/system.h"
#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "play/form1.h"
#include "play/tray.h"
#include "shotreader.h"
#include "testsupport.h"
#include "windows/form3.h"

// pipquin-look's reader, on pictures of a main window that the game draws here: what the
// end-to-end tests believe about the screen rests on it.
class TestShotReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Platform::UseGameFont(); }

    void readsWhatTheGameShows_data();
    void readsWhatTheGameShows();
    void readsNothingThatIsNotTheGames();
    void placesLieOnTheirControls();
    void readsTheHallOfFame_data();
    void readsTheHallOfFame();
    void buttonPlacesLieOnTheirButtons();
};

namespace {

// Splits on each single space. Every row below separates its fields with exactly one space, so the
// lists line up with the reader's join(' ').
QStringList words(const QString &text)
{
    return text.split(QLatin1Char(' '));
}

// Puts the main window into the state the words describe, as the reader prints it.
void show(Form1 &form, const QString &dice, const QString &lamps, const QString &roll,
          const QString &captions, const QString &scores, const QString &totals)
{
    // Faces are written 1 to 6, but BaseDice is indexed from 0, so "6" picks BaseDice[5].
    const QStringList faces = words(dice), lampStates = words(lamps);
    for (int i = 0; i < 5; ++i) {
        form.picDice[i]->setPicture(form.BaseDice[faces[i].toInt() - 1]->picture());
        // Any lamp word other than held or free, such as off, gives LampOff.
        const qint16 lamp = lampStates[i] == "held"   ? LampHeld
                            : lampStates[i] == "free" ? LampFree
                                                      : LampOff;
        form.picState[i]->setPicture(form.picHeld[lamp]->picture());
    }
    // Only the word hidden hides the roll button; any other value leaves it showing.
    form.picDiceRoll->setVisible(roll != "hidden");
    // The leading character gives the roll tile: "3" and "3 pressed" both give 3. For "hidden" the
    // character does not parse and gives 0, so no tile is set.
    const int pips = roll.left(1).toInt();
    if (pips > 0) {
        // A trailing "pressed" picks the pressed strip, so "2 pressed" shows picRollPressed[1].
        const auto &tiles = roll.endsWith("pressed") ? form.picRollPressed : form.picRoll;
        form.picDiceRoll->setPicture(tiles[pips - 1]->picture());
    }
    const QStringList open = words(captions), score = words(scores), total = words(totals);
    // There are thirteen category captions: "open" colours the caption with OpenColour, and any
    // other word sets colour 0.
    for (int k = 0; k < 13; ++k) {
        form.lblDesc[k]->setColour(open[k] == "open" ? OpenColour : 0);
        form.lblSubScore[k]->setCaption(score[k]);
    }
    for (int i = 0; i < 5; ++i)
        form.lblTopTotal[i]->setCaption(total[i]);
}

} // namespace

void TestShotReader::readsWhatTheGameShows_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("lamps");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<QString>("totals");
    // The captions argument is a QString because the caption rows are built as QString constants
    // below.
    const auto row = [](const char *name, const char *dice, const char *lamps, const char *roll,
                        const QString &captions, const char *scores, const char *totals) {
        QTest::newRow(name) << dice << lamps << roll << captions << scores << totals;
    };
    const QString open = "open open open open open open open open open open open open open";
    const QString someClosed = "closed open open closed open open open closed open open open "
                               "open open";
    const QString oneOpen = "closed closed closed closed closed closed closed closed closed "
                            "closed closed open closed";
    row("opening flash", "6 6 6 6 6", "held held held held held", "hidden", open,
        "0 0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0");
    row("a roll pressed", "1 2 3 4 5", "free held free held free", "1 pressed", someClosed,
        "1 0 0 12 0 0 0 25 0 0 0 0 0", "13 0 13 25 38");
    row("after the last roll", "6 5 4 3 2", "off off off off off", "3", oneOpen,
        "3 8 9 16 20 24 27 25 30 40 40 0 50", "80 35 115 212 327");
    // Every digit, and figures of four: five of a kind scored twelve times in its category.
    row("wide figures", "2 2 2 2 2", "free free free free free", "2 pressed", open,
        "5 10 18 24 30 36 29 25 30 30 40 6 7200", "123 35 158 7360 7518");
    // The scores and totals repeat digits within one figure and across neighbouring figures.
    row("repeated digits", "3 3 1 1 6", "held free held free held", "2", open,
        "1 2 3 4 5 6 11 22 33 44 55 66 99", "21 0 21 330 351");
}

void TestShotReader::readsWhatTheGameShows()
{
    QFETCH(QString, dice);
    QFETCH(QString, lamps);
    QFETCH(QString, roll);
    QFETCH(QString, captions);
    QFETCH(QString, scores);
    QFETCH(QString, totals);
    Form1 game;
    show(game, dice, lamps, roll, captions, scores, totals);

    // The reader is backed by a fresh Form1, not by game, so game's state is handed to it only as
    // the grabbed image.
    Form1 form;
    ShotReader reader(form);
    const ShotReader::Reading seen = reader.read(game.grab().toImage());
    QCOMPARE(seen.dice.join(' '), dice);
    QCOMPARE(seen.lamps.join(' '), lamps);
    QCOMPARE(seen.roll, roll);
    QCOMPARE(seen.captions.join(' '), captions);
    QCOMPARE(seen.scores.join(' '), scores);
    QCOMPARE(seen.totals.join(' '), totals);
    // Every row here is drawn entirely by the game, so each one must also read as drawn.
    QVERIFY(seen.scorecardAsDrawn);
}

// Whatever the game never draws reads as unknown, never as the nearest thing it resembles.
void TestShotReader::readsNothingThatIsNotTheGames()
{
    Form1 game;
    show(game, "1 2 3 4 5", "free free free free free", "1",
         "open open open open open open "
         "open open open open open open open",
         "0 0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0");
    // Each of the following changes is something the game never draws. Die 1 shows a roll tile,
    // the roll button shows a die face, caption 4 gets a foreign colour, two scores get
    // non-numbers, and the last total is left empty.
    game.picDice[1]->setPicture(game.picRoll[0]->picture()); // not a die face
    game.picDiceRoll->setPicture(game.BaseDice[0]->picture());
    game.lblDesc[4]->setColour(Rgb(250, 90, 80));
    game.lblSubScore[2]->setCaption("-");
    game.lblSubScore[3]->setCaption("12a");
    game.lblTopTotal[4]->setCaption("");
    // The white patch starts 7 pixels into lamp 3 and runs 200 pixels right, so it covers lamps 3
    // and 4.
    QImage shot = game.grab().toImage();
    // A window half over the lamps on the right.
    QPainter(&shot).fillRect(QRect(game.picState[3]->mapTo(&game, QPoint(7, 0)), QSize(200, 12)),
                             Qt::white);

    Form1 form;
    ShotReader reader(form);
    const ShotReader::Reading seen = reader.read(shot);
    QCOMPARE(seen.dice.join(' '), "1 ? 3 4 5");
    QCOMPARE(seen.lamps.join(' '), "free free free ? ?");
    QCOMPARE(seen.roll, "?");
    QCOMPARE(seen.captions[4], "other");
    // Only caption 4 was recoloured, so 12 of the 13 captions still read open.
    QCOMPARE(seen.captions.count("open"), 12);
    // Scores 2 and 3 hold "-" and "12a", so they read as unknown while their neighbours still read
    // 0.
    QCOMPARE(seen.scores.mid(0, 5).join(' '), "0 0 ? ? 0");
    QCOMPARE(seen.totals.join(' '), "0 0 0 0 ?");
    QVERIFY(!seen.scorecardAsDrawn);

    // A window of the game's grey alone: nothing is there but a hidden roll button.
    QImage grey(form.size(), QImage::Format_RGB32);
    // This grey image has the window's size: the roll reads hidden, every caption reads other, and
    // every other field reads unknown.
    grey.fill(QColor(192, 192, 192));
    const ShotReader::Reading empty = reader.read(grey);
    QCOMPARE(empty.dice.join(' '), "? ? ? ? ?");
    QCOMPARE(empty.lamps.join(' '), "? ? ? ? ?");
    QCOMPARE(empty.roll, "hidden");
    QCOMPARE(empty.captions.count("other"), 13);
    QCOMPARE(empty.scores.count("?"), 13);
    QCOMPARE(empty.totals.count("?"), 5);
    QVERIFY(!empty.scorecardAsDrawn);
}

// A click at each place lands on the control it is named for, in the window as the game shows
// it (roll button showing).
void TestShotReader::placesLieOnTheirControls()
{
    Form1 form;
    ShotReader reader(form);
    // The expected names cover 5 dice, the roll button, 4 buttons named by their text, and 13
    // captions, 23 in all.
    QMap<QString, QWidget *> controls;
    for (int i = 0; i < 5; ++i)
        controls.insert(QString("die %1").arg(i), form.picDice[i]);
    controls.insert("roll", form.picDiceRoll);
    for (QPushButton *button : {form.Command1, form.Command2, form.Command3, form.Command4})
        controls.insert("button " + button->text(), button);
    for (int k = 0; k < 13; ++k)
        controls.insert(QString("caption %1").arg(k), form.lblDesc[k]);

    // The roll button is shown here because the places describe the window with it showing, and
    // childAt does not find a hidden widget.
    form.picDiceRoll->show();
    const auto places = reader.places();
    QCOMPARE(places.size(), controls.size());
    for (const auto &[name, point] : places) {
        QVERIFY2(controls.contains(name), qPrintable(name));
        QVERIFY2(form.childAt(point) == controls.value(name), qPrintable(name));
    }
    // The reader's window size is fixed at 299 by 390.
    QCOMPARE(reader.windowSize(), QSize(299, 390));
}

void TestShotReader::readsTheHallOfFame_data()
{
    // A value of -1 leaves every row unmarked; 0 to 9 mark ranks 1 to 10.
    QTest::addColumn<int>("marked");
    QTest::newRow("none marked") << -1;
    QTest::newRow("rank 1 marked") << 0;
    QTest::newRow("rank 7 marked") << 6;
    QTest::newRow("rank 10 marked") << 9;
}

// The hall of fame as the game draws the stored table reads as drawn, with the row it marks;
// another table, or a window over it, reads as different.
void TestShotReader::readsTheHallOfFame()
{
    QFETCH(int, marked);
    ThrowAwaySettings settings;
    Platform::SetAppTitle(QStringLiteral("Pipquin"));
    // The stored table is loaded and one entry is saved, so the game and the reader both draw from
    // the same HiScoreTable.
    Module1::LoadHiScores();
    Module1::SaveHiScoreEntry(QStringLiteral("Zoë"), QStringLiteral("250"),
                              QStringLiteral("Guest"));
    Form2 game;
    game.MarkEntry(marked);

    Form2 form;
    HallOfFameReader reader(form);
    QCOMPARE(reader.windowSize(), game.size());
    const HallOfFameReader::Reading seen = reader.read(game.grab().toImage());
    QVERIFY(seen.asDrawn);
    QCOMPARE(seen.marked, marked);

    // Changing only the score in row 8 is enough to make the image read as not drawn.
    game.lblScore[8]->setCaption(QStringLiteral("67"));
    QVERIFY(!reader.read(game.grab().toImage()).asDrawn);
    // Row 8 is restored from the stored table, so the only difference left in the next image is
    // the white patch.
    game.lblScore[8]->setCaption(Module1::HiScoreTable[8].Score);
    QImage shot = game.grab().toImage();
    QPainter(&shot).fillRect(QRect(game.lblName[2]->geometry().center(), QSize(60, 40)), Qt::white);
    QVERIFY(!reader.read(shot).asDrawn);
}

// The place of each button of a window lies on it, and the window's size is its inner area.
void TestShotReader::buttonPlacesLieOnTheirButtons()
{
    ThrowAwaySettings settings;
    Form2 hallOfFame;
    Form3 message;
    for (QWidget *window :
         {static_cast<QWidget *>(&hallOfFame), static_cast<QWidget *>(&message)}) {
        // Entry 0 is "w window" holding the window's inner size, followed by one entry per push
        // button, named "w " plus the button's text; hence the count of buttons plus one.
        const auto places = ButtonPlaces(*window, QStringLiteral("w"));
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        QCOMPARE(places.size(), buttons.size() + 1);
        QCOMPARE(places[0], std::make_pair(QStringLiteral("w window"),
                                           QPoint(window->width(), window->height())));
        for (const auto &[name, point] : places.mid(1)) {
            const auto *button = qobject_cast<QPushButton *>(window->childAt(point));
            QVERIFY2(button && name == "w " + button->text(), qPrintable(name));
        }
    }
}

QTEST_MAIN(TestShotReader)
#include "tst_shotreader.moc"
