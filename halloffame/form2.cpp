#include "halloffame/form2.h"

#include <QPushButton>

#include "accessibility/accessibletree.h"
#include "art/artwork.h"
#include "controls/label.h"
#include "controls/picturebox.h"
#include "controls/shape.h"
#include "desktop/handler.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "halloffame/hiscores.h"
#include "look/look.h"

namespace {

// The inner area, in twips.
constexpr int WindowWidth = 5220;
constexpr int WindowHeight = 4140;
// Where the window opens, in twips from the main window's outer top left corner.
constexpr int OffsetLeft = 1000;
constexpr int OffsetTop = 600;

Label *makeLabel(QWidget *parent, QRect twips, Qt::Alignment align)
{
    auto *label = new Label(parent);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(twips);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &caption, QRect twips)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(twips);
    return button;
}

} // namespace

Form2::Form2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Platform::SetAccessibleContainer(this, QAccessible::Dialog);
    setFixedSize(Twips::toPixels(WindowWidth), Twips::toPixels(WindowHeight));
    Platform::UseGameLook(this);

    // OK is made first so that it leads the order of tabs and holds the focus.
    Command1 = makeButton(this, tr("OK"), Twips::rect(3900, 2940, 855, 375));
    Picture1 = new PictureBox(this);
    Picture1->move(Twips::toPixels(120), Twips::toPixels(180));
    Picture1->setPicture(MakePicture(Art::Logo()));
    Platform::LeaveOutOfAccessibility(Picture1);
    Command2 = makeButton(this, tr("Reset Hi Scores"), Twips::rect(1140, 2940, 1755, 375));
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    // The mark of a new entry: a navy band under its row, which then reads in white.
    m_mark = new Shape(Shape::Style::Solid, QColor(0, 0, 128), this);
    m_mark->hide();
    Platform::LeaveOutOfAccessibility(m_mark);
    for (int i = 0; i < 10; ++i) {
        const int top = 180 + 240 * i;
        lblPos[i] = makeLabel(this, Twips::rect(1140, top, 195, 255), Qt::AlignRight);
        lblName[i] = makeLabel(this, Twips::rect(1500, top, 2475, 195), Qt::AlignLeft);
        lblName[i]->setElided(true);
        lblScore[i] = makeLabel(this, Twips::rect(4260, top, 495, 195), Qt::AlignRight);
        // The name's label reads the whole row, once.
        Platform::LeaveOutOfAccessibility(lblPos[i]);
        Platform::LeaveOutOfAccessibility(lblScore[i]);
    }
    Label1 = makeLabel(this, Twips::rect(120, 3480, 5055, 495), Qt::AlignLeft);
    Label1->setCaption(tr("Look out for more free games from the makers of Pipquin."));

    Platform::ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Platform::ConnectHandler(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
}

void Form2::Form_Load()
{
    if (const QWidget *main = parentWidget()) {
        const QRect outer = Platform::OuterGeometryTwips(main->window());
        Platform::MoveOuterTwips(this, outer.left() + OffsetLeft, outer.top() + OffsetTop);
    }
    //: The window's title; %1 is the game's name. It must fit the window's title bar.
    setWindowTitle(tr("%1 - Top Ten Hall of Fame").arg(Platform::AppTitle()));
    //: The window's name as a screen reader says it: no dash, a voice would say it.
    setAccessibleName(tr("%1, Top Ten Hall of Fame").arg(Platform::AppTitle()));
    Module1::LoadHiScores();
    ShowScores();
}

void Form2::ShowScores()
{
    for (int i = 0; i < 10; ++i) {
        const Module1::HiScoreEntry &entry = Module1::HiScoreTable[i];
        lblPos[i]->setCaption(QString::number(i + 1));
        lblName[i]->setCaption(entry.Name);
        lblScore[i]->setCaption(entry.Score);
        // A name may be longer than its label shows: the row's tooltip has it whole, and so
        // has what a screen reader says of the row.
        const Colour text = i == m_marked ? Rgb(255, 255, 255) : SystemTextColour;
        //: A row of the hall of fame: its rank, the name (never translated), the score.
        QString row = tr("Rank %1: %2, %3").arg(QString::number(i + 1), entry.Name, entry.Score);
        if (i == m_marked)
            //: The row of the entry just made: "Rank 8: Orca, 103, your new entry".
            row = tr("%1, your new entry").arg(row);
        const QString what = i == m_marked ? tr("Your new entry") : tr("Hall of fame entry");
        for (Label *label : {lblPos[i], lblName[i], lblScore[i]}) {
            label->setToolTip(PlainToolTip(entry.Name));
            label->setColour(text);
            label->setAccessibleName(row);
            // Also keeps the tooltip from standing in as the description.
            label->setAccessibleDescription(what);
        }
    }
    m_mark->setVisible(m_marked >= 0);
    if (m_marked >= 0)
        m_mark->setGeometry(Twips::rect(1080, 165 + 240 * m_marked, 3735, 225));
}

void Form2::MarkEntry(int index)
{
    m_marked = index;
    ShowScores();
}

void Form2::Command1_Click()
{
    accept();
}

void Form2::Command2_Click()
{
    if (!Platform::AskYesNo(this, ResetQuestion(), Platform::AppTitle()))
        return;
    Module1::ResetHiScores();
    Module1::LoadHiScores();
    m_marked = -1; // the entry is gone
    ShowScores();
}

QString Form2::ResetQuestion()
{
    return tr("Are you sure you want to reset the top ten Pipquin hall of fame?");
}
