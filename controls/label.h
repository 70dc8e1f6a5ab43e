#pragma once

#include <QLabel>

#include "controls/clickable.h"

// Colours are 32-bit values as the game stores and compares them: red in the low byte,
// then green, then blue. Black is 0. Values with the top bit set name a system colour.
using Colour = quint32;

constexpr Colour Rgb(int red, int green, int blue)
{
    return Colour(red) | Colour(green) << 8 | Colour(blue) << 16;
}

QColor ToQColor(Colour colour);

// The default text colour. It looks black but is not the value 0.
constexpr Colour SystemTextColour = 0x80000012;

// A transparent text label with a click event and a colour that can be read back.
// Text is always plain: names typed by a player or read from the settings file are never
// taken as markup. A label that the player clicks tells assistive technology so by its role.
class Label : public QLabel, public Clickable {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr, ClickRole role = ClickRole::None);

    // The caption as given; a CR LF pair (or a lone CR or LF) starts a new line when shown.
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

    void setColour(Colour colour);
    Colour colour() const { return m_colour; }

    // One line, cut at the label's edge with "…" where it does not fit. The caption stays whole.
    void setElided(bool elided);
    bool elided() const { return m_elided; }
    // The text as the label shows it: cut where it is elided.
    QString shownText() const;

    // A dotted frame around the text shows where the keyboard stands; assistive technology
    // reads it as the focus, and hears of it when its owner says so (a screen reader follows
    // each focus it hears of, and a frame that moves on by itself is no news).
    void setFocusCue(bool shown);
    bool focusCue() const { return m_focusCue; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void clickedNow() override { Q_EMIT clicked(); }

private:
    QString m_caption;
    Colour m_colour = SystemTextColour;
    bool m_focusCue = false;
    bool m_elided = false;
};

// The text of a tool tip that shows `text` as it is, in lines no wider than a hall-of-fame row
// (a word too long for one broken too); empty, so no tool tip shows, for a text of blanks.
QString PlainToolTip(const QString &text);
