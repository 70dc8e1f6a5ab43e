#pragma once

#include <QtGlobal>

namespace Platform {

// What X itself said of a key press, read as X sends it: before Qt drops the keys of a window
// under a modal one, and before it holds each key back for a screen reader (whose copy comes
// later, without the moment it was pressed).
enum class XPress {
    Unknown, // not on X, or a key X never sent
    New,     // the key went down
    Repeat,  // a key held down repeats
};

// Starts reading X's keys (once), and asks X to send the repeats of a held key as presses alone
// (XKB's detectable auto-repeat); false where there is no X.
bool WatchXKeys();

// The verdict on a press Qt delivers to a control: `code` is its scan code, `timestamp` the
// moment X gave it, 0 on a screen reader's copy. Each press is asked about once.
XPress JudgeXPress(quint32 code, quint64 timestamp);

} // namespace Platform
