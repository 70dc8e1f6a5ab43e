#include "look/textstyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

struct Line {
    QString text;
    qsizetype underline = -1; // the character that shows a shortcut
};

// The lines as QPainter::drawText breaks them at 1×, so that a text keeps the words of each
// line at every scale. '&' marks a shortcut as there; "&&" shows one '&'.
QList<Line> breakLines(const QString &text, int flags, const QFont &font, const QRect &rect)
{
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    const bool underlined = (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic);
    QString shown;
    QList<qsizetype> underlines;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (mnemonics && c == u'&') {
            if (++i == text.size())
                break;
            c = text.at(i);
            if (c != u'&' && underlined)
                underlines << shown.size();
        }
        if (c == u'\n')
            c = flags & Qt::TextSingleLine ? QChar(u' ') : QChar(QChar::LineSeparator);
        shown += c;
    }

    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap       ? QTextOption::WordWrap
                       : flags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere
                                                      : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QList<Line> lines;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        Line shownLine{shown.mid(line.textStart(), line.textLength())};
        // A wrapped line is aligned without its trailing spaces, an unwrapped one with them.
        while (!shownLine.text.isEmpty() && (shownLine.text.back() == QChar::LineSeparator ||
                                             (wrap && shownLine.text.back().isSpace())))
            shownLine.text.chop(1);
        for (qsizetype at : underlines) {
            if (at >= line.textStart() && at < line.textStart() + shownLine.text.size())
                shownLine.underline = at - line.textStart();
        }
        lines << shownLine;
        // Qt stops at the first line that reaches the bottom of a clipped rectangle.
        height += line.height();
        if (!(flags & Qt::TextDontClip) && height >= rect.height())
            break;
    }
    layout.endLayout();
    return lines;
}

// The arrows, which the face lacks: left to Qt, they would come from another face, smoothed and
// of another weight. They are drawn here in the strike's own pixels instead, as tall as its
// capitals and as thick as their stems.
bool isArrow(QChar c)
{
    return c.unicode() >= 0x2190 && c.unicode() <= 0x2193; // ← ↑ → ↓
}

// The capital A with a grave, whose grave the face sets right on the apex at its small
// strikes, where it reads as a taller, bent A. It is drawn here with the two apart.
constexpr char16_t GraveA = u'\u00C0';

// What this style draws itself, in the strike's pixels, where Qt would draw the face.
bool isOwnGlyph(QChar c)
{
    return isArrow(c) || c == GraveA;
}

bool hasOwnGlyphs(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isOwnGlyph);
}

struct Arrow {
    int cap = 8;    // the height of a capital
    int stroke = 1; // the width of a stem
    int length = 7; // along the arrow
    int head = 2;   // how far the head reaches out on each side of the shaft
    int across() const { return stroke + 2 * head; }
    int width(QChar c) const { return c.unicode() % 2 ? across() : length; } // ↑ ↓ stand
    int advance(QChar c) const { return width(c) + 2 * stroke; }
};

Arrow arrowFor(const QRawFont &face)
{
    Arrow arrow;
    const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("Hl"));
    if (glyphs.size() != 2)
        return arrow;
    arrow.cap = qMax(5, qRound(-face.boundingRect(glyphs[0]).top()));
    // The l's picture is its ink: as wide as a stem.
    // In grey levels: asked for in subpixels, the face's bitmaps print a warning each time.
    arrow.stroke =
        qBound(1, face.alphaMapForGlyph(glyphs[1], QRawFont::PixelAntialiasing).width(), 3);
    // As long as a capital is tall at 1× (9 pixels of 13), growing with the size asked for, as
    // the text does: a larger strike's capitals grow less.
    arrow.length = qMax(5, qRound(face.pixelSize() * 0.7));
    if (arrow.length % 2 == 0)
        --arrow.length;
    arrow.head = qMax(1, (arrow.length - arrow.stroke) / 2 - 1);
    return arrow;
}

// The pixels of a glyph's ink, from its origin on the baseline.
QList<QPoint> inkOf(const QRawFont &face, quint32 glyph)
{
    const QImage map = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    const QPoint origin = face.boundingRect(glyph).topLeft().toPoint();
    QList<QPoint> ink;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            const int alpha = map.format() == QImage::Format_Indexed8 ? map.pixelIndex(x, y)
                                                                      : qAlpha(map.pixel(x, y));
            if (alpha >= 128)
                ink << origin + QPoint(x, y);
        }
    }
    return ink;
}

// The A with a grave as drawn here: the face's own, but where fewer than two rows part the grave
// from the apex, the apex loses its top row.
QList<QPoint> graveAOf(const QRawFont &face)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(QStringLiteral("A\u00C0"));
    if (glyphs.size() != 2)
        return {};
    QList<QPoint> letter = inkOf(face, glyphs[0]);
    QList<QPoint> grave = inkOf(face, glyphs[1]);
    const QList<QPoint> whole = grave;
    grave.removeIf([&](QPoint p) { return letter.contains(p); });
    // A face whose A with a grave is not its A under a mark draws it its own way.
    if (letter.isEmpty() || grave.isEmpty() || grave.size() + letter.size() != whole.size())
        return whole;
    const auto byRow = [](QPoint a, QPoint b) { return a.y() < b.y(); };
    const int apex = std::min_element(letter.begin(), letter.end(), byRow)->y();
    const int graveBottom = std::max_element(grave.begin(), grave.end(), byRow)->y();
    if (apex - graveBottom - 1 >= 2)
        return whole;
    letter.removeIf([apex](QPoint p) { return p.y() == apex; });
    return grave + letter;
}

// A line's glyphs in a strike, each with the whole pixels it advances; what the style draws
// itself is a blank of its own width, drawn over afterwards.
struct LaidLine {
    QList<quint32> glyphs;
    QList<int> advances;
    QList<qsizetype> own;
};

LaidLine layOut(const QRawFont &face, const Arrow &arrow, const QString &text)
{
    LaidLine laid;
    laid.glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(laid.glyphs);
    const bool glyphPerCharacter = laid.glyphs.size() == text.size();
    for (qsizetype i = 0; i < advances.size(); ++i) {
        if (glyphPerCharacter && isOwnGlyph(text.at(i))) {
            laid.glyphs[i] = face.glyphIndexesForString(QStringLiteral(" ")).value(0);
            laid.advances << (isArrow(text.at(i)) ? arrow.advance(text.at(i))
                                                  : qRound(advances.at(i).x()));
            laid.own << i;
        } else {
            laid.advances << qRound(advances.at(i).x());
        }
    }
    return laid;
}

// Draws arrow `c` at `left` on the line whose baseline is `baseline`.
void drawArrow(QPainter &painter, const Arrow &arrow, QChar c, int left, int baseline,
               const QBrush &ink)
{
    // Laid out pointing right: u along (the tip at length - 1), v across (the shaft at
    // 0 .. stroke - 1); then turned.
    const int boxTop = baseline - arrow.cap + (arrow.cap - arrow.across()) / 2;
    const int standTop = baseline - arrow.cap + (arrow.cap - arrow.length) / 2;
    const auto put = [&](int u, int v) {
        const int last = arrow.length - 1;
        QPoint at;
        switch (c.unicode()) {
        case 0x2192:
            at = QPoint(left + u, boxTop + arrow.head + v);
            break; // →
        case 0x2190:
            at = QPoint(left + last - u, boxTop + arrow.head + v);
            break; // ←
        case 0x2193:
            at = QPoint(left + arrow.head + v, standTop + u);
            break; // ↓
        default:
            at = QPoint(left + arrow.head + v, standTop + last - u);
            break; // ↑
        }
        painter.fillRect(QRect(at, QSize(1, 1)), ink);
    };
    // The head narrows from its base to the tip.
    const int base = arrow.length - 1 - arrow.head;
    for (int u = 0; u < arrow.length; ++u) {
        const int spread = u >= base ? arrow.length - 1 - u : 0;
        for (int v = -spread; v < arrow.stroke + spread; ++v)
            put(u, v);
    }
}

// Draws the lines with a strike of the face, in its pixels, onto an image of their own.
// `grow` is the strike's size over the 1× strike's.
void drawLines(QImage &image, const QRawFont &face, qreal grow, const QList<Line> &lines, int flags,
               const QBrush &ink, bool doubleStrike)
{
    QPainter painter(&image);
    const int ascent = qRound(face.ascent());
    const int lineHeight = ascent + qRound(face.descent());
    const int bold = doubleStrike ? 1 : 0;
    const Arrow arrow = arrowFor(face);
    const QList<QPoint> graveA = graveAOf(face);
    int top = 0;
    if (flags & Qt::AlignBottom)
        top = image.height() - lineHeight * int(lines.size());
    else if (flags & Qt::AlignVCenter)
        top = (image.height() - lineHeight * int(lines.size())) / 2;
    for (const Line &line : lines) {
        const LaidLine laid = layOut(face, arrow, line.text);
        QList<QPointF> positions;
        int width = 0;
        for (int advance : laid.advances) {
            positions << QPointF(width, 0);
            width += advance;
        }
        const int room = image.width() - bold;
        int left = 0;
        if (flags & Qt::AlignRight)
            left = room - width;
        else if (flags & Qt::AlignHCenter)
            left = (room - width) / 2;
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(laid.glyphs);
        run.setPositions(positions);
        painter.setPen(QPen(ink, 1));
        for (int strike = 0; strike <= bold; ++strike) {
            painter.drawGlyphRun(QPointF(left + strike, top + ascent), run);
            for (qsizetype i : laid.own) {
                const int at = left + strike + int(positions.at(i).x());
                if (isArrow(line.text.at(i))) {
                    drawArrow(painter, arrow, line.text.at(i), at + arrow.stroke, top + ascent,
                              ink);
                } else {
                    for (QPoint p : graveA)
                        painter.fillRect(QRect(QPoint(at, top + ascent) + p, QSize(1, 1)), ink);
                }
            }
        }
        if (line.underline >= 0 && line.underline < positions.size()) {
            // Where Qt underlines the 1× strike, grown with the strike: the face gives every
            // strike the same underline.
            const int y = top + ascent + qRound(qCeil(face.underlinePosition()) * grow);
            const int thickness = qMax(1, qRound(face.lineThickness() * grow));
            painter.fillRect(QRectF(left + positions.at(line.underline).x(), y,
                                    laid.advances.at(line.underline) + bold, thickness),
                             ink);
        }
        top += lineHeight;
    }
}

// Draws as QPainter::drawText does, struck twice for a bold the face does not have.
void drawPlain(QPainter &painter, const QRect &rect, int flags, const QString &text,
               bool doubleStrike)
{
    if (!doubleStrike) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QRect box = rect.adjusted(0, 0, -1, 0);
    painter.drawText(box, flags, text);
    painter.drawText(box.translated(1, 0), flags, text);
}

bool hasGlyphs(const QRawFont &face, const QList<Line> &lines)
{
    return std::all_of(lines.begin(), lines.end(), [&](const Line &line) {
        return std::all_of(line.text.begin(), line.text.end(),
                           [&](QChar c) { return isArrow(c) || face.supportsCharacter(c); });
    });
}

// Device pixels per painter pixel; 1 where the painter is not simply scaled.
qreal scaleOf(const QPainter &painter)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m11() != device.m22())
        return 1;
    return device.m11();
}

} // namespace

TextStyle::TextStyle(QStyle *base, const QByteArray &face, const QString &family)
    : GameStyle(base), m_face(face), m_family(family),
      m_height(QFontMetricsF(QFont(family)).height())
{
    const QStringList styles = QFontDatabase::styles(family);
    m_hasBold = std::any_of(styles.begin(), styles.end(), [&](const QString &style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold;
    });
}

void TextStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                             bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const bool bold = painter->font().bold() && !m_hasBold;
    if (text.isEmpty() || (scaleOf(*painter) == 1 && !bold && !hasOwnGlyphs(text)) ||
        painter->fontInfo().family() != m_family) {
        GameStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(pal.brush(textRole), painter->pen().widthF()));
    // Disabled text gets no etched shadow, as Fusion draws it: the game's labels keep their
    // look inside a disabled frame.
    drawText(painter, rect, flags, text);
    painter->restore();
}

// How the face is drawn at a device pixel ratio: the strike nearest the scaled size, its pixels
// repeated when that reads better. The face's own strikes read best: at 1.25 and 1.5 the 16 and
// 20 pixel strikes are the face as drawn for those sizes, even-stroked and crisp, where the 1×
// glyphs scaled come out with uneven strokes (or blurred, if smoothed) and an outline face
// would change the game's look and widths. At 2 no strike is near: the 1× one, pixels doubled.
const TextStyle::Strike &TextStyle::strikeFor(qreal ratio) const
{
    auto found = m_strikes.find(ratio);
    if (found != m_strikes.end())
        return found->second;
    const qreal pixels = m_height * ratio;
    Strike best;
    qreal bestMiss = qInf();
    for (int factor = 1; factor <= std::ceil(ratio); ++factor) {
        // FreeType picks the strike nearest the size asked for.
        QRawFont font(m_face, pixels / factor);
        const qreal miss = qAbs((font.ascent() + font.descent()) * factor - pixels);
        if (font.isValid() && miss < bestMiss) {
            best = {font, factor};
            bestMiss = miss;
        }
    }
    return m_strikes.emplace(ratio, best).first->second;
}

// Where the strike is the 1× one and the ratio a whole number, Qt's own 1× drawing is repeated
// pixel for pixel instead, as the pictures are; but not where the style draws glyphs of its own
// (arrows, which Qt would take from another face, and the A with a grave).
bool TextStyle::drawsWithStrike(const Strike &strike, qreal ratio, bool own) const
{
    return strike.font.isValid() &&
           (own || !(qRound(strike.font.ascent() + strike.font.descent()) == qRound(m_height) &&
                     strike.factor == ratio));
}

void TextStyle::drawText(QPainter *painter, const QRect &rect, int flags, const QString &text) const
{
    const bool bold = painter->font().bold() && !m_hasBold;
    const qreal ratio = scaleOf(*painter);
    const bool own = hasOwnGlyphs(text);
    if (ratio == 1 && !own) {
        drawPlain(*painter, rect, flags, text, bold);
        return;
    }

    // The text is drawn onto an image in device pixels and laid down pixel for pixel.
    const QSize size = (QSizeF(rect.size()) * ratio).toSize();
    const Strike &strike = strikeFor(ratio);
    const QList<Line> lines = breakLines(text, flags, painter->font(), rect);
    QImage image;
    if (drawsWithStrike(strike, ratio, own) && hasGlyphs(strike.font, lines)) {
        const int factor = strike.factor;
        image = QImage((size.width() + factor - 1) / factor, (size.height() + factor - 1) / factor,
                       QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        drawLines(image, strike.font, (strike.font.ascent() + strike.font.descent()) / m_height,
                  lines, flags, painter->pen().brush(), bold);
        image = image.scaled(image.size() * factor).copy(QRect(QPoint(0, 0), size));
    } else {
        // Qt draws the 1× strike, with any character the face lacks taken from another face;
        // its pixels are repeated, unsmoothed.
        image = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        onImage.setFont(painter->font());
        onImage.setPen(painter->pen());
        drawPlain(onImage, image.rect(), flags, text, bold);
        onImage.end();
        image = image.scaled(size);
    }

    const QPointF at = painter->deviceTransform().map(QPointF(rect.topLeft()));
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(qRound(at.x()), qRound(at.y())) *
                               painter->deviceTransform().inverted() * painter->worldTransform());
    painter->drawImage(0, 0, image);
    painter->restore();
}

qreal TextStyle::drawnWidth(const QPainter &painter, const QString &line) const
{
    const qreal ratio = scaleOf(painter);
    const bool own = hasOwnGlyphs(line);
    if ((ratio != 1 || own) && painter.fontInfo().family() == m_family) {
        const Strike &strike = strikeFor(ratio);
        if (drawsWithStrike(strike, ratio, own) && hasGlyphs(strike.font, {Line{line}})) {
            const QList<int> advances = layOut(strike.font, arrowFor(strike.font), line).advances;
            const int width = std::accumulate(advances.begin(), advances.end(), 0);
            return qreal(width) * strike.factor / ratio;
        }
    }
    return QFontMetricsF(painter.font()).horizontalAdvance(line);
}

namespace Platform {

qreal DrawnTextWidth(const QPainter &painter, const QString &line)
{
    if (const auto *style = dynamic_cast<const TextStyle *>(QApplication::style()))
        return style->drawnWidth(painter, line);
    return QFontMetricsF(painter.font()).horizontalAdvance(line);
}

} // namespace Platform
