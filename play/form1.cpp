#include "play/form1.h"

#include <QCloseEvent>

#include "desktop/handler.h"
#include "desktop/pump.h"
#include "desktop/system.h"

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    CreateControls();
    ConnectEvents();
    Platform::WatchKeyRepeats();
}

Form1::~Form1() = default;

// Exit and the title bar's close both end here. Whatever handler is suspended in a pause
// stops at its next pump, and the program leaves its event loop. While a modal window is
// open, the close is refused, as any other way in.
void Form1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(Platform::RunHandler(this, [] { Platform::EndProgram(); }));
}

// Whatever window closes, the keys come back to the game, not to the button that opened it.
// Runs no handler.
bool Form1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowUnblocked)
        setFocus();
    return QWidget::event(event);
}
