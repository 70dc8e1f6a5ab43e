#pragma once

#include <QByteArray>

class QWidget;

namespace Platform {

// True when a native event is the window manager's request to close `window`
// (WM_DELETE_WINDOW on X11). Other platforms answer false and keep Qt's own handling.
bool IsCloseRequest(const QByteArray &eventType, void *message, const QWidget *window);

} // namespace Platform
