/*
 * Tests the dice tray of the main window: the lamps under the dice, die clicks that hold and free,
 * the roll button across a turn's three rolls, the opening flash, and the mapping from a unit
 * random number to a face index. Dice and RollNumber are module state shared by every form. init()
 * resets them before each test, and startTurn puts a form into the state that follows a turn's
 * first roll. Waits are checked with pumpsDuring against the Pumps constants instead of elapsed
 * time.
 */
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "desktop/pump.h"
#include "play/form1.h"
#include "play/randomsource.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"

using Module1::Dice;
using Module1::RollNumber;

namespace {

// True only if all five lamps are in the given state; a single differing lamp gives false.
bool allLamps(const Form1 &form, qint16 state)
{
    for (int i = 0; i < 5; ++i) {
        if (lamp(form, i) != state)
            return false;
    }
    return true;
}

// A turn as it stands after its automatic roll.
void startTurn(Form1 &form)
{
    // Die i gets face i+1, so die 2 holds 3, which dieClicks relies on. All lamps are free, it is
    // roll 1, and the roll button is shown and enabled.
    form.SetAllStates(LampFree);
    for (int i = 0; i < 5; ++i) {
        Dice[i] = qint16(i + 1);
        form.picDice[i]->setPicture(form.BaseDice[i]->picture());
    }
    RollNumber = 1;
    form.SetDiceRoll(RollNumber);
    form.picDiceRoll->show();
    form.picDiceRoll->setEnabled(true);
}

} // namespace

class TestTray : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Dice and RollNumber are shared by every form, so they are cleared here; otherwise a test
        // would inherit the previous test's faces or roll count. Clearing also zeroes Dice[5],
        // which rollShowsTheFacesItDrew checks.
        Dice = {};
        RollNumber = 0;
    }

    void whoaaPumps_data();
    void whoaaPumps();
    void setAllStatesSharesThePicture_data();
    void setAllStatesSharesThePicture();
    void frameWithoutFreeDieDoesNothing();
    void rollShowsTheFacesItDrew();
    void dieClicks_data();
    void dieClicks();
    void threeRollsThenTheButtonIsOff();
    void rollWithEveryDieHeldStillCounts();
    void openingFlashEndsFreeAndRolled();
    void faceIndexStaysOnTheSixFaces_data();
    void faceIndexStaysOnTheSixFaces();
};

void TestTray::whoaaPumps_data()
{
    QTest::addColumn<qint32>("length");
    QTest::addColumn<quint64>("pumps");
    // Whoaa(0) still costs one pump, a length of 40 costs RollPause, and a negative length costs
    // none.
    QTest::newRow("0") << 0 << quint64(1);
    QTest::newRow("40") << 40 << Pumps::RollPause;
    QTest::newRow("-1") << -1 << quint64(0);
}

void TestTray::whoaaPumps()
{
    QFETCH(qint32, length);
    Form1 form;
    QTEST(pumpsDuring([&] { form.Whoaa(length); }), "pumps");
}

void TestTray::setAllStatesSharesThePicture_data()
{
    QTest::addColumn<qint16>("state");
    QTest::newRow("off") << LampOff;
    QTest::newRow("free") << LampFree;
    QTest::newRow("held") << LampHeld;
}

void TestTray::setAllStatesSharesThePicture()
{
    QFETCH(qint16, state);
    Form1 form;
    // Setting all lamps costs AllLamps pumps, whichever state is chosen.
    QCOMPARE(pumpsDuring([&] { form.SetAllStates(state); }), Pumps::AllLamps);
    QVERIFY(allLamps(form, state));
}

void TestTray::frameWithoutFreeDieDoesNothing()
{
    Form1 form;
    startTurn(form);
    // Dice 0, 2 and 4 are held first, then every lamp is switched off. With no die free, RollDice
    // must cost no pumps and leave the faces and pictures as they were.
    for (qint16 i = 0; i < 5; i += 2)
        form.picDice_Click(i);
    form.SetAllStates(LampOff); // no die free at all
    const auto before = Dice;
    QCOMPARE(pumpsDuring([&] { form.RollDice(); }), quint64(0));
    QCOMPARE(Dice, before);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.picDice[i]->picture(), form.BaseDice[i]->picture());
}

void TestTray::rollShowsTheFacesItDrew()
{
    Form1 form;
    // Both scorecards are disabled before the roll, to show that RollTheDice itself enables them
    // again.
    form.fraTopScorecard->setEnabled(false);
    form.fraBottomScorecard->setEnabled(false);
    form.SetAllStates(LampFree);
    QCOMPARE(pumpsDuring([&] { form.RollTheDice(); }), Pumps::Roll);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Dice[i] >= 1 && Dice[i] <= 6);
        QCOMPARE(form.picDice[i]->picture(), form.BaseDice[Dice[i] - 1]->picture());
    }
    // Only Dice[0] to Dice[4] are rolled; the sixth slot stays at the 0 set by init().
    QCOMPARE(Dice[5], qint16(0));
    QVERIFY(form.fraTopScorecard->isEnabled());
    QVERIFY(form.fraBottomScorecard->isEnabled());
}

void TestTray::dieClicks_data()
{
    QTest::addColumn<qint16>("from");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<qint16>("to");
    QTest::newRow("off stays off") << LampOff << 1 << LampOff;
    QTest::newRow("free is held") << LampFree << 1 << LampHeld;
    QTest::newRow("held is freed") << LampHeld << 1 << LampFree;
    // A second click undoes the first, so the free lamp is free again.
    QTest::newRow("free twice is free") << LampFree << 2 << LampFree;
}

void TestTray::dieClicks()
{
    QFETCH(qint16, from);
    QFETCH(int, clicks);
    Form1 form;
    startTurn(form);
    form.SetAllStates(from);
    const quint64 pumps = pumpsDuring([&] {
        for (int c = 0; c < clicks; ++c)
            form.picDice_Click(2);
    });
    QCOMPARE(pumps, quint64(0));
    QFETCH(qint16, to);
    QCOMPARE(form.picState[2]->picture(), form.picHeld[to]->picture());
    // Die 1 keeps its starting lamp, showing that a click changes only the lamp of the clicked
    // die.
    QCOMPARE(form.picState[1]->picture(), form.picHeld[from]->picture());
    QCOMPARE(Dice[2], qint16(3));
}

void TestTray::threeRollsThenTheButtonIsOff()
{
    Form1 form;
    startTurn(form);
    // Roll 1 becomes roll 2 and the button shows picRoll[1]. After the third roll the button is
    // disabled and every lamp is off.
    form.picDiceRoll_Click();
    QCOMPARE(RollNumber, qint16(2));
    QVERIFY(form.picDiceRoll->isEnabled());
    QCOMPARE(form.picDiceRoll->picture(), form.picRoll[1]->picture());
    QVERIFY(allLamps(form, LampFree));

    form.picDiceRoll_Click();
    QCOMPARE(RollNumber, qint16(3));
    QVERIFY(!form.picDiceRoll->isEnabled());
    QCOMPARE(form.picDiceRoll->picture(), form.picRoll[2]->picture());
    QVERIFY(allLamps(form, LampOff));

    // Nothing is left but to score: dice and a fourth roll are ignored.
    const auto faces = Dice;
    form.picDice_Click(0);
    QVERIFY(allLamps(form, LampOff));
    QCOMPARE(pumpsDuring([&] { form.picDiceRoll_Click(); }), quint64(0));
    QCOMPARE(RollNumber, qint16(3));
    QCOMPARE(Dice, faces);
}

void TestTray::rollWithEveryDieHeldStillCounts()
{
    Form1 form;
    startTurn(form);
    for (qint16 i = 0; i < 5; ++i)
        form.picDice_Click(i);
    const auto faces = Dice;
    // The pressed pause, one pump, then eleven pauses whose frames roll nothing.
    QCOMPARE(pumpsDuring([&] { form.picDiceRoll_Click(); }),
             Pumps::RollPause + 1 + 11 * Pumps::RollPause);
    QCOMPARE(Dice, faces);
    QCOMPARE(RollNumber, qint16(2));
    QVERIFY(allLamps(form, LampHeld));
}

void TestTray::openingFlashEndsFreeAndRolled()
{
    Form1 form;
    QCOMPARE(pumpsDuring([&] { form.IntroLEDs(); }), Pumps::OpeningFlash);
    QVERIFY(allLamps(form, LampFree));
}

void TestTray::faceIndexStaysOnTheSixFaces_data()
{
    QTest::addColumn<double>("unit");
    QTest::addColumn<qint16>("index");
    QTest::newRow("0") << 0.0 << qint16(0);
    // The rows show that the index steps up at each sixth: 1/6 gives 1, 0.5 gives 3, and anything
    // below 1 gives 5. A unit of exactly 1 also stays on 5 instead of running past the sixth face.
    QTest::newRow("just below 1/6") << std::nextafter(1.0 / 6, 0.0) << qint16(0);
    QTest::newRow("1/6") << 1.0 / 6 << qint16(1);
    QTest::newRow("one half") << 0.5 << qint16(3);
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << qint16(5);
    // What a faulty uniform_real_distribution can return.
    QTest::newRow("1") << 1.0 << qint16(5);
}

void TestTray::faceIndexStaysOnTheSixFaces()
{
    QFETCH(double, unit);
    QTEST(RandomSource::FaceIndex(unit), "index");
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
