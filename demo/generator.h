// Makes a whole suite folder: the closed year, then the open one that it leads into.
#pragma once

#include "demo/year.h"

class Progress;

namespace demo {

struct Recipe {
    Size size = Size::Small;
    quint64 seed = 1;
    // Without them the open year has its registers, its budget and its opening balances, and is not closed.
    bool movements = true;
    Schema schema = Schema::Inferred;
};

// Raises, touching nothing, when `path` already holds databases.
SuiteFolder MakeSuite(const QString& path, const Recipe& recipe, Progress& progress);

} // namespace demo
