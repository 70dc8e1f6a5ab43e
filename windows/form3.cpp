#include "windows/form3.h"

#include <QPushButton>
#include <QWindow>

#include "accessibility/accessibletree.h"
#include "art/artwork.h"
#include "desktop/handler.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "look/look.h"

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
    Command1 = new QPushButton(tr("OK"), this);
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

    if (parent) {
        m_blocked = parent->window();
        m_blocked->installEventFilter(this);
    }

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

// Placed before it is mapped, by the frame the main window has, so that the window manager
// opens it centred at once; moved again only where its own frame, once it has one, turns out
// otherwise. Runs no handler: these only place the window.
void Form3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_centredFrame = Platform::CentreOnScreen(this);
}

// Runs no handler.
bool Form3::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
        const QWindow *window = windowHandle();
        if (isVisible() && window && !window->frameMargins().isNull() &&
            window->frameMargins() != m_centredFrame)
            m_centredFrame = Platform::CentreOnScreen(this);
    }
    return handled;
}

// It has no owner: a window manager that does not keep a modal window above the other windows
// of its program (openbox does) may raise the main window it blocks above it, when that is
// clicked or chosen in a task bar. So whenever the blocked window becomes active, the message
// window comes up above it and takes the keys. Runs no handler: it only raises the window.
bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && isVisible() && watched == m_blocked) {
        raise();
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}
