#pragma once

// How a control that the player clicks shows itself to assistive technology (a screen reader):
// as a button whose press action clicks it, or, a picture that is held and released, as a
// checkable button, checked while held, whose toggle action clicks it (Qt 6.4 has no role of
// a toggle button of its own). The click is the mouse's
// (`click()`), so it does nothing to a hidden or disabled control. A control that takes no
// clicks is left as Qt shows it. The role is given when the control is made, for good: Qt keeps
// the first view it makes of an object, and setting a label's text already makes one. A row to
// be read (Item) is a list item that the keys can stand on and nothing clicks.
enum class ClickRole { None, Button, Toggle, Item };

namespace Platform {

// Lets assistive technology see a Label or PictureBox that takes clicks as such; every control
// calls it when it is made with a role, before Qt can make a view of its own of it.
void UseAccessibleButtons();

} // namespace Platform
