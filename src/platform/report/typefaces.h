// The typefaces that stand for each family of type: the name a layout or a spreadsheet gives it, and the typefaces
// that print it. The two of a family have the same widths, so that lines break alike wherever either is installed.
#pragma once

#include "platform/report/page.h"

#include <optional>

namespace report {

struct Typefaces {
    QString name;      // "Arial", "Times New Roman"
    QStringList faces; // by preference: the first one installed prints
};

const Typefaces& TypefacesOf(Family family);

// Any of a family's names, in any case; none for a typeface the engine cannot measure.
std::optional<Family> FamilyNamed(const QString& name);

} // namespace report
