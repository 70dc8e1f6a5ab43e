#include "desktop/keyrepeat.h"

#include <QGuiApplication>

// Last: Xlib defines names that Qt's headers use (KeyPress, Bool, ...).
#include <X11/XKBlib.h>

namespace Platform {

bool AskDetectableAutoRepeat()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return false;
    Bool granted = False;
    return XkbSetDetectableAutoRepeat(x11->display(), True, &granted) && granted;
}

} // namespace Platform
