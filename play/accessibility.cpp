#include "play/form1.h"

#include <QLocale>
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

// Each category's name as it is heard, apart from its caption, which may be cut short to fit the
// card ("Pipquin !!" would be heard as the game's own name).
const struct {
    const char *source;
    const char *comment;
} SpokenNames[Category::Count] = {
    QT_TRANSLATE_NOOP3("Form1", "Ones", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Twos", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Threes", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Fours", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Fives", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Sixes", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Three of a kind", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Full House", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Four of a kind", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Low Straight", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "High Straight", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Chance", "spoken by a screen reader; no width limit"),
    QT_TRANSLATE_NOOP3("Form1", "Five of a kind", "spoken by a screen reader; no width limit")};

QString categoryName(int k)
{
    return Form1::tr(SpokenNames[k].source, SpokenNames[k].comment);
}

// A list as the player's language joins it: "1, 3 and 5".
QString listOf(const QStringList &items)
{
    return QLocale().createSeparatedList(items);
}

struct CategoryText {
    QString name; // what a screen reader reads of the caption
    QString tip;
};

// What a category scored, or that it is open and, with dice on the table, what scoring it would
// add. Five of a kind adds up: scored before, it tells what it has, and whether scoring it now
// keeps it open or closes it for nothing more.
CategoryText describeCategory(const Form1 &form, int k, bool dice)
{
    const QString category = categoryName(k);
    const QString score = QString::number(Module1::CategoryScore(k));
    const QString adds = QString::number(Module1::PreviewScore(k) - Module1::CategoryScore(k));
    const bool again = k == Category::Pipquin && Module1::PipquinCount > 0;
    const bool staysOpen = k == Category::Pipquin && Module1::IsPipquin();
    CategoryText text;
    if (!form.CategoryOpen(k)) {
        //: A category scored and closed: "Full House: 25". %1 is its name, %2 its score.
        text.name = Form1::tr("%1: %2").arg(category, score);
        //: The tooltip of a category scored and closed; %1 is its score.
        text.tip = Form1::tr("Scored %1").arg(score);
    } else if (!dice) {
        //: Five of a kind, scored before and open again, while no dice are on the table: "Five
        //: of a kind: 50 so far, open".
        text.name = again ? Form1::tr("%1: %2 so far, open").arg(category, score)
                          //: An open category while no dice are on the table: "Full House: open".
                          : Form1::tr("%1: open").arg(category);
    } else if (again && staysOpen) {
        //: Five of a kind scored before, with five of a kind on the table: "Five of a kind: 50
        //: so far, open, scores 150 more now and stays open".
        text.name = Form1::tr("%1: %2 so far, open, scores %3 more now and stays open")
                        .arg(category, score, adds);
        //: The tooltip of five of a kind, as above; %1 is what scoring it would add.
        text.tip = Form1::tr("Scores %1 more now and stays open").arg(adds);
    } else if (staysOpen) {
        //: Five of a kind, never scored, with five of a kind on the table: "Five of a kind: open,
        //: scores 50 now and stays open".
        text.name = Form1::tr("%1: open, scores %2 now and stays open").arg(category, adds);
        //: The tooltip of five of a kind, as above; %1 is what scoring it would give.
        text.tip = Form1::tr("Scores %1 now and stays open").arg(adds);
    } else if (again) {
        //: Five of a kind scored before, without five of a kind on the table: "Five of a kind:
        //: 50 so far, open, adds nothing now and closes".
        text.name =
            Form1::tr("%1: %2 so far, open, adds nothing now and closes").arg(category, score);
        //: The tooltip of five of a kind, as above.
        text.tip = Form1::tr("Adds nothing now and closes");
    } else {
        //: An open category and what scoring it would give with the dice on the table: "Full
        //: House: open, scores 25 now".
        text.name = Form1::tr("%1: open, scores %2 now").arg(category, adds);
        //: The tooltip of an open category; %1 is what scoring it would give now.
        text.tip = Form1::tr("Scores %1 now").arg(adds);
    }
    return text;
}

// One category as the card is read out (C): its score, or that it is open.
QString cardLine(const Form1 &form, int k)
{
    const QString category = categoryName(k);
    const QString score = QString::number(Module1::CategoryScore(k));
    if (!form.CategoryOpen(k))
        //: A category scored and closed, as the card is read out: "Full House, 25."
        return Form1::tr("%1, %2.").arg(category, score);
    if (k == Category::Pipquin && Module1::PipquinCount > 0)
        //: Five of a kind, scored before and open again, as the card is read out: "Five of a
        //: kind, 50 so far, open."
        return Form1::tr("%1, %2 so far, open.").arg(category, score);
    //: An open category as the card is read out: "Full House, open."
    return Form1::tr("%1, open.").arg(category);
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
             Picture1, Label1, Label2, Label3, Label5, Label6, lblHint})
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
        //: A die by its place, 1 to 5 from the left: "Die 3".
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
    //: The roll button, with the rolls of this turn used so far (1 to 3).
    setName(picDiceRoll, tr("Roll, %1 of 3 rolls used").arg(RollNumber));

    // A category's tooltip says what scoring it would add with the dice on the table now, or
    // what it scored; its name says the same in words.
    const bool dice = CanScoreNow();
    for (int k = 0; k < Category::Count; ++k) {
        const CategoryText text = describeCategory(*this, k, dice);
        setName(lblDesc[k], text.name);
        lblDesc[k]->setToolTip(text.tip);
        //: A category's score as a screen reader reads it: "Full House score: 25".
        setName(lblSubScore[k], tr("%1 score: %2").arg(categoryName(k), lblSubScore[k]->caption()));
    }
    //: The totals beside the card, with their sums: "Sub total: 63".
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
    //: The faces of the five dice, as "2, 5, 6, 5 and 2".
    news << tr("Rolled %1.").arg(listOf(faces));
    if (!held.isEmpty())
        //: The dice held, by their places: "Dice 1 and 5 held." (one: "Die 1 held."). Spoken:
        //: no colon, a voice would say it.
        news << tr("Dice %1 held.", nullptr, int(held.size())).arg(listOf(held));
    //: The roll of this turn, 1 to 3, that put the dice on the table.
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
        //: The sum of the whole card, told after a scoring.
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
    //: The upper sub total, and the points it still needs for the bonus.
    const QString sub = upper < Module1::BonusThreshold ? tr("Sub total %1, %2 short of the bonus.")
                                                              .arg(upper)
                                                              .arg(Module1::BonusThreshold - upper)
                                                        : tr("Sub total %1.").arg(upper);
    //: The bonus (0 or 35), the upper total with it, the lower total and the sum of both.
    const QString totals = tr("Bonus %1. Upper total %2. Lower total %3. Grand total %4.")
                               .arg(Module1::Bonus)
                               .arg(upper + Module1::Bonus)
                               .arg(Module1::LowerTotal())
                               .arg(Module1::GrandTotal());
    m_news->say(sub + QLatin1Char(' ') + totals);
}

// Asked for by the player (C): the whole card, category by category, since the arrows pass
// over what is closed and T tells only the totals.
void Form1::AnnounceCard()
{
    QStringList card;
    for (int k = 0; k < Category::Count; ++k)
        card << cardLine(*this, k);
    m_news->say(card.join(QLatin1Char(' ')));
}

// A die or roll key after the third roll, which the dice and the roll button do not take.
void Form1::AnnounceNoRollsLeft()
{
    m_news->say(tr("No rolls left"));
}

void Form1::AnnounceHold(int die)
{
    // In the middle of a tumble the face is not yet known.
    const bool held = picDice[die]->isChecked();
    //: A die by its place, 1 to 5, held or let go while the dice tumble.
    m_news->say(m_tumbling ? (held ? tr("Die %1 held") : tr("Die %1 free")).arg(die + 1)
                           : picDice[die]->accessibleName());
}

// Kept for the next news: the next turn's dice, or the end of the game. The score is the one
// the category shows, as its name said before (five of a kind adds up).
void Form1::AnnounceScore(int k, bool bonusEarned)
{
    //: A category and the points it scored: "Twos scored 6."
    m_scored = tr("%1 scored %n.", nullptr, int(Module1::CategoryScore(k))).arg(categoryName(k));
    if (bonusEarned)
        //: The bonus that the upper sub total has just earned: "Bonus 35 earned."
        m_scored += QLatin1Char(' ') + tr("Bonus %1 earned.").arg(Module1::Bonus);
}

void Form1::AnnounceFinalTotal()
{
    QString news = m_scored;
    m_scored.clear();
    if (!news.isEmpty())
        news += QLatin1Char(' ');
    //: The final sum of the card.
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
    m_toldScorable = CanScoreNow();
    if (k == m_toldCategory) {
        m_news->say(lblDesc[k]->accessibleName());
        return;
    }
    m_toldCategory = k;
    QAccessibleEvent event(lblDesc[k], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// The hint names categories by their whole names, as they are heard.
QStringList Form1::CategoryNames() const
{
    QStringList names;
    for (int k = 0; k < Category::Count; ++k)
        names << categoryName(k);
    return names;
}
