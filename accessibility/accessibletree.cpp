/*
 * Installs one Qt accessibility factory. It gives line edits their own view and gives widgets
 * marked with a role an AccessibleContainer. Widgets are marked through dynamic properties:
 * SetAccessibleContainer stores the role and an optional name, and LeaveOutOfAccessibility and
 * PutBackIntoAccessibility switch a flag. The container rebuilds its child list from these
 * properties on every query, so a change to the flag shows at the next query without any cache to
 * clear.
 */
#include "accessibility/accessibletree.h"

#include <QAccessibleWidget>

#include "accessibility/accessiblelineedit.h"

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
        // A stored non-empty name wins for Name; otherwise the base class answers, for example
        // with the window title.
        const QString name = widget()->property(NameProperty).toString();
        if (t == QAccessible::Name && !name.isEmpty())
            return name;
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // One object is focused: where the keys act, which may be a child of the focus widget.
        if (state.focused && holdsFocus(this))
            state.focused = false;
        return state;
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // Indexes count only the children that are shown, so child and indexOfChild agree only
        // while no flag changes between the two calls.
        const QList<QWidget *> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A left-out child or a non-widget object gives -1 through indexOf.
        return int(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        // Keeps the widget's own child order, and skips top-level windows parented to it as well
        // as flagged widgets.
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !child->property(LeftOutProperty).toBool())
                shown << child;
        }
        return shown;
    }

    // Whether anything below `parent` reads as focused.
    static bool holdsFocus(const QAccessibleInterface *parent)
    {
        // Recurses through every descendant's view; a child container runs holdsFocus again inside
        // its own state(), so the cost grows with the depth of the tree.
        for (int i = 0; i < parent->childCount(); ++i) {
            const QAccessibleInterface *child = parent->child(i);
            if (child && (child->state().focused || holdsFocus(child)))
                return true;
        }
        return false;
    }
};

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    // The line edit is tried first, so it gets its own view even if it also carries a role.
    if (QAccessibleInterface *edit = Platform::AccessibleLineEditFor(object))
        return edit;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    // A widget without a role gives null, leaving it to Qt's own views.
    if (!role.isValid())
        return nullptr;
    return new AccessibleContainer(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void Platform::UseAccessibleViews()
{
    // A function-local static is initialised only once, so the factory is installed a single time
    // however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void Platform::SetAccessibleContainer(QWidget *container, QAccessible::Role role,
                                      const QString &name)
{
    UseAccessibleViews();
    // The role is stored as an int and read back with toInt. An empty name leaves any name set
    // earlier in place.
    container->setProperty(RoleProperty, int(role));
    if (!name.isEmpty())
        container->setProperty(NameProperty, name);
}

void Platform::LeaveOutOfAccessibility(QWidget *control)
{
    control->setProperty(LeftOutProperty, true);
}

void Platform::PutBackIntoAccessibility(QWidget *control)
{
    control->setProperty(LeftOutProperty, false);
}
