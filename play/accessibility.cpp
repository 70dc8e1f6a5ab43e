#include "play/form1.h"

#include "play/tray.h"
#include "rules/scoreslots.h"

using Module1::RollNumber;

// What a screen reader says of the main window's controls. The pictures say it to the eye
// (the lamps, the pips, the roll tile, the caption colours); the names say it in words, and
// follow every change of them.

namespace {

const char *const FaceNames[] = {"one", "two", "three", "four", "five", "six"};

// Each change of a name is news to assistive technology: none when it stays.
void setName(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

} // namespace

void Form1::DescribeControls()
{
    for (PictureBox *die : picDice)
        die->setAccessibleDescription(QStringLiteral("Click to hold or release this die"));
    picDiceRoll->setAccessibleDescription(
        QStringLiteral("Click to roll the dice that are not held"));
    for (Label *caption : lblDesc)
        caption->setAccessibleDescription(
            QStringLiteral("Click to score the dice in this category"));
    DescribeTable();
}

// Called after every change of the table: a lamp, a rolled die, a roll, a scoring, a game.
void Form1::DescribeTable()
{
    for (int i = 0; i < 5; ++i) {
        QString name = QStringLiteral("Die %1").arg(i + 1);
        for (int k = 0; k < 6; ++k) {
            if (picDice[i]->picture() == BaseDice[k]->picture())
                name += QLatin1String(": ") + QLatin1String(FaceNames[k]);
        }
        const qint16 lamp = LampShown(i);
        const bool held = lamp == LampHeld;
        if (held)
            name += QLatin1String(", held");
        else if (lamp == LampFree)
            name += QLatin1String(", free");
        setName(picDice[i], name);
        picDice[i]->setChecked(held);
    }
    setName(picDiceRoll, QStringLiteral("Roll, %1 of 3 rolls used").arg(RollNumber));

    // A category's tooltip says what it would score with the dice on the table now, or what it
    // scored; its name says the same in words.
    const bool dice = CanScoreNow();
    for (int k = 0; k < Category::Count; ++k) {
        // "Pipquin !!" is read as plain "Pipquin".
        const QString category = lblDesc[k]->caption().remove(QLatin1Char('!')).trimmed();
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
