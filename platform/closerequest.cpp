/*
 * Recognises the window manager's close request for a window among the native events Qt hands over
 * on X11. IsCloseRequest filters the event by type, format and window, then compares its atoms
 * with WM_PROTOCOLS and WM_DELETE_WINDOW, looked up by name on Qt's own X connection.
 */
#include "platform/closerequest.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace Platform {

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists 0 the server creates the atom if needed; a failed reply gives
    // XCB_ATOM_NONE.
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

} // namespace

bool IsCloseRequest(const QByteArray &eventType, void *message, const QWidget *window)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit only marks an event sent by another client, as the window manager sends this
    // one.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    if (client->format != 32 || client->window != window->winId())
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    // Static, so each atom is looked up once per process, on the first qualifying message.
    static const xcb_atom_t protocols = atom(x11->connection(), "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = atom(x11->connection(), "WM_DELETE_WINDOW");
    return client->type == protocols && client->data.data32[0] == deleteWindow;
}

} // namespace Platform
