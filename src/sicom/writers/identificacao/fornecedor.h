// The supplier of this software, as both ISI files name it. It comes from section SICOM of ZUVA.INI.
#pragma once

#include "sicom/generation/campo.h"

class TDM;

namespace sicom {

struct Fornecedor {
    // Raises an Error that names the first setting that is missing.
    explicit Fornecedor(const TDM& dm);

    Campo empresa; // From its CNPJ to the name of the person responsible: the fields that both files share.
    QString emailDoResponsavel;
    QString sistema;
    QString versao; // Its digits alone.
};

} // namespace sicom
