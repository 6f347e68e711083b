// RREO annex 12: the revenue from taxes and constitutional transfers and the own spending on public health actions
// and services (ASPS) up to the end of a bimester, with the 15 % minimum and its carry-over controls, stored in
// ANEXO_RREO_12 by bimester and layout and printed from there.
#pragma once

#include "fiscal_reports/model/linhas.h"
#include "fiscal_reports/parameters/parametros_stn.h"
#include "fiscal_reports/rreo12/medida.h"

#include <QDate>

#include <memory>

class Progress;
class TDM;

namespace db {
class Connection;
class Sql;
} // namespace db

namespace fiscal_reports {
class Estante;
class Livros;
} // namespace fiscal_reports

namespace fiscal_reports::rreo12 {

struct OpcoesDoAnexo12 {
    QString layoutStn = "S"; // "S" the national layout, "N" the state court's
    QDate inicio;
    QDate fim; // the period end; its year dates the restos a pagar
    int bimestre = 6;
    bool apaga = false;         // replaces the bimester's rows but those of "EXECUCAO_RESTOS"
    QString bimestreReferencia; // printed after "/BIMESTRE " in the period line
    int divisor = 1;            // 1 for reais, 1000 for thousands
    bool notaExplicativa = false;
    bool errata = false;
    db::Connection* conexaoAnterior = nullptr; // the closed year's books, or none
    // The opening balances of lines 55, 56, 67 and 68 and the value of line 64, as the previous annex closed them.
    Currency controlePercentualAnoAnterior;
    Currency controlePercentualAnosAnteriores;
    Currency controleRestosAnoAnterior;
    Currency controleRestosAnosAnteriores;
    Currency controleTotalRestosAnoAnterior;
};

class TDM_RREO_ANEXO12 {
public:
    // `conexao` holds the exercise's books; the exercise and the client's state are CADCLI's. Raises an Error for a
    // bimester other than 1 to 6 or a divisor below 1.
    TDM_RREO_ANEXO12(TDM& dm, db::Connection& conexao, OpcoesDoAnexo12 opcoes, Progress& progress);
    ~TDM_RREO_ANEXO12();

    // The books that the computations read, each source once: by default each computation reads its own. A run
    // that computes several annexes over the same books lends them one shelf.
    void LeDaEstante(Estante& estante) { estante_ = &estante; }

    // Computes the bimester's lines and, unless `naoSalva`, stores them in one transaction with the delete of the
    // earlier ones; prints when `comImpressao`. False, having said why through TrataErroBD, when the books fail, a
    // row is refused or the user cancelled: the stored rows are then as they were.
    bool CALCULA_ANEXO12(bool comImpressao, bool naoSalva);
    // Prints the bimester's stored rows of the layout.
    void IMPRIMIR();

    // The function-10 commitments up to `fim`, with what the listing shows of each: `linha` 1 those of the own
    // sources, 2 those of the other sources.
    db::Sql RETORNA_SAUDE(int linha, QDate fim) const;

    // Operations on the lines of the last calculation.
    // Line 58's liquidated column takes line 45's committed one.
    void localizaRestos();
    // Zeroes the execution columns of every line, then localizaRestos.
    void zeraRegistros();
    // The restos columns derived from the typed ones, line by line.
    void calculaCampos();
    // Line 63 is the sum of the negative RP_NAO_PROCESSADO of the lines of "EXECUCAO_RESTOS", and the restos
    // controls follow; nothing is deleted or stored.
    void calculaTotalRestosNegativos();

    // The lines of the last calculation, stored or not; null before the first.
    LinhasDoAnexo* Linhas() { return linhas_.get(); }

private:
    class Medidor;

    bool Fechamento() const; // bimester 6, or GO's own layout: committed columns and unprocessed payables
    const char* ValorAPegar() const { return Fechamento() ? "DEMP_ACUMULADA" : "DLIQ_ACUMULADA"; }
    // The books up to the period end of the calculation under way: the run's, or the calculation's own.
    Livros& LivrosDoCalculo() const;
    bool TemAnoAnterior() const;
    void Prepara();

    // The restos a pagar of health inscribed in each restos year: INSCRITOS, CANCELADOS, PAGOS, APAGAR, PARCELA.
    struct RestosDoAno {
        QString ano;
        std::array<Currency, 5> valores{};
    };
    std::vector<RestosDoAno> LeRestosInscritos();
    void CalculaAntigo(LinhasDoAnexo& linhas, const Catalogo<Medida>& catalogo, Livros& livros);

    // The annex's own steps, at their places in the group table.
    void calculaPercentualAplicado(LinhasDoAnexo& linhas);
    void calculaValorReferente(LinhasDoAnexo& linhas);
    void calculaRestosSemCaixaAntigo(LinhasDoAnexo& linhas);
    Currency AplicadoNoAntigo(LinhasDoAnexo& linhas) const;
    Currency RestosSemCaixaDeGoias();
    void calculaApuracao(LinhasDoAnexo& linhas);
    void calculaRestosSemCaixa(LinhasDoAnexo& linhas);
    void calculaControlePercentual(LinhasDoAnexo& linhas);
    void calculaTotalRestos(LinhasDoAnexo& linhas);
    void calculaControleRestos(LinhasDoAnexo& linhas);

    TDM& dm_;
    db::Connection& conexao_;
    OpcoesDoAnexo12 opcoes_;
    Progress& progress_;
    ParametrosSTN parametros_;
    int ano_ = 0;
    QString uf_;
    QString nomeCliente_;
    bool temAnoAnterior_ = false;
    // The stored "EXECUCAO_RESTOS" rows of the bimester and layout: their codes and RP_NAO_PROCESSADO.
    std::vector<std::pair<int, Currency>> restosGuardados_;
    std::unique_ptr<LinhasDoAnexo> linhas_;
    Estante* estante_ = nullptr;
    Livros* livros_ = nullptr; // while CALCULA_ANEXO12 runs
};

} // namespace fiscal_reports::rreo12
