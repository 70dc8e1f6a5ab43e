#pragma once

class QAccessibleInterface;
class QObject;

namespace Platform {

// The view of a line edit showing its text, for the factory of the windows' views
// (accessibletree.cpp); null for anything else. Qt 6.4's own view gives each character a run of
// attributes of its own, ending where it starts, and Orca 43, joining the runs, reads the text one
// character short ("Gues selected"); here one run spans the whole text. Nor is anything told of a
// hidden line edit: QInputDialog selects its text as it shows, before its window takes the focus,
// and Orca would read that selection before the dialog and its prompt.
QAccessibleInterface *AccessibleLineEditFor(QObject *object);

} // namespace Platform
