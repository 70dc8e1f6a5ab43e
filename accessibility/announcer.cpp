#include "accessibility/announcer.h"

#include <QAccessibleWidget>

#include "accessibility/accessibletree.h"

namespace {

class AccessibleNews : public QAccessibleWidget {
public:
    explicit AccessibleNews(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->news();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Never drawn, yet there to be read while shown.
        state.offscreen = false;
        state.focusable = false;
        state.focused = false;
        return state;
    }
};

QAccessibleInterface *newsFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AccessibleNews(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(newsFor);
        return true;
    }();
    Q_UNUSED(installed);
    resize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Out of the tree until it has something to say.
    Platform::LeaveOutOfAccessibility(this);
}

void Announcer::say(const QString &news)
{
    m_news = news;
    Platform::PutBackIntoAccessibility(this);
    if (!window()->isActiveWindow())
        return;
    // Hidden, the new name is no news yet; shown again, it is.
    hide();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
}
