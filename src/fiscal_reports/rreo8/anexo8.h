// RREO annex 8: the revenue and expense of the maintenance and development of education (MDE) and of the FUNDEB up
// to the end of a bimester, in the national layout "S" or the state's own, stored in ANEXO_RREO_08 and printed from
// there. The general-balance annexes 30 and 38 compute the sixth bimester of layout "S" through it.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_stn.h"
#include "platform/db/sql.h"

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

namespace fiscal_reports::rreo8 {

struct OpcoesDoAnexo8 {
    QString layout = "S"; // "S" the national layout; another (the state courts use "N") the state's own
    QDate inicio;
    QDate fim; // the period end, the bound of every query
    int bimestre = 6;
    bool apaga = false;         // replaces the stored rows of the bimester and layout, in the save's transaction
    QString bimestreReferencia; // printed after "/BIMESTRE " in the period line
    int divisor = 1;            // 1 for reais, 1000 for thousands
    bool notaExplicativa = false;
    bool errata = false;
    // Amounts that the caller types: line 31 of the national layout (the FUNDEB surplus of the previous exercise
    // spent in this one), and the surplus allowed and not applied of the 2021 layout's indicator.
    Currency linha31;
    Currency linha23Superavit;
    Currency linha23Aplicado;
};

class TDM_RREO_ANEXO8 {
public:
    // `conexao` holds the exercise's books, whose CADCLI gives the exercise and the state. Raises an Error for a
    // bimester other than 1 to 6 or a divisor below 1.
    TDM_RREO_ANEXO8(TDM& dm, db::Connection& conexao, OpcoesDoAnexo8 opcoes, Progress& progress);
    ~TDM_RREO_ANEXO8();

    // The books that the computations read, each source once: by default each computation reads its own. A run
    // that computes several annexes over the same books lends them one shelf.
    void LeDaEstante(Estante& estante) { estante_ = &estante; }

    // Computes the annex and, unless `naoSalva`, stores it in one transaction with the delete of the bimester's
    // earlier rows of the layout; prints the stored rows when `comImpressao`. False, having shown why through
    // TrataErroBD (a refused row too), when nothing was stored; a cancel of the progress stores nothing either.
    bool CALCULA_ANEXO8(bool comImpressao, bool naoSalva);
    // Prints the stored rows of the bimester and layout; the exercise 2021 in its own layout.
    void IMPRIMIR();

    // The commitments behind an education line, up to `fim`, for the user's own checks: 1 early childhood, 2 primary
    // school (both of the FUNDEB and of the education taxes), 3 the deductions of the limit, 4 and 5 the FUNDEB's
    // 60 % and 40 %. Raises an Error for another line.
    static db::Sql RETORNA_ENSINO(int linha, QDate fim);

    int Ano() const { return ano_; }
    const QString& Uf() const { return uf_; }
    // The lines of the last computation; with `naoSalva` they are the only ones kept.
    const LinhasDoAnexo* Linhas() const { return linhas_.get(); }
    ParametrosSTN& Parametros() { return parametros_; }

private:
    class Medidor;

    TDM& dm_;
    db::Connection& conexao_;
    OpcoesDoAnexo8 opcoes_;
    Progress& progress_;
    ParametrosSTN parametros_;
    int ano_ = 0;
    QString uf_;
    QString nomeCliente_;
    std::unique_ptr<LinhasDoAnexo> linhas_;
    Estante* estante_ = nullptr;
};

} // namespace fiscal_reports::rreo8
