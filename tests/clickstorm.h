#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <random>
#include <vector>

// Random left clicks on a set of controls, posted through the event queue so that they are
// handled wherever the game happens to pump: in the middle of a flash, a roll or a scoring
// click. The storm keeps time in passes of the event loop, never by the clock: a timer of
// interval 0 fires once in every pass, in the game's pumps and in the loops of modal windows
// alike, and the gap before each event is a random number of passes. So one seed gives one
// run, event for event, and no time is spent waiting.
//
// A click reaches its control only as a real one would: not when the control is hidden, nor
// when a modal window blocks it. `check` runs before every event that the event queue
// delivers, that is, after every event handled so far.
class ClickStorm : public QObject {
public:
    struct Target {
        QWidget *widget;
        double weight; // how often it is picked, relative to the others
    };

    ClickStorm(quint32 seed, const std::vector<Target> &targets, int maxGapPasses)
        : m_random(seed), m_gap(1, maxGapPasses)
    {
        std::vector<double> weights;
        for (const Target &target : targets) {
            m_targets.push_back(target.widget);
            weights.push_back(target.weight);
        }
        m_pick = std::discrete_distribution<size_t>(weights.begin(), weights.end());
        connect(&m_timer, &QTimer::timeout, this, [this] { pass(); });
        qApp->installEventFilter(this);
        m_wait = m_gap(m_random);
        m_timer.start(0);
    }
    ~ClickStorm() override { qApp->removeEventFilter(this); }

    std::function<void()> check;
    // While a modal window is up, each turn of the storm goes to this instead of a click.
    std::function<void(QWidget *modal, std::mt19937 &random)> onModal;
    // What the trace notes of the game at each event.
    std::function<QString()> state;

    int events() const { return m_events; }
    int clicksDelivered() const { return m_delivered; }
    // One line per event: the pass it came in, where it went, and the state before it.
    const QStringList &trace() const { return m_trace; }
    void stop() { m_timer.stop(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only events that come out of the queue: those sent from inside a handler (a hide, a
        // palette change) arrive halfway through its work, where nothing need hold yet.
        switch (event->type()) {
        case QEvent::Timer:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::UpdateRequest:
        case QEvent::MetaCall:
            if (check)
                check();
            break;
        default:
            break;
        }
        const bool ours = event->type() == QEvent::MouseButtonPress ||
                          event->type() == QEvent::MouseButtonRelease;
        if (!ours || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        QWidget *modal = QApplication::activeModalWidget();
        if (!widget->isVisible() || (modal && !modal->isAncestorOf(widget) && modal != widget))
            return true; // nothing there to click, or blocked
        if (event->type() == QEvent::MouseButtonRelease)
            ++m_delivered;
        return false;
    }

private:
    void pass()
    {
        ++m_passes;
        if (--m_wait > 0)
            return;
        m_wait = m_gap(m_random);
        ++m_events;
        const QString before = state ? state() : QString();
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && onModal) {
            m_trace << QStringLiteral("%1 modal %2").arg(m_passes).arg(before);
            onModal(modal, m_random);
            return;
        }
        const size_t index = m_pick(m_random);
        m_trace << QStringLiteral("%1 %2 %3").arg(m_passes).arg(index).arg(before);
        QWidget *target = m_targets[index];
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(at);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const auto buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(
                target, new QMouseEvent(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier));
        }
    }

    std::mt19937 m_random;
    std::vector<QWidget *> m_targets;
    std::discrete_distribution<size_t> m_pick;
    std::uniform_int_distribution<int> m_gap;
    QTimer m_timer;
    quint64 m_passes = 0;
    int m_wait = 0; // passes to the next event
    int m_events = 0;
    int m_delivered = 0;
    QStringList m_trace;
};
