/*
 * Labels of plain, word-wrapped text in the game's colours, with a click signal. A caption's line
 * breaks are normalised to '\n' before Qt sees it, while the caption itself is kept as given.
 */
#include "platform/label.h"

#include <QMouseEvent>
#include <QPalette>

#include "platform/look.h"

QColor ToQColor(Colour colour)
{
    // The high bit asks for the palette's window text colour; other values hold red in the low
    // byte, then green, then blue: 0x00ff0000 gives RGB(0, 0, 255).
    if (colour & 0x80000000u)
        return Platform::GamePalette().color(QPalette::Active, QPalette::WindowText);
    return QColor(colour & 0xff, colour >> 8 & 0xff, colour >> 16 & 0xff);
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    QString shown = caption;
    // "\r\n" goes first, so that a Windows line break becomes one '\n' and not two.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void Label::setColour(Colour colour)
{
    m_colour = colour;
    QPalette pal = palette();
    // The same colour in every group: a label inside a disabled frame keeps its look.
    pal.setColor(QPalette::WindowText, ToQColor(colour));
    setPalette(pal);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release, the release inside the label.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}
