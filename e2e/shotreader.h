#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

class Form1;
class Form2;
class Label;
class QWidget;

// Where a player clicks in a window of the game, by name, in pixels of its inner area: the
// centre of each push button ("<prefix> OK"), and "<prefix> window", the size of the inner
// area as a width and a height.
QList<std::pair<QString, QPoint>> ButtonPlaces(const QWidget &window, const QString &prefix);

// Reads a screenshot of the main window's inner area as a player reads the screen. It knows no
// place and no picture of its own: it puts each control of a Form1 that is never shown into each
// state the control can show (a die face from the image library, a caption colour, a number),
// renders the form there, and compares the pixels with the screenshot. A reading is exact, or
// '?' (or "other") where nothing matches: a window caught mid-paint or under another window.
class ShotReader {
public:
    struct Reading {
        QStringList dice;     // 1..6
        QStringList lamps;    // off, free, held
        QString roll;         // hidden, or the pips 1..3, followed by " pressed" when pressed
        QStringList captions; // open, closed, other
        QStringList scores;   // lblSubScore(0..12)
        QStringList totals;   // lblTopTotal(0..4)
        // Both scorecard frames, every pixel, are what the game draws for what was read.
        bool scorecardAsDrawn = false;
    };

    // The form is the reader's to change; it is left showing the last reading.
    explicit ShotReader(Form1 &form);

    // The inner area of the main window, in pixels.
    QSize windowSize() const;

    // Where a player clicks, by name ("die 2", "roll", "button Exit", "caption 12"), in pixels of
    // the inner area: the centre of each control.
    QList<std::pair<QString, QPoint>> places() const;

    // The screenshot must have the size of the inner area.
    Reading read(const QImage &shot);

private:
    QImage drawn(const QRect &place) const;
    bool showsAsDrawn(const QWidget *control) const;
    QString number(Label *label);

    Form1 &m_form;
    QImage m_shot;
};

// Reads a screenshot of the hall of fame window's inner area the same way: with a Form2 of its
// own, which loads the table from the store as the game's does, drawn with no row marked and
// with each row marked in turn.
class HallOfFameReader {
public:
    struct Reading {
        // Every pixel is what the game draws for the stored table, but the buttons', whose
        // focus frame follows the window's activation.
        bool asDrawn = false;
        int marked = -1; // the row marked as the new entry, 0..9, or -1 for none
    };

    explicit HallOfFameReader(Form2 &form);

    QSize windowSize() const;
    Reading read(const QImage &shot);

private:
    Form2 &m_form;
};
