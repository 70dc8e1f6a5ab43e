#pragma once

#include <QObject>
#include <QWidget>

#include "desktop/pump.h"

namespace Platform {

// Whether a modal window stands between the player and `context`: one is open, and `context`
// is neither in it nor in a window of its own.
bool BlockedByModal(const QWidget *context);

// The one door from Qt into the game, for every way in alike: a mouse click, a key, a close
// request, a screen reader's press, a click made by code. While a modal window is open, only
// the handlers of that window pass; the rest are refused, and the call returns false. Any
// handler may pump or open a window, and so may meet ProgramEnding when the player ends the
// program meanwhile; it stops here, so the exception never crosses Qt's dispatch.
template <typename Handler> bool RunHandler(const QWidget *context, Handler &&handler)
{
    if (BlockedByModal(context))
        return false;
    try {
        handler();
    } catch (const ProgramEnding &) {
    }
    return true;
}

// Every handler of a Qt signal is connected through here, and so through the door with
// `context` (the window the handler belongs to). Arguments of the signal are dropped: the
// game's handlers take none but what the connection captures.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(const Sender *sender, Signal signal, const QWidget *context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context, [context, handler = std::move(handler)] {
        RunHandler(context, handler);
    });
}

// Runs `handler` through the door once the events already waiting have been handled.
template <typename Handler> void PostHandler(const QWidget *context, Handler handler)
{
    QMetaObject::invokeMethod(
        const_cast<QWidget *>(context),
        [context, handler = std::move(handler)] { RunHandler(context, handler); },
        Qt::QueuedConnection);
}

} // namespace Platform
