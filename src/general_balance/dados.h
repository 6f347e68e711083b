// The client's and the chosen entity's data from which the run's keys are made, as the screen makes them.
#pragma once

#include "core/print/header.h"
#include "general_balance/chaves.h"

#include <optional>

class TDM;

namespace general_balance {

struct DadosDaEmpresa {
    QString nome;
    QString tipoTce2; // The court's type, "01" to "13".
    QString codloTce;
    int tipo = 0;
    QString cgc;
};

// Nothing when no entity has that code. The code is digits only.
std::optional<DadosDaEmpresa> GetDadosEmpresa(TDM& dm, const QString& empresa);

// The last year of the mandate (PPA_CADASTRO.ANOFIM - 1), or 0.
int GetMandato(TDM& dm);
// TABEMPRESA.TIPO of the client's own entity, or 0.
int GetDadosTipoEmpresaBase(TDM& dm);
// parSTN.ini in the documents folder, [BGMS] AmparoLegal.
QString LeAmparoLegal(TDM& dm);

// The keys of the consolidated balance ("0000"), or of the isolated balance of `empresa`, its code in four digits
// whatever zeros it was typed with; the entity's documents stored by earlier runs under another form of its code
// take that one (AdotaNomesAnteriores). Nothing, after the message "Empresa informada <code>, não existe", when the
// entity is unknown.
std::optional<ChavesDoBalanco> ChavesDaEntidade(TDM& dm, const std::optional<QString>& empresa);

} // namespace general_balance
