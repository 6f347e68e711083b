// A law of the multi-year plan or of the guidelines, with its publication: what LPP and LDO both check and write.
#pragma once

#include "sicom/generation/arquivo.h"
#include "sicom/generation/remessa.h"

namespace sicom {

struct Lei {
    QString numero;
    QDate data;
    QString tipoDePublicacao;
    QString veiculo;
    QDate publicacao;
};

// What each file logs for each gap.
struct VerificacoesDaLei {
    Verificacao semNumero;
    Verificacao semData;
    Verificacao semTipoDePublicacao;
    Verificacao semVeiculo;
    Verificacao semPublicacao;
    Verificacao numeroLongo;
};

// The rows of PPA_CADASTRO that pass `quais`, in the order of their registration.
std::vector<Lei> CarregaLeis(Remessa& remessa, const db::Condition& quais);

// Logs the gaps, and tells whether there were none.
bool VerificaLei(Arquivo& arquivo, const Lei& lei, const VerificacoesDaLei& verificacoes);

// The law as a record of type `tipo`, and its publication as one of the next type.
void EscreveLei(Arquivo& arquivo, int tipo, const Lei& lei);

// Law 123 of 2017 is 012317.
Campo NumeroEAno(const QString& numero, QDate data);

} // namespace sicom
