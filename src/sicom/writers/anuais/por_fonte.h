// An amount of the budget law, split by source of funds as the annual REC and DSP report it.
#pragma once

#include "platform/db/row.h"

#include <map>

namespace sicom {

struct PorFonte {
    Currency total;
    std::map<int, Currency> fontes; // By the court's code: group 1 and source 02 are 102.

    // Adds a row's VALOR under its FONGRUPO and FONCODIGO.
    void Soma(const db::Row& row) {
        const Currency valor = row.Money("VALOR");
        total += valor;
        fontes[row.Text("FONGRUPO").toInt() * 100 + row.Text("FONCODIGO").toInt()] += valor;
    }
};

} // namespace sicom
