// The "lrf" document in which both deliveries travel.
#pragma once

#include "core/lrf/anexo.h"

#include <QByteArray>

namespace op_fr {

using lrf::Anexo;
using lrf::CabecalhoDoAnexo;
using lrf::Tag;

// UTF-8, and well formed whatever the texts hold. `esquema` is the address of the court's schema.
QByteArray XmlLrf(const std::vector<Anexo>& anexos, const QString& esquema);

} // namespace op_fr
