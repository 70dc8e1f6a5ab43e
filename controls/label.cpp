#include "controls/label.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

#include "look/look.h"
#include "look/textstyle.h"

QColor ToQColor(Colour colour)
{
    if (colour & 0x80000000u)
        return Platform::GamePalette().color(QPalette::Active, QPalette::WindowText);
    return QColor(colour & 0xff, colour >> 8 & 0xff, colour >> 16 & 0xff);
}

Label::Label(QWidget *parent, ClickRole role) : QLabel(parent), Clickable(this, role)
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

void Label::setFocusCue(bool shown)
{
    if (m_focusCue == shown)
        return;
    m_focusCue = shown;
    update();
}

void Label::setElided(bool elided)
{
    m_elided = elided;
    setWordWrap(!elided);
    update();
}

namespace {

// Where a shown name or tooltip stops: far more than any label holds, and a tooltip as long as
// a book helps nobody.
constexpr qsizetype Longest = 1000;

// The widest line of a tool tip, in pixels: a little wider than a hall-of-fame row.
constexpr int ToolTipWidth = 300;

// The longest start of `line` that fits `room` pixels with "…" after it, as drawn.
QString elide(const QPainter &painter, QString line, int room)
{
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const bool cut = line.size() > Longest;
    line.truncate(Longest);
    if (!cut && Platform::DrawnTextWidth(painter, line) <= room)
        return line;
    const QString ellipsis(QChar(0x2026));
    qsizetype fits = 0, tooLong = line.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype n = (fits + tooLong) / 2;
        if (Platform::DrawnTextWidth(painter, line.left(n) + ellipsis) <= room)
            fits = n;
        else
            tooLong = n;
    }
    return line.left(fits) + ellipsis;
}

} // namespace

QString Label::shownText() const
{
    if (!m_elided)
        return text();
    // Measured as drawn on this screen, whatever its pixel ratio.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&device);
    painter.setFont(font());
    return elide(painter, text(), contentsRect().width());
}

// Runs no handler: it only paints.
void Label::paintEvent(QPaintEvent *event)
{
    if (m_elided) {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                              elide(painter, text(), contentsRect().width()), foregroundRole());
        return;
    }
    QLabel::paintEvent(event);
    if (!m_focusCue)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    QRect ink = fontMetrics().boundingRect(contentsRect(), flags, text());
    // On a scaled screen the text is drawn wider or narrower than its metrics say.
    ink.setWidth(qCeil(Platform::DrawnTextWidth(painter, text())));
    painter.drawRect(ink.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
}

QString PlainToolTip(const QString &text)
{
    // Qt shows no tool tip for an empty text; one of blanks would be an empty box.
    if (text.trimmed().isEmpty())
        return QString();
    QString shown = text.left(Longest);
    if (text.size() > Longest)
        shown += QChar(0x2026);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);

    // Broken as the tool tip's label lays out its lines: at 1×, in the application's font, the
    // face that the style draws at every pixel ratio. A word too long for a line is broken too.
    int width = ToolTipWidth;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        width = qMin(width, screen->availableGeometry().width() / 2);
    QTextLayout layout(shown, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = shown.mid(line.textStart(), line.textLength());
        const bool broken = !part.endsWith(QChar::LineSeparator) &&
                            line.textStart() + line.textLength() < shown.size();
        if (part.endsWith(QChar::LineSeparator))
            part.chop(1);
        // The blanks where a line was broken go with the break.
        while (broken && !part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// Runs no handler.
void Label::mousePressEvent(QMouseEvent *event)
{
    pressed(event);
    QLabel::mousePressEvent(event);
}

// Runs no handler: a click goes out by clicked(), whose handlers are connected through the door.
void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = released(event);
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}
