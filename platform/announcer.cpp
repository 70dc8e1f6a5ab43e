#include "platform/announcer.h"

#include <QAccessibleWidget>

#include "platform/accessibletree.h"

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

} // namespace

QAccessibleInterface *Platform::AccessibleNewsFor(QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AccessibleNews(announcer);
    return nullptr;
}

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    Platform::UseAccessibleViews();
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
