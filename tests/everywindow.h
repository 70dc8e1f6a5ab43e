#pragma once

// Every window of the game, opened as the game opens it, in the states that change its texts.

#include <QTest>

#include <functional>

#include "coachgame.h"
#include "halloffame/form2.h"
#include "lastturn.h"
#include "play/form1.h"
#include "rules/scoreslots.h"
#include "testsupport.h"

// Hands each window to `look` while it is open, named by `what`: the main window as a game opens,
// with a die held, after a roll, after a scoring that earned the bonus, with the turn and the
// totals told, with a hint shown; the hall of fame and its question box, the about, keys and
// review windows; the name prompt, the hall of fame with the new entry marked, the review of the
// game just ended, and the message window at the ends of two games. Needs a settings store of its
// own.
inline void VisitEveryWindow(const std::function<void(const QString &what, QWidget *)> &look)
{
    Form1 form;
    form.Form_Load();
    look(QStringLiteral("main window"), &form);
    form.picDice_Click(0);
    look(QStringLiteral("main window, a die held"), &form);
    form.picDiceRoll_Click();
    look(QStringLiteral("main window, rolled with a die held"), &form);
    // Sixes already holds the bonus's worth: scoring Ones earns it.
    form.lblDesc[Category::Sixes]->setColour(0);
    Module1::Sixes = Module1::BonusThreshold;
    form.lblDesc_Click(Category::Ones);
    look(QStringLiteral("main window, scored with the bonus"), &form);
    QTest::keyClick(&form, Qt::Key_D);
    look(QStringLiteral("main window, the turn told"), &form);
    QTest::keyClick(&form, Qt::Key_T);
    look(QStringLiteral("main window, the totals told"), &form);
    // The coach, on a card late enough for an engine without a table to answer at once, after
    // a turn whose choices cost something.
    const auto engine = PerfectPlay::Engine::OnDemand();
    form.UseEngine(engine.get());
    LayOutOnlyChance(form, FacesOf("65411"), 2);
    form.History().clear();
    RecordChanceTurn(form.History());
    form.History().startTurn(OnlyChance());
    form.History().landed(FacesOf("65411"));
    QTest::keyClick(&form, Qt::Key_H);
    look(QStringLiteral("main window, a hint shown"), &form);

    ModalAnswerer answerer;
    QString opening;
    answerer.onOpen = [&](QWidget *window) {
        look(opening, window);
        if (auto *hallOfFame = qobject_cast<Form2 *>(window);
            hallOfFame && opening == "hall of fame") {
            opening = QStringLiteral("question box");
            hallOfFame->Command2_Click();
        } else if (opening == "name prompt") {
            opening = QStringLiteral("hall of fame with a new entry");
        }
    };
    opening = QStringLiteral("hall of fame");
    form.Command2->click();
    opening = QStringLiteral("about window");
    form.Command3->click();
    opening = QStringLiteral("keys window");
    QTest::keyClick(&form, Qt::Key_F1);
    opening = QStringLiteral("review window");
    QTest::keyClick(&form, Qt::Key_V);
    opening = QStringLiteral("name prompt");
    LeaveOnlyChanceFor(form, 400);
    form.lblDesc_Click(Category::Chance);
    opening = QStringLiteral("review window, the game ended");
    QTest::keyClick(&form, Qt::Key_V);
    opening = QStringLiteral("message window");
    LeaveOnlyChanceFor(form, 10);
    form.lblDesc_Click(Category::Chance);
    QCOMPARE(answerer.seen.size(), 9);
}
