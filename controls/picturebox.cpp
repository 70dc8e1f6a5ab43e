#include "controls/picturebox.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

Picture MakePicture(const QImage &image)
{
    return std::make_shared<const QPixmap>(QPixmap::fromImage(image));
}

PictureBox::PictureBox(QWidget *parent, ClickRole role) : QWidget(parent), Clickable(this, role) {}

void PictureBox::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    if (m_picture)
        resize(m_picture->size());
    update();
}

void PictureBox::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Runs no handler: it only paints.
void PictureBox::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_picture);
}

// Runs no handler.
void PictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed(event);
}

// Runs no handler: a click goes out by clicked(), whose handlers are connected through the door.
void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (released(event))
        Q_EMIT clicked();
}
