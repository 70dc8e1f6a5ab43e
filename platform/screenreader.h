#pragma once

#include <QAccessible>
#include <QWidget>

#include <array>

// What assistive technology (a screen reader) sees beyond the controls themselves: windows and
// frames with a role and only the children worth reading, and a line of news for what changes
// where the player's focus is not.

namespace Platform {

// Shows `container` (a window or a frame) to assistive technology in `role`, named `name` (or,
// when empty, by its window title), with only those children that are not left out. Call it
// before anything else asks about the container: Qt keeps the first view it makes of an object.
void SetAccessibleContainer(QWidget *container, QAccessible::Role role,
                            const QString &name = QString());

// Leaves `control` out of what assistive technology sees of a container set up above: a picture
// no one clicks, a shadow, a caption that its value already says.
void LeaveOutOfAccessibility(QWidget *control);

} // namespace Platform

class NewsLine;

// News for a screen reader: what changes where the player's focus is not. A screen reader reads
// out the object that takes the focus, and (Orca, on Qt 6.4) no change of a name, so each news
// is a line, never drawn, that takes the accessible focus. Two lines take turns, so that every
// news is a move of the focus; the one at rest is empty and out of the tree. A control that
// shows the focus itself (a category the keys stand on) takes it back by its own focus event.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void say(const QString &news);
    // The latest news, empty until the first.
    QString news() const;
    // The line that holds the accessible focus, if any: until a control takes it, or the window
    // loses the keyboard.
    QWidget *focusedLine() const;
    void letGo() { m_holdsFocus = false; }

private:
    std::array<NewsLine *, 2> m_lines{};
    int m_current = 0;
    bool m_holdsFocus = false;
};
