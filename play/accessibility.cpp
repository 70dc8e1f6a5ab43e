#include "play/form1.h"

#include <QStringList>

#include "accessibility/accessibletree.h"
#include "accessibility/announcer.h"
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

const char *const FaceNames[] = {
    QT_TRANSLATE_NOOP("Form1", "one"),   QT_TRANSLATE_NOOP("Form1", "two"),
    QT_TRANSLATE_NOOP("Form1", "three"), QT_TRANSLATE_NOOP("Form1", "four"),
    QT_TRANSLATE_NOOP("Form1", "five"),  QT_TRANSLATE_NOOP("Form1", "six")};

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
        return Form1::tr("Five of a kind");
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
        QString name = tr("Die %1").arg(i + 1);
        for (int k = 0; k < 6; ++k) {
            if (picDice[i]->picture() == BaseDice[k]->picture())
                //: A die and its face: "Die 3: five".
                name = tr("Die %1: %2").arg(i + 1).arg(tr(FaceNames[k]));
        }
        if (held)
            //: A die held by its lamp: "Die 3: five, held".
            name = tr("%1, held").arg(name);
        else if (lamp == LampFree)
            //: A die free to roll: "Die 3: five, free".
            name = tr("%1, free").arg(name);
        setName(picDice[i], name);
    }
    setName(picDiceRoll, tr("Roll, %1 of 3 rolls used").arg(RollNumber));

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
            tip = tr("Scored %1").arg(score);
        } else if (dice) {
            const qint64 score = Module1::PreviewScore(k);
            state = tr("open, scores %1 now").arg(score);
            tip = tr("Scores %1 now").arg(score);
        } else {
            state = tr("open");
        }
        //: A category and where it stands: "Full House: open, scores 25 now", "Full House: 25".
        setName(lblDesc[k], tr("%1: %2").arg(category, state));
        lblDesc[k]->setToolTip(tip);
        setName(lblSubScore[k], tr("%1 score: %2").arg(category, lblSubScore[k]->caption()));
    }
    static const char *const totals[] = {QT_TRANSLATE_NOOP("Form1", "Sub total: %1"),
                                         QT_TRANSLATE_NOOP("Form1", "Bonus: %1"),
                                         QT_TRANSLATE_NOOP("Form1", "Upper total: %1"),
                                         QT_TRANSLATE_NOOP("Form1", "Lower total: %1"),
                                         QT_TRANSLATE_NOOP("Form1", "Grand total: %1")};
    for (int i = 0; i < 5; ++i)
        setName(lblTopTotal[i], tr(totals[i]).arg(lblTopTotal[i]->caption()));
}

// The dice as they landed, which of them are held, and how many rolls are used.
QString Form1::TurnNews() const
{
    QStringList faces, held;
    for (int i = 0; i < 5; ++i) {
        faces << QString::number(Dice[i]);
        if (LampShown(i) == LampHeld)
            held << QString::number(i + 1);
    }
    QStringList news;
    //: The faces of the five dice, as "2, 5, 6, 5, 2".
    news << tr("Rolled %1.").arg(faces.join(QLatin1String(", ")));
    if (!held.isEmpty())
        //: The dice held, by their places: "Dice 1, 5 held." (one: "Die 1 held."). Spoken: no
        //: colon, a voice would say it.
        news << tr("Dice %1 held.", nullptr, int(held.size())).arg(held.join(QLatin1String(", ")));
    news << (RollNumber >= 3 ? tr("Roll %1 of 3, no rolls left.") : tr("Roll %1 of 3."))
                .arg(RollNumber);
    return news.join(QLatin1Char(' '));
}

void Form1::AnnounceRoll()
{
    // A scoring is told with the next turn's dice: a screen reader cuts short what it is
    // saying for the next news, and the dice land soon after the scoring click.
    QStringList news;
    if (!m_scored.isEmpty())
        news << m_scored << tr("Grand total %1.").arg(Module1::GrandTotal());
    m_scored.clear();
    news << TurnNews();
    m_diceTold = true;
    m_news->say(news.join(QLatin1Char(' ')));
}

// Asked for by the player (D): the turn again. Until the dice of this turn have landed (a roll,
// a flash, a scoring or a new game under way), the table shows nothing true to tell; the roll
// tells of itself when it lands.
void Form1::AnnounceTurn()
{
    if (m_diceTold)
        m_news->say(TurnNews());
}

// Asked for by the player (T): the totals, and what the bonus still needs.
void Form1::AnnounceTotals()
{
    const qint64 upper = Module1::UpperSubTotal();
    const QString sub = upper < Module1::BonusThreshold ? tr("Sub total %1, %2 short of the bonus.")
                                                              .arg(upper)
                                                              .arg(Module1::BonusThreshold - upper)
                                                        : tr("Sub total %1.").arg(upper);
    m_news->say(sub + QLatin1Char(' ') +
                tr("Bonus %1. Upper total %2. Lower total %3. Grand total %4.")
                    .arg(Module1::Bonus)
                    .arg(upper + Module1::Bonus)
                    .arg(Module1::LowerTotal())
                    .arg(Module1::GrandTotal()));
}

void Form1::AnnounceHold(int die)
{
    // In the middle of a tumble the face is not yet known.
    const bool held = picDice[die]->isChecked();
    m_news->say(m_tumbling ? (held ? tr("Die %1 held") : tr("Die %1 free")).arg(die + 1)
                           : picDice[die]->accessibleName());
}

// Kept for the next news: the next turn's dice, or the end of the game. The score is the one
// the category shows, as its name said before (five of a kind adds up).
void Form1::AnnounceScore(int k, bool bonusEarned)
{
    //: A category and the points it scored: "Twos scored 6."
    m_scored =
        tr("%1 scored %n.", nullptr, int(Module1::CategoryScore(k))).arg(categoryName(*this, k));
    if (bonusEarned)
        m_scored += QLatin1Char(' ') + tr("Bonus %1 earned.").arg(Module1::Bonus);
}

void Form1::AnnounceFinalTotal()
{
    QString news = m_scored;
    m_scored.clear();
    if (!news.isEmpty())
        news += QLatin1Char(' ');
    m_news->say(news + tr("Game over. Final total %1.").arg(Module1::GrandTotal()));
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

// The category the keys stand on reads as focused; a screen reader hears of it. One told
// again without a move between (five of a kind, open again after its scoring) is told as news,
// since a focus given again to what holds it is not read out.
void Form1::TellCategoryFocus()
{
    const int k = FocusedCategory();
    if (k < 0)
        return;
    if (k == m_toldCategory) {
        m_news->say(lblDesc[k]->accessibleName());
        return;
    }
    m_toldCategory = k;
    QAccessibleEvent event(lblDesc[k], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
