#include "play/form1.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/handler.h"
#include "rules/scoreslots.h"

// The keyboard does what the mouse does, through the very same clicks, so every rule and every
// guard applies alike: 1 to 5 click a die, R or Space the roll button, Enter the category the
// keyboard stands on, which the arrow keys move through the open categories (Home and End: the
// first and the last); F1 shows the list of keys. A click that the mouse could not make at that
// moment (a hidden roll button, a category while its frame is disabled) is not made. The main
// window itself holds the keyboard focus: the captions are disabled with their frames during
// every roll, and a focused caption would lose the focus. A key held down acts once: its
// repeats would spend every roll and flip a die back and forth.

void Form1::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat())
        return;
    const int key = event->key();
    Platform::RunHandler(this, [&] {
        if (key >= Qt::Key_1 && key <= Qt::Key_5) {
            picDice[key - Qt::Key_1]->click();
        } else if (key == Qt::Key_R || key == Qt::Key_Space) {
            picDiceRoll->click();
        } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
            MoveCategoryFocus(-1);
        } else if (key == Qt::Key_Down || key == Qt::Key_Right) {
            MoveCategoryFocus(+1);
        } else if (key == Qt::Key_Home || key == Qt::Key_End) {
            // The first open category; the last is the one before it, round the card.
            m_focusedCategory = 0;
            m_showFocus = key == Qt::Key_End;
            MoveCategoryFocus(key == Qt::Key_Home ? 0 : -1);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The first press shows where the keyboard stands; only a shown choice is scored.
            const int k = FocusedCategory();
            if (!m_showFocus)
                MoveCategoryFocus(0);
            else if (k >= 0)
                lblDesc[k]->click();
        } else if (key == Qt::Key_F1) {
            ShowKeys();
        } else {
            event->ignore();
        }
    });
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}

// Runs no handler: it shows the focus cue, and posts what a screen reader hears through the door.
void Form1::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_showFocus = true;
    QWidget::focusInEvent(event);
    ShowCategoryFocus();
    // After Qt has told assistive technology that the window has the focus, which it does once
    // this event is handled.
    Platform::PostHandler(this, [this] {
        if (hasFocus())
            AnnounceFocus();
    });
}

// Runs no handler.
void Form1::focusOutEvent(QFocusEvent *event)
{
    ShowCategoryFocus();
    QWidget::focusOutEvent(event);
}

int Form1::FocusedCategory() const
{
    // A category closed under the focus hands it on to the next open one.
    for (int step = 0; step < Category::Count; ++step) {
        const int k = (m_focusedCategory + step) % Category::Count;
        if (CategoryOpen(k))
            return k;
    }
    return -1;
}

// Moves the keyboard to the next (+1) or previous (-1) open category, round the card; 0 only
// shows where it stands.
void Form1::MoveCategoryFocus(int step)
{
    int k = FocusedCategory();
    if (k < 0)
        return;
    if (m_showFocus && step != 0) {
        do
            k = (k + step + Category::Count) % Category::Count;
        while (!CategoryOpen(k));
    }
    m_focusedCategory = k;
    m_showFocus = true;
    ShowCategoryFocus();
    TellCategoryFocus();
}

void Form1::ShowCategoryFocus()
{
    const int focused = m_showFocus && hasFocus() ? FocusedCategory() : -1;
    for (int k = 0; k < Category::Count; ++k)
        lblDesc[k]->setFocusCue(k == focused);
}
