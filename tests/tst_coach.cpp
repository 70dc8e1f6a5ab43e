#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "accessibility/announcer.h"
#include "coachgame.h"
#include "desktop/language.h"
#include "play/coach.h"
#include "play/form1.h"
#include "play/randomsource.h"
#include "play/tray.h"
#include "playsupport.h"
#include "rules/dice.h"
#include "rules/perfectplay.h"
#include "rules/scoreslots.h"
#include "testsupport.h"
#include "windows/reviewwindow.h"

using Module1::Dice;
using Module1::RollNumber;
using PerfectPlay::Faces;

// The coach: H, what perfect play would do now, and V, the review of a game. The positions are
// late in a game, where the best play is worked out here by hand: with only "Chance" open, a
// die is worth keeping when it beats what rolling it again is worth (3.5 with one roll left,
// 4.25 with two).

namespace {

// Everything of the game that a hint could change.
QString gameState(const Form1 &form)
{
    QStringList state = {QString::number(RollNumber)};
    for (int i = 0; i < 5; ++i)
        state << QStringLiteral("%1/%2").arg(Dice[i]).arg(lamp(form, i));
    for (int k = 0; k < Category::Count; ++k)
        state << QString::number(form.lblDesc[k]->colour()) + form.lblSubScore[k]->caption();
    state << QString::number(Module1::GrandTotal()) << form.lblTopTotal[4]->caption()
          << QString::number(form.picDiceRoll->isEnabled())
          << QString::number(form.History().turns().size());
    return state.join(QLatin1Char(' '));
}

QString news(const Form1 &form)
{
    return form.findChild<Announcer *>()->news();
}

} // namespace

class TestCoach : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void hintNamesPerfectPlay_data();
    void hintNamesPerfectPlay();
    void hintChangesNothingAndGoes_data();
    void hintChangesNothingAndGoes();
    void hintRefused_data();
    void hintRefused();
    void reviewRows();
    void gameRecordsItsHistory();
    void reviewWindow();

private:
    ThrowAwaySettings m_settings;
    std::unique_ptr<PerfectPlay::Engine> m_engine;
};

void TestCoach::initTestCase()
{
    Platform::UseLanguage({QStringLiteral("en")});
    m_engine = PerfectPlay::Engine::OnDemand();
}

void TestCoach::hintNamesPerfectPlay_data()
{
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("byTheDice"); // else by "Chance"
    // Keep 4 or more with one roll left: 20 + 15 + 2 × 3.5; keeping 6, 5 is half a point less.
    QTest::newRow("hold, one roll left")
        << "65411" << 2 << "Hold 4, 5, 6 and roll: 42.0. Holding 5, 6: 41.5" << true;
    // Thirty now; rolling with every die held changes nothing, and costs nothing.
    QTest::newRow("score now") << "66666" << 2 << "Score Chance now: 50.0. Holding all five: 50.0"
                               << false;
    QTest::newRow("last roll") << "65411" << 3 << "Score Chance: 37.0" << false;
}

// What perfect play does, as worked out above, shown beside what it names and told as news.
void TestCoach::hintNamesPerfectPlay()
{
    QFETCH(QString, faces);
    QFETCH(int, roll);
    QFETCH(QString, hint);
    QFETCH(bool, byTheDice);
    Form1 form;
    form.UseEngine(m_engine.get());
    form.Form_Load();
    LayOutOnlyChance(form, FacesOf(qPrintable(faces)), roll);
    QTest::keyClick(&form, Qt::Key_H);
    QVERIFY(form.lblHint->isVisible());
    QCOMPARE(form.lblHint->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), hint);
    QCOMPARE(news(form), hint);
    const QRect shown = form.lblHint->geometry();
    QVERIFY(form.rect().contains(shown));
    const QWidget *named =
        byTheDice ? static_cast<QWidget *>(form.fraDice) : form.lblDesc[Category::Chance];
    const QRect namedRect(named->mapTo(&form, QPoint(0, 0)), named->size());
    // Right above or below it, and over it from side to side.
    QVERIFY2(qMin(qAbs(shown.top() - namedRect.bottom()), qAbs(namedRect.top() - shown.bottom())) <=
                 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    QVERIFY(shown.left() <= namedRect.left() + 1 && shown.right() >= namedRect.left());
}

void TestCoach::hintChangesNothingAndGoes_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("another key") << "key D";
    QTest::newRow("a click on a die") << "click die";
    QTest::newRow("a click on the window") << "click window";
    QTest::newRow("a roll") << "roll";
    QTest::newRow("a scoring") << "score";
}

// A hint holds, rolls and scores nothing, and goes at the next key, click or roll.
void TestCoach::hintChangesNothingAndGoes()
{
    QFETCH(QString, then);
    const PauseUnit shortPauses(PauseUnit::Short);
    Form1 form;
    form.UseEngine(m_engine.get());
    form.Form_Load();
    LayOutOnlyChance(form, FacesOf("65411"), 2);
    form.picDice_Click(0);
    const QString before = gameState(form);
    QTest::keyClick(&form, Qt::Key_H);
    QVERIFY(form.lblHint->isVisible());
    QCOMPARE(gameState(form), before);
    QTest::keyClick(&form, Qt::Key_H); // again: the same
    QCOMPARE(gameState(form), before);
    QVERIFY(form.lblHint->isVisible());
    if (then == "key D")
        QTest::keyClick(&form, Qt::Key_D);
    else if (then == "click die")
        QTest::mouseClick(form.picDice[1], Qt::LeftButton);
    else if (then == "click window")
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 5, form.height() / 2));
    else if (then == "roll")
        form.picDiceRoll->click();
    else {
        const ModalAnswerer answerer; // the game ends
        form.lblDesc[Category::Chance]->click();
    }
    QVERIFY(!form.lblHint->isVisible());
}

void TestCoach::hintRefused_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("under a modal window") << "modal";
    QTest::newRow("while the dice roll") << "roll";
}

// Under a modal window, and from the press of the roll button until the dice land, H shows
// nothing and says nothing.
void TestCoach::hintRefused()
{
    QFETCH(QString, when);
    const PauseUnit shortPauses(PauseUnit::Short);
    Form1 form;
    form.UseEngine(m_engine.get());
    form.Form_Load();
    LayOutOnlyChance(form, FacesOf("65411"), 1);
    int presses = 0;
    QStringList faults;
    const auto pressH = [&] {
        const QString said = news(form);
        const QString state = gameState(form);
        QTest::keyClick(&form, Qt::Key_H);
        ++presses;
        if (form.lblHint->isVisible())
            faults << QStringLiteral("shown");
        if (news(form) != said)
            faults << QStringLiteral("said ") + news(form);
        if (gameState(form) != state)
            faults << QStringLiteral("changed");
    };
    if (when == "modal") {
        ModalAnswerer answerer;
        answerer.onOpen = [&](QWidget *) { pressH(); };
        form.Command3->click();
        QCOMPARE(answerer.seen.size(), 1);
    } else {
        QTimer everyPump;
        QObject::connect(&everyPump, &QTimer::timeout, &form, pressH);
        everyPump.start(0);
        form.picDiceRoll->click();
        everyPump.stop();
        QVERIFY(presses > 10);
    }
    QVERIFY(presses > 0);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
    // The dice stand again: a hint now.
    QTest::keyClick(&form, Qt::Key_H);
    QVERIFY(form.lblHint->isVisible());
}

// The rows of a turn on the card with only "Chance" open, whose costs coachgame.h works out.
void TestCoach::reviewRows()
{
    const TurnRecord turn = ChanceTurn();
    QStringList names;
    for (int k = 0; k < Category::Count; ++k)
        names << QStringLiteral("C%1").arg(k);
    names[Category::Chance] = QStringLiteral("Chance");

    const Coach::Review over = Coach::MakeReview({turn}, *m_engine, 40, true, names);
    QCOMPARE(over.total, QStringLiteral("Final total: 40"));
    QCOMPARE(over.perfect, QStringLiteral("Perfect play from the first roll: 45.5"));
    QCOMPARE(over.cost, QStringLiteral("Cost of your choices: 3.0"));
    QCOMPARE(over.rows.size(), 1);
    QCOMPARE(over.rows[0].first, QStringLiteral("Turn 1"));
    QCOMPARE(over.rows[0].second,
             QStringLiteral("Rolled 6, 6, 5, 1, 1. Held 6: cost 2.5; best: Hold 5, 6, 6 and roll. "
                            "Rolled 6, 2, 3, 4, 6. Held 6, 6: cost 0.5; best: Hold 4, 6, 6 and "
                            "roll. Rolled 6, 1, 2, 5, 6. Scored Chance: cost 0.0."));

    // Under way: the choices made so far, and no more.
    TurnRecord underWay = turn;
    underWay.rolls.resize(2);
    underWay.held.resize(1);
    underWay.category = -1;
    const Coach::Review sofar = Coach::MakeReview({underWay}, *m_engine, 20, false, names);
    QCOMPARE(sofar.total, QStringLiteral("Total so far: 20"));
    QCOMPARE(sofar.cost, QStringLiteral("Cost of your choices: 2.5"));
    QCOMPARE(sofar.rows[0].second,
             QStringLiteral("Rolled 6, 6, 5, 1, 1. Held 6: cost 2.5; best: Hold 5, 6, 6 and roll. "
                            "Rolled 6, 2, 3, 4, 6."));
}

// The game keeps what happened as it happened: the dice as each roll left them, which were held
// when a roll was asked for, the category scored. A new game starts afresh.
void TestCoach::gameRecordsItsHistory()
{
    const PauseUnit shortPauses(PauseUnit::Short);
    RandomSource::FixStartUpSeed(26);
    Form1 form;
    form.Form_Load();
    const auto table = [] {
        Faces faces{};
        for (size_t i = 0; i < 5; ++i)
            faces[i] = Dice[i];
        return faces;
    };
    const Faces first = table();
    form.picDice_Click(0);
    form.picDice_Click(2);
    form.picDiceRoll_Click();
    const Faces second = table();
    form.picDice_Click(0);
    form.picDice_Click(2);
    form.picDice_Click(4);
    form.picDiceRoll_Click();
    const Faces third = table();
    form.lblDesc_Click(Category::Chance);
    const Faces next = table();

    const std::vector<TurnRecord> &turns = form.History().turns();
    QCOMPARE(turns.size(), size_t(2));
    QCOMPARE(turns[0].start.closed, quint16(0));
    QCOMPARE(turns[0].start.points, qint64(0));
    QVERIFY(turns[0].rolls == (std::vector<Faces>{first, second, third}));
    using Held = std::array<bool, 5>;
    QVERIFY(turns[0].held == (std::vector<Held>{{true, false, true, false, false},
                                                {false, false, false, false, true}}));
    QCOMPARE(turns[0].category, int(Category::Chance));
    QCOMPARE(turns[1].start.closed, quint16(1u << Category::Chance));
    qint64 chance = 0;
    for (qint16 face : third)
        chance += face;
    QCOMPARE(turns[1].start.points, chance);
    QVERIFY(turns[1].rolls == std::vector<Faces>{next});
    QVERIFY(turns[1].held.empty());
    QCOMPARE(turns[1].category, -1);

    form.Command1_Click();
    QCOMPARE(form.History().turns().size(), size_t(1));
    QCOMPARE(form.History().turns()[0].start.points, qint64(0));
}

// V: the game under way, then the one just ended, each row read whole by a screen reader.
void TestCoach::reviewWindow()
{
    const PauseUnit shortPauses(PauseUnit::Short);
    Form1 form;
    form.UseEngine(m_engine.get());
    form.Form_Load();
    LayOutOnlyChance(form, FacesOf("66511"), 1);
    QStringList top, rows, heard;
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget *window) {
        auto *review = qobject_cast<ReviewWindow *>(window);
        if (!review)
            return;
        top.clear();
        rows.clear();
        heard.clear();
        for (const Label *label : review->lblTop)
            top << label->caption();
        for (qsizetype i = 0; i < review->lblRow.size(); ++i) {
            rows << review->lblTurn[i]->caption() + QLatin1Char('|') + review->lblRow[i]->caption();
            heard << ReadTree(review).filter(review->lblTurn[i]->caption() + QLatin1Char(':'));
        }
    };
    QTest::keyClick(&form, Qt::Key_V);
    QCOMPARE(top, (QStringList{"Total so far: 20", "Perfect play from the first roll: 45.5",
                               "Cost of your choices: 0.0"}));
    QCOMPARE(rows, QStringList{"Turn 1|Rolled 6, 6, 5, 1, 1."});
    QCOMPARE(heard, QStringList{"Turn 1: Rolled 6, 6, 5, 1, 1."});

    form.picDice_Click(0);
    form.picDiceRoll_Click();
    QTest::keyClick(&form, Qt::Key_V);
    QCOMPARE(top.value(2), QStringLiteral("Cost of your choices: 2.5"));
    QCOMPARE(rows.size(), 1);
    const QString played =
        QStringLiteral("Turn 1|Rolled 6, 6, 5, 1, 1. Held 6: cost 2.5; best: Hold 5, 6, 6 and "
                       "roll. Rolled %1, %2, %3, %4, %5.")
            .arg(Dice[0])
            .arg(Dice[1])
            .arg(Dice[2])
            .arg(Dice[3])
            .arg(Dice[4]);
    QCOMPARE(rows[0], played);
    QCOMPARE(heard.value(0), QString(played).replace(QLatin1Char('|'), QLatin1String(": ")));

    // The last category: the game ends, the next begins, and V still shows the one just ended.
    const QString total = QString::number(Module1::GrandTotal() + Module1::SumDice());
    form.lblDesc_Click(Category::Chance);
    QCOMPARE(form.History().turns().size(), size_t(1));
    QCOMPARE(form.History().turns()[0].start.points, qint64(0));
    QTest::keyClick(&form, Qt::Key_V);
    QCOMPARE(top.value(0), QStringLiteral("Final total: ") + total);
    QCOMPARE(top.value(1), QStringLiteral("Perfect play from the first roll: 45.5"));
    QVERIFY2(rows.value(0).startsWith(played + QLatin1String(" Scored Chance: cost ")),
             qPrintable(rows.value(0)));
}

QTEST_MAIN(TestCoach)
#include "tst_coach.moc"
