#include "desktop/keyrepeat.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <array>
#include <cstdlib>
#include <xcb/xcb.h>

// Last: Xlib defines names that Qt's headers use (KeyPress, Bool, ...).
#include <X11/XKBlib.h>

namespace Platform {

namespace {

class XKeyWatch : public QAbstractNativeEventFilter {
public:
    explicit XKeyWatch(xcb_connection_t *connection) : m_connection(connection) { m_clock.start(); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            pressed(*reinterpret_cast<const xcb_key_press_event_t *>(event));
            break;
        case XCB_KEY_RELEASE: {
            const auto &key = *reinterpret_cast<const xcb_key_release_event_t *>(event);
            m_down.remove(key.detail);
            m_releasedCode = key.detail;
            m_releasedAt = key.time;
            break;
        }
        case XCB_FOCUS_IN:
            // Keys let go while another program had them never came here, and a key held down
            // there repeats here: the keyboard as it is now.
            readKeyboard();
            break;
        default:
            break;
        }
        return false;
    }

    XPress judge(quint32 code, quint64 timestamp)
    {
        if (timestamp != 0) {
            for (const Press &press : m_recent) {
                if (press.code != code || press.time != timestamp)
                    continue;
                if (!press.repeats)
                    m_undelivered[code] = qMax(0, m_undelivered.value(code) - 1);
                return press.repeats ? XPress::Repeat : XPress::New;
            }
            return XPress::Unknown;
        }
        // A screen reader's copy: the keys reach it in order, so a copy is new while a press of
        // its key that went down has not yet reached a control.
        const auto undelivered = m_undelivered.find(code);
        if (undelivered == m_undelivered.end())
            return XPress::Unknown;
        if (*undelivered == 0)
            return XPress::Repeat;
        --*undelivered;
        return XPress::New;
    }

private:
    struct Press {
        quint32 code = 0;
        quint32 time = 0;
        bool repeats = false;
    };

    void pressed(const xcb_key_press_event_t &key)
    {
        // Detectable auto-repeat: a press of a key still down; else X's own way, a release and a
        // press at one moment.
        const bool repeats = m_down.contains(key.detail) ||
                             (key.detail == m_releasedCode && key.time == m_releasedAt);
        m_down.insert(key.detail);
        m_recent[m_next] = {key.detail, key.time, repeats};
        m_next = (m_next + 1) % m_recent.size();
        if (repeats)
            return;
        // A press the screen reader kept for itself, or that Qt dropped, never comes: a copy
        // comes within a moment, so what is older has gone for good.
        const qint64 now = m_clock.elapsed();
        int &undelivered = m_undelivered[key.detail];
        if (now - m_pressedAt.value(key.detail) > StaleMs)
            undelivered = 0;
        ++undelivered;
        m_pressedAt.insert(key.detail, now);
    }

    void readKeyboard()
    {
        xcb_query_keymap_reply_t *reply =
            xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr);
        if (!reply)
            return;
        QSet<quint32> down;
        for (quint32 code = 8; code < 256; ++code) {
            if (!(reply->keys[code / 8] & (1u << (code % 8))))
                continue;
            down.insert(code);
            if (!m_down.contains(code))
                m_undelivered.insert(code, 0); // it went down elsewhere
        }
        std::free(reply);
        m_down = down;
    }

    static constexpr qint64 StaleMs = 2000;
    xcb_connection_t *m_connection;
    QElapsedTimer m_clock;
    QSet<quint32> m_down;
    quint32 m_releasedCode = 0;
    quint32 m_releasedAt = 0;
    // The last presses X sent: Qt delivers each within a few events of reading it.
    std::array<Press, 256> m_recent{};
    std::size_t m_next = 0;
    QHash<quint32, int> m_undelivered; // presses of a key going down not yet given to a control
    QHash<quint32, qint64> m_pressedAt;
};

XKeyWatch *xKeyWatch()
{
    static XKeyWatch *watch = []() -> XKeyWatch * {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->display() || !x11->connection())
            return nullptr;
        Bool granted = False;
        XkbSetDetectableAutoRepeat(x11->display(), True, &granted);
        auto *w = new XKeyWatch(x11->connection());
        qGuiApp->installNativeEventFilter(w);
        return w;
    }();
    return watch;
}

} // namespace

bool WatchXKeys()
{
    return xKeyWatch() != nullptr;
}

XPress JudgeXPress(quint32 code, quint64 timestamp)
{
    XKeyWatch *watch = xKeyWatch();
    return watch ? watch->judge(code, timestamp) : XPress::Unknown;
}

} // namespace Platform
