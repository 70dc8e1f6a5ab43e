#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <random>
#include <vector>

// Random left clicks on a set of controls, posted at random moments through the event queue,
// so that they are handled wherever the game happens to pump: in the middle of a flash, a roll
// or a scoring click. A click reaches its control only as a real one would: not when the
// control is hidden, nor when a modal window blocks it. `check` runs before every event that the
// event queue delivers, that is, after every event handled so far.
class ClickStorm : public QObject {
public:
    ClickStorm(quint32 seed, std::vector<QWidget *> targets, std::function<void()> check,
               int maxGapMs = 20)
        : m_random(seed), m_targets(std::move(targets)), m_check(std::move(check)),
          m_gap(0, maxGapMs)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { postClick(); });
        qApp->installEventFilter(this);
        m_timer.start(m_gap(m_random));
    }
    ~ClickStorm() override { qApp->removeEventFilter(this); }

    // While a modal window is up, each turn of the storm goes to this instead of a click.
    std::function<void(QWidget *modal, std::mt19937 &random)> onModal;

    int clicksPosted() const { return m_posted; }
    int clicksDelivered() const { return m_delivered; }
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
            m_check();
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
    void postClick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && onModal) {
            ++m_posted;
            onModal(modal, m_random);
            m_timer.start(m_gap(m_random));
            return;
        }
        std::uniform_int_distribution<size_t> pick(0, m_targets.size() - 1);
        QWidget *target = m_targets[pick(m_random)];
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(at);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const auto buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(
                target, new QMouseEvent(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier));
        }
        ++m_posted;
        m_timer.start(m_gap(m_random));
    }

    std::mt19937 m_random;
    std::vector<QWidget *> m_targets;
    std::function<void()> m_check;
    std::uniform_int_distribution<int> m_gap;
    QTimer m_timer;
    int m_posted = 0;
    int m_delivered = 0;
};
