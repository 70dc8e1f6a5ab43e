#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "desktop/pump.h"
#include "halloffame/hiscores.h"
#include "lastturn.h"
#include "play/form1.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "testsupport.h"

using Module1::RollNumber;

namespace {

// Keys go to the window, as the desktop delivers them: to whichever control holds the focus.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!window->isActiveWindow()) { // back from a window it opened
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

int cued(const Form1 &form)
{
    for (int k = 0; k < Category::Count; ++k) {
        if (form.lblDesc[k]->focusCue())
            return k;
    }
    return -1;
}

// Sends a key to whatever holds the keyboard focus, as the desktop does: with the keyboard's
// scan code and the moment, auto-repeat flag and all.
void sendKey(QEvent::Type type, Qt::Key key, bool autoRepeat, quint64 timestamp)
{
    QKeyEvent event(type, key, Qt::NoModifier, 40, 0, 0, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
}

} // namespace

// The whole game by keys alone, under the same rules as the mouse.
class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_form.reset(); }

    void diceAndRollKeys();
    void arrowsGoRoundTheOpenCategories();
    void keysDuringARollAreClicksAtThatMoment();
    void keysAfterAButton_data();
    void keysAfterAButton();
    void keysAfterAWindowCloses_data();
    void keysAfterAWindowCloses();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void enterScoresOnlyWhatWasShown_data();
    void enterScoresOnlyWhatWasShown();
    void wholeGameByKeys();

private:
    ThrowAwaySettings m_settings;
    PauseUnit m_pauses{PauseUnit::Short};
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<Form1> m_form;
};

void TestKeyboard::initTestCase()
{
    m_answerer = std::make_unique<ModalAnswerer>();
    m_form = std::make_unique<Form1>();
    m_form->Form_Load();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

// Every case starts on a fresh game, the keyboard in the main window.
void TestKeyboard::init()
{
    m_answerer->seen.clear();
    m_answerer->onOpen = nullptr;
    m_form->Command1_Click();
    m_form->setFocus();
}

void TestKeyboard::diceAndRollKeys()
{
    Form1 &form = *m_form;
    press(&form, Qt::Key_3);
    QCOMPARE(lamp(form, 2), LampHeld);
    press(&form, Qt::Key_3);
    QCOMPARE(lamp(form, 2), LampFree);
    press(&form, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(lamp(form, 4), LampHeld);
    press(&form, Qt::Key_R, Qt::ControlModifier); // not the game's
    QCOMPARE(RollNumber, qint16(1));

    const qint16 held = Module1::Dice[4];
    press(&form, Qt::Key_R);
    QCOMPARE(RollNumber, qint16(2));
    QCOMPARE(Module1::Dice[4], held);
    press(&form, Qt::Key_Space);
    QCOMPARE(RollNumber, qint16(3));
    // The third roll switched the tray off: neither a die nor a fourth roll answers.
    press(&form, Qt::Key_1);
    QCOMPARE(lamp(form, 0), LampOff);
    const quint64 pumps = Platform::PumpCount();
    press(&form, Qt::Key_R);
    QCOMPARE(Platform::PumpCount(), pumps);
    QCOMPARE(RollNumber, qint16(3));
}

void TestKeyboard::arrowsGoRoundTheOpenCategories()
{
    Form1 &form = *m_form;
    for (int k : {Category::Twos, Category::Threes, Category::Pipquin})
        form.lblDesc[k]->setColour(0);
    press(&form, Qt::Key_Home);
    QCOMPARE(cued(form), int(Category::Ones));
    press(&form, Qt::Key_Down);
    QCOMPARE(cued(form), int(Category::Fours));
    press(&form, Qt::Key_Up);
    QCOMPARE(cued(form), int(Category::Ones));
    press(&form, Qt::Key_Left); // round the card, past the closed "Pipquin !!"
    QCOMPARE(cued(form), int(Category::Chance));
    press(&form, Qt::Key_End);
    QCOMPARE(cued(form), int(Category::Chance));

    Module1::Dice = {1, 3, 5, 6, 6, 0};
    press(&form, Qt::Key_Return);
    QCOMPARE(form.lblDesc[Category::Chance]->colour(), Colour(0));
    QCOMPARE(form.lblSubScore[Category::Chance]->caption(), QStringLiteral("21"));
    // The next open category takes the keyboard over, shown by the next arrow.
    QCOMPARE(cued(form), -1);
    press(&form, Qt::Key_Down);
    QCOMPARE(cued(form), int(Category::Ones));
}

// During the automatic roll the scorecard's frames are disabled, the dice take clicks and the
// roll button ignores them: keys meet the same.
void TestKeyboard::keysDuringARollAreClicksAtThatMoment()
{
    Form1 &form = *m_form;
    press(&form, Qt::Key_Home);
    bool pressed = false;
    const quint64 start = Platform::PumpCount();
    QTimer during;
    connect(&during, &QTimer::timeout, &form, [&] {
        if (pressed || Platform::PumpCount() - start < 10)
            return;
        pressed = true;
        QVERIFY(!form.fraTopScorecard->isEnabled());
        press(&form, Qt::Key_Down);
        press(&form, Qt::Key_Return);
        press(&form, Qt::Key_2);
        press(&form, Qt::Key_R);
    });
    during.start(0);
    press(&form, Qt::Key_Return); // scores "Ones"; the next turn's roll begins
    during.stop();
    QVERIFY(pressed);
    QCOMPARE(form.lblDesc[Category::Ones]->colour(), Colour(0));
    QCOMPARE(form.lblDesc[Category::Twos]->colour(), OpenColour); // not scored mid-roll
    QCOMPARE(cued(form), int(Category::Twos));                    // but the arrow showed it
    QCOMPARE(lamp(form, 1), LampHeld);
    QCOMPARE(RollNumber, qint16(1));
}

void TestKeyboard::keysAfterAButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("opens");
    const QStringList none, hallOfFame = {QStringLiteral("Pipquin - Top Ten Hall of Fame")},
                            about = {QString()};
    QTest::newRow("New Game clicked") << 0 << "click" << none;
    QTest::newRow("Hi Scores clicked") << 1 << "click" << hallOfFame;
    QTest::newRow("About clicked") << 2 << "click" << about;
    const char *const names[] = {"New Game", "Hi Scores", "About", "Exit"};
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("%s pressed, let go outside", names[i]) << i << "press" << none;
    }
    QTest::newRow("New Game by Tab and Enter") << 0 << "Tab" << none;
    QTest::newRow("Hi Scores by Tab and Enter") << 1 << "Tab" << hallOfFame;
    QTest::newRow("About by Tab and Enter") << 2 << "Tab" << about;
}

// Whichever way a button was pressed, the keys go back to the game: Space rolls, Enter and the
// arrows work the categories, and the button is not pressed again.
void TestKeyboard::keysAfterAButton()
{
    QFETCH(int, button);
    QFETCH(QString, way);
    QFETCH(QStringList, opens);
    Form1 &form = *m_form;
    QPushButton *const buttons[] = {form.Command1, form.Command2, form.Command3, form.Command4};
    if (way == QLatin1String("click")) {
        QTest::mouseClick(buttons[button], Qt::LeftButton);
    } else if (way == QLatin1String("press")) {
        // A press that the player takes back: the button is not clicked, and keeps no focus.
        QTest::mousePress(buttons[button], Qt::LeftButton);
        QTest::mouseRelease(buttons[button], Qt::LeftButton, {}, QPoint(-10, -10));
    } else {
        for (int i = 0; i <= button; ++i)
            press(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), buttons[button]);
        press(&form, Qt::Key_Return);
    }
    QCOMPARE(m_answerer->seen, opens);
    QCOMPARE(RollNumber, qint16(1));

    press(&form, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), &form);
    QCOMPARE(RollNumber, qint16(2));
    press(&form, Qt::Key_Down);
    const int k = cued(form);
    QVERIFY(k >= 0);
    press(&form, Qt::Key_Return);
    QCOMPARE(form.lblDesc[k]->colour(), Colour(0));
    QCOMPARE(m_answerer->seen, opens);
}

void TestKeyboard::keysAfterAWindowCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("opens");
    QTest::newRow("hall of fame") << "hall of fame"
                                  << QStringList{"Pipquin - Top Ten Hall of Fame"};
    QTest::newRow("about") << "about" << QStringList{QString()};
    QTest::newRow("keys") << "keys" << QStringList{"Pipquin - Keys"};
    QTest::newRow("message") << "message" << QStringList{"Pipquin"};
    QTest::newRow("name prompt") << "name prompt"
                                 << QStringList{"Pipquin - New Hi Score!!!",
                                                "Pipquin - Top Ten Hall of Fame"};
}

// Whatever window opened while Tab had put the keyboard on a button, the keys play the game
// once it is closed.
void TestKeyboard::keysAfterAWindowCloses()
{
    QFETCH(QString, window);
    QFETCH(QStringList, opens);
    Form1 &form = *m_form;
    press(&form, Qt::Key_Tab);
    press(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command2);
    if (window == QLatin1String("hall of fame")) {
        press(&form, Qt::Key_Space);
    } else if (window == QLatin1String("about")) {
        press(&form, Qt::Key_Tab);
        press(&form, Qt::Key_Return);
    } else if (window == QLatin1String("keys")) {
        press(&form, Qt::Key_F1);
    } else {
        // The end of a game, by a press on its last category that leaves the keyboard where
        // it is, as a screen reader's does.
        LeaveOnlyChanceFor(form, window == QLatin1String("message") ? 20 : 200);
        form.lblDesc[Category::Chance]->click();
        QCOMPARE(form.lblTopTotal[4]->caption(), QStringLiteral("0")); // the next game
    }
    QCOMPARE(m_answerer->seen, opens);

    press(&form, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), &form);
    QCOMPARE(RollNumber, qint16(2));
    QCOMPARE(m_answerer->seen, opens);
}

void TestKeyboard::heldKeyActsOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("flagged");   // the repeats carry Qt's auto-repeat flag
    QTest::addColumn<int>("sameMoment"); // each repeat's press has its release's timestamp
    QTest::addColumn<int>("acts");       // how many of the four presses act
    // As X sends them to a listening screen reader first: presses alone, late, without moment.
    QTest::addColumn<bool>("told");
    QTest::newRow("R, flagged") << Qt::Key_R << true << 1 << 1 << false;
    QTest::newRow("R, as X sends it") << Qt::Key_R << false << 1 << 1 << false;
    QTest::newRow("digit, flagged") << Qt::Key_3 << true << 1 << 1 << false;
    QTest::newRow("digit, as X sends it") << Qt::Key_3 << false << 1 << 1 << false;
    QTest::newRow("arrow, as X sends it") << Qt::Key_Down << false << 1 << 1 << false;
    QTest::newRow("digit pressed four times") << Qt::Key_3 << false << 0 << 4 << false;
    QTest::newRow("arrow pressed four times") << Qt::Key_Down << false << 0 << 4 << false;
    QTest::newRow("R, told late") << Qt::Key_R << false << 0 << 1 << true;
    QTest::newRow("digit, told late") << Qt::Key_3 << false << 0 << 1 << true;
    QTest::newRow("arrow, told late") << Qt::Key_Down << false << 0 << 1 << true;
}

// Held down, a key sends its press again and again, each after a release at the same moment,
// as X does, flagged as a repeat or not, or with no release between, as X sends them when asked
// to: it acts only on the first. Pressed again, it acts again.
void TestKeyboard::heldKeyActsOnce()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, flagged);
    QFETCH(int, sameMoment);
    QFETCH(int, acts);
    QFETCH(bool, told);
    Form1 &form = *m_form;
    QCOMPARE(QApplication::focusWidget(), &form);
    quint64 moment = told ? 0 : 1000;
    sendKey(QEvent::KeyPress, key, false, moment);
    for (int i = 0; i < 3; ++i) {
        if (!told) {
            moment += 100;
            sendKey(QEvent::KeyRelease, key, flagged, moment);
        }
        sendKey(QEvent::KeyPress, key, flagged, told ? 0 : moment + 1 - sameMoment);
    }
    sendKey(QEvent::KeyRelease, key, false, told ? 0 : moment + 100);
    if (key == Qt::Key_R) {
        QCOMPARE(RollNumber, qint16(1 + acts));
    } else if (key == Qt::Key_3) {
        QCOMPARE(RollNumber, qint16(1));
        QCOMPARE(lamp(form, 2), acts % 2 ? LampHeld : LampFree);
    } else {
        QCOMPARE(cued(form), acts - 1); // the first shows Ones, each next moves on
    }
}

void TestKeyboard::enterScoresOnlyWhatWasShown_data()
{
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cue");   // where the keys show, back in the window (-1: nowhere)
    QTest::addColumn<int>("shown"); // what the next Enter shows, and the one after scores
    QTest::addColumn<Qt::Key>("enter");
    const int none = -1;
    const Qt::Key enter = Qt::Key_Return;
    QTest::newRow("a scoring by Enter") << "Enter" << none << int(Category::Threes) << enter;
    QTest::newRow("a scoring by keypad Enter")
        << "Enter" << none << int(Category::Threes) << Qt::Key_Enter;
    QTest::newRow("a scoring by the mouse") << "click" << none << int(Category::Twos) << enter;
    QTest::newRow("New Game") << "New Game" << none << int(Category::Ones) << enter;
    QTest::newRow("a window") << "Hi Scores" << none << int(Category::Twos) << enter;
    QTest::newRow("the keys window") << "F1" << none << int(Category::Twos) << enter;
    // The next turn's dice tumble after a scoring: a key then shows where the keys stand, but
    // what it scores is not known until they land.
    QTest::newRow("Enter in the scoring pause")
        << "Enter, then Enter while the dice tumble" << int(Category::Threes)
        << int(Category::Threes) << enter;
    QTest::newRow("an arrow in the scoring pause")
        << "Enter, then Down while the dice tumble" << int(Category::Threes)
        << int(Category::Threes) << enter;
    QTest::newRow("the keys away and back in the scoring pause")
        << "Enter, then Tab and Shift+Tab while the dice tumble" << int(Category::Threes)
        << int(Category::Threes) << enter;
    // Held, as X sends it to a listening screen reader first: the repeats come late, without
    // their moment, and with no release between them.
    QTest::newRow("Enter held into the scoring pause")
        << "Enter held while the dice tumble" << none << int(Category::Threes) << enter;
}

// Where the keys stand shows from the first Enter or arrow, and hides again whenever the card
// changed under it or the keys were away: then the first Enter only shows (and tells) the
// category, and only the next scores it.
void TestKeyboard::enterScoresOnlyWhatWasShown()
{
    QFETCH(QString, after);
    QFETCH(int, cue);
    QFETCH(int, shown);
    QFETCH(Qt::Key, enter);
    const auto pressEnter = [&] {
        press(m_form.get(), enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    Form1 &form = *m_form;
    const auto openCount = [&] {
        int n = 0;
        for (int k = 0; k < Category::Count; ++k)
            n += form.CategoryOpen(k);
        return n;
    };
    press(&form, Qt::Key_Down);
    press(&form, Qt::Key_Down);
    QCOMPARE(cued(form), int(Category::Twos));
    if (after.startsWith(QLatin1String("Enter"))) {
        // Once the next turn's roll is under way, the key after the one that scored.
        bool pressed = false;
        const quint64 start = Platform::PumpCount();
        QTimer during;
        connect(&during, &QTimer::timeout, &form, [&] {
            if (pressed || Platform::PumpCount() - start < 10)
                return;
            pressed = true;
            QVERIFY(!form.fraTopScorecard->isEnabled());
            if (after.contains(QLatin1String("held")))
                sendKey(QEvent::KeyPress, Qt::Key_Return, false, 0);
            else if (after.contains(QLatin1String("Enter while")))
                press(&form, Qt::Key_Return);
            else if (after.contains(QLatin1String("Down")))
                press(&form, Qt::Key_Down);
            else if (after.contains(QLatin1String("Tab"))) {
                press(&form, Qt::Key_Tab);
                press(&form, Qt::Key_Backtab);
                QCOMPARE(QApplication::focusWidget(), &form);
            }
        });
        if (after != QLatin1String("Enter"))
            during.start(0);
        if (after.contains(QLatin1String("held"))) {
            sendKey(QEvent::KeyPress, Qt::Key_Return, false, 0);
            sendKey(QEvent::KeyRelease, Qt::Key_Return, false, 0);
        } else {
            pressEnter();
        }
        QCOMPARE(pressed, after != QLatin1String("Enter"));
        QVERIFY(!form.CategoryOpen(Category::Twos));
    } else if (after == QLatin1String("click")) {
        QTest::mouseClick(form.lblDesc[Category::Ones], Qt::LeftButton);
        QVERIFY(!form.CategoryOpen(Category::Ones));
    } else if (after == QLatin1String("New Game")) {
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    } else if (after == QLatin1String("Hi Scores")) {
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        QCOMPARE(m_answerer->seen.size(), 1);
    } else {
        press(&form, Qt::Key_F1);
        QCOMPARE(m_answerer->seen.size(), 1);
    }
    form.activateWindow(); // back from a window it opened
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(cued(form), cue);
    const int open = openCount();
    pressEnter();
    QCOMPARE(openCount(), open);
    QCOMPARE(cued(form), shown);
    pressEnter();
    QVERIFY(!form.CategoryOpen(shown));
}

// Thirteen categories and more, each scored by keys; the end of the game answered by keys too.
void TestKeyboard::wholeGameByKeys()
{
    Form1 &form = *m_form;
    QString ending;
    m_answerer->onOpen = [&](QWidget *window) {
        ending += window->windowTitle() + QLatin1Char('|');
        if (qobject_cast<QInputDialog *>(window)) {
            press(window, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kim Keys"));
        }
        press(window, Qt::Key_Return);
    };
    // After each scoring the first Enter shows the next category, the second scores it.
    press(&form, Qt::Key_Home); // the first category, shown
    int turns = 0;
    while (ending.isEmpty() && turns < 60) {
        ++turns;
        press(&form, Qt::Key_1);
        press(&form, Qt::Key_Return);
    }
    QVERIFY2(turns >= 13, qPrintable(QString::number(turns)));
    QVERIFY(!ending.isEmpty());
    if (ending.startsWith(QLatin1String("Pipquin - New Hi Score!!!"))) {
        QCOMPARE(ending,
                 QStringLiteral("Pipquin - New Hi Score!!!|Pipquin - Top Ten Hall of Fame|"));
        QVERIFY(std::any_of(Module1::HiScoreTable.begin(), Module1::HiScoreTable.end(),
                            [](auto &entry) { return entry.Name == QLatin1String("Kim Keys"); }));
    } else {
        QCOMPARE(ending, QStringLiteral("Pipquin|"));
    }
    // The next game is open, from zero.
    QCOMPARE(form.lblTopTotal[4]->caption(), QStringLiteral("0"));
    QCOMPARE(RollNumber, qint16(1));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
