#include "play/form1.h"

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPushButton>

#include "accessibility/accessibletree.h"
#include "art/artwork.h"
#include "desktop/handler.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "look/look.h"
#include "play/tray.h"
#include "rules/dice.h"

namespace {

// The main window's inner area, in twips.
constexpr int WindowWidth = 4485;
constexpr int WindowHeight = 5850;
// The hidden image library stands right of the inner area.
constexpr int LibraryLeft = 6840;

Label *makeLabel(QWidget *parent, const QString &caption, QRect twips,
                 Qt::Alignment align = Qt::AlignLeft, ClickRole role = ClickRole::None)
{
    auto *label = new Label(parent, role);
    label->setCaption(caption);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(twips);
    return label;
}

PictureBox *makePicture(QWidget *parent, const Picture &picture, int left, int top,
                        ClickRole role = ClickRole::None)
{
    auto *box = new PictureBox(parent, role);
    box->move(Twips::toPixels(left), Twips::toPixels(top));
    box->setPicture(picture);
    return box;
}

QFont boldFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

void Form1::CreateControls()
{
    // Before anything asks: Qt keeps the first view it makes of a window.
    Platform::SetAccessibleContainer(this, QAccessible::Window);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus); // the game's keys; see keys.cpp
    resize(Twips::toPixels(WindowWidth), Twips::toPixels(WindowHeight));
    Platform::UseGameLook(this);

    const QImage hand = Art::Hand();
    setWindowIcon(QIcon(QPixmap::fromImage(hand)));
    const QCursor handCursor(QPixmap::fromImage(hand), Art::HandHotSpot.x(), Art::HandHotSpot.y());

    // The image library.
    for (int i = 0; i < 6; ++i) {
        BaseDice[i] = makePicture(this, MakePicture(Art::DieFace(i + 1)), LibraryLeft + 480 * i, 0);
    }
    for (int i = 0; i < 3; ++i) {
        picRoll[i] =
            makePicture(this, MakePicture(Art::RollTile(i + 1, false)), LibraryLeft + 480 * i, 480);
        picRollPressed[i] =
            makePicture(this, MakePicture(Art::RollTile(i + 1, true)), LibraryLeft + 480 * i, 960);
        picHeld[i] = makePicture(this, MakePicture(Art::Lamp(i)), LibraryLeft + 480 * i, 1440);
    }
    for (PictureBox *box : BaseDice)
        box->hide();
    for (auto *family : {&picRoll, &picRollPressed, &picHeld}) {
        for (PictureBox *box : *family)
            box->hide();
    }

    // The shadow beneath the buttons comes first so that it stacks below them.
    Shape1 = new Shape(Shape::Style::Solid, QColor(160, 160, 160), this);
    Shape1->setGeometry(Twips::rect(3360, 180, 1035, 1635));

    // The dice tray.
    fraDice = new Frame(QString(), this);
    // Unnamed, so that a screen reader takes the frames for layout and reads no frame, nor all
    // its labels, each time the focus goes into one.
    Platform::SetAccessibleContainer(fraDice, QAccessible::Grouping);
    fraDice->setGeometry(Twips::rect(60, 40, 3075, 885));
    const Picture offLampCopy = MakePicture(Art::Lamp(LampOff));
    for (int i = 0; i < 5; ++i) {
        // Until the first roll every die shows six pips, and Dice says so: a die held before
        // its first roll scores the six the player sees.
        picDice[i] =
            makePicture(fraDice, BaseDice[5]->picture(), 120 + 480 * i, 180, ClickRole::Toggle);
        Module1::Dice[i] = 6;
        picState[i] = makePicture(fraDice, offLampCopy, 240 + 480 * i, 660);
    }
    picDice[0]->setCursor(handCursor);
    picDiceRoll = makePicture(fraDice, picRoll[0]->picture(), 2520, 180, ClickRole::Button);
    picDiceRoll->setToolTip(tr("Click to roll the dice"));
    picDiceRoll->hide();

    // The upper scorecard.
    fraTopScorecard = new Frame(tr("Top Scorecard"), this);
    Platform::SetAccessibleContainer(fraTopScorecard, QAccessible::Grouping);
    fraTopScorecard->setGeometry(Twips::rect(60, 1020, 3075, 1815));
    static const char *const upper[] = {
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        QT_TRANSLATE_NOOP("Form1", "Ones"),
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        QT_TRANSLATE_NOOP("Form1", "Twos"),
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        QT_TRANSLATE_NOOP("Form1", "Threes"),
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        QT_TRANSLATE_NOOP("Form1", "Fours"),
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        QT_TRANSLATE_NOOP("Form1", "Fives"),
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        QT_TRANSLATE_NOOP("Form1", "Sixes")};
    for (int i = 0; i < 6; ++i) {
        const int top = 300 + 240 * i;
        lblDesc[i] = makeLabel(fraTopScorecard, tr(upper[i]), Twips::rect(180, top, 735, 195),
                               Qt::AlignLeft, ClickRole::Button);
        lblSubScore[i] =
            makeLabel(fraTopScorecard, QString(), Twips::rect(900, top, 435, 195), Qt::AlignRight);
    }
    //: A caption on the card, 49 pixels wide at 96 dpi.
    Label3 = makeLabel(fraTopScorecard, tr("Sub total"), Twips::rect(1680, 1020, 735, 195));
    lblTopTotal[0] =
        makeLabel(fraTopScorecard, QString(), Twips::rect(2520, 1020, 375, 195), Qt::AlignRight);
    //: A caption on the card, 33 pixels wide at 96 dpi.
    Label2 = makeLabel(fraTopScorecard, tr("Bonus"), Twips::rect(1680, 1260, 495, 195));
    lblTopTotal[1] =
        makeLabel(fraTopScorecard, QString(), Twips::rect(2520, 1260, 375, 195), Qt::AlignRight);
    //: A caption on the card, 33 pixels wide at 96 dpi (29 in the lower part), in bold above.
    Label1 = makeLabel(fraTopScorecard, tr("Total"), Twips::rect(1680, 1500, 495, 195));
    Label1->setFont(boldFont(11));
    lblTopTotal[2] =
        makeLabel(fraTopScorecard, QString(), Twips::rect(2410, 1500, 495, 195), Qt::AlignRight);
    lblTopTotal[2]->setFont(boldFont(11));

    // The lower scorecard.
    fraBottomScorecard = new Frame(tr("Bottom Scorecard"), this);
    Platform::SetAccessibleContainer(fraBottomScorecard, QAccessible::Grouping);
    fraBottomScorecard->setGeometry(Twips::rect(60, 2880, 3075, 2895));
    struct Row {
        const char *caption;
        int top;
        int width;
    };
    static const Row lower[] = {
        //: A caption on the card, 77 pixels wide at 96 dpi; heard under a name of its own.
        {QT_TRANSLATE_NOOP("Form1", "Three of a kind"), 300, 1155},
        //: A caption on the card, 57 pixels wide at 96 dpi; heard under a name of its own.
        {QT_TRANSLATE_NOOP("Form1", "Full House"), 540, 855},
        //: A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.
        {QT_TRANSLATE_NOOP("Form1", "Four of a kind"), 780, 1095},
        //: A caption on the card, 73 pixels wide at 96 dpi; heard under a name of its own.
        {QT_TRANSLATE_NOOP("Form1", "Low Straight"), 1020, 1095},
        //: A caption on the card, 69 pixels wide at 96 dpi; heard under a name of its own.
        {QT_TRANSLATE_NOOP("Form1", "High Straight"), 1260, 1035},
        //: A caption on the card, 49 pixels wide at 96 dpi; heard under a name of its own.
        {QT_TRANSLATE_NOOP("Form1", "Chance"), 1500, 735},
        //: Five of a kind, under the game's name: keep "Pipquin !!" (53 pixels wide at 96 dpi).
        {QT_TRANSLATE_NOOP("Form1", "Pipquin !!"), 1800, 795}};
    for (int i = 6; i < 13; ++i) {
        const Row &row = lower[i - 6];
        lblDesc[i] =
            makeLabel(fraBottomScorecard, tr(row.caption),
                      Twips::rect(180, row.top, row.width, 195), Qt::AlignLeft, ClickRole::Button);
        lblSubScore[i] = makeLabel(fraBottomScorecard, QString(),
                                   Twips::rect(1380, row.top, 435, 195), Qt::AlignRight);
    }
    Label5 = makeLabel(fraBottomScorecard, tr("Total"), Twips::rect(1980, 1800, 435, 195));
    lblTopTotal[3] =
        makeLabel(fraBottomScorecard, QString(), Twips::rect(2520, 1800, 375, 195), Qt::AlignRight);
    //: A caption under the card, 173 pixels wide at 96 dpi: the two frames' captions added up.
    Label6 = makeLabel(fraBottomScorecard, tr("Top Scorecard + Bottom Scorecard"),
                       Twips::rect(240, 2280, 2595, 255), Qt::AlignHCenter);
    Shape2 = new Shape(Shape::Style::Outline, QColor(128, 128, 128), fraBottomScorecard);
    Shape2->setGeometry(Twips::rect(300, 2520, 2475, 255));
    lblTopTotal[4] = makeLabel(fraBottomScorecard, QString(), Twips::rect(1200, 2520, 615, 255),
                               Qt::AlignHCenter);
    lblTopTotal[4]->setFont(boldFont(13));
    lblDesc[0]->setCursor(handCursor);

    // The command buttons and the logo.
    static const char *const commands[] = {
        QT_TRANSLATE_NOOP("Form1", "New Game"), QT_TRANSLATE_NOOP("Form1", "Hi Scores"),
        QT_TRANSLATE_NOOP("Form1", "About"), QT_TRANSLATE_NOOP("Form1", "Exit")};
    std::array<QPushButton **, 4> buttons = {&Command1, &Command2, &Command3, &Command4};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QPushButton(tr(commands[i]), this);
        (*buttons[i])->setGeometry(Twips::rect(3300, 120 + 420 * i, 1035, 375));
        // Enter presses the focused button, as in any dialog of the desktop. Only Tab gives
        // it the focus: after a click the keys still play the game.
        (*buttons[i])->setAutoDefault(true);
        (*buttons[i])->setFocusPolicy(Qt::TabFocus);
    }
    Picture1 = makePicture(this, MakePicture(Art::Logo()), 3420, 4620);

    // The hint, drawn as the game draws a tool tip, over whatever it stands on; see hints.cpp.
    lblHint = new Label(this);
    lblHint->setWordWrap(false);
    lblHint->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblHint->setMargin(2);
    lblHint->setBackgroundRole(QPalette::ToolTipBase);
    lblHint->setForegroundRole(QPalette::ToolTipText);
    lblHint->setAutoFillBackground(true);
    lblHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblHint->hide();
    DescribeControls();
}

void Form1::ConnectEvents()
{
    using Platform::ConnectHandler;
    for (int i = 0; i < 13; ++i)
        ConnectHandler(lblDesc[i], &Label::clicked, this, [this, i] { lblDesc_Click(qint16(i)); });
    for (int i = 0; i < 5; ++i)
        ConnectHandler(picDice[i], &PictureBox::clicked, this,
                       [this, i] { picDice_Click(qint16(i)); });
    ConnectHandler(picDiceRoll, &PictureBox::clicked, this, [this] { picDiceRoll_Click(); });
    ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    ConnectHandler(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    ConnectHandler(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    ConnectHandler(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}
