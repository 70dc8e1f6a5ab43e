#include "platform/label.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "platform/look.h"

QColor ToQColor(Colour colour)
{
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

void Label::click()
{
    if (isVisible() && isEnabled())
        Q_EMIT clicked();
}

void Label::setFocusCue(bool shown)
{
    if (m_focusCue == shown)
        return;
    m_focusCue = shown;
    update();
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        const QString family = QFontInfo(font()).family();
        const QStringList styles = QFontDatabase::styles(family);
        m_doubleStrike = font().bold() && std::none_of(styles.begin(), styles.end(), [&](auto &s) {
                             return QFontDatabase::weight(family, s) >= QFont::DemiBold;
                         });
    }
    QLabel::changeEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    if (!m_doubleStrike) {
        QLabel::paintEvent(event);
    } else {
        // The game's face has no bold style: strike the text twice, one pixel apart, as the
        // desktop did for bitmap faces.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect box = contentsRect().adjusted(0, 0, -1, 0);
        painter.drawText(box, flags, text());
        painter.drawText(box.translated(1, 0), flags, text());
    }
    if (m_focusCue) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        const QRect ink = fontMetrics().boundingRect(contentsRect(), flags, text());
        painter.drawRect(ink.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}
