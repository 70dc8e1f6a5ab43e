#pragma once

#include "controls/accessiblebutton.h"

class QMouseEvent;
class QWidget;

// What makes a control clickable, for Label and PictureBox alike: its role for assistive
// technology, and its click, a left press and a left release on the control, or `click()`.
class Clickable {
public:
    ClickRole clickRole() const { return m_clickRole; }

    // A click as the mouse makes it: none reaches a hidden control, nor a disabled one (or one
    // in a disabled frame).
    void click();

protected:
    Clickable(QWidget *control, ClickRole role);
    ~Clickable() = default;
    Clickable(const Clickable &) = delete;
    Clickable &operator=(const Clickable &) = delete;

    // The control's mouse events pass through here; true when the release ends a click.
    void pressed(const QMouseEvent *event);
    bool released(const QMouseEvent *event);

    // Tells the control's owner of a click (the control's clicked() signal).
    virtual void clickedNow() = 0;

private:
    QWidget *const m_control;
    const ClickRole m_clickRole;
    bool m_pressed = false;
};
