#pragma once

#include <QByteArray>
#include <QRawFont>

#include <map>

#include "look/gamestyle.h"

// Qt hands the plain text of labels, buttons, tool tips and message boxes to the style. This
// one draws the game's face there at every device pixel ratio. The face is a bitmap face with
// a few strikes, of which Qt's font database knows only the first: left to Qt, a scaled screen
// gets that strike's glyphs unscaled at scaled places. Bold text of the face, which has no
// bold style, is struck twice, one pixel apart, as the desktop did for bitmap faces.
class TextStyle : public GameStyle {
public:
    // `face` is the font file, `family` what Qt's font database calls it; `base` is the style
    // that draws everything else.
    TextStyle(QStyle *base, const QByteArray &face, const QString &family);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // The width of one line of text as drawn on the painter's device, in the painter's pixels.
    qreal drawnWidth(const QPainter &painter, const QString &line) const;

private:
    // The face at one size on the device: a strike, each of its pixels drawn factor × factor.
    struct Strike {
        QRawFont font;
        int factor = 1;
    };
    const Strike &strikeFor(qreal ratio) const;
    bool drawsWithStrike(const Strike &strike, qreal ratio, bool own) const;
    void drawText(QPainter *painter, const QRect &rect, int flags, const QString &text) const;

    QByteArray m_face;
    QString m_family;
    qreal m_height; // of the strike Qt draws at 1×: the only one its font database knows
    bool m_hasBold = false;
    mutable std::map<qreal, Strike> m_strikes; // by device pixel ratio
};

namespace Platform {

// The width of one line of text as the application's style draws it on the painter's device,
// in the painter's pixels: on a scaled screen, not always the 1× width scaled.
qreal DrawnTextWidth(const QPainter &painter, const QString &line);

} // namespace Platform
