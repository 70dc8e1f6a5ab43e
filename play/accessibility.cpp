#include "play/form1.h"

#include <QStringList>

#include "platform/accessibletree.h"
#include "platform/announcer.h"
#include "play/tray.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"

using Module1::Dice;
using Module1::RollNumber;

// What a screen reader says of the main window. The pictures say it to the eye (the lamps, the
// pips, the roll tile, the caption colours); the names say it in words. A name is news to every
// listening screen reader each time it changes, so the dice are named when they land, never in
// a tumble frame. What changes where the keys do not act (a roll, a hold, a score) is told by
// the news (`Announcer`), a notification that a screen reader reads out as it shows, while the
// focus stays with the keys.

namespace {

const char *const FaceNames[] = {"one", "two", "three", "four", "five", "six"};

// Each change of a name is news to assistive technology: none when it stays.
void setName(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

// "Pipquin !!" would be heard as the game's own name.
QString categoryName(const Form1 &form, int k)
{
    if (k == Category::Pipquin)
        return QStringLiteral("Five of a kind");
    return form.lblDesc[k]->caption();
}

} // namespace

void Form1::DescribeControls()
{
    m_news = new Announcer(this);
    // The image library, the lamps (each die says whether it is held), the shadows, the logo,
    // and the captions of totals whose names say them.
    for (PictureBox *box : BaseDice)
        Platform::LeaveOutOfAccessibility(box);
    for (auto *family : {&picRoll, &picRollPressed, &picHeld}) {
        for (PictureBox *box : *family)
            Platform::LeaveOutOfAccessibility(box);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{
             picState[0], picState[1], picState[2], picState[3], picState[4], Shape1, Shape2,
             Picture1, Label1, Label2, Label3, Label5, Label6})
        Platform::LeaveOutOfAccessibility(control);
    DescribeTable();
}

// Called after every change of the table: a lamp, a landed roll, a scoring, a game. During a
// tumble only whether a die is held follows; its name waits for the landing.
void Form1::DescribeTable()
{
    for (int i = 0; i < 5; ++i) {
        const qint16 lamp = LampShown(i);
        const bool held = lamp == LampHeld;
        picDice[i]->setChecked(held);
        if (m_tumbling)
            continue;
        QString name = QStringLiteral("Die %1").arg(i + 1);
        for (int k = 0; k < 6; ++k) {
            if (picDice[i]->picture() == BaseDice[k]->picture())
                name += QLatin1String(": ") + QLatin1String(FaceNames[k]);
        }
        if (held)
            name += QLatin1String(", held");
        else if (lamp == LampFree)
            name += QLatin1String(", free");
        setName(picDice[i], name);
    }
    setName(picDiceRoll, QStringLiteral("Roll, %1 of 3 rolls used").arg(RollNumber));

    // A category's tooltip says what it would score with the dice on the table now, or what it
    // scored; its name says the same in words.
    const bool dice = CanScoreNow();
    for (int k = 0; k < Category::Count; ++k) {
        const QString category = categoryName(*this, k);
        QString state;
        QString tip;
        if (!CategoryOpen(k)) {
            const qint64 score = Module1::CategoryScore(k);
            state = QString::number(score);
            tip = QStringLiteral("Scored %1").arg(score);
        } else if (dice) {
            const qint64 score = Module1::PreviewScore(k);
            state = QStringLiteral("open, scores %1 now").arg(score);
            tip = QStringLiteral("Scores %1 now").arg(score);
        } else {
            state = QStringLiteral("open");
        }
        setName(lblDesc[k], category + QLatin1String(": ") + state);
        lblDesc[k]->setToolTip(tip);
        setName(lblSubScore[k], category + QLatin1String(" score: ") + lblSubScore[k]->caption());
    }
    static const char *const totals[] = {"Sub total", "Bonus", "Upper total", "Lower total",
                                         "Grand total"};
    for (int i = 0; i < 5; ++i)
        setName(lblTopTotal[i],
                QLatin1String(totals[i]) + QLatin1String(": ") + lblTopTotal[i]->caption());
}

// The dice as they landed, which of them are held, and how many rolls are used.
void Form1::AnnounceRoll()
{
    QStringList faces, held;
    for (int i = 0; i < 5; ++i) {
        faces << QString::number(Dice[i]);
        if (LampShown(i) == LampHeld)
            held << QString::number(i + 1);
    }
    // A scoring is told with the next turn's dice: a screen reader cuts short what it is
    // saying for the next news, and the dice land soon after the scoring click.
    QString news;
    if (!m_scored.isEmpty())
        news = m_scored + QStringLiteral(" Grand total %1. ").arg(Module1::GrandTotal());
    m_scored.clear();
    news += QStringLiteral("Rolled %1.").arg(faces.join(QLatin1String(", ")));
    if (!held.isEmpty())
        news += QStringLiteral(" Held: %1 %2.")
                    .arg(held.size() == 1 ? QLatin1String("die") : QLatin1String("dice"),
                         held.join(QLatin1String(", ")));
    news += QStringLiteral(" Roll %1 of 3").arg(RollNumber);
    news += RollNumber >= 3 ? QStringLiteral(", no rolls left.") : QStringLiteral(".");
    m_news->say(news);
}

void Form1::AnnounceHold(int die)
{
    // In the middle of a tumble the face is not yet known.
    m_news->say(m_tumbling ? QStringLiteral("Die %1 %2")
                                 .arg(die + 1)
                                 .arg(picDice[die]->isChecked() ? QLatin1String("held")
                                                                : QLatin1String("free"))
                           : picDice[die]->accessibleName());
}

// Kept for the next news: the next turn's dice, or the end of the game. The score is the one
// the category shows, as its name said before (five of a kind adds up).
void Form1::AnnounceScore(int k, bool bonusEarned)
{
    m_scored =
        QStringLiteral("%1 scored %2.").arg(categoryName(*this, k)).arg(Module1::CategoryScore(k));
    if (bonusEarned)
        m_scored += QStringLiteral(" Bonus %1 earned.").arg(Module1::Bonus);
}

void Form1::AnnounceFinalTotal()
{
    QString news = m_scored;
    m_scored.clear();
    if (!news.isEmpty())
        news += QLatin1Char(' ');
    m_news->say(news + QStringLiteral("Game over. Final total %1.").arg(Module1::GrandTotal()));
}

// The window takes the keyboard: where the keys stand, the category they score; before a
// category is chosen, where the turn stands.
void Form1::AnnounceFocus()
{
    if (m_busy)
        return; // a roll, a scoring or a new game under way tells of itself when it ends
    if (m_showFocus && FocusedCategory() >= 0)
        TellCategoryFocus();
    else
        AnnounceRoll();
}

// The category the keys stand on reads as focused; a screen reader hears of it.
void Form1::TellCategoryFocus()
{
    const int k = FocusedCategory();
    if (k < 0)
        return;
    QAccessibleEvent event(lblDesc[k], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
