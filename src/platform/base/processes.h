// Other programs of the machine, as a screen that hands work to one of them sees them: whether one runs, and its
// window brought to the front.
#pragma once

#include <QString>

// Whether a process runs whose executable is `name`: its whole path, or its file name, in any letter case.
bool IsProgramRunning(const QString& name);

// Brings the top-level window of that class, when one is open, to the front. Only where the system lets a program
// do so (Windows); elsewhere nothing happens.
void BringWindowToFront(const QString& windowClass);
