#include "play/form1.h"

#include <QCloseEvent>

#include "platform/pump.h"

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    CreateControls();
    ConnectEvents();
}

Form1::~Form1() = default;

// Exit and the title bar's close both end here. Whatever handler is suspended in a pause
// stops at its next pump, and the program leaves its event loop. While a modal window is
// open, Qt refuses the close request before it gets here.
// Runs no handler: it only marks the end, which the running handler meets at its next pump.
void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Platform::EndProgram();
}
