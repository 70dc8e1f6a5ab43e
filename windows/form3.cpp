#include "windows/form3.h"

#include <QPushButton>
#include <QWindow>

#include "art/artwork.h"
#include "platform/accessibletree.h"
#include "platform/handler.h"
#include "platform/look.h"
#include "platform/system.h"
#include "platform/twips.h"

namespace {

// The inner area, in twips.
constexpr int WindowWidth = 4680;
constexpr int WindowHeight = 3210;

} // namespace

// A normal window, not a dialog that belongs to the main window: task bars list it while it is
// open. Still modal, as every window the game opens.
Form3::Form3(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowIcon(Platform::NoIcon());
    Platform::SetAccessibleContainer(this, QAccessible::Dialog);
    setFixedSize(Twips::toPixels(WindowWidth), Twips::toPixels(WindowHeight));
    Platform::UseGameLook(this);

    // Created in tab order: OK first, so it holds the focus when the window opens.
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(Twips::rect(1823, 2640, 1035, 375));

    Picture1 = new PictureBox(this);
    Picture1->move(Twips::toPixels(60), Twips::toPixels(60));
    Picture1->setPicture(MakePicture(Art::Logo()));
    Platform::LeaveOutOfAccessibility(Picture1);

    Label1 = new Label(this);
    Label1->setGeometry(Twips::rect(1200, 120, 3135, 2235));
    Label1->setColour(Rgb(0, 0, 128));

    setTabOrder(Command1, Picture1);
    setTabOrder(Picture1, Label1);
    Command1->setFocus();

    Platform::ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

void Form3::Command1_Click()
{
    // reject() is closed off, so OK ends the modal showing itself.
    accept();
}

void Form3::Form_Load()
{
    setWindowTitle(Platform::AppTitle());
}

// Runs no handler: these only place the window.
void Form3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen();
}

// A window manager frames the window only after it is mapped, and the outer size grows then;
// as soon as the frame shows up (moved or activated), centre again by the frame it has.
// Runs no handler.
bool Form3::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
        const QWindow *window = windowHandle();
        if (isVisible() && window && window->frameMargins() != m_centredFrame)
            CentreOnScreen();
    }
    return handled;
}

// The outer size includes the frame and title bar; remember which frame it was centred by.
void Form3::CentreOnScreen()
{
    const QWindow *window = windowHandle();
    m_centredFrame = window ? window->frameMargins() : QMargins();
    Platform::CentreOnScreen(this);
}
