#include "controls/frame.h"

#include <QPainter>
#include <QStyle>
#include <QtMath>

#include "look/textstyle.h"

Frame::Frame(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    QPalette pal = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    setPalette(pal);
}

// Runs no handler: it only paints.
void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the caption's line, and leaves a gap as wide as the
    // caption is drawn.
    const int top = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box);
    painter.setPen(Qt::white);
    painter.drawRect(box.translated(1, 1));
    if (m_caption.isEmpty())
        return;
    const QRect text(8, 0, qCeil(Platform::DrawnTextWidth(painter, m_caption)) + 2,
                     metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    style()->drawItemText(&painter, text, Qt::AlignCenter, palette(), true, m_caption,
                          QPalette::WindowText);
}
