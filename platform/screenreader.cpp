/*
 * Exposes chosen windows and frames to Qt's accessibility layer, and feeds news to a screen reader
 * through two hidden lines. SetAccessibleContainer and LeaveOutOfAccessibility only set dynamic
 * properties on widgets. A factory, installed once on first use, turns each NewsLine into an
 * AccessibleNewsLine and any widget with a role property into an AccessibleContainer that lists
 * its children that are not left out. Announcer::say alternates between its two NewsLines and
 * sends a focus event for the one now holding the news.
 */
#include "platform/screenreader.h"

#include <QAccessibleWidget>

class NewsLine : public QWidget {
    Q_OBJECT
public:
    NewsLine(Announcer *owner, QWidget *window) : QWidget(window), announcer(owner)
    {
        // Zero size: the line is never drawn, yet it stays a widget that the factory can describe.
        resize(0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Each line starts left out; say() puts a line back only when it takes news.
        Platform::LeaveOutOfAccessibility(this);
    }

    const Announcer *const announcer;
    QString news;
};

namespace {

const char *const RoleProperty = "pipquinAccessibleRole";
const char *const NameProperty = "pipquinAccessibleName";
const char *const LeftOutProperty = "pipquinLeftOut";

// A window or frame that lists only the children worth reading.
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget *container, QAccessible::Role role)
        : QAccessibleWidget(container, role)
    {}

    QString text(QAccessible::Text t) const override
    {
        // The name property is set only when SetAccessibleContainer got a non-empty name;
        // otherwise the base class supplies the name.
        const QString name = widget()->property(NameProperty).toString();
        if (t == QAccessible::Name && !name.isEmpty())
            return name;
        return QAccessibleWidget::text(t);
    }

    // childCount, child and indexOfChild each rebuild the list, so their indexes agree only while
    // the widget's children do not change between calls.
    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A child that is not a widget or not in the list gets -1 from indexOf.
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            // Child widgets that are windows of their own are skipped, as are those marked left
            // out.
            if (child && !child->isWindow() && !child->property(LeftOutProperty).toBool())
                shown << child;
        }
        return shown;
    }
};

class AccessibleNewsLine : public QAccessibleWidget {
public:
    explicit AccessibleNewsLine(NewsLine *line) : QAccessibleWidget(line, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return line()->news;
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Never drawn, yet there to be read.
        state.invisible = false;
        state.offscreen = false;
        state.focusable = true;
        state.focused = line()->announcer->focusedLine() == line();
        return state;
    }

private:
    const NewsLine *line() const { return static_cast<const NewsLine *>(widget()); }
};

// NewsLine is tested first, so it always gets its own interface. A nullptr result leaves the
// object to Qt's other factories.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<NewsLine *>(object))
        return new AccessibleNewsLine(line);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new AccessibleContainer(widget, QAccessible::Role(role.toInt()));
}

void installFactory()
{
    // A function-local static runs its initializer once, so repeated calls install the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void Platform::SetAccessibleContainer(QWidget *container, QAccessible::Role role,
                                      const QString &name)
{
    installFactory();
    container->setProperty(RoleProperty, int(role));
    if (!name.isEmpty())
        container->setProperty(NameProperty, name);
}

void Platform::LeaveOutOfAccessibility(QWidget *control)
{
    control->setProperty(LeftOutProperty, true);
}

Announcer::Announcer(QWidget *window) : QObject(window)
{
    installFactory();
    for (NewsLine *&line : m_lines)
        line = new NewsLine(this, window);
}

QString Announcer::news() const
{
    return m_lines[m_current]->news;
}

QWidget *Announcer::focusedLine() const
{
    NewsLine *line = m_lines[m_current];
    // There is no focused line after letGo(), or while the window is not the active one.
    return m_holdsFocus && line->window()->isActiveWindow() ? line : nullptr;
}

void Announcer::say(const QString &news)
{
    // The other line takes the news and the focus; the one at rest is empty and left out.
    NewsLine *old = m_lines[m_current];
    m_current = 1 - m_current;
    NewsLine *line = m_lines[m_current];
    line->news = news;
    // The line is back in its parent's child list before the focus event, so a screen reader can
    // find it.
    line->setProperty(LeftOutProperty, false);
    m_holdsFocus = true;
    QAccessibleEvent event(line, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    old->news.clear();
    Platform::LeaveOutOfAccessibility(old);
}

#include "screenreader.moc"
