// RGF annex 1: the personnel expense of the twelve months that end at a reference month against the current net
// revenue of the same months, with the legal limits, for one entity selection; stored in ANEXO_RGF_01 and printed
// with the return path to the limit (ANEXO_RGF_01_TRAJETORIA). The revenue is RREO annex 3's, computed first when
// its rows of the month are not stored.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_stn.h"
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rgf1/medicao.h"

#include <array>
#include <memory>

class Progress;
class TDM;

namespace db {
class Connection;
class Sql;
} // namespace db

namespace fiscal_reports {
class Estante;
}

namespace fiscal_reports::rgf1 {

struct OpcoesDoAnexo1 {
    int mes = 12;         // the reference month, 1 to 12
    QString layout = "S"; // LAYOUT_STN: "S" is the national layout
    bool apaga = false;   // kept for the callers: saving always replaces the selection's rows of the month
    int divisor = 1;      // 1 for reais, 1000 for thousands
    bool notaExplicativa = false;
    bool errata = false;
    bool rclDetalhada = false;  // print the limits month by month
    QString tipoEntidade = "E"; // "E" executive, "L" legislative, "C" consolidated, "UG" one entity
    QString tipoUG;             // the entity's court type, for "UG"; "8" is the pension fund's unit
    QString entidade;           // the entity's code, for "UG"
};

// The limits of a selection, in percent of the adjusted current net revenue.
struct Limites {
    Currency maximo;
    Currency prudencial;
    Currency alerta;
};

// What a run settles before it measures anything: whose books, against which limits, from where the months before
// the exercise and the revenue come, and how the return path is kept.
struct Preparo {
    bool camara = false; // the client's own entity is the chamber, which types its revenue into annex 3
    bool temAnoAnterior = false;
    Selecao selecao;
    Limites limites;
    QString layoutDaRcl;           // of the annex 3 rows read
    std::optional<int> linhaDaRcl; // the annex 3 line that holds the revenue; none for a state without a layout
    QString colunaDaRcl;           // TOTAL, or the chamber's typed month
    int codigoDaDespesaTotal = 0;  // the expense line whose percentage the return path follows
    std::optional<int> linhaDoPercentual;
    bool importado = false; // adds the legislative rows imported for the previous year
    QString pib;            // "S" doubles the deadlines of the return path
    bool semestral = false; // the half-yearly regime
    Leiaute leiaute = Leiaute::Nacional;
    ParametrosDoEstado estado;
};

class TDM_RGF_ANEXO1 {
public:
    // `conexao` holds the exercise's books; `conexaoAnterior` the previous year's, or null when there are none. The
    // exercise, state and client are CADCLI's.
    TDM_RGF_ANEXO1(TDM& dm, db::Connection& conexao, db::Connection* conexaoAnterior, OpcoesDoAnexo1 opcoes,
                   Progress& progress);
    ~TDM_RGF_ANEXO1();

    // Takes the monthly revenue from the run's shelf, which must outlive the computation, and lends it to the annex 3
    // that it computes; without one, it and that annex 3 share one of their own.
    void LeDaEstante(Estante& estante) { estante_ = &estante; }

    // Computes the annex and, unless `naoSalva`, replaces in one transaction the stored rows of its month, year,
    // layout and selection; prints when `comImpressao`. False, having said why, when nothing was stored: a month
    // out of range, the previous year's books and typed rows both missing, a chamber without its typed revenue,
    // annex 3 failing, a failure of the books or of the save, or a cancel.
    bool CALCULA_ANEXO_RGF1(bool comImpressao, bool naoSalva);
    // Refreshes the return path at the end of a period, then prints the month's stored rows.
    void IMPRIMIR();

    // The listing of the month's personnel commitments, by the element lists of exercise `ano`.
    static db::Sql RETORNA_RGF(int mes, int ano);
    // Stores the Piauí layout's parameter document, with its one row to be filled, unless it is stored.
    void CRIA_XML_PI();

    int Ano() const { return ano_; }
    const OpcoesDoAnexo1& Opcoes() const { return opcoes_; }
    // The lines of the last computation.
    const LinhasDoAnexo* Linhas() const { return linhas_.get(); }

    // ENTIDADE as stored: the last three digits of the code, which the three-character column keeps.
    static QString EntidadeGravada(const QString& entidade);
    // TIPO_ENTIDADE as the return path keeps it in its one-character column: "U" for one entity.
    static QString SelecaoDaTrajetoria(const QString& tipoEntidade);

private:
    std::optional<Preparo> Prepara();
    // Rondônia's switches and the Piauí document, for their layouts; false, having said why, without the document.
    bool PreparaEstado(Preparo& preparo);
    std::unique_ptr<LinhasDoAnexo> Calcula(const Preparo& preparo);
    void MedeMeses(const Preparo& preparo, LinhasDoAnexo& linhas, const Catalogo<Medida>& catalogo);
    bool CalculaRcl(const Preparo& preparo, LinhasDoAnexo& linhas);
    Currency Emendas(const Preparo& preparo, bool deBancada);
    void EscreveRclDoRioGrandeDoSul(const Preparo& preparo, LinhasDoAnexo& linhas, Currency rcl);
    // The revenue section month by month, and the expense's percentage of each month's adjusted revenue.
    void DetalhaRcl(const Preparo& preparo, Table& rcl, const Table& despesa, Table& percentualMensal);
    std::array<Currency, 12> EmendasPorMes(const Preparo& preparo);
    // The stored rows of this selection: TIPO_ENTIDADE, or ENTIDADE for one entity.
    db::Sql DaSelecao() const;
    QString Layout() const;
    QString LayoutGravado() const; // "X" reads the rows of "N"
    // The lent shelf, or one of its own made on first use.
    Estante& EstanteDaExecucao();

    TDM& dm_;
    db::Connection& conexao_;
    db::Connection* conexaoAnterior_;
    OpcoesDoAnexo1 opcoes_;
    Progress& progress_;
    ParametrosSTN parametros_;
    int ano_ = 0;
    QString uf_;
    QString nomeCliente_;
    std::optional<Preparo> preparo_;
    std::unique_ptr<LinhasDoAnexo> linhas_;
    Estante* estante_ = nullptr;
    std::unique_ptr<Estante> estantePropria_;
};

} // namespace fiscal_reports::rgf1
