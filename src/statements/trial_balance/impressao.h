// The prints of the trial balance: the monthly one with the creditor detail, annex VII of Pernambuco's court, and
// annex 35 of the general balance.
#pragma once

#include "core/print/signatures.h"
#include "statements/trial_balance/detalhe_credor.h"
#include "statements/trial_balance/vista.h"

namespace statements {

// What the screen of the trial balance shows when it prints.
struct TelaDoBalancete {
    QString empresa; // As typed.
    int mes = 1;
    QString nomeDoMes; // "Acumulado do Ano"
    QString nomeDoTipo;
    bool painelEmpresaVisivel = false;
    QString filtroDeConta; // Hides the totals, which would not add up.
    QString nomeDaEmpresa;
};

// Refuses, with a message, when nothing was viewed.
void ImprimirBalancete(TDM& dm, const VistaDoBalancete* vista, const std::vector<LinhaDoDetalhe>& detalhe,
                       const TelaDoBalancete& tela);
void ImprimirBalancetePEAnexo7(TDM& dm, const VistaDoBalancete* vista, const TelaDoBalancete& tela);

// Views period 15 with the consolidated scope, refills the entity's annex-35 lines and prints them. Entity 0 is the
// consolidated municipality.
void ImpANX35(TDM& dm, Progress& progress, int empresa, const Assinaturas& assinaturas);

// "Anexos - Instrução Normativa nº 7/2019", the court act that Piauí's print names.
QString ResolucaoDoPiaui(int ano);

} // namespace statements
