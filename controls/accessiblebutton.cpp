#include "controls/accessiblebutton.h"

#include <QAccessibleWidget>

#include <type_traits>

#include "controls/label.h"
#include "controls/picturebox.h"
#include "desktop/handler.h"

namespace {

// A Label or a PictureBox that takes clicks, as assistive technology sees it.
template <typename Control> class AccessibleButton : public QAccessibleWidget {
    static constexpr bool IsLabel = std::is_same_v<Control, Label>;

public:
    explicit AccessibleButton(Control *control)
        : QAccessibleWidget(control, control->clickRole() == ClickRole::Item ? QAccessible::ListItem
                                                                             : QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        // The tooltip says to the eye what the name says in words: it is not a description too.
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        QString text = QAccessibleWidget::text(t);
        if constexpr (IsLabel) {
            if (t == QAccessible::Name && text.isEmpty())
                text = control()->text();
        }
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if constexpr (IsLabel) {
            // The keyboard can stand on a label without it holding Qt's focus.
            state.focused = state.focused || control()->focusCue();
            state.focusable = state.focusable || control()->clickRole() == ClickRole::Item;
        } else if (control()->clickRole() == ClickRole::Toggle) {
            state.checkable = true;
            state.checked = control()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        if (control()->clickRole() == ClickRole::Item)
            return {};
        return {action()};
    }

    // Runs no handler: it posts the click, which goes through the door.
    void doAction(const QString &name) override
    {
        // The click comes from the event queue, as the mouse's does: its handler may run a whole
        // roll, and assistive technology should not wait that long for its call to return.
        if (control()->clickRole() != ClickRole::Item && name == action())
            Platform::PostHandler(control(), [control = control()] { control->click(); });
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    Control *control() const { return static_cast<Control *>(widget()); }
    QString action() const
    {
        return control()->clickRole() == ClickRole::Toggle ? toggleAction() : pressAction();
    }
};

QAccessibleInterface *buttonFor(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<Label *>(object); label && label->clickRole() != ClickRole::None)
        return new AccessibleButton<Label>(label);
    if (auto *box = qobject_cast<PictureBox *>(object); box && box->clickRole() != ClickRole::None)
        return new AccessibleButton<PictureBox>(box);
    return nullptr;
}

} // namespace

void Platform::UseAccessibleButtons()
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonFor);
        return true;
    }();
    Q_UNUSED(installed);
}
