/*
 * Reads what the game's windows show in a screenshot by redrawing the live forms offscreen and
 * comparing the pixels with the grab. ShotReader works on a main window form: read() keeps the
 * grab, converted, in m_shot, then sets candidate pictures, colours or captions on the form's own
 * controls and checks whether drawing each control's place matches the grab. The form keeps
 * whatever was tried last. HallOfFameReader instead marks each entry in turn and compares the
 * whole window. ButtonPlaces and places() give click points as the centres of controls within the
 * window's inner area.
 */
#include "shotreader.h"

#include <QPushButton>
#include <QRegion>

#include "halloffame/form2.h"
#include "play/form1.h"
#include "play/tray.h"

namespace {

// Wider than any label shows.
constexpr int MaxDigits = 6;

// Where a control lies in the window's inner area.
QRect placeOf(const QWidget *control)
{
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// How many pixels two images of one size and format have alike. (QImage's == also weighs the
// colour space, which the grabs name and the renderings do not.)
qsizetype alikePixels(const QImage &a, const QImage &b)
{
    // RGB_MASK drops the alpha byte, so only each pixel's colour counts; b must be at least as
    // large as a, and every caller passes two images cut to one place or one window size.
    qsizetype alike = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            alike += (p[x] & RGB_MASK) == (q[x] & RGB_MASK);
    }
    return alike;
}

bool samePixels(const QImage &a, const QImage &b)
{
    // Every pixel must agree: a 20x10 place needs all 200 alike.
    return alikePixels(a, b) == qsizetype(a.width()) * a.height();
}

} // namespace

QList<std::pair<QString, QPoint>> ButtonPlaces(const QWidget &window, const QString &prefix)
{
    // The first entry holds the window's width and height in place of a point.
    QList<std::pair<QString, QPoint>> places{
        {prefix + QStringLiteral(" window"), QPoint(window.width(), window.height())}};
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        places.append({prefix + QLatin1Char(' ') + button->text(), placeOf(button).center()});
    return places;
}

ShotReader::ShotReader(Form1 &form) : m_form(form) {}

QSize ShotReader::windowSize() const
{
    return m_form.size();
}

QList<std::pair<QString, QPoint>> ShotReader::places() const
{
    QList<std::pair<QString, QPoint>> places;
    const auto add = [&](const QString &name, const QWidget *control) {
        places.append({name, placeOf(control).center()});
    };
    for (size_t i = 0; i < m_form.picDice.size(); ++i)
        add(QStringLiteral("die %1").arg(i), m_form.picDice[i]);
    add(QStringLiteral("roll"), m_form.picDiceRoll);
    for (const QPushButton *button :
         {m_form.Command1, m_form.Command2, m_form.Command3, m_form.Command4})
        add(QStringLiteral("button ") + button->text(), button);
    for (size_t k = 0; k < m_form.lblDesc.size(); ++k)
        add(QStringLiteral("caption %1").arg(k), m_form.lblDesc[k]);
    return places;
}

ShotReader::Reading ShotReader::read(const QImage &shot)
{
    // Converted once, so alikePixels reads 32-bit pixels in the same format as the drawings.
    m_shot = shot.convertToFormat(QImage::Format_RGB32);
    // Which picture of the family the box shows on the screen, or -1.
    const auto pictureShown = [this](PictureBox *box, const auto &family) {
        for (size_t i = 0; i < family.size(); ++i) {
            box->setPicture(family[i]->picture());
            if (showsAsDrawn(box))
                return int(i);
        }
        return -1;
    };
    Reading reading;

    for (PictureBox *die : m_form.picDice) {
        const int k = pictureShown(die, m_form.BaseDice);
        reading.dice << (k < 0 ? QStringLiteral("?") : QString::number(k + 1));
    }

    for (PictureBox *lamp : m_form.picState) {
        // The index of the matching picture in picHeld is compared with the lamp values; no match,
        // -1, gives "?".
        switch (pictureShown(lamp, m_form.picHeld)) {
        case LampOff:
            reading.lamps << QStringLiteral("off");
            break;
        case LampFree:
            reading.lamps << QStringLiteral("free");
            break;
        case LampHeld:
            reading.lamps << QStringLiteral("held");
            break;
        default:
            reading.lamps << QStringLiteral("?");
        }
    }

    PictureBox *roll = m_form.picDiceRoll;
    // If the form drawn without the roll box matches the grab there, the grab shows nothing at
    // that place; otherwise the box is shown again and tried against picRoll, then picRollPressed.
    roll->hide();
    if (showsAsDrawn(roll)) {
        reading.roll = QStringLiteral("hidden");
    } else {
        roll->show();
        if (const int k = pictureShown(roll, m_form.picRoll); k >= 0)
            reading.roll = QString::number(k + 1);
        else if (const int p = pictureShown(roll, m_form.picRollPressed); p >= 0)
            reading.roll = QString::number(p + 1) + QStringLiteral(" pressed");
        else
            reading.roll = QStringLiteral("?");
    }

    for (Label *caption : m_form.lblDesc) {
        // A caption that matches when drawn in OpenColour reads as open, one drawn in colour 0 as
        // closed; neither gives other.
        caption->setColour(OpenColour);
        if (showsAsDrawn(caption)) {
            reading.captions << QStringLiteral("open");
            continue;
        }
        caption->setColour(0);
        reading.captions << (showsAsDrawn(caption) ? QStringLiteral("closed")
                                                   : QStringLiteral("other"));
    }

    for (Label *score : m_form.lblSubScore)
        reading.scores << number(score);
    for (Label *total : m_form.lblTopTotal)
        reading.totals << number(total);

    reading.scorecardAsDrawn =
        showsAsDrawn(m_form.fraTopScorecard) && showsAsDrawn(m_form.fraBottomScorecard);
    return reading;
}

QImage ShotReader::drawn(const QRect &place) const
{
    QImage image(place.size(), QImage::Format_RGB32);
    // Draws only the part of the form inside place, at the image's origin, so the image lines up
    // with m_shot.copy(place).
    m_form.render(&image, QPoint(), QRegion(place));
    return image;
}

bool ShotReader::showsAsDrawn(const QWidget *control) const
{
    const QRect place = placeOf(control);
    return samePixels(drawn(place), m_shot.copy(place));
}

// For each length in turn, fixes the digits left to right: each time it keeps the digit that,
// with zeros after it, agrees with the screen in the most pixels. The game's faces give every
// digit one width, so the zeros stand where the digits not yet read stand. Only a number whose
// whole label matches the screen is taken.
QString ShotReader::number(Label *label)
{
    const QRect place = placeOf(label);
    const QImage seen = m_shot.copy(place);
    const auto drawnWith = [&](const QString &text) {
        label->setCaption(text);
        return drawn(place);
    };
    // For a label showing 42: length 1 keeps the best single digit, but the whole label fails to
    // match; length 2 tries 10 to 90 and keeps 4 if 40 agrees best, then 40 to 49 and keeps 2, and
    // "42" matches.
    for (int length = 1; length <= MaxDigits; ++length) {
        QString text(length, QLatin1Char('0'));
        for (int i = 0; i < length; ++i) {
            qsizetype best = -1;
            QChar bestDigit;
            // A leading zero is tried only for a single digit, so "07" is never read.
            for (char d = i == 0 && length > 1 ? '1' : '0'; d <= '9'; ++d) {
                text[i] = QLatin1Char(d);
                const qsizetype alike = alikePixels(drawnWith(text), seen);
                // On a tie the lower digit stays, since only a strictly larger count replaces it.
                if (alike > best) {
                    best = alike;
                    bestDigit = QLatin1Char(d);
                }
            }
            text[i] = bestDigit;
        }
        if (samePixels(drawnWith(text), seen))
            return text;
    }
    // With no length matching, the label is left with an empty caption.
    label->setCaption(QString());
    return QStringLiteral("?");
}

HallOfFameReader::HallOfFameReader(Form2 &form) : m_form(form) {}

QSize HallOfFameReader::windowSize() const
{
    return m_form.size();
}

HallOfFameReader::Reading HallOfFameReader::read(const QImage &shot)
{
    const QImage seen = shot.convertToFormat(QImage::Format_RGB32);
    // The buttons are left out: the drawing takes the screen's pixels there.
    const auto withoutButtons = [this, &seen](QImage image) {
        for (const QPushButton *button : m_form.findChildren<QPushButton *>()) {
            const QRect place = placeOf(button);
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x)
                    image.setPixel(x, y, seen.pixel(x, y));
            }
        }
        return image;
    };
    // -1 tries the table with no entry marked, then ranks 0 to 9; the first that matches is
    // returned.
    for (int marked = -1; marked < 10; ++marked) {
        m_form.MarkEntry(marked);
        QImage image(m_form.size(), QImage::Format_RGB32);
        m_form.render(&image);
        if (samePixels(withoutButtons(image), seen))
            return {true, marked};
    }
    return {};
}
