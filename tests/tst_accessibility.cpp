#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "lastturn.h"
#include "platform/pump.h"
#include "play/form1.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "testsupport.h"

using Module1::Dice;
using Module1::RollNumber;

namespace {

const QStringList Faces = {"one", "two", "three", "four", "five", "six"};

QAccessibleInterface *accessible(QObject *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QString name(QObject *control)
{
    return accessible(control)->text(QAccessible::Name);
}

// The control's one action, taken as assistive technology takes it: the click it makes comes
// through the event queue.
void act(QObject *control)
{
    QAccessibleActionInterface *actions = accessible(control)->actionInterface();
    actions->doAction(actions->actionNames().value(0));
    QCoreApplication::processEvents();
}

// What a die should read by what it shows: the face of its picture, the state of its lamp.
QString dieName(const Form1 &form, int die)
{
    QString face;
    for (int k = 0; k < 6; ++k) {
        if (form.picDice[die]->picture() == form.BaseDice[k]->picture())
            face = Faces[k];
    }
    const QString lamps[] = {QString(), QStringLiteral(", free"), QStringLiteral(", held")};
    return QStringLiteral("Die %1: %2").arg(die + 1).arg(face) + lamps[lamp(form, die)];
}

// Every die held with the given faces on the table, as a roll would have left them.
void putHeld(Form1 &form, const std::array<qint16, 5> &faces)
{
    for (int i = 0; i < 5; ++i) {
        if (lamp(form, i) != LampHeld)
            form.picDice_Click(qint16(i));
        Dice[i] = faces[i];
        form.picDice[i]->setPicture(form.BaseDice[faces[i] - 1]->picture());
    }
}

// Everything of the game that a way in could change.
QString gameState(const Form1 &form)
{
    QStringList state = {QString::number(RollNumber)};
    for (int i = 0; i < 5; ++i)
        state << QStringLiteral("%1/%2").arg(Dice[i]).arg(lamp(form, i));
    for (int k = 0; k < Category::Count; ++k)
        state << QString::number(form.lblDesc[k]->colour()) + form.lblSubScore[k]->caption();
    state << form.lblTopTotal[4]->caption() << QString::number(form.isVisible())
          << QString::number(Platform::ProgramIsEnding());
    return state.join(QLatin1Char(' '));
}

// The ways into the main window.
const std::vector<std::pair<const char *, std::function<void(Form1 &)>>> WaysIn = {
    // Qt keeps the desktop's clicks and keys from a window under a modal one; these are
    // delivered all the same.
    {"mouse on the roll button",
     [](Form1 &f) { QTest::mouseClick(f.picDiceRoll, Qt::LeftButton); }},
    {"mouse on a category", [](Form1 &f) { QTest::mouseClick(f.lblDesc[0], Qt::LeftButton); }},
    {"mouse on New Game", [](Form1 &f) { QTest::mouseClick(f.Command1, Qt::LeftButton); }},
    {"key R", [](Form1 &f) { QTest::keyClick(&f, Qt::Key_R); }},
    {"key 1", [](Form1 &f) { QTest::keyClick(&f, Qt::Key_1); }},
    {"action on the roll button", [](Form1 &f) { act(f.picDiceRoll); }},
    {"action on a category", [](Form1 &f) { act(f.lblDesc[0]); }},
    {"action on a die", [](Form1 &f) { act(f.picDice[0]); }},
    {"action on New Game",
     [](Form1 &f) {
         act(f.Command1);
         QTRY_VERIFY(!f.Command1->isDown()); // its click comes a moment later
     }},
    {"click() on New Game", [](Form1 &f) { f.Command1->click(); }},
    {"click() on a category", [](Form1 &f) { f.lblDesc[0]->click(); }},
    {"clicked() of the roll button", [](Form1 &f) { Q_EMIT f.picDiceRoll->clicked(); }},
    // Last: should one end the program, Qt leaves every event loop for good.
    {"close event",
     [](Form1 &f) {
         QCloseEvent event;
         QCoreApplication::sendEvent(&f, &event);
     }},
    {"close()", [](Form1 &f) { f.close(); }},
    {"click() on Exit", [](Form1 &f) { f.Command4->click(); }},
};

} // namespace

// The main window as assistive technology reads it through QAccessible, and played through
// the actions it offers, which click as the mouse does.
class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_form.reset(); }

    void rolesAndHints();
    void namesAtTheStartOfATurn();
    void aTurnByAccessibleActions();
    void actionsWhileTheGameIsBusy_data();
    void actionsWhileTheGameIsBusy();
    void afterTheThirdRoll();
    void keyboardFocusIsReadAsFocus();
    void endOfAGame();
    void nothingActsUnderAModalWindow_data();
    void nothingActsUnderAModalWindow();

private:
    ThrowAwaySettings m_settings;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<Form1> m_form;
};

void TestAccessibility::initTestCase()
{
    m_answerer = std::make_unique<ModalAnswerer>();
    m_form = std::make_unique<Form1>();
    m_form->Form_Load();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

// Every case starts on a fresh game.
void TestAccessibility::init()
{
    m_answerer->seen.clear();
    m_form->Command1_Click();
}

// What the player clicks is a button, a die a toggle; each says what a click does.
void TestAccessibility::rolesAndHints()
{
    Form1 &form = *m_form;
    const auto check = [](QWidget *control, const QString &action, bool checkable,
                          const QString &hint) {
        QAccessibleInterface *button = accessible(control);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->actionInterface()->actionNames(), QStringList{action});
        QCOMPARE(button->state().checkable, checkable);
        QCOMPARE(button->text(QAccessible::Description), hint);
    };
    for (PictureBox *die : form.picDice) {
        check(die, QAccessibleActionInterface::toggleAction(), true,
              QStringLiteral("Click to hold or release this die"));
    }
    check(form.picDiceRoll, QAccessibleActionInterface::pressAction(), false,
          QStringLiteral("Click to roll the dice that are not held"));
    for (Label *caption : form.lblDesc) {
        check(caption, QAccessibleActionInterface::pressAction(), false,
              QStringLiteral("Click to score the dice in this category"));
    }
    for (QPushButton *button : {form.Command1, form.Command2, form.Command3, form.Command4})
        QCOMPARE(accessible(button)->role(), QAccessible::Button);
    // What only shows a score is text.
    for (Label *score : form.lblSubScore)
        QCOMPARE(accessible(score)->role(), QAccessible::StaticText);
    for (Label *total : form.lblTopTotal)
        QCOMPARE(accessible(total)->role(), QAccessible::StaticText);
}

void TestAccessibility::namesAtTheStartOfATurn()
{
    Form1 &form = *m_form;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(name(form.picDice[i]),
                 QStringLiteral("Die %1: %2, free").arg(i + 1).arg(Faces[Dice[i] - 1]));
        QVERIFY(!accessible(form.picDice[i])->state().checked);
    }
    QCOMPARE(name(form.picDiceRoll), QStringLiteral("Roll, 1 of 3 rolls used"));
    // The preview of the tooltip, in words; "Pipquin !!" without its marks.
    for (int k = 0; k < Category::Count; ++k) {
        QString caption = form.lblDesc[k]->caption();
        if (k == Category::Pipquin)
            caption = QStringLiteral("Pipquin");
        QString preview = form.lblDesc[k]->toolTip();
        QVERIFY(preview.startsWith(QLatin1String("Scores ")));
        preview[0] = QLatin1Char('s');
        QCOMPARE(name(form.lblDesc[k]), caption + QStringLiteral(": open, ") + preview);
        QCOMPARE(name(form.lblSubScore[k]), caption + QStringLiteral(" score: 0"));
    }
    const QStringList totals = {"Sub total: 0", "Bonus: 0", "Upper total: 0", "Lower total: 0",
                                "Grand total: 0"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(name(form.lblTopTotal[i]), totals[i]);
}

// Hold, roll and score by actions alone: the game goes on as under the mouse, and the names
// follow it.
void TestAccessibility::aTurnByAccessibleActions()
{
    Form1 &form = *m_form;
    act(form.picDice[1]);
    QCOMPARE(lamp(form, 1), LampHeld);
    QCOMPARE(name(form.picDice[1]), QStringLiteral("Die 2: %1, held").arg(Faces[Dice[1] - 1]));
    QVERIFY(accessible(form.picDice[1])->state().checked);
    act(form.picDice[1]);
    QCOMPARE(lamp(form, 1), LampFree);
    QVERIFY(!accessible(form.picDice[1])->state().checked);

    putHeld(form, {3, 5, 3, 5, 5});
    act(form.picDiceRoll);
    QCOMPARE(RollNumber, qint16(2));
    QCOMPARE(name(form.picDiceRoll), QStringLiteral("Roll, 2 of 3 rolls used"));
    QCOMPARE(name(form.picDice[0]), QStringLiteral("Die 1: three, held"));
    QCOMPARE(name(form.picDice[4]), QStringLiteral("Die 5: five, held"));
    QCOMPARE(name(form.lblDesc[Category::FullHouse]),
             QStringLiteral("Full House: open, scores 25 now"));
    QCOMPARE(name(form.lblDesc[Category::Threes]), QStringLiteral("Threes: open, scores 6 now"));
    QCOMPARE(name(form.lblDesc[Category::Pipquin]), QStringLiteral("Pipquin: open, scores 0 now"));

    act(form.lblDesc[Category::FullHouse]);
    QCOMPARE(form.lblDesc[Category::FullHouse]->colour(), Colour(0));
    QCOMPARE(name(form.lblDesc[Category::FullHouse]), QStringLiteral("Full House: 25"));
    QCOMPARE(name(form.lblSubScore[Category::FullHouse]), QStringLiteral("Full House score: 25"));
    QCOMPARE(name(form.lblTopTotal[3]), QStringLiteral("Lower total: 25"));
    QCOMPARE(name(form.lblTopTotal[4]), QStringLiteral("Grand total: 25"));
    // The next turn: its roll made, every die free again.
    QCOMPARE(name(form.picDiceRoll), QStringLiteral("Roll, 1 of 3 rolls used"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(name(form.picDice[i]),
                 QStringLiteral("Die %1: %2, free").arg(i + 1).arg(Faces[Dice[i] - 1]));
        QVERIFY(!accessible(form.picDice[i])->state().checked);
    }
}

void TestAccessibility::actionsWhileTheGameIsBusy_data()
{
    QTest::addColumn<QString>("busy");
    QTest::addColumn<qint16>("rollsAfter");
    QTest::newRow("roll") << "roll" << qint16(2);
    QTest::newRow("next turn") << "scoring" << qint16(1);
    QTest::newRow("new game") << "opening" << qint16(1);
}

// While the dice tumble (a roll, the next turn's roll after a scoring, a new game's opening),
// no category has a preview, the scorecard of the next turn's roll reads disabled, the hidden
// roll button of the opening invisible, and actions meet the same rules as clicks: only a die
// takes one.
void TestAccessibility::actionsWhileTheGameIsBusy()
{
    QFETCH(QString, busy);
    QFETCH(qint16, rollsAfter);
    Form1 &form = *m_form;
    const auto allFree = [&] {
        for (int i = 0; i < 5; ++i) {
            if (lamp(form, i) != LampFree)
                return false;
        }
        return true;
    };
    QString category, die;
    QStringList dice, diceShown;
    bool rollShown = false, captionEnabled = false;
    quint64 freeSince = 0;
    QTimer during;
    connect(&during, &QTimer::timeout, &form, [&] {
        // A frame or more into the roll, which starts once every lamp is free.
        if (!category.isEmpty())
            return;
        if (!allFree()) {
            freeSince = 0;
            return;
        }
        if (!freeSince)
            freeSince = Platform::PumpCount();
        if (Platform::PumpCount() - freeSince < 50000)
            return;
        category = name(form.lblDesc[Category::Chance]);
        for (int i = 0; i < 5; ++i) {
            dice << name(form.picDice[i]);
            diceShown << dieName(form, i);
        }
        rollShown = !accessible(form.picDiceRoll)->state().invisible;
        captionEnabled = !accessible(form.lblDesc[Category::Chance])->state().disabled;
        act(form.lblDesc[Category::Chance]);
        act(form.picDiceRoll);
        act(form.picDice[3]);
        die = name(form.picDice[3]);
    });
    during.start(0);
    if (busy == QLatin1String("roll"))
        act(form.picDiceRoll);
    else if (busy == QLatin1String("scoring"))
        act(form.lblDesc[Category::Ones]);
    else
        form.Command1_Click();
    during.stop();

    QCOMPARE(category, QStringLiteral("Chance: open"));
    QCOMPARE(dice, diceShown); // the faces of the frame on the table
    QCOMPARE(rollShown, busy != QLatin1String("opening"));
    QCOMPARE(captionEnabled, busy != QLatin1String("scoring"));
    QVERIFY(die.endsWith(QLatin1String(", held")));
    QCOMPARE(form.lblDesc[Category::Chance]->colour(), OpenColour);
    QCOMPARE(RollNumber, rollsAfter);
    QCOMPARE(lamp(form, 3), LampHeld);
    QCOMPARE(name(form.picDice[3]), QStringLiteral("Die 4: %1, held").arg(Faces[Dice[3] - 1]));
    QVERIFY(name(form.lblDesc[Category::Chance]).startsWith(QLatin1String("Chance: open, scores")));
}

// The third roll switches the tray off: no die can be held, the roll button is disabled, and
// their actions do nothing.
void TestAccessibility::afterTheThirdRoll()
{
    Form1 &form = *m_form;
    act(form.picDiceRoll);
    act(form.picDiceRoll);
    QCOMPARE(RollNumber, qint16(3));
    QCOMPARE(name(form.picDiceRoll), QStringLiteral("Roll, 3 of 3 rolls used"));
    QVERIFY(accessible(form.picDiceRoll)->state().disabled);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(name(form.picDice[i]),
                 QStringLiteral("Die %1: %2").arg(i + 1).arg(Faces[Dice[i] - 1]));
        QVERIFY(!accessible(form.picDice[i])->state().checked);
    }
    const quint64 pumps = Platform::PumpCount();
    act(form.picDiceRoll);
    act(form.picDice[0]);
    QCOMPARE(Platform::PumpCount(), pumps);
    QCOMPARE(RollNumber, qint16(3));
    QCOMPARE(lamp(form, 0), LampOff);
}

// The category the arrow keys move to is the one assistive technology reads as focused.
void TestAccessibility::keyboardFocusIsReadAsFocus()
{
    Form1 &form = *m_form;
    form.setFocus();
    const auto focused = [&] {
        QList<int> found;
        for (int k = 0; k < Category::Count; ++k) {
            if (accessible(form.lblDesc[k])->state().focused)
                found << k;
        }
        return found;
    };
    QCOMPARE(focused(), QList<int>());
    QTest::keyClick(form.windowHandle(), Qt::Key_Home);
    QCOMPARE(focused(), QList<int>{Category::Ones});
    QTest::keyClick(form.windowHandle(), Qt::Key_Up);
    QCOMPARE(focused(), QList<int>{Category::Pipquin});
    form.Command2->setFocus(); // the keyboard leaves the card
    QCOMPARE(focused(), QList<int>());
    form.setFocus();
    QCOMPARE(focused(), QList<int>{Category::Pipquin});
}

// While the end of a game speaks to the player, the card reads as it was left: every category
// closed, the grand total, the dice off; the next game reads open again.
void TestAccessibility::endOfAGame()
{
    Form1 &form = *m_form;
    LeaveOnlyChanceFor(form, 200);
    QStringList read;
    m_answerer->onOpen = [&](QWidget *) {
        if (!read.isEmpty())
            return;
        read << name(form.lblDesc[Category::Chance]) << name(form.lblDesc[Category::Ones])
             << name(form.lblTopTotal[4]) << name(form.picDiceRoll);
        for (int i = 0; i < 5; ++i)
            read << (name(form.picDice[i]) == dieName(form, i) ? "as shown"
                                                               : name(form.picDice[i]));
        read << QString::number(lamp(form, 0));
        read << (accessible(form.picDiceRoll)->state().disabled ? "roll disabled" : "roll enabled");
    };
    act(form.lblDesc[Category::Chance]);
    QCOMPARE(read,
             (QStringList{"Chance: 5", "Ones: 0", "Grand total: 200", "Roll, 1 of 3 rolls used",
                          "as shown", "as shown", "as shown", "as shown", "as shown",
                          QString::number(LampOff), "roll disabled"}));
    QCOMPARE(name(form.lblTopTotal[4]), QStringLiteral("Grand total: 0"));
    QVERIFY(name(form.lblDesc[Category::Chance]).startsWith(QLatin1String("Chance: open, scores")));
}

void TestAccessibility::nothingActsUnderAModalWindow_data()
{
    QTest::addColumn<int>("way");
    for (size_t i = 0; i < WaysIn.size(); ++i)
        QTest::newRow(WaysIn[i].first) << int(i);
}

// While the hall of fame is open, no way into the main window changes the game or ends it,
// and the hall of fame itself still answers.
void TestAccessibility::nothingActsUnderAModalWindow()
{
    QFETCH(int, way);
    Form1 &form = *m_form;
    act(form.picDice[1]);
    const QString before = gameState(form);
    QString during;
    m_answerer->onOpen = [&](QWidget *) {
        WaysIn[way].second(form);
        QCoreApplication::processEvents();
        during = gameState(form);
    };
    form.Command2->click();
    m_answerer->onOpen = nullptr;
    const QString after = gameState(form);
    if (Platform::ProgramIsEnding()) { // for the cases that follow
        Platform::ResetProgramEnding();
        form.show();
    }
    QCOMPARE(m_answerer->seen, QStringList{"Pipquin - Top Ten Hall of Fame"});
    QCOMPARE(during, before);
    QCOMPARE(after, before);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
