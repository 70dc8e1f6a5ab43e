#include <QInputDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include "clickstorm.h"
#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "play/form1.h"
#include "play/tray.h"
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
        for (const PictureBox *lamp : f.picState) {
            if (std::none_of(f.picHeld.begin(), f.picHeld.end(),
                             [&](auto *held) { return held->picture() == lamp->picture(); }))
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

    // Each player's roll shows a pressed roll button once, at its start.
    QString checkRolls()
    {
        const auto &shown = m_form.picDiceRoll->picture();
        const bool pressed =
            std::any_of(m_form.picRollPressed.begin(), m_form.picRollPressed.end(),
                        [&](const PictureBox *b) { return b->picture() == shown; });
        if (pressed && !m_pressed && ++m_playerRolls > 2)
            return QStringLiteral("a fourth roll in one turn");
        m_pressed = pressed;
        return {};
    }

    const Form1 &m_form;
    std::array<bool, 13> m_open = filled(true); // a game opens with every category open
    int m_pipquins = 0;
    int m_playerRolls = 0;
    bool m_pressed = false;
};

} // namespace

class TestClickStorm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomClicksOverWholeGames();
};

// At least 10,000 random events, from the opening through to the end of a game and on into the
// next: clicks on the dice, the roll button, every
// caption and "New Game"; "Hi Scores" and "About" with their windows closed again; the end of a
// game answered at random. STORM_SEED replays a run.
void TestClickStorm::randomClicksOverWholeGames()
{
    ThrowAwaySettings settings;
    Form1 form;
    std::vector<QWidget *> targets(form.picDice.begin(), form.picDice.end());
    for (int i = 0; i < 3; ++i)
        targets.push_back(form.picDiceRoll);
    for (int round = 0; round < 3; ++round) // the captions most, so that games end
        targets.insert(targets.end(), form.lblDesc.begin(), form.lblDesc.end());
    targets.insert(targets.end(), {form.Command1, form.Command2, form.Command3});

    const quint32 seed = qEnvironmentVariableIsSet("STORM_SEED")
                             ? quint32(qEnvironmentVariableIntValue("STORM_SEED"))
                             : QRandomGenerator::global()->generate();
    Invariants invariants(form);
    QString failure;
    ClickStorm storm(
        seed, targets,
        [&] {
            if (failure.isEmpty())
                failure = invariants.check();
        },
        2);

    int gameEnds = 0, hallOfFames = 0, abouts = 0;
    storm.onModal = [&](QWidget *modal, std::mt19937 &random) {
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            ++gameEnds;
            input->setTextValue(QStringLiteral("Storm %1").arg(random() % 100));
            random() % 4 == 0 ? input->reject() : input->accept();
        } else if (auto *hof = qobject_cast<Form2 *>(modal)) {
            ++hallOfFames;
            hof->Command1->click();
        } else if (auto *message = qobject_cast<Form3 *>(modal)) {
            ++gameEnds;
            message->Command1->click();
        } else if (qobject_cast<Form4 *>(modal)) {
            ++abouts;
            QTest::mousePress(modal, Qt::RightButton);
        } else {
            modal->close();
        }
    };

    form.Form_Load();
    // The first game starts with its upper section scored, so that its end comes within a
    // few turns: each turn's roll is a fixed count of pumps, and the storm's time is in them.
    for (int k = 0; k < 6; ++k) {
        Module1::Dice = {qint16(k + 1), qint16(k + 1), qint16(k + 1), 1, 2, 0};
        Module1::ScoreRule(k);
        form.lblDesc[k]->setColour(0);
    }
    form.ResetDisplay();
    while ((storm.clicksPosted() < 10000 || gameEnds < 1) && failure.isEmpty() &&
           storm.clicksPosted() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    storm.stop();

    const QString run = QStringLiteral("seed %1, %2 events, %3 game ends")
                            .arg(seed)
                            .arg(storm.clicksPosted())
                            .arg(gameEnds);
    qInfo("%s, %d hall of fame and %d about windows", qPrintable(run), hallOfFames, abouts);
    if (!failure.isEmpty())
        QFAIL(qPrintable(run + QStringLiteral(": ") + failure));
    QVERIFY2(gameEnds >= 1, qPrintable(run));
    QVERIFY2(abouts > 0 && hallOfFames > 0, qPrintable(run));
}

QTEST_MAIN(TestClickStorm)
#include "tst_clickstorm.moc"
