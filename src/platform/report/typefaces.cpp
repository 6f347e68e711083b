#include "platform/report/typefaces.h"

#include <array>

namespace report {
namespace {

const std::array<Typefaces, 2> kFamilies = {{
    {"Arial", {"Liberation Sans", "Arial"}},
    {"Times New Roman", {"Liberation Serif", "Times New Roman"}},
}};

} // namespace

const Typefaces& TypefacesOf(Family family) {
    return kFamilies.at(static_cast<size_t>(family));
}

std::optional<Family> FamilyNamed(const QString& name) {
    for (size_t at = 0; at < kFamilies.size(); ++at) {
        if (kFamilies[at].faces.contains(name, Qt::CaseInsensitive))
            return static_cast<Family>(at);
    }
    return std::nullopt;
}

} // namespace report
