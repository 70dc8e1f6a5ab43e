#pragma once

#include <QtGlobal>

namespace Platform {

// Handles every window event that is waiting and returns at once; never blocks.
// If the program is ending (Exit, or the main window closed), it throws ProgramEnding
// instead, so that the handler that pumped stops where it stands (see handler.h).
void Pump();

// How many times Pump() has run; tests read it.
quint64 PumpCount();

struct ProgramEnding {};

// Asks the program to end: the running handlers unwind at their next pump and the
// main event loop leaves. The main window's close calls it, which Qt refuses while a modal
// window is open, so no modal window is open then.
void EndProgram();
bool ProgramIsEnding();

// For tests that end the program and then carry on with a fresh window.
void ResetProgramEnding();

} // namespace Platform
