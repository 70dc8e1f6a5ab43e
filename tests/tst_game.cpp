#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "art/artwork.h"
#include "desktop/pump.h"
#include "faces.h"
#include "halloffame/hiscores.h"
#include "play/form1.h"
#include "play/randomsource.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "testsupport.h"

using Module1::Dice;
using Module1::RollNumber;

namespace {

QStringList texts(const auto &labels)
{
    QStringList out;
    for (const Label *label : labels)
        out << label->caption();
    return out;
}

// The pointing hand of the art, with its hot spot at the fingertip.
bool isHand(const QWidget *widget)
{
    const QCursor cursor = widget->cursor();
    return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == Art::HandHotSpot &&
           cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               Art::Hand().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startUp();
    void clicksDuringTheStartUpWait();
    void dieHeldBeforeItsFirstRollScoresItsSix();
    void closedCaptionIgnoresClicks();
    void pressTakenBackIsNoClick_data();
    void pressTakenBackIsNoClick();
    void scoringStartsTheNextTurn();
    void scriptedGame();
    void pipquinAloneDoesNotEndTheGame();
    void newGameClearsEverything();
    void tooltipsPreviewTheScore();
    void seed_data();
    void seed();

private:
    std::unique_ptr<ThrowAwaySettings> m_settings;
    PauseUnit m_pauses{PauseUnit::Short};
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<Form1> m_form;
    Form1 &loaded();
};

void TestGame::init()
{
    m_settings = std::make_unique<ThrowAwaySettings>();
    // A game that ends where it should not opens a window; answered, it shows as a failure.
    m_answerer = std::make_unique<ModalAnswerer>();
    Dice = {};
    RollNumber = 0;
    Module1::ClearSlots();
}

void TestGame::cleanup()
{
    m_answerer.reset();
    m_form.reset();
    m_settings.reset();
}

Form1 &TestGame::loaded()
{
    m_form = std::make_unique<Form1>();
    m_form->Form_Load();
    return *m_form;
}

void TestGame::startUp()
{
    Form1 &form = loaded();
    QCOMPARE(form.windowTitle(), QStringLiteral("Pipquin  v" PIPQUIN_VERSION));
    QVERIFY(form.isVisible());
    QCOMPARE(Module1::HiScoreTable[0].Name, QStringLiteral("Pipquin"));
    QVERIFY(QFile::exists(m_settings->fileFor(QStringLiteral("Pipquin"))));

    for (const Label *caption : form.lblDesc)
        QCOMPARE(caption->colour(), OpenColour);
    QCOMPARE(texts(form.lblTopTotal), QStringList(5, QStringLiteral("0")));
    QCOMPARE(RollNumber, qint16(1));
    QVERIFY(form.picDiceRoll->isVisible() && form.picDiceRoll->isEnabled());
    QCOMPARE(form.picDiceRoll->picture(), form.picRoll[0]->picture());
    QVERIFY(form.fraTopScorecard->isEnabled() && form.fraBottomScorecard->isEnabled());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(form.picState[i]->picture(), form.picHeld[LampFree]->picture());
        QCOMPARE(form.picDice[i]->picture(), form.BaseDice[Dice[i] - 1]->picture());
    }

    // The hand over what takes clicks, the arrow elsewhere.
    for (const QWidget *w : form.lblDesc)
        QVERIFY(isHand(w));
    for (const QWidget *w : form.picDice)
        QVERIFY(isHand(w));
    QVERIFY(isHand(form.picDiceRoll));
    const QWidget *arrows[] = {
        &form,         form.picState[0], form.lblSubScore[3], form.lblTopTotal[4],
        form.Command1, form.Picture1,    form.fraTopScorecard};
    for (const QWidget *w : arrows)
        QVERIFY(!isHand(w));
}

void TestGame::clicksDuringTheStartUpWait()
{
    const PauseUnit counted(PauseUnit::Full);
    m_form = std::make_unique<Form1>();
    Form1 &form = *m_form;
    bool clicked = false;
    // Fires at the start-up's first pump, long before the first game is open.
    QTimer::singleShot(0, &form, [&] {
        clicked = true;
        form.lblDesc_Click(Category::ThreeOfAKind);
        form.picDiceRoll_Click();
        form.Command1_Click();
    });
    const quint64 before = Platform::PumpCount();
    form.Form_Load();
    QVERIFY(clicked);
    // Lamps off, the pump after showing, then the opening: its pump, the flash and the roll.
    // Nothing more ran: no scoring, no turn, no second opening.
    QCOMPARE(Platform::PumpCount() - before,
             Pumps::AllLamps + 1 + 1 + Pumps::OpeningFlash + Pumps::Roll);
    QCOMPARE(form.lblDesc[Category::ThreeOfAKind]->colour(), OpenColour);
    QCOMPARE(form.lblTopTotal[4]->caption(), QStringLiteral("0"));
    QCOMPARE(RollNumber, qint16(1));
}

// The opening's flash ends with every lamp green, and the first roll follows. A player who
// holds a die in that moment keeps the six it shows, and the scorecard counts that six.
void TestGame::dieHeldBeforeItsFirstRollScoresItsSix()
{
    m_form = std::make_unique<Form1>();
    Form1 &form = *m_form;
    bool held = false;
    QTimer player;
    connect(&player, &QTimer::timeout, this, [&] {
        const bool allFree = std::all_of(form.picState.begin(), form.picState.end(), [&](auto *l) {
            return l->picture() == form.picHeld[LampFree]->picture();
        });
        if (!held && RollNumber == 0 && allFree) {
            QTest::mouseClick(form.picDice[2], Qt::LeftButton);
            held = true;
        }
    });
    player.start(0); // at every pump of the start-up
    form.Form_Load();
    player.stop();
    QVERIFY(held);
    QCOMPARE(form.picState[2]->picture(), form.picHeld[LampHeld]->picture());
    QCOMPARE(form.picDice[2]->picture(), form.BaseDice[5]->picture());
    QCOMPARE(Dice[2], qint16(6));

    int shown = 0;
    for (const PictureBox *die : form.picDice) {
        const auto face = std::find_if(form.BaseDice.begin(), form.BaseDice.end(),
                                       [&](auto *f) { return f->picture() == die->picture(); });
        shown += int(face - form.BaseDice.begin()) + 1;
    }
    form.lblDesc_Click(Category::Chance);
    QCOMPARE(form.lblSubScore[Category::Chance]->caption(), QString::number(shown));
}

void TestGame::closedCaptionIgnoresClicks()
{
    Form1 &form = loaded();
    form.lblDesc[Category::Fives]->setColour(0);
    put({5, 5, 5, 5, 5});
    const quint64 pumps = Platform::PumpCount();
    form.lblDesc_Click(Category::Fives);
    QCOMPARE(Platform::PumpCount(), pumps);
    QCOMPARE(Module1::Fives, 0);
    QCOMPARE(form.lblSubScore[Category::Fives]->caption(), QStringLiteral("0"));
    QVERIFY(form.fraTopScorecard->isEnabled());
}

void TestGame::pressTakenBackIsNoClick_data()
{
    QTest::addColumn<bool>("die"); // else the caption "Chance"
    QTest::addColumn<QString>("letGo");
    QTest::addColumn<bool>("clicks");
    for (const bool die : {true, false}) {
        const char *what = die ? "die" : "caption";
        QTest::addRow("%s, let go on it", what) << die << "centre" << true;
        QTest::addRow("%s, let go on its last pixel", what) << die << "last pixel" << true;
        QTest::addRow("%s, let go one pixel past it", what) << die << "past" << false;
        QTest::addRow("%s, let go on the next one", what) << die << "next" << false;
    }
}

// A press on a die or a category caption is a click only when the button is let go on it:
// sliding off first takes it back. Qt hands the release to the control pressed, wherever it
// is let go, as a real mouse does.
void TestGame::pressTakenBackIsNoClick()
{
    QFETCH(bool, die);
    QFETCH(QString, letGo);
    QFETCH(bool, clicks);
    Form1 &form = loaded();
    QWidget *pressed =
        die ? static_cast<QWidget *>(form.picDice[2]) : form.lblDesc[Category::Chance];
    QWidget *next = die ? static_cast<QWidget *>(form.picDice[3]) : form.lblDesc[Category::Pipquin];
    const QPoint centre = pressed->rect().center();
    QPoint at = centre;
    if (letGo == QLatin1String("last pixel"))
        at.setX(pressed->width() - 1);
    else if (letGo == QLatin1String("past"))
        at.setX(pressed->width());
    else if (letGo == QLatin1String("next"))
        at = pressed->mapFrom(&form, next->mapTo(&form, next->rect().center()));
    QTest::mousePress(pressed, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, at);

    if (die) {
        QCOMPARE(lamp(form, 2), clicks ? LampHeld : LampFree);
        QCOMPARE(lamp(form, 3), LampFree);
    } else {
        QCOMPARE(form.CategoryOpen(Category::Chance), !clicks);
        QVERIFY(form.CategoryOpen(Category::Pipquin));
    }
}

void TestGame::scoringStartsTheNextTurn()
{
    Form1 &form = loaded();
    form.picDiceRoll_Click();
    form.picDice_Click(1); // held after the second roll; released by the next turn
    QCOMPARE(form.picState[1]->picture(), form.picHeld[LampHeld]->picture());
    put({4, 4, 1, 4, 6});

    // Looks at the tray once the automatic roll of the next turn is under way: past the five
    // pumps of the lamps, in its first frame.
    bool sawLampsFree = false, sawButtonReady = false, sawFramesOff = false;
    const quint64 start = Platform::PumpCount();
    QTimer look;
    connect(&look, &QTimer::timeout, &form, [&] {
        if (Platform::PumpCount() - start < 10)
            return;
        look.stop();
        sawLampsFree = std::all_of(form.picState.begin(), form.picState.end(), [&](auto *lamp) {
            return lamp->picture() == form.picHeld[LampFree]->picture();
        });
        sawButtonReady = form.picDiceRoll->isEnabled() &&
                         form.picDiceRoll->picture() == form.picRoll[0]->picture();
        sawFramesOff = !form.fraTopScorecard->isEnabled() && !form.fraBottomScorecard->isEnabled();
    });
    look.start(0);
    form.lblDesc_Click(Category::Fours);
    QVERIFY(sawLampsFree);
    QVERIFY(sawButtonReady);
    QVERIFY(sawFramesOff);
    QCOMPARE(form.lblSubScore[Category::Fours]->caption(), QStringLiteral("12"));
    QCOMPARE(form.lblDesc[Category::Fours]->colour(), Colour(0));
    QCOMPARE(RollNumber, qint16(1));
    QVERIFY(form.fraTopScorecard->isEnabled() && form.fraBottomScorecard->isEnabled());
}

// Thirteen scoring clicks with chosen dice; the last one ends the game, whose end is answered
// by closing whatever window it opens.
void TestGame::scriptedGame()
{
    struct Step {
        int category;
        Faces dice;
        const char *score;
    };
    const Step steps[] = {
        {Category::Pipquin, {3, 3, 3, 3, 3}, "50"},
        {Category::Pipquin, {6, 6, 6, 6, 6}, "200"},
        {Category::Ones, {1, 1, 1, 2, 3}, "3"},
        {Category::Twos, {2, 2, 2, 5, 6}, "6"},
        {Category::Threes, {3, 3, 3, 1, 1}, "9"},
        {Category::Fours, {4, 4, 4, 4, 2}, "16"},
        {Category::Fives, {5, 5, 5, 1, 2}, "15"},
        {Category::Sixes, {6, 6, 6, 2, 3}, "18"},
        {Category::ThreeOfAKind, {2, 2, 2, 5, 6}, "17"},
        {Category::FullHouse, {6, 6, 6, 2, 2}, "25"},
        {Category::FourOfAKind, {6, 6, 6, 1, 1}, "0"},
        {Category::LowStraight, {2, 3, 4, 5, 6}, "30"},
        {Category::HighStraight, {5, 1, 3, 2, 4}, "40"},
        {Category::Chance, {1, 3, 5, 6, 6}, "21"},
        {Category::Pipquin, {1, 2, 3, 4, 6}, "200"},
    };
    Form1 &form = loaded();
    for (const Step &step : steps) {
        put(step.dice);
        if (&step == &steps[std::size(steps) - 1])
            break;
        const int category = step.category;
        form.lblDesc_Click(qint16(category));
        QCOMPARE(form.lblSubScore[category]->caption(), QLatin1String(step.score));
        const bool open = category == Category::Pipquin;
        QCOMPARE(form.lblDesc[category]->colour(), open ? OpenColour : Colour(0));
    }
    // Upper 67 earns the bonus; lower 17 + 25 + 0 + 30 + 40 + 21 + 200 = 333.
    QCOMPARE(texts(form.lblTopTotal), (QStringList{"67", "35", "102", "333", "435"}));
    QVERIFY(!form.IsTheGameOver());

    // The last open category: the game ends inside this click and the next one opens.
    QStringList totalsAtTheEnd;
    bool overAtTheEnd = false;
    m_answerer->onOpen = [&](QWidget *) {
        if (totalsAtTheEnd.isEmpty()) {
            totalsAtTheEnd = texts(form.lblTopTotal);
            overAtTheEnd = form.IsTheGameOver();
        }
    };
    form.lblDesc_Click(Category::Pipquin);
    QCOMPARE(totalsAtTheEnd, (QStringList{"67", "35", "102", "333", "435"}));
    QVERIFY(overAtTheEnd);
    QCOMPARE(texts(form.lblTopTotal), QStringList(5, QStringLiteral("0")));
    for (const Label *caption : form.lblDesc)
        QCOMPARE(caption->colour(), OpenColour);
    QCOMPARE(RollNumber, qint16(1));
}

void TestGame::pipquinAloneDoesNotEndTheGame()
{
    Form1 &form = loaded();
    for (int k = 0; k < Category::Pipquin; ++k)
        form.lblDesc[k]->setColour(0);
    put({2, 2, 2, 2, 2});
    form.lblDesc_Click(Category::Pipquin);
    QCOMPARE(m_answerer->seen, QStringList()); // no end of the game
    QCOMPARE(form.lblDesc[Category::Pipquin]->colour(), OpenColour);
    QVERIFY(!form.IsTheGameOver());
    QCOMPARE(form.lblSubScore[Category::Pipquin]->caption(), QStringLiteral("50"));
    QCOMPARE(RollNumber, qint16(1));
}

void TestGame::newGameClearsEverything()
{
    Form1 &form = loaded();
    // 30 + 25 + 16 in the upper section earns the bonus; five of a kind opens "Pipquin !!".
    const std::pair<int, Faces> scorings[] = {
        {5, {6, 6, 6, 6, 6}}, {4, {5, 5, 5, 5, 5}}, {3, {4, 4, 4, 4, 1}}, {12, {5, 5, 5, 5, 5}}};
    for (const auto &[category, faces] : scorings) {
        put(faces);
        form.lblDesc_Click(qint16(category));
    }
    QCOMPARE(Module1::Bonus, 35);
    QCOMPARE(Module1::PipquinCount, 1);
    QCOMPARE(form.lblTopTotal[1]->caption(), QStringLiteral("35"));
    form.picDiceRoll_Click();
    QCOMPARE(RollNumber, qint16(2));
    Dice = {};
    form.Command1_Click();
    QCOMPARE(texts(form.lblSubScore), QStringList(13, QStringLiteral("0")));
    QCOMPARE(texts(form.lblTopTotal), QStringList(5, QStringLiteral("0")));
    QCOMPARE(Module1::PipquinCount, 0);
    QCOMPARE(Module1::Bonus, 0);
    for (const Label *caption : form.lblDesc)
        QCOMPARE(caption->colour(), OpenColour);
    QCOMPARE(RollNumber, qint16(1));
    for (int i = 0; i < 5; ++i)
        QVERIFY(Dice[i] >= 1 && Dice[i] <= 6); // rolled anew
}

// An open category's tooltip tells what it scores with the dice on the table, once they
// stand; a closed one what it scored.
void TestGame::tooltipsPreviewTheScore()
{
    Form1 &form = loaded();
    put({4, 4, 1, 4, 6});
    // From the scoring click to the end of the next turn's roll, nothing can be scored.
    QString afterTheClick = QStringLiteral("unseen");
    const quint64 clicked = Platform::PumpCount();
    QTimer first;
    connect(&first, &QTimer::timeout, &form, [&] {
        if (afterTheClick == QLatin1String("unseen") && Platform::PumpCount() > clicked)
            afterTheClick = form.lblDesc[Category::Chance]->toolTip();
    });
    first.start(0);
    form.lblDesc_Click(Category::Fours);
    first.stop();
    QCOMPARE(afterTheClick, QString());
    QCOMPARE(form.lblDesc[Category::Fours]->toolTip(), QStringLiteral("Scored 12"));

    for (qint16 i = 0; i < 5; ++i)
        form.picDice_Click(i); // every die held: the roll keeps the dice put here
    put({3, 3, 3, 5, 5});
    QStringList duringTheRoll;
    const quint64 start = Platform::PumpCount();
    QTimer look;
    connect(&look, &QTimer::timeout, &form, [&] {
        if (duringTheRoll.isEmpty() &&
            Platform::PumpCount() - start > PausePumps(RollPause) * 5 / 4)
            duringTheRoll = {form.lblDesc[Category::FullHouse]->toolTip(),
                             form.lblDesc[Category::Fours]->toolTip()};
    });
    look.start(0);
    form.picDiceRoll_Click();
    QCOMPARE(duringTheRoll, (QStringList{QString(), QStringLiteral("Scored 12")}));
    QCOMPARE(form.lblDesc[Category::FullHouse]->toolTip(), QStringLiteral("Scores 25 now"));
    QCOMPARE(form.lblDesc[Category::Chance]->toolTip(), QStringLiteral("Scores 19 now"));
    QCOMPARE(form.lblDesc[Category::Pipquin]->toolTip(), QStringLiteral("Scores 0 now"));
    QCOMPARE(form.lblDesc[Category::Fours]->toolTip(), QStringLiteral("Scored 12"));
}

void TestGame::seed_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("seed");
    QTest::newRow("second 0") << QTime(14, 27, 0, 500) << 1.0;
    QTest::newRow("midnight") << QTime(0, 0, 0) << 1.0;
    QTest::newRow("second 1") << QTime(0, 0, 1, 250) << 1.25;
    QTest::newRow("last second") << QTime(23, 59, 59, 990) << 1.796e291;
}

void TestGame::seed()
{
    QFETCH(QTime, time);
    QFETCH(double, seed);
    const double got = RandomSource::SeedFromClock(time);
    QVERIFY(std::isfinite(got));
    QVERIFY2(std::abs(got - seed) <= seed * 1e-4, qPrintable(QString::number(got)));
}

QTEST_MAIN(TestGame)
#include "tst_game.moc"
