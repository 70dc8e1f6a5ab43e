/*
 * Paints a rectangle that ignores the mouse, solid or outlined in one colour, over the whole
 * widget.
 */
#include "controls/shape.h"

#include <QPainter>

Shape::Shape(Style style, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_style(style), m_colour(colour)
{
    // Clicks fall through to the control beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Runs no handler: it only paints.
void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_style == Style::Solid) {
        painter.fillRect(rect(), m_colour);
    } else {
        painter.setPen(m_colour);
        // A one-pixel pen draws one pixel past the rectangle's right and bottom, so it is shrunk
        // to keep the outline inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
