// The keys of one run of the general balance: whose balance, of which kind, and what the annexes need to know of it.
// The screen and sicom-bench fill them; the engine and every annex read them and change none.
#pragma once

#include "core/print/signatures.h"

#include <QDate>
#include <QString>

namespace general_balance {

enum class TipoBalanco { Isolado, Consolidado };

struct ChavesDoBalanco {
    int exercicio = 0;      // CADCLI.MEXER
    QString entidadePadrao; // In four digits ("0005") for an isolated balance; "0000" for the consolidated one.
    TipoBalanco tipoBalanco = TipoBalanco::Isolado;
    QString tipoAnexo; // "00" consolidated, else the entity's court type "01" to "13".
    bool entidadeSemMovimento = false;
    int ultimoAnoMandato = 0; // PPA_CADASTRO.ANOFIM - 1; 0 when unknown.
    bool diarioFechado = false;
    Assinaturas assinaturas;    // Who signs the prints: left, centre, right.
    QString descTipoBalanco;    // "CONSOLIDADO", or "ISOLADO:" and the entity's name.
    QString anexo26AmparoLegal; // The act that cancelled unpaid commitments: parSTN.ini, [BGMS] AmparoLegal.
    QString nomeArquivoBGXML;   // "BG_TCE_" + balance caption + "_" + entidadePadrao + ".xml"
    QString entidadePadraoNome; // CADCLI.CLNT1
    QString cnpjPrefeitura;     // CADCLI.CGC, digits only.
    int tipoZUVAEntidadeGeracao = 0;
    int tipoEmpresa = 0;
    QString unidadeGestora; // TABEMPRESA.CODLO_TCE of the chosen entity.
    QString unidadeGestoraNome;
    QString unidadeGestoraCNPJ;

    bool operator==(const ChavesDoBalanco&) const = default;
    bool Isolado() const { return tipoBalanco == TipoBalanco::Isolado; }
    bool UltimoAnoMandato() const { return ultimoAnoMandato != 0 && ultimoAnoMandato == exercicio; }
    QDate DataInicial() const { return QDate(exercicio, 1, 1); }
    QDate DataFinal() const { return QDate(exercicio, 12, 31); }
    // The entity code as a number: "0000" is 0, the consolidated municipality.
    int Entidade() const { return entidadePadrao.toInt(); }
};

} // namespace general_balance
