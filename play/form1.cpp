#include "play/form1.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/closerequest.h"
#include "platform/pump.h"

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    CreateControls();
    ConnectEvents();
}

Form1::~Form1() = default;

void Form1::Command4_Click()
{
    close();
}

// Exit and the title bar's close both end here. Whatever handler is suspended in a pause
// stops at its next pump, and the program leaves its event loop.
void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Platform::EndProgram();
}

// Qt drops the window manager's close request while a modal window blocks this one; the player
// asked to end the program all the same, so it ends as by Exit.
bool Form1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (QApplication::activeModalWidget() && Platform::IsCloseRequest(eventType, message, this)) {
        close();
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}
