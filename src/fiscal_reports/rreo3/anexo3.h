// RREO annex 3: the current net revenue of the twelve months that end at a reference month, line by line, with
// their total and the updated forecast, stored in ANEXO_RREO_03 and printed from there. The months of the exercise
// come from its books, the earlier ones from the previous year's books or, without them, from its typed rows.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_stn.h"
#include "fiscal_reports/rreo3/catalogo.h"

#include <memory>

class Progress;
class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports {
class Estante;
}

namespace fiscal_reports::rreo3 {

struct OpcoesDoAnexo3 {
    int mes = 12;         // the reference month, 1 to 12
    QString layout = "S"; // LAYOUT_STN: "S" is the national layout, the only one that has lines
    bool apaga = false;   // kept for the callers: saving always replaces the month's computed rows
    int divisor = 1;      // 1 for reais, 1000 for thousands
    bool notaExplicativa = false;
    bool errata = false;
};

class TDM_RREO_ANEXO3 {
public:
    // `conexao` holds the exercise's books; `conexaoAnterior` the previous year's, or null when there are none. The
    // exercise, state and client are CADCLI's.
    TDM_RREO_ANEXO3(TDM& dm, db::Connection& conexao, db::Connection* conexaoAnterior, OpcoesDoAnexo3 opcoes,
                    Progress& progress);
    ~TDM_RREO_ANEXO3();

    // Takes the monthly revenue from the run's shelf, which must outlive the computation, in place of its own read.
    void LeDaEstante(Estante& estante) { estante_ = &estante; }

    // Computes the annex and, unless `naoSalva`, replaces in one transaction the stored rows of its month, year and
    // layout (the typed transfer rows stay); prints when `comImpressao`. False, having said why, when nothing was
    // stored: a month out of range, the previous year's books and typed rows both missing, a failure of the books
    // or of the save, or a cancel.
    bool CALCULA_ANEXO3(bool comImpressao, bool naoSalva);
    // Prints the month's stored rows.
    void IMPRIMIR();
    // Stores the Piauí layout's parameter document, with its one row to be filled, unless it is stored.
    void CRIA_XML_PI();

    int Ano() const { return ano_; }
    // The lines of the last computation.
    const LinhasDoAnexo* Linhas() const { return linhas_.get(); }

private:
    // Rondônia's switches and the Piauí document, for their layouts; nothing, having said why, without the document.
    std::optional<ParametrosDoEstado> LeEstado(bool temAnoAnterior);
    QString Layout() const { return opcoes_.layout.isEmpty() ? QString("S") : opcoes_.layout; }

    TDM& dm_;
    db::Connection& conexao_;
    db::Connection* conexaoAnterior_;
    OpcoesDoAnexo3 opcoes_;
    Progress& progress_;
    ParametrosSTN parametros_;
    int ano_ = 0;
    QString uf_;
    QString nomeCliente_;
    std::unique_ptr<LinhasDoAnexo> linhas_;
    Estante* estante_ = nullptr;
};

// December's annex of the national layout, computed from the exercise's books alone (the twelve months all lie in
// it) and stored as CALCULA_ANEXO3 stores it. Says nothing: a failure raises.
void GravaAnexo3DeDezembro(db::Connection& conexao, Progress& progress);

} // namespace fiscal_reports::rreo3
