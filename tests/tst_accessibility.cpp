#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "accessibility/announcer.h"
#include "desktop/language.h"
#include "desktop/pump.h"
#include "lastturn.h"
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

// A text as a screen reader takes it apart: the text, each character's run of attributes (Orca
// joins the runs to read the text), and the selection.
QString readAsText(QObject *control)
{
    QAccessibleTextInterface *text = accessible(control)->textInterface();
    if (!text)
        return QStringLiteral("no text");
    const int count = text->characterCount();
    QString read = text->text(0, count) + QLatin1String(", runs");
    for (int offset = 0; offset < count; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        read += QStringLiteral(" %1-%2").arg(start).arg(end);
    }
    for (int i = 0; i < text->selectionCount(); ++i) {
        int start = -1;
        int end = -1;
        text->selection(i, &start, &end);
        read += QStringLiteral(", selected %1-%2").arg(start).arg(end);
    }
    return read;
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

// What assistive technology was told, as the events reached it: the kind, the control, its
// role and name then, and whether it read as focused. A screen reader reads out a focus that
// moves to an object that reads as focused, and a notification that shows.
struct Told {
    QAccessible::Event type;
    QObject *object;
    QAccessible::Role role;
    QString name;
    bool focused;

    bool isNews() const
    {
        return (type == QAccessible::Focus && focused) ||
               (type == QAccessible::ObjectShow && role == QAccessible::Notification);
    }
};
QList<Told> told;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    if (!about) {
        told.append({event->type(), event->object(), QAccessible::NoRole, QString(), false});
        return;
    }
    told.append({event->type(), event->object(), about->role(), about->text(QAccessible::Name),
                 bool(about->state().focused)});
}

// What a screen reader last read out of `window` (anywhere, if none is given).
QString lastNews(const QWidget *window = nullptr)
{
    for (auto it = told.crbegin(); it != told.crend(); ++it) {
        const auto *widget = qobject_cast<const QWidget *>(it->object);
        if (it->isNews() && (!window || (widget && widget->window() == window)))
            return it->name;
    }
    return {};
}

// Everything in `window` that reads as focused to assistive technology.
QList<QObject *> focusedIn(QWidget *window)
{
    QList<QObject *> found;
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *widget : all) {
        if (QAccessibleInterface *view = accessible(widget); view && view->state().focused)
            found << widget;
    }
    return found;
}

// A screen reader reads a focus that moves, not one given again to what holds it: each focus
// told goes to another object than the one before.
bool focusMovesEachTime()
{
    QObject *last = nullptr;
    for (const Told &event : told) {
        if (event.type != QAccessible::Focus)
            continue;
        if (event.object == last)
            return false;
        last = event.object;
    }
    return true;
}

int count(QAccessible::Event type, const QList<QObject *> &objects)
{
    int n = 0;
    for (const Told &event : told)
        n += event.type == type && objects.contains(event.object);
    return n;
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

// The upper card scored with these scores, as the scoring clicks would have left it.
void scoreUpperCard(Form1 &form, const std::array<int, 6> &scores)
{
    int *const slots[] = {&Module1::Ones,  &Module1::Twos,  &Module1::Threes,
                          &Module1::Fours, &Module1::Fives, &Module1::Sixes};
    int sum = 0;
    for (int k = 0; k < 6; ++k) {
        *slots[k] = scores[k];
        sum += scores[k];
        form.lblDesc[k]->setColour(0);
    }
    Module1::Bonus = sum >= Module1::BonusThreshold ? Module1::BonusValue : 0;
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

    void roles();
    void theTreeHoldsOnlyWhatIsRead();
    void namesWaitForTheDiceToLand();
    void news_data();
    void news();
    void turnUntoldUntilTheDiceLand_data();
    void turnUntoldUntilTheDiceLand();
    void newsCloseTogetherKeepTheirWords();
    void oneObjectIsFocused();
    void theBonusAndTheEndOfAGame();
    void focusComingBackIsTold();
    void namesAtTheStartOfATurn();
    void aTurnByAccessibleActions();
    void actionsWhileTheGameIsBusy_data();
    void actionsWhileTheGameIsBusy();
    void afterTheThirdRoll();
    void keyboardFocusIsReadAsFocus();
    void endOfAGame();
    void theDefaultNameIsReadWhole();
    void nothingActsUnderAModalWindow_data();
    void nothingActsUnderAModalWindow();

private:
    ThrowAwaySettings m_settings;
    PauseUnit m_pauses{PauseUnit::Short};
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<Form1> m_form;
};

void TestAccessibility::initTestCase()
{
    // English, with its plurals ("die", "dice"), whatever the machine's language.
    QCOMPARE(Platform::UseLanguage({QStringLiteral("en")}), QStringLiteral("en"));
    // As under a screen reader: Qt makes its views and sends its events from the start.
    QAccessible::installUpdateHandler(listen);
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    m_answerer = std::make_unique<ModalAnswerer>();
    m_form = std::make_unique<Form1>();
    m_form->Form_Load();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

// Every case starts on a fresh game, in the active window.
void TestAccessibility::init()
{
    m_answerer->seen.clear();
    // The keys with the main window again, after the windows at the end of a game.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->Command1_Click();
}

// What the player clicks is a button, a die a checkable one (pressed is held); none says
// "click", which means nothing to a keyboard. The main window is a window, its frames layout.
void TestAccessibility::roles()
{
    Form1 &form = *m_form;
    const auto check = [](QWidget *control, const QString &action, bool checkable) {
        QAccessibleInterface *button = accessible(control);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->actionInterface()->actionNames(), QStringList{action});
        QCOMPARE(button->state().checkable, checkable);
        QCOMPARE(button->text(QAccessible::Description), QString());
    };
    for (PictureBox *die : form.picDice)
        check(die, QAccessibleActionInterface::toggleAction(), true);
    check(form.picDiceRoll, QAccessibleActionInterface::pressAction(), false);
    for (Label *caption : form.lblDesc)
        check(caption, QAccessibleActionInterface::pressAction(), false);
    for (QPushButton *button : {form.Command1, form.Command2, form.Command3, form.Command4})
        QCOMPARE(accessible(button)->role(), QAccessible::Button);
    // What only shows a score is text.
    for (Label *score : form.lblSubScore)
        QCOMPARE(accessible(score)->role(), QAccessible::StaticText);
    for (Label *total : form.lblTopTotal)
        QCOMPARE(accessible(total)->role(), QAccessible::StaticText);
    QCOMPARE(accessible(&form)->role(), QAccessible::Window);
    // The title's "v1.0.0" in words a voice reads whole.
    QVERIFY(form.windowTitle().startsWith(QLatin1String("Pipquin  v")));
    QCOMPARE(accessible(&form)->text(QAccessible::Name),
             form.windowTitle().replace(QLatin1String("  v"), QLatin1String(", version ")));
    for (QWidget *frame : {form.fraDice, form.fraTopScorecard, form.fraBottomScorecard})
        QCOMPARE(accessible(frame)->role(), QAccessible::Grouping);
}

// Walked as a screen reader walks it: no unnamed filler (a picture of the image library, a
// lamp, the logo), every text once ("Sub total" and "Sub total: 0" would both be read).
void TestAccessibility::theTreeHoldsOnlyWhatIsRead()
{
    const QStringList heard = ReadTree(m_form.get());
    for (const QString &name : heard) {
        QVERIFY2(!name.startsWith(QLatin1String("unnamed ")), qPrintable(name));
        QVERIFY2(name != QLatin1String("broken tree"), qPrintable(heard.join(" | ")));
    }
    // The dice, the roll button, 13 categories with their scores, 5 totals, 4 buttons, the news.
    QCOMPARE(heard.size(), 5 + 1 + 26 + 5 + 4 + 1);
    QCOMPARE(QSet<QString>(heard.cbegin(), heard.cend()).size(), heard.size());
}

// A roll tells its dice once, when they land: the names do not follow the tumble frames.
void TestAccessibility::namesWaitForTheDiceToLand()
{
    Form1 &form = *m_form;
    const QList<QObject *> dice(form.picDice.cbegin(), form.picDice.cend());
    Announcer *news = form.findChild<Announcer *>();
    QVERIFY(news);
    for (const char *how : {"roll", "scoring", "new game"}) {
        told.clear();
        if (qstrcmp(how, "roll") == 0)
            act(form.picDiceRoll);
        else if (qstrcmp(how, "scoring") == 0)
            act(form.lblDesc[form.FocusedCategory()]);
        else
            form.Command1_Click();
        QVERIFY2(count(QAccessible::NameChanged, dice) <= 5, how);
        QVERIFY2(count(QAccessible::NameChanged, {form.picDiceRoll}) <= 1, how);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(name(form.picDice[i]), dieName(form, i));
        // One news, at the end, and the focus left where it was.
        int said = 0;
        for (const Told &event : told) {
            said += event.isNews();
            QVERIFY2(event.type != QAccessible::Focus, how);
        }
        QCOMPARE(said, 1);
        QCOMPARE(lastNews(), news->news());
        QVERIFY2(news->news().contains(QLatin1String("Rolled ")), qPrintable(news->news()));
    }
}

void TestAccessibility::news_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("said");
    // %1..%5 stand for the faces on the table after the step.
    QTest::newRow("hold") << "hold 2"
                          << "Die 2: five, held";
    QTest::newRow("release") << "hold 2, hold 2"
                             << "Die 2: five, free";
    QTest::newRow("roll") << "hold 2, hold 4, roll"
                          << "Rolled %1, %2, %3, %4 and %5. Dice 2 and 4 held. Roll 2 of 3.";
    QTest::newRow("roll one held") << "hold 5, roll"
                                   << "Rolled %1, %2, %3, %4 and %5. Die 5 held. Roll 2 of 3.";
    QTest::newRow("third roll") << "roll, roll"
                                << "Rolled %1, %2, %3, %4 and %5. Roll 3 of 3, no rolls left.";
    QTest::newRow("score") << "score Full House"
                           << "Full House scored 25. Grand total 25. "
                              "Rolled %1, %2, %3, %4 and %5. Roll 1 of 3.";
    QTest::newRow("score nothing") << "score Ones"
                                   << "Ones scored 0. Grand total 0. "
                                      "Rolled %1, %2, %3, %4 and %5. Roll 1 of 3.";
    QTest::newRow("home") << "key Home"
                          << "Ones: open, scores 0 now";
    QTest::newRow("arrows") << "key Home, key Down, key Down"
                            << "Threes: open, scores 6 now";
    QTest::newRow("arrow back") << "key Home, key Up"
                                << "Five of a kind: open, scores 0 now";
    // Five of a kind tells what scoring it would add, and whether it stays open. Scored with
    // five of a kind, it stays open under the keys: the next arrow tells it again.
    QTest::newRow("five of a kind") << "table 44444, key Home, key Up"
                                    << "Five of a kind: open, scores 50 now and stays open";
    QTest::newRow("five of a kind again")
        << "table 55555, key Home, key Up, key Return, table 22222, key Down"
        << "Five of a kind: 50 so far, open, scores 150 more now and stays open";
    QTest::newRow("five of a kind, then none")
        << "table 55555, key Home, key Up, key Return, table 35355, key Down"
        << "Five of a kind: 50 so far, open, adds nothing now and closes";
    // Asked for: the turn again (D), the totals (T).
    QTest::newRow("turn") << "key D"
                          << "Rolled %1, %2, %3, %4 and %5. Roll 1 of 3.";
    QTest::newRow("turn, held, rolled") << "hold 1, roll, hold 3, key Home, key D"
                                        << "Rolled %1, %2, %3, %4 and %5. Dice 1 and 3 held. "
                                           "Roll 2 of 3.";
    QTest::newRow("totals") << "score Full House, key T"
                            << "Sub total 0, 63 short of the bonus. Bonus 0. Upper total 0. "
                               "Lower total 25. Grand total 25.";
    QTest::newRow("totals, bonus earned") << "upper 63, key T"
                                          << "Sub total 63. Bonus 35. Upper total 98. "
                                             "Lower total 0. Grand total 98.";
    // The card (C), each category in order with its score or that it is open.
    QTest::newRow("card") << "score Full House, table 55555, key Home, key Up, key Return, key C"
                          << "Ones, open. Twos, open. Threes, open. Fours, open. Fives, open. "
                             "Sixes, open. Three of a kind, open. Full House, 25. "
                             "Four of a kind, open. Low Straight, open. High Straight, open. "
                             "Chance, open. Five of a kind, 50 so far, open.";
    // A die or roll key after the third roll, which nothing takes.
    QTest::newRow("no rolls left, R") << "roll, roll, key R"
                                      << "No rolls left";
    QTest::newRow("no rolls left, a die") << "roll, roll, key 3"
                                          << "No rolls left";
}

// What a screen reader is told at each step of a turn, from a table of 3, 5, 3, 5, 5 on the
// table: it takes the focus, so it is read out.
void TestAccessibility::news()
{
    QFETCH(QString, step);
    QFETCH(QString, said);
    Form1 &form = *m_form;
    form.setFocus();
    putHeld(form, {3, 5, 3, 5, 5});
    for (int i = 0; i < 5; ++i)
        form.picDice_Click(qint16(i)); // all free again
    told.clear();
    for (const QString &action : step.split(QLatin1String(", "))) {
        if (action.startsWith(QLatin1String("hold ")))
            act(form.picDice[action.mid(5).toInt() - 1]);
        else if (action == QLatin1String("roll"))
            act(form.picDiceRoll);
        else if (action.startsWith(QLatin1String("score ")))
            act(form.lblDesc[action == QLatin1String("score Ones") ? Category::Ones
                                                                   : Category::FullHouse]);
        else if (action.startsWith(QLatin1String("key ")))
            QTest::keyClick(form.windowHandle(), QKeySequence::fromString(action.mid(4))[0].key());
        else if (action == QLatin1String("upper 63"))
            scoreUpperCard(form, {3, 6, 9, 12, 15, 18});
        else if (action.startsWith(QLatin1String("table "))) {
            std::array<qint16, 5> faces{};
            for (int i = 0; i < 5; ++i)
                faces[i] = qint16(action.at(6 + i).digitValue());
            putHeld(form, faces);
            // A die let go and held again: the names read the new faces.
            form.picDice_Click(0);
            form.picDice_Click(0);
        }
    }
    if (said.contains(QLatin1String("%1"))) {
        for (int i = 0; i < 5; ++i)
            said = said.arg(Dice[i]);
    }
    QCOMPARE(lastNews(), said);
    QVERIFY(focusMovesEachTime());
}

void TestAccessibility::turnUntoldUntilTheDiceLand_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("new game") << "new game"; // the flash shows the last game's dice
    QTest::newRow("scoring") << "score";     // the lamps go free before the roll
}

// D at every pump of a step that changes the dice, until the first news: nothing is told until
// they land, and then the roll tells them itself.
void TestAccessibility::turnUntoldUntilTheDiceLand()
{
    QFETCH(QString, step);
    Form1 &form = *m_form;
    form.setFocus();
    Announcer *news = form.findChild<Announcer *>();
    int pressed = 0;
    bool pressing = false;
    QTimer during;
    connect(&during, &QTimer::timeout, &form, [&] {
        if (!lastNews().isEmpty())
            during.stop(); // told: true or not, from here on D may tell
        if (pressing || !during.isActive())
            return;
        pressing = true;
        QTest::keyClick(form.windowHandle(), Qt::Key_D);
        pressing = false;
        ++pressed;
    });
    told.clear();
    during.start(0);
    // Called, not posted: D only inside the step.
    if (step == QLatin1String("new game"))
        form.Command1_Click();
    else
        form.lblDesc_Click(Category::Chance);
    during.stop();
    QStringList said;
    for (const Told &event : told) {
        if (event.isNews())
            said << event.name;
    }
    QCOMPARE(said, QStringList{news->news()});
    QVERIFY(pressed > 10);
    QVERIFY2(said[0].contains(QLatin1String("Rolled ")), qPrintable(said[0]));
}

// A screen reader reads a notification's words when it comes to its event, which may be after
// the next news: read after the last of three, each still says its own.
void TestAccessibility::newsCloseTogetherKeepTheirWords()
{
    Form1 &form = *m_form;
    form.setFocus();
    told.clear();
    QTest::keyClick(form.windowHandle(), Qt::Key_4);
    QTest::keyClick(form.windowHandle(), Qt::Key_5);
    QTest::keyClick(form.windowHandle(), Qt::Key_T);
    QStringList read;
    for (const Told &event : told) {
        if (event.isNews())
            read << name(event.object);
    }
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[0], dieName(form, 3));
    QCOMPARE(read[1], dieName(form, 4));
    QVERIFY2(read[2].startsWith(QLatin1String("Sub total ")), qPrintable(read[2]));
}

// At any moment one object reads as focused, the one the keys act on: not the window around the
// category the keys stand on, nor the news; after Tab, the button it reached, also when the dice
// it left tumbling land.
void TestAccessibility::oneObjectIsFocused()
{
    Form1 &form = *m_form;
    form.setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_1})
        QTest::keyClick(form.windowHandle(), key);
    QCOMPARE(focusedIn(&form), QList<QObject *>{form.lblDesc[form.FocusedCategory()]});

    // Tab once a free die shows another face: in the tumble.
    std::array<const QPixmap *, 5> faces{};
    for (int i = 0; i < 5; ++i)
        faces[i] = form.picDice[i]->picture().get();
    QTimer during;
    connect(&during, &QTimer::timeout, &form, [&] {
        for (int i = 1; i < 5; ++i) {
            if (form.picDice[i]->picture().get() != faces[i]) {
                during.stop();
                QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
                return;
            }
        }
    });
    during.start(0);
    told.clear();
    act(form.picDiceRoll);
    QVERIFY(!during.isActive());
    QCOMPARE(RollNumber, qint16(2));
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    QCOMPARE(focusedIn(&form), QList<QObject *>{form.Command1});
    QVERIFY2(lastNews().startsWith(QLatin1String("Rolled ")), qPrintable(lastNews()));
}

// The bonus is told with the scoring that earns it; the last scoring with the final total,
// before the end of the game opens its window.
void TestAccessibility::theBonusAndTheEndOfAGame()
{
    Form1 &form = *m_form;
    Module1::Ones = 3;
    Module1::Twos = 6;
    Module1::Threes = 9;
    Module1::Fours = 12;
    Module1::Fives = 15;
    for (int k = Category::Ones; k <= Category::Fives; ++k)
        form.lblDesc[k]->setColour(0);
    putHeld(form, {6, 6, 6, 2, 2});
    told.clear();
    act(form.lblDesc[Category::Sixes]);
    QVERIFY2(lastNews().startsWith(
                 QLatin1String("Sixes scored 18. Bonus 35 earned. Grand total 98. Rolled ")),
             qPrintable(lastNews()));
    // Once: the next scoring is told without it.
    act(form.lblDesc[Category::Chance]);
    QVERIFY2(lastNews().startsWith(QStringLiteral("Chance scored %1. Grand total %2. Rolled ")
                                       .arg(Module1::Chance)
                                       .arg(Module1::GrandTotal())),
             qPrintable(lastNews()));

    LeaveOnlyChanceFor(form, 200);
    QString atTheEnd;
    m_answerer->onOpen = [&](QWidget *) {
        if (atTheEnd.isEmpty())
            atTheEnd = lastNews(&form);
    };
    act(form.lblDesc[Category::Chance]);
    QCOMPARE(atTheEnd, QStringLiteral("Chance scored 5. Game over. Final total 200."));

    // A total that does not enter the hall of fame: the message says nothing of it, so the
    // window is named with the news it cuts short.
    LeaveOnlyChanceFor(form, 10);
    QString window;
    m_answerer->onOpen = [&](QWidget *modal) {
        window = accessible(modal)->text(QAccessible::Name);
    };
    act(form.lblDesc[Category::Chance]);
    m_answerer->onOpen = nullptr;
    QCOMPARE(window, QStringLiteral("Pipquin. Chance scored 5. Game over. Final total 10."));
}

// The keys coming back into the window tell where they stand, not only the window; a window in
// the background tells nothing.
void TestAccessibility::focusComingBackIsTold()
{
    Form1 &form = *m_form;
    form.setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_Home);
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    form.Command1->setFocus();
    told.clear();
    QTest::keyClick(form.windowHandle(), Qt::Key_Backtab);
    QVERIFY(form.hasFocus());
    const auto twos = std::count(Dice.cbegin(), Dice.cbegin() + 5, qint16(2));
    QTRY_COMPARE(lastNews(), QStringLiteral("Twos: open, scores %1 now").arg(2 * twos));

    // A game whose window is in the background tells nothing of its dice, and keeps the news.
    Form1 other;
    other.Form_Load();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    told.clear();
    act(other.picDice[0]);
    act(other.picDiceRoll);
    QCOMPARE(RollNumber, qint16(2));
    for (const Told &event : told) {
        const auto *widget = qobject_cast<const QWidget *>(event.object);
        if (widget && widget->window() == &other)
            QVERIFY2(event.type != QAccessible::Focus && !(event.type == QAccessible::ObjectShow &&
                                                           event.role == QAccessible::Notification),
                     qPrintable(event.name));
    }
    QVERIFY(other.findChild<Announcer *>()->news().endsWith(QLatin1String(". Roll 2 of 3.")));

    // A window the keys have not moved in yet tells the dice of the turn as it comes back.
    told.clear();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(lastNews(&other).startsWith(QLatin1String("Rolled ")));
    QVERIFY(lastNews(&other).endsWith(QLatin1String(". Roll 2 of 3.")));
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
    // The preview of the tooltip, in words; "Pipquin !!" by what it is, not the game's name.
    for (int k = 0; k < Category::Count; ++k) {
        QString caption = form.lblDesc[k]->caption();
        if (k == Category::Pipquin)
            caption = QStringLiteral("Five of a kind");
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
    QCOMPARE(name(form.lblDesc[Category::Pipquin]),
             QStringLiteral("Five of a kind: open, scores 0 now"));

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
    QString category;
    bool rollShown = false, captionEnabled = false, dieChecked = false;
    QStringList namesBefore, namesAfter; // of the dice, around a hold in the tumble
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
        if (Platform::PumpCount() - freeSince < PausePumps(RollPause) * 5 / 4)
            return;
        category = name(form.lblDesc[Category::Chance]);
        rollShown = !accessible(form.picDiceRoll)->state().invisible;
        captionEnabled = !accessible(form.lblDesc[Category::Chance])->state().disabled;
        for (PictureBox *die : form.picDice)
            namesBefore << name(die);
        act(form.lblDesc[Category::Chance]);
        act(form.picDiceRoll);
        act(form.picDice[3]);
        dieChecked = accessible(form.picDice[3])->state().checked;
        for (PictureBox *die : form.picDice)
            namesAfter << name(die);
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
    QCOMPARE(rollShown, busy != QLatin1String("opening"));
    QCOMPARE(captionEnabled, busy != QLatin1String("scoring"));
    QVERIFY(dieChecked);
    QCOMPARE(namesAfter, namesBefore); // named when they land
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
    form.Command2->setFocus();
    const auto focused = [&] {
        QList<int> found;
        for (int k = 0; k < Category::Count; ++k) {
            if (accessible(form.lblDesc[k])->state().focused)
                found << k;
        }
        return found;
    };
    QCOMPARE(focused(), QList<int>());
    form.setFocus();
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

// The name prompt's default name is read whole, in one run, however it is selected; what the
// player types in its place too. Its selection is not told before the prompt shows: a screen
// reader would read it before the window and the prompt.
void TestAccessibility::theDefaultNameIsReadWhole()
{
    Form1 &form = *m_form;
    LeaveOnlyChanceFor(form, 200);
    QStringList read;
    told.clear();
    m_answerer->onOpen = [&](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>();
        if (!read.isEmpty() || !edit)
            return;
        int toldEarly = 0;
        for (const Told &event : std::as_const(told)) {
            toldEarly += event.object == edit && event.role != QAccessible::NoRole &&
                         (event.type == QAccessible::TextCaretMoved ||
                          event.type == QAccessible::TextSelectionChanged);
        }
        read << QStringLiteral("%1 told early").arg(toldEarly);
        read << readAsText(edit);
        edit->setSelection(int(edit->text().size()), -int(edit->text().size()));
        read << readAsText(edit);
        QTest::keyClicks(edit, QStringLiteral("Orca"));
        read << readAsText(edit);
    };
    act(form.lblDesc[Category::Chance]);
    m_answerer->onOpen = nullptr;
    QCOMPARE(read, (QStringList{"0 told early", "Guest, runs 0-5 0-5 0-5 0-5 0-5, selected 0-5",
                                "Guest, runs 0-5 0-5 0-5 0-5 0-5, selected 0-5",
                                "Orca, runs 0-4 0-4 0-4 0-4"}));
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
