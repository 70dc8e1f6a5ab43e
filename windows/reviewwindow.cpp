/*
 * Builds a modal review window top-down: the lines of `top` span the full width, then each (turn,
 * row) pair sits in a scrollable list of two columns, then OK is centred below. The labels are
 * made first, because the turn column's width comes from the widest turn caption, and the row
 * width and list height come from the screen's available room. showEvent centres the finished
 * window, whose size is fixed in the constructor.
 */
#include "windows/reviewwindow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "accessibility/accessibletree.h"
#include "desktop/handler.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "look/look.h"

namespace {

// Places and widths, in twips; the heights follow the text.
constexpr int Margin = 180;
constexpr int Gap = 240;
constexpr int RowGap = 60;
constexpr int RowWidth = 6600;
constexpr int ButtonWidth = 1035;
constexpr int ButtonHeight = 375;

} // namespace

ReviewWindow::ReviewWindow(const QStringList &top, const QList<QPair<QString, QString>> &rows,
                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    Platform::SetAccessibleContainer(this, QAccessible::Dialog);
    Platform::UseGameLook(this);
    setWindowTitle(tr("%1 - Review").arg(Platform::AppTitle()));

    // OK first, so that it holds the focus and Enter presses it.
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setFocus();
    Platform::ConnectHandler(Command1, &QPushButton::clicked, this, [this] { accept(); });

    const int left = Twips::toPixels(Margin);
    // The first top line starts one margin down, as left is the same margin in pixels.
    int top0 = left;
    int turnWidth = 0;
    // Has no parent until setWidget hands it to the scroll area.
    auto *list = new QWidget;
    for (const auto &[turn, row] : rows) {
        auto *turnLabel = new Label(list);
        turnLabel->setCaption(turn);
        turnLabel->setWordWrap(false);
        turnWidth = qMax(turnWidth, turnLabel->sizeHint().width());
        Platform::LeaveOutOfAccessibility(turnLabel);
        auto *rowLabel = new Label(list);
        rowLabel->setCaption(row);
        //: One row of the review as a screen reader reads it: the turn, what happened in it.
        rowLabel->setAccessibleName(tr("%1: %2").arg(turn, row));
        lblTurn << turnLabel;
        lblRow << rowLabel;
    }
    const int rowLeft = turnWidth + Twips::toPixels(Gap);
    // The window stays on the screen: narrower rows on a small one, and a long game's rows
    // scroll, where Tab reaches them and the arrows and page keys move them.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen, an 800 by 600 room is assumed.
    const QSize screenRoom = screen ? screen->availableGeometry().size() : QSize(800, 600);
    // Aims for 9/10 of the screen width, clamped between half of RowWidth and all of it. If left
    // is 12 px, rowLeft 100 and the screen 1000 px wide: 900 - 36 - 100 = 764, then clamped to
    // that range.
    const int rowWidth =
        qBound(Twips::toPixels(RowWidth) / 2, screenRoom.width() * 9 / 10 - 3 * left - rowLeft,
               Twips::toPixels(RowWidth));
    const int width = left + rowLeft + rowWidth + left;

    for (const QString &line : top) {
        auto *label = new Label(this);
        label->setCaption(line);
        const int height = label->heightForWidth(width - 2 * left);
        label->setGeometry(left, top0, width - 2 * left, height);
        top0 += height + Twips::toPixels(RowGap);
        lblTop << label;
    }
    // Swaps the last top line's RowGap for a full Gap before the list.
    top0 += Twips::toPixels(Gap - RowGap);

    int listHeight = 0;
    for (qsizetype i = 0; i < lblRow.size(); ++i) {
        const int height = lblRow[i]->heightForWidth(rowWidth);
        lblTurn[i]->setGeometry(0, listHeight, turnWidth, height);
        lblRow[i]->setGeometry(rowLeft, listHeight, rowWidth, height);
        listHeight += height + Twips::toPixels(RowGap);
    }
    // With no rows listHeight is 0, so the list widget is given a height of at least 1.
    list->resize(rowLeft + rowWidth, qMax(listHeight, 1));
    Rows = new QScrollArea(this);
    Rows->setFrameShape(QFrame::NoFrame);
    Rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Rows->setWidget(list);
    Platform::SetAccessibleContainer(Rows, QAccessible::Grouping);
    const int room = screenRoom.height() * 3 / 4;
    const int chrome = top0 + Twips::toPixels(Margin + ButtonHeight + Margin);
    // No taller than the list or the room left after everything else, but never shorter than one
    // button. With room 600 and chrome 200, a 900 px list shows 400 px and scrolls.
    const int shown = qMax(qMin(listHeight, room - chrome), Twips::toPixels(ButtonHeight));
    // The scroll bar's width is added only when the list scrolls, so the rows keep their width
    // beside it.
    const int scrollBar = shown < listHeight ? Rows->verticalScrollBar()->sizeHint().width() : 0;
    Rows->setGeometry(left, top0, list->width() + scrollBar, shown);
    top0 += shown + Twips::toPixels(Margin);

    const int windowWidth = width + scrollBar;
    const QSize button(Twips::toPixels(ButtonWidth), Twips::toPixels(ButtonHeight));
    Command1->setGeometry(QRect(QPoint((windowWidth - button.width()) / 2, top0), button));
    setFixedSize(windowWidth, top0 + button.height() + Twips::toPixels(Margin));
}

// Runs no handler.
void ReviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Platform::CentreOnScreen(this);
}
