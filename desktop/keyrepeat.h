#pragma once

namespace Platform {

// Asks the X server to send the repeats of a held key as presses alone, with no release before
// each (XKB's detectable auto-repeat), so that a key still down tells a repeat from a new
// press, with or without the moment it came; true once granted. Nothing on another platform.
bool AskDetectableAutoRepeat();

} // namespace Platform
