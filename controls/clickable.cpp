/*
 * Label and PictureBox share this click logic: a left press is remembered, and a left release
 * inside the control's rectangle completes the click. A call to click() also counts, but only when
 * the control is visible and enabled.
 */
#include "controls/clickable.h"

#include <QMouseEvent>
#include <QWidget>

Clickable::Clickable(QWidget *control, ClickRole role) : m_control(control), m_clickRole(role)
{
    if (role != ClickRole::None)
        Platform::UseAccessibleButtons();
}

void Clickable::click()
{
    if (m_control->isVisible() && m_control->isEnabled())
        clickedNow();
}

void Clickable::pressed(const QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

bool Clickable::released(const QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       m_control->rect().contains(event->position().toPoint());
    m_pressed = false;
    return click;
}
