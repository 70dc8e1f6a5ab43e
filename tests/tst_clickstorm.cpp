#include <QInputDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include "clickstorm.h"
#include "desktop/pump.h"
#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "play/form1.h"
#include "play/randomsource.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "testsupport.h"
#include "windows/form3.h"
#include "windows/form4.h"

using Module1::Dice;
using Module1::RollNumber;

namespace {

std::array<bool, 13> filled(bool value)
{
    std::array<bool, 13> all;
    all.fill(value);
    return all;
}

// What must hold after every event, however the clicks fall. Empty when all is well.
class Invariants {
public:
    explicit Invariants(const Form1 &form) : m_form(form) {}

    QString check()
    {
        const Form1 &f = m_form;
        if (RollNumber < 0 || RollNumber > 3)
            return QStringLiteral("RollNumber is %1").arg(RollNumber);
        if (f.picDiceRoll->isVisible() && f.picDiceRoll->isEnabled() && RollNumber < 1)
            return QStringLiteral("the roll button is clickable with RollNumber 0");
        if (RollNumber == 0) // the first game is still opening
            return {};
        for (int i = 0; i < 5; ++i) {
            if (lamp(f, i) < 0)
                return QStringLiteral("a lamp shows no lamp picture");
        }
        for (int i = 0; i < 5; ++i) {
            if (Dice[i] < 1 || Dice[i] > 6)
                return QStringLiteral("die %1 is %2").arg(i).arg(Dice[i]);
        }
        if (QString why = checkTotals(); !why.isEmpty())
            return why;
        if (QString why = checkCaptions(); !why.isEmpty())
            return why;
        return checkRolls();
    }

private:
    QString checkTotals() const
    {
        const auto value = [](const Label *label) { return label->caption().toLongLong(); };
        qint64 upper = 0, lower = 0;
        for (int k = 0; k < 6; ++k)
            upper += value(m_form.lblSubScore[k]);
        for (int k = 6; k < 13; ++k)
            lower += value(m_form.lblSubScore[k]);
        const auto &t = m_form.lblTopTotal;
        const qint64 bonus = value(t[1]);
        if (value(t[0]) != upper || value(t[2]) != upper + bonus || value(t[3]) != lower ||
            value(t[4]) != upper + bonus + lower || (bonus != 0 && bonus != 35))
            return QStringLiteral("the totals do not add up");
        if (value(t[4]) != Module1::GrandTotal())
            return QStringLiteral("the grand total is not the slots' total");
        return {};
    }

    // A closed category opens again only at a new game, or "Pipquin !!" after five of a kind.
    QString checkCaptions()
    {
        std::array<bool, 13> open{};
        for (int k = 0; k < 13; ++k)
            open[k] = m_form.lblDesc[k]->colour() != 0;
        const bool newGame = std::all_of(open.begin(), open.end(), [](bool o) { return o; }) &&
                             Module1::GrandTotal() == 0;
        for (int k = 0; k < 13 && !newGame; ++k) {
            const bool pipquinAgain = k == 12 && Module1::PipquinCount > m_pipquins;
            if (open[k] && !m_open[k] && !pipquinAgain)
                return QStringLiteral("category %1 opened again").arg(k);
        }
        if (open != m_open) // a scoring or a new game: a new turn
            m_playerRolls = 0;
        m_open = open;
        m_pipquins = Module1::PipquinCount;
        return {};
    }

    // Each player's roll shows a pressed roll button once, at its start, for one roll's pause.
    // A press that lasts longer is a roll that started inside another and pressed the button
    // again.
    QString checkRolls()
    {
        const auto &shown = m_form.picDiceRoll->picture();
        const bool pressed =
            std::any_of(m_form.picRollPressed.begin(), m_form.picRollPressed.end(),
                        [&](const PictureBox *b) { return b->picture() == shown; });
        if (pressed && !m_pressed) {
            m_pressedAt = Platform::PumpCount();
            if (++m_playerRolls > 2)
                return QStringLiteral("a fourth roll in one turn");
        }
        m_pressed = pressed;
        if (pressed && Platform::PumpCount() - m_pressedAt >= PausePumps(RollPause))
            return QStringLiteral("a roll started inside another");
        return {};
    }

    const Form1 &m_form;
    std::array<bool, 13> m_open = filled(true); // a game opens with every category open
    int m_pipquins = 0;
    int m_playerRolls = 0;
    bool m_pressed = false;
    quint64 m_pressedAt = 0; // the pump count when the press began
};

// One storm over the real main window, from the start-up on, and what it left behind.
struct StormRun {
    QString failure;
    int events = 0;
    int gameEnds = 0;
    int hallOfFames = 0;
    int abouts = 0;
    QStringList trace;
    QString end; // the clicks delivered, the pumps, the dice, the scorecard, the hall of fame
};

QString diceAndTotal()
{
    return QStringLiteral("%1%2%3%4%5 r%6 t%7")
        .arg(Dice[0])
        .arg(Dice[1])
        .arg(Dice[2])
        .arg(Dice[3])
        .arg(Dice[4])
        .arg(RollNumber)
        .arg(Module1::GrandTotal());
}

QString endState(const Form1 &form, int delivered, quint64 pumps)
{
    QStringList parts{QStringLiteral("%1 clicks, %2 pumps").arg(delivered).arg(pumps),
                      diceAndTotal()};
    for (int k = 0; k < 13; ++k) {
        const bool open = form.lblDesc[k]->colour() != 0;
        parts << form.lblSubScore[k]->caption() + (open ? QStringLiteral("o") : QString());
    }
    for (const Module1::HiScoreEntry &entry : Module1::HiScoreTable)
        parts << entry.Name + QLatin1Char('=') + entry.Score;
    return parts.join(QLatin1Char(' '));
}

// Every pause a hundredth of its length, and the gaps between events a hundredth with them: as
// many events fall in each pause as at full length, in a hundredth of the passes.
constexpr qint32 StormPauseUnit = PauseUnit::Short;
constexpr int MaxGapPasses = 1600 * StormPauseUnit / PauseUnit::Full;
constexpr int MinEvents = 10000;
constexpr int MaxEvents = 40000; // a run that ends no game stops here and fails
// The longest click, the one that ends a game and opens the next, keeps the game busy for
// about 1,100 events; one that keeps it busy much longer is stuck.
constexpr int MaxBusyEvents = 3000;

StormRun runStorm(quint32 seed)
{
    ThrowAwaySettings settings;
    const PauseUnit pauses(StormPauseUnit);
    // The module's numbers as a program starts with them, the invariants looking from the first
    // pump on: the lamps go off before the scorecard is cleared, and a click in those pumps
    // would see the last run's game.
    Dice = {};
    RollNumber = 0;
    Module1::ClearSlots();
    Module1::HiScoreTable = {};
    RandomSource::FixStartUpSeed(seed);
    Form1 form;
    // The captions end turns and the roll button starts rolls; New Game throws the game away,
    // so it is rare, or no game would reach its end.
    std::vector<ClickStorm::Target> targets;
    for (PictureBox *die : form.picDice)
        targets.push_back({die, 1});
    targets.push_back({form.picDiceRoll, 2});
    for (Label *caption : form.lblDesc)
        targets.push_back({caption, 1});
    targets.push_back({form.Command1, 0.01});
    targets.push_back({form.Command2, 0.5});
    targets.push_back({form.Command3, 0.5});

    StormRun run;
    Invariants invariants(form);
    const quint64 pumpsBefore = Platform::PumpCount();
    ClickStorm storm(seed, targets, MaxGapPasses);
    int restedAt = 0; // the last event after which no handler was running
    storm.check = [&] {
        if (!run.failure.isEmpty())
            return;
        run.failure = invariants.check();
        if (run.failure.isEmpty() && storm.events() - restedAt > MaxBusyEvents)
            run.failure = QStringLiteral("no rest for %1 events: a click's work never ends")
                              .arg(MaxBusyEvents);
        // Stop at the first fault: every running handler unwinds at its next pump and every
        // modal window closes, so the run comes back here at once.
        if (!run.failure.isEmpty())
            Platform::EndProgram();
    };
    storm.state = diceAndTotal;
    storm.onModal = [&](QWidget *modal, std::mt19937 &random) {
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            ++run.gameEnds;
            input->setTextValue(QStringLiteral("Storm %1").arg(random() % 100));
            random() % 4 == 0 ? input->reject() : input->accept();
        } else if (auto *hof = qobject_cast<Form2 *>(modal)) {
            ++run.hallOfFames;
            hof->Command1->click();
        } else if (auto *message = qobject_cast<Form3 *>(modal)) {
            ++run.gameEnds;
            message->Command1->click();
        } else if (qobject_cast<Form4 *>(modal)) {
            ++run.abouts;
            QTest::mousePress(modal, Qt::RightButton);
        } else {
            modal->close();
        }
    };

    form.Form_Load();
    while ((storm.events() < MinEvents || run.gameEnds < 1) && run.failure.isEmpty() &&
           storm.events() < MaxEvents) {
        restedAt = storm.events();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    storm.stop();
    Platform::ResetProgramEnding();
    run.events = storm.events();
    run.trace = storm.trace();
    run.end = endState(form, storm.clicksDelivered(), Platform::PumpCount() - pumpsBefore);
    return run;
}

} // namespace

class TestClickStorm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomClicksOverWholeGames();
};

// At least 10,000 random events, from the start-up through a whole game and on into the next:
// clicks on the dice, the roll button, every caption and "New Game"; "Hi Scores" and "About"
// with their windows closed again; the end of a game answered at random. The storm runs twice
// on the same seed and must play the same run both times, so STORM_SEED replays a failure.
void TestClickStorm::randomClicksOverWholeGames()
{
    bool fixed = false;
    const quint32 fixedSeed = qEnvironmentVariable("STORM_SEED").toUInt(&fixed);
    const quint32 seed = fixed ? fixedSeed : QRandomGenerator::global()->generate();
    const QString replay = QStringLiteral("seed %1 (STORM_SEED=%1 replays it)").arg(seed);

    const StormRun run = runStorm(seed);
    qInfo("seed %u: %d events, %d game ends, %d hall of fame and %d about windows", seed,
          run.events, run.gameEnds, run.hallOfFames, run.abouts);
    if (!run.failure.isEmpty())
        QFAIL(qPrintable(replay + QStringLiteral(", event %1: ").arg(run.events) + run.failure));
    QVERIFY2(run.gameEnds >= 1, qPrintable(replay + QStringLiteral(": no game ended")));
    QVERIFY2(run.abouts > 0 && run.hallOfFames > 0, qPrintable(replay));

    const StormRun again = runStorm(seed);
    const auto [first, second] =
        std::mismatch(run.trace.begin(), run.trace.end(), again.trace.begin(), again.trace.end());
    if (first != run.trace.end() || second != again.trace.end()) {
        const auto at = first - run.trace.begin();
        QFAIL(qPrintable(replay + QStringLiteral(": the second run went another way at event %1 "
                                                 "(pass, target, dice, roll, total): \"%2\", "
                                                 "then \"%3\"")
                                      .arg(at)
                                      .arg(first != run.trace.end() ? *first : QString())
                                      .arg(second != again.trace.end() ? *second : QString())));
    }
    QCOMPARE(again.gameEnds, run.gameEnds);
    QCOMPARE(again.end, run.end);
}

QTEST_MAIN(TestClickStorm)
#include "tst_clickstorm.moc"
