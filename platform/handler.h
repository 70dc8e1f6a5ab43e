#pragma once

#include <QObject>

#include "platform/pump.h"

namespace Platform {

// The one door from Qt into the game. Any handler may pump or open a window, and so may meet
// ProgramEnding when the player ends the program meanwhile; it stops here, so the exception
// never crosses Qt's dispatch.
template <typename Handler> void RunHandler(Handler &&handler)
{
    try {
        handler();
    } catch (const ProgramEnding &) {
    }
}

// Every handler of a Qt signal is connected through here. Arguments of the signal are dropped:
// the game's handlers take none but what the connection captures.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(const Sender *sender, Signal signal, const QObject *context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { RunHandler(handler); });
}

} // namespace Platform
