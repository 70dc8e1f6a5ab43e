#include "play/form1.h"

#include "rules/scoreslots.h"

void Form1::ScoreCategory(qint16 k)
{
    if (Module1::ScoreRule(k))
        lblDesc[k]->setColour(OpenColour);
}

void Form1::ResetScorecard()
{
    Module1::ClearSlots();
}

void Form1::ResetDisplay()
{
    const auto show = [](Label *label, qint64 value) { label->setCaption(QString::number(value)); };
    for (int k = 0; k < Category::Count; ++k)
        show(lblSubScore[k], Module1::CategoryScore(k));
    const qint64 upper = Module1::UpperSubTotal();
    show(lblTopTotal[0], upper);
    show(lblTopTotal[1], Module1::Bonus);
    show(lblTopTotal[2], upper + Module1::Bonus);
    show(lblTopTotal[3], Module1::LowerTotal());
    show(lblTopTotal[4], Module1::GrandTotal());
    DescribeTable();
}

// The dice stand and the scorecard takes clicks: not while they tumble, nor while a game
// opens, nor from a scoring click until the next turn's roll has ended.
bool Form1::CanScoreNow() const
{
    return !m_tumbling && !picDiceRoll->isHidden() && fraTopScorecard->isEnabled();
}

void Form1::SetLabels(Colour lCol)
{
    for (Label *caption : lblDesc)
        caption->setColour(lCol);
    m_focusedCategory = 0; // a new card: the keyboard starts at its top
    ShowCategoryFocus();
}

bool Form1::IsTheGameOver()
{
    for (int k = 0; k < Category::Count; ++k) {
        if (CategoryOpen(k))
            return false;
    }
    return true;
}

bool Form1::CategoryOpen(int k) const
{
    return lblDesc[k]->colour() != 0;
}
