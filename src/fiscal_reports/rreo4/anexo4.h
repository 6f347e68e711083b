// RREO annex 4: the revenues and expenses of the municipality's own pension regime (RPPS) up to the end of a
// bimester, for its pension plan "P" and its financial plan "F", stored in ANEXO_RREO_04 and printed from there.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_stn.h"

#include <QDate>

#include <memory>

class Progress;
class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports {
class Estante;
}

namespace fiscal_reports::rreo4 {

struct OpcoesDoAnexo4 {
    QDate inicio;
    QDate fim; // the period end, which every query takes as it stands
    int bimestre = 6;
    bool apaga = false;         // replaces the bimester's computed rows; without it the new rows are added to them
    QString bimestreReferencia; // printed after "/BIMESTRE " in the period line
    int divisor = 1;            // 1 for reais, 1000 for thousands
    bool notaExplicativa = false;
    bool errata = false;
};

class TDM_RREO_ANEXO4 {
public:
    // `conexao` holds the exercise's books; `conexaoAnterior` the closed year's, or null when there are none. The
    // exercise is CADCLI's. Raises an Error for a bimester other than 1 to 6 or a divisor below 1.
    TDM_RREO_ANEXO4(TDM& dm, db::Connection& conexao, db::Connection* conexaoAnterior, OpcoesDoAnexo4 opcoes,
                    Progress& progress);
    ~TDM_RREO_ANEXO4();

    // The books that the computations read, each source once: by default each computation reads its own. A run
    // that computes several annexes over the same books lends them one shelf.
    void LeDaEstante(Estante& estante) { estante_ = &estante; }

    // Computes both plans and, unless `naoSalva`, stores them in one transaction with the delete of the bimester's
    // earlier rows; prints when `comImpressao`. False, having said why (a failure through TrataErroBD), when
    // nothing was stored: the previous exercise's figures are missing, the books fail, or the user cancelled; and
    // also when the print fails after the save (a full disk), the rows then being stored and no PDF made.
    bool CALCULA_ANEXO4(bool comImpressao, bool naoSalva);
    // Prints the bimester's stored rows.
    void IMPRIMIR();

    int Ano() const { return ano_; }
    // The lines of the last plan computed ("F"); with `naoSalva` they are the only ones kept.
    const LinhasDoAnexo* Linhas() const { return linhas_.get(); }

private:
    struct Leituras;
    class Medidor;

    bool FaltamDadosDoAnoAnterior(const Table& digitadas) const;
    std::unique_ptr<LinhasDoAnexo> CalculaPlano(QChar plano, Leituras& leituras);

    TDM& dm_;
    db::Connection& conexao_;
    db::Connection* conexaoAnterior_;
    OpcoesDoAnexo4 opcoes_;
    Progress& progress_;
    ParametrosSTN parametros_;
    int ano_ = 0;
    QString nomeCliente_;
    std::unique_ptr<LinhasDoAnexo> linhas_;
    Estante* estante_ = nullptr;
};

} // namespace fiscal_reports::rreo4
