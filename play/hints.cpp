#include "play/form1.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

#include "accessibility/accessibletree.h"
#include "accessibility/announcer.h"
#include "desktop/system.h"
#include "look/textstyle.h"
#include "play/coach.h"
#include "play/tray.h"
#include "rules/dice.h"
#include "rules/scoreslots.h"
#include "windows/reviewwindow.h"

using Module1::RollNumber;

// The coach in the main window: H, what perfect play would do now, shown as a tip next to what
// it names and told as news; V, the review of the game. Neither changes the game. The game's
// history, for the review, is kept as it is played (turns.cpp, dicetray.cpp).

namespace {

PerfectPlay::Faces diceOnTable()
{
    PerfectPlay::Faces faces{};
    for (int i = 0; i < 5; ++i)
        faces[size_t(i)] = Module1::Dice[size_t(i)];
    return faces;
}

// The tip's text in lines no wider than `room` as drawn on `window`'s screen, whatever its
// pixel ratio, and at 1×, where the label lays them out.
QStringList tipLines(const QWidget *window, const QFont &font, const QString &text, int room)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(window->devicePixelRatioF());
    QPainter painter(&device);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString &line) {
        return Platform::DrawnTextWidth(painter, line) <= room &&
               metrics.horizontalAdvance(line) <= room;
    };
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || fits(longer)) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

const PerfectPlay::Engine &Form1::Coaching() const
{
    return m_engine ? *m_engine : PerfectPlay::Engine::Shared();
}

quint16 Form1::ClosedCategories() const
{
    quint16 closed = 0;
    for (int k = 0; k < Category::Count; ++k) {
        if (!CategoryOpen(k))
            closed |= quint16(1u << k);
    }
    return closed;
}

void Form1::RecordTurn()
{
    m_history.startTurn(PerfectPlay::Position::FromSlots(ClosedCategories()));
}

void Form1::RecordRoll()
{
    std::array<bool, 5> held{};
    for (int i = 0; i < 5; ++i)
        held[size_t(i)] = LampShown(i) == LampHeld;
    m_history.rolling(held);
}

void Form1::RecordLanding()
{
    m_history.landed(diceOnTable());
}

void Form1::ShowHint()
{
    // Only on dice that stand, in a turn under way.
    if (m_busy || !CanScoreNow() || RollNumber < 1 || RollNumber > 3)
        return;
    const int rollsLeft = 3 - RollNumber;
    const auto choices = Coaching().choices(PerfectPlay::Position::FromSlots(ClosedCategories()),
                                            diceOnTable(), rollsLeft);
    if (choices.empty())
        return;
    const QString hint = Coach::Hint(choices, rollsLeft, CategoryNames());
    PlaceHint(hint,
              choices.front().kind == PerfectPlay::Choice::Score ? choices.front().category : -1);
    m_news->say(hint);
}

// Beneath the dice, or beneath the category (above it, low on the card), in lines that fit
// the dice tray's width as drawn at this screen's ratio.
void Form1::PlaceHint(const QString &hint, int k)
{
    const int inset = lblHint->frameWidth() + lblHint->margin();
    const int room = fraDice->width() - 2 * inset;
    const QStringList lines = tipLines(this, lblHint->font(), hint, room);
    int width = 0;
    {
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        device.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(&device);
        painter.setFont(lblHint->font());
        for (const QString &line : lines) {
            width = qMax(width, qCeil(Platform::DrawnTextWidth(painter, line)) + 1);
            width = qMax(width, lblHint->fontMetrics().horizontalAdvance(line) + 1);
        }
    }
    const QSize size(qMin(width, room) + 2 * inset,
                     int(lines.size()) * lblHint->fontMetrics().height() + 2 * inset);
    QRect place(QPoint(fraDice->x(), fraDice->geometry().bottom() + 2), size);
    if (k >= 0) {
        const Label *category = lblDesc[k];
        const QRect named(category->mapTo(this, QPoint(0, 0)), category->size());
        place.moveTopLeft(QPoint(named.left(), named.bottom() + 2));
        if (place.bottom() >= height())
            place.moveBottom(named.top() - 2);
    }
    lblHint->setCaption(lines.join(QLatin1Char('\n')));
    lblHint->setGeometry(place);
    lblHint->raise();
    lblHint->show();
    // Until the next key or click, wherever it goes; a roll hides it too.
    qApp->installEventFilter(this);
}

void Form1::HideHint()
{
    if (!lblHint || lblHint->isHidden())
        return;
    qApp->removeEventFilter(this);
    lblHint->hide();
}

// Runs no handler: it only hides the hint at the next key or click.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!Platform::IsKeyRepeat(static_cast<QKeyEvent *>(event)))
            HideHint();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        HideHint();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::ShowReview()
{
    const bool ended = m_ended.has_value();
    const GameHistory &history = ended ? m_ended->history : m_history;
    const Coach::Review review =
        Coach::MakeReview(history.turns(), Coaching(),
                          ended ? m_ended->total : Module1::GrandTotal(), ended, CategoryNames());
    ReviewWindow form({review.total, review.perfect, review.cost}, review.rows, this);
    Platform::ShowModal(form);
}
