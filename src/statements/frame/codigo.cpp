#include "statements/frame/codigo.h"

#include "core/util/like.h"

#include <algorithm>

namespace statements {

bool Codigo::Like(const QStringList& padroes) const {
    return texto_ && std::ranges::any_of(padroes, [this](const QString& padrao) { return ::Like(*texto_, padrao); });
}

} // namespace statements
