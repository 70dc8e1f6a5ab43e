#include "desktop/pump.h"

#include <QCoreApplication>

namespace Platform {

namespace {
quint64 pumps = 0;
bool ending = false;
} // namespace

void Pump()
{
    if (ending)
        throw ProgramEnding{};
    QCoreApplication::processEvents();
    ++pumps;
    if (ending)
        throw ProgramEnding{};
}

quint64 PumpCount()
{
    return pumps;
}

void EndProgram()
{
    ending = true;
    // The main event loop leaves once the handlers have unwound. Before that loop has started
    // (during the start-up), main() looks at ProgramIsEnding() instead.
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
}

bool ProgramIsEnding()
{
    return ending;
}

void ResetProgramEnding()
{
    ending = false;
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}

} // namespace Platform
