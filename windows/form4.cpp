#include "windows/form4.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "accessibility/accessibletree.h"
#include "art/artwork.h"
#include "desktop/system.h"
#include "desktop/twips.h"
#include "look/look.h"

namespace {

// The inner area, in twips: exactly the photograph.
constexpr int WindowWidth = 3975;
constexpr int WindowHeight = 3360;

Label *makeCredit(QWidget *parent, const QString &caption, Colour colour, QRect twips)
{
    auto *label = new Label(parent);
    label->setCaption(caption);
    label->setColour(colour);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setWordWrap(false);
    label->setGeometry(twips);
    // A press on a credit line closes the window like a press anywhere else.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

Form4::Form4(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_photo(QPixmap::fromImage(Art::EyePhoto()))
{
    // No title to read it by.
    Platform::SetAccessibleContainer(this, QAccessible::Dialog, tr("About Pipquin"));
    setFixedSize(Twips::toPixels(WindowWidth), Twips::toPixels(WindowHeight));
    Platform::UseGameLook(this);

    // The black line first, so the white one lies over it and the black shows as its
    // shadow, one pixel down and right: one text, or the shadow reads as a second line.
    const QString credit = tr("Pipquin © 2026 the Pipquin team");
    Label1 = makeCredit(this, credit, Rgb(0, 0, 0), Twips::rect(1200, 2820, 2595, 195));
    Platform::LeaveOutOfAccessibility(Label1); // a shadow is not read
    Label4 = makeCredit(this, credit, Rgb(255, 255, 255), Twips::rect(1190, 2810, 2595, 195));
}

// Runs no handler: these paint, place and close the window.
void Form4::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_photo);
}

// Runs no handler.
void Form4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Without a border the outer size is the inner one, known before the window shows.
    Platform::CentreOnScreen(this);
}

// Runs no handler.
void Form4::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

// Runs no handler: Enter and Space close the window, as a click does.
void Form4::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        QDialog::keyPressEvent(event);
    } else if (!Platform::IsKeyRepeat(event)) {
        // Not by the repeats of a key held down since before the window opened.
        close();
    }
}
