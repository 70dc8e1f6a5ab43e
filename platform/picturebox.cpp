/*
 * Pictures as shared pixmaps and a control that paints one at its top-left corner. Assigning a
 * picture sizes the control to it, and a left press followed by a left release inside emits
 * clicked; click() emits it too, but only when the control is visible and enabled.
 */
#include "platform/picturebox.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "platform/accessibletree.h"

Picture MakePicture(const QImage &image)
{
    // Each call makes a new object, so two pictures made from equal images still count as
    // different.
    return std::make_shared<const QPixmap>(QPixmap::fromImage(image));
}

PictureBox::PictureBox(QWidget *parent, ClickRole role) : QWidget(parent), m_clickRole(role)
{
    // Only a box that can be clicked calls Platform::UseAccessibleViews.
    if (role != ClickRole::None)
        Platform::UseAccessibleViews();
}

void PictureBox::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    // A null picture keeps the current size and paints nothing.
    if (m_picture)
        resize(m_picture->size());
    update();
}

void PictureBox::click()
{
    if (isVisible() && isEnabled())
        Q_EMIT clicked();
}

void PictureBox::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    QAccessible::State changed;
    // Marks only the checked flag as changed, for accessibility clients to reread.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}
