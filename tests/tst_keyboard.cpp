#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "halloffame/hiscores.h"
#include "platform/pump.h"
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
    void buttonsKeepTheirKeys();
    void wholeGameByKeys();

private:
    ThrowAwaySettings m_settings;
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
    // The next open category takes the keyboard over.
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
    QCOMPARE(form.lblDesc[Category::Threes]->colour(), OpenColour); // not scored mid-roll
    QCOMPARE(cued(form), int(Category::Threes));                    // but the arrow moved
    QCOMPARE(lamp(form, 1), LampHeld);
    QCOMPARE(RollNumber, qint16(1));
}

// Tab reaches the four buttons; Space and Enter press the one that holds the focus.
void TestKeyboard::buttonsKeepTheirKeys()
{
    Form1 &form = *m_form;
    press(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    press(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command2);
    press(&form, Qt::Key_Space);
    press(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Command3);
    press(&form, Qt::Key_Return);
    QCOMPARE(m_answerer->seen,
             (QStringList{QStringLiteral("Pipquin - Top Ten Hall of Fame"), QString()}));
    // Back to the game: Shift+Tab round to the main window, whose keys play again.
    for (int i = 0; i < 3; ++i)
        press(&form, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &form);
    press(&form, Qt::Key_R);
    QCOMPARE(RollNumber, qint16(2));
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
    press(&form, Qt::Key_Home); // the first category, shown
    int turns = 0;
    while (ending.isEmpty() && turns < 40) {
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
