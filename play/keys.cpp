#include "play/form1.h"

#include <QKeyEvent>
#include <QPushButton>

#include "desktop/handler.h"
#include "desktop/system.h"
#include "play/tray.h"
#include "rules/scoreslots.h"
#include "windows/keytable.h"

// The keyboard does what the mouse does, through the very same clicks, so every rule and every
// guard applies alike: the table of keys (windows/keytable.h) says which key does what, and this
// binds each to its click: a die, the roll button, or the category the keyboard stands on, which
// the arrow keys move through the open categories. A click that the mouse could not make at that
// moment (a hidden roll button, a category while its frame is disabled) is not made. The main
// window itself holds the keyboard focus: the captions are disabled with their frames during
// every roll, and a focused caption would lose the focus. A key held down acts once: its
// repeats would spend every roll and flip a die back and forth.

void Form1::keyPressEvent(QKeyEvent *event)
{
    const Keys::Binding *binding = Keys::Find(event->key());
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        !binding || binding->action == Keys::Action::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (Platform::IsKeyRepeat(event))
        return;
    Platform::RunHandler(this, [&] {
        switch (binding->action) {
        case Keys::Action::HoldDie:
        case Keys::Action::Roll:
            // After the third roll neither the dice nor the roll button take a click; the eye
            // sees why, the ear is told.
            if (!m_busy && Module1::RollNumber >= 3)
                AnnounceNoRollsLeft();
            else if (binding->action == Keys::Action::HoldDie)
                picDice[binding->die]->click();
            else
                picDiceRoll->click();
            break;
        case Keys::Action::Previous:
            MoveCategoryFocus(-1);
            break;
        case Keys::Action::Next:
            MoveCategoryFocus(+1);
            break;
        case Keys::Action::First:
        case Keys::Action::Last:
            // The first open category; the last is the one before it, round the card.
            m_focusedCategory = 0;
            m_showFocus = binding->action == Keys::Action::Last;
            MoveCategoryFocus(binding->action == Keys::Action::First ? 0 : -1);
            break;
        case Keys::Action::Score:
            // Only a category the player was shown, or told of, is scored: a first press shows
            // where the keyboard stands.
            if (!m_showFocus || !m_toldScorable)
                MoveCategoryFocus(0);
            else if (const int k = FocusedCategory(); k >= 0)
                lblDesc[k]->click();
            break;
        case Keys::Action::TellTurn:
            AnnounceTurn();
            break;
        case Keys::Action::TellTotals:
            AnnounceTotals();
            break;
        case Keys::Action::TellCard:
            AnnounceCard();
            break;
        case Keys::Action::ShowKeys:
            ShowKeys();
            break;
        case Keys::Action::Hint:
            ShowHint();
            break;
        case Keys::Action::Review:
            ShowReview();
            break;
        case Keys::Action::None:
            break;
        }
    });
}

// Runs no handler: it shows the focus cue, and posts what a screen reader hears through the door.
void Form1::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_showFocus = true;
    m_toldCategory = -1; // the window is told first
    QWidget::focusInEvent(event);
    ShowCategoryFocus();
    // After Qt has told assistive technology that the window has the focus, which it does once
    // this event is handled.
    Platform::PostHandler(this, [this] {
        if (hasFocus())
            AnnounceFocus();
    });
}

// Runs no handler. Another window that takes the keys hides where they stood: back here, the
// next Enter or arrow shows it first.
void Form1::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        m_showFocus = false;
    m_toldCategory = -1;
    m_toldScorable = false;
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

void Form1::HideCategoryFocus()
{
    m_showFocus = false;
    m_toldScorable = false;
    ShowCategoryFocus();
}

void Form1::ShowCategoryFocus()
{
    const int focused = m_showFocus && hasFocus() ? FocusedCategory() : -1;
    for (int k = 0; k < Category::Count; ++k)
        lblDesc[k]->setFocusCue(k == focused);
}
