/*
 * Tests the end of a game: how its final total ranks against the hall-of-fame table, which windows
 * open and what they show, the name written to the settings store, and the start of the next game.
 * A single Form1 is loaded once and reused by every case. init gives each case a fresh store and
 * the default table, so every row ranks against the same ten scores. Each case leaves only
 * "Chance" open for a chosen total, then scores it, and a ModalAnswerer answers and inspects each
 * window as it opens.
 */
#include <QInputDialog>
#include <QTest>

#include "halloffame/form2.h"
#include "halloffame/hiscores.h"
#include "lastturn.h"
#include "play/form1.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "testsupport.h"
#include "windows/form3.h"

using Module1::HiScoreTable;

class TestEndOfGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_form.reset(); }
    void finalTotal_data();
    void finalTotal();
    void rankTenThatIsNoNumber();

private:
    std::unique_ptr<ThrowAwaySettings> m_settings;
    // Kept for the whole run, so every case plays with short pauses.
    PauseUnit m_pauses{PauseUnit::Short};
    std::unique_ptr<Form1> m_form;
};

// One start-up for all: every end of a game opens the next one anyway.
void TestEndOfGame::initTestCase()
{
    m_settings = std::make_unique<ThrowAwaySettings>();
    m_form = std::make_unique<Form1>();
    m_form->Form_Load();
}

// Each case starts from a fresh store holding the default table.
void TestEndOfGame::init()
{
    // A new store drops any name the previous case wrote, so LoadHiScores reads the default table
    // again.
    m_settings = std::make_unique<ThrowAwaySettings>();
    Module1::LoadHiScores();
    // Sets every category caption back to the open colour before the case lays out its card.
    for (Label *caption : m_form->lblDesc)
        caption->setColour(OpenColour);
}

void TestEndOfGame::finalTotal_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("rank"); // 0: did not rank
    QTest::addColumn<QString>("name");
    // The default table runs from 330 down to 33.
    QTest::newRow("equal to rank 10") << 33 << false << 0 << "";
    QTest::newRow("just above rank 10") << 34 << false << 10 << "Ann";
    // 200 is below 231 and above 198, so it takes rank 5 and pushes 198 down.
    QTest::newRow("between 198 and 231") << 200 << false << 5 << "Bo <b>Li</b>";
    QTest::newRow("best of all") << 400 << false << 1 << "Cy";
    // Cancelling the name prompt still ranks the total, at 8 for 100, and records the default name
    // "Guest".
    QTest::newRow("cancelled") << 100 << true << 8 << "Guest";
}

void TestEndOfGame::finalTotal()
{
    QFETCH(int, total);
    QFETCH(bool, cancel);
    QFETCH(int, rank);
    QFETCH(QString, name);
    Form1 &form = *m_form;
    LeaveOnlyChanceFor(form, total);

    ModalAnswerer answerer;
    answerer.name = cancel ? QStringLiteral("typed, then cancelled") : name;
    answerer.cancel = cancel;
    QString prompt, defaultName;
    QStringList shownRows;
    QList<int> markedRanks;
    // Starts true and is ANDed at each window, so a single window opened while the game still
    // moves or shows another total makes it false.
    bool trayOffWhileOpen = true;
    answerer.onOpen = [&](QWidget *window) {
        // The finished game stands still behind every window of its end.
        const bool lampsOff =
            std::all_of(form.picState.begin(), form.picState.end(), [&](const PictureBox *lamp) {
                return lamp->picture() == form.picHeld[LampOff]->picture();
            });
        trayOffWhileOpen = trayOffWhileOpen && lampsOff && !form.picDiceRoll->isEnabled() &&
                           !form.fraTopScorecard->isEnabled() &&
                           !form.fraBottomScorecard->isEnabled() &&
                           form.lblTopTotal[4]->caption() == QString::number(total);
        if (auto *input = qobject_cast<QInputDialog *>(window)) {
            prompt = input->labelText();
            defaultName = input->textValue();
        } else if (auto *hof = qobject_cast<Form2 *>(window)) {
            for (int i = 0; i < 10; ++i) {
                shownRows << hof->lblName[i]->caption() + "|" + hof->lblScore[i]->caption();
                // Only the new entry's name is drawn in white.
                if (hof->lblName[i]->colour() == Rgb(255, 255, 255))
                    markedRanks << i + 1;
            }
        } else if (auto *message = qobject_cast<Form3 *>(window)) {
            prompt = message->Label1->caption();
        }
    };
    // Scoring the last open category ends the game, and every window of its end opens and is
    // answered before this call returns.
    form.lblDesc_Click(Category::Chance);

    QVERIFY(trayOffWhileOpen);
    if (rank == 0) {
        // Only the "not high enough" message opens, with no name prompt.
        QCOMPARE(answerer.seen, QStringList{"Pipquin"});
        QCOMPARE(prompt, QStringLiteral("Your score was not high enough to rank in the top 10 "
                                        "Pipquin hall of fame\r\n\r\nBetter luck next time"));
        // The table is unchanged, so rank 10 still holds 33.
        QCOMPARE(HiScoreTable[9].Score, QStringLiteral("33"));
    } else {
        QCOMPARE(answerer.seen,
                 (QStringList{"Pipquin - New Hi Score!!!", "Pipquin - Top Ten Hall of Fame"}));
        QCOMPARE(prompt, QStringLiteral("Your score of %1 is worthy of the Pipquin hall of fame.  "
                                        "Please enter your name.")
                             .arg(total));
        QCOMPARE(defaultName, QStringLiteral("Guest"));
        const QString row = name + "|" + QString::number(total);
        QCOMPARE(shownRows.value(rank - 1), row);
        QCOMPARE(markedRanks, QList<int>{rank}); // the new entry, marked
        QCOMPARE(HiScoreTable[rank - 1].Name, name);
        // Written through: a fresh read of the store has it too.
        QSettings file(m_settings->fileFor("Pipquin"), QSettings::IniFormat);
        // The key uses a two-digit rank, for example "HiScores/NAME05" for rank 5.
        QCOMPARE(file.value(QStringLiteral("HiScores/NAME%1").arg(rank, 2, 10, QLatin1Char('0')))
                     .toString(),
                 name);
    }
    // Only then the next game, from zero.
    QCOMPARE(form.lblTopTotal[4]->caption(), QStringLiteral("0"));
    QCOMPARE(form.lblDesc[Category::Chance]->colour(), OpenColour);
    // The next game is back at its first roll with the roll button enabled.
    QCOMPARE(Module1::RollNumber, qint16(1));
    QVERIFY(form.picDiceRoll->isEnabled());
}

void TestEndOfGame::rankTenThatIsNoNumber()
{
    // Rank 10 gets a score that is not a number before the game ends.
    HiScoreTable[9].Score = QStringLiteral("ten");
    LeaveOnlyChanceFor(*m_form, 5);
    ModalAnswerer answerer;
    m_form->lblDesc_Click(Category::Chance);
    // A rank-10 score that is no number counts as 0, so any total above 0 ranks.
    QCOMPARE(answerer.seen.value(0), QStringLiteral("Pipquin - New Hi Score!!!"));
    // The total of 5 replaces the rank-10 entry.
    QCOMPARE(HiScoreTable[9].Score, QStringLiteral("5"));
    QCOMPARE(m_form->lblTopTotal[4]->caption(), QStringLiteral("0"));
}

QTEST_MAIN(TestEndOfGame)
#include "tst_endofgame.moc"
