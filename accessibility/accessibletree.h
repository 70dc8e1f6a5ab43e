#pragma once

#include <QAccessible>
#include <QWidget>

// What assistive technology (a screen reader) sees of the game's windows: windows and frames
// with a role and only the children worth reading, and the name prompt's line edit. The news
// (announcer.*) and the controls that take clicks (controls/accessiblebutton.*) install views
// of their own.

namespace Platform {

// Lets assistive technology see the game's own objects as the game means them. Every class
// that needs a view of its own calls it when an object is made; calling it again does nothing.
void UseAccessibleViews();

// Shows `container` (a window or a frame) to assistive technology in `role`, named `name` (or,
// when empty, by its window title), with only those children that are not left out. Call it
// before anything else asks about the container: Qt keeps the first view it makes of an object.
// The container reads as focused only while none of its children does: the keyboard can stand
// on a child that does not hold Qt's focus (a category).
void SetAccessibleContainer(QWidget *container, QAccessible::Role role,
                            const QString &name = QString());

// Leaves `control` out of what assistive technology sees of a container set up above: a picture
// no one clicks, a shadow, a caption that its value already says.
void LeaveOutOfAccessibility(QWidget *control);
void PutBackIntoAccessibility(QWidget *control);

} // namespace Platform
