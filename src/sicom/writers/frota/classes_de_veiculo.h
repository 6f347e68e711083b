// The court's types and subtypes of vehicle and machine, told from the asset's account and the vehicle type.
#pragma once

#include <QString>

namespace sicom {

struct ClasseDeVeiculo {
    const char* padrao; // What the text must contain, in capitals.
    int tipo;
    int subtipo;
};

// First by the title of the asset's account, then by the vehicle type's name; a car where neither tells.
const ClasseDeVeiculo& ClasseDe(const QString& tituloDaConta, const QString& tipoDoVeiculo);

} // namespace sicom
