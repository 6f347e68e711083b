// The amounts of RREO annex 8 that are not revenue or expense of a line: the FUNDEB deductions, the control of last
// year's FUNDEB resources, the restos a pagar, the cash control and the deductions of the constitutional limit. Each
// is taken in memory from one read of Leituras or Livros. Amounts are in reais.
#pragma once

#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rreo8/catalogo.h"
#include "fiscal_reports/rreo8/leituras.h"

namespace fiscal_reports::rreo8 {

struct ValoresDeRestos {
    Currency saldo;     // committed less paid (VALOR1)
    Currency cancelado; // the cancellations, positive
};

struct ValoresDosFundos {
    Currency fundeb;
    Currency salarioEducacao;
};

// 2021's restos of a line: committed (cancellations included), liquidated, paid and cancelled (positive).
struct RestosDaLinha {
    Currency empenhado;
    Currency liquidado;
    Currency pago;
    Currency cancelado;
};

// 2021's surplus of last year's FUNDEB: the bank balance and the restos a pagar that it owes, both at 1 January.
struct SuperavitDoFundeb {
    Currency empenhado;
    Currency saldo;
};

// 2021's payments from last year's FUNDEB balance, up to the first four-month period and after it.
struct SuperavitAplicado {
    Currency ateMarco;
    Currency aposMarco;
};

class Quantias {
public:
    // `codigo`s are those of the national catalogue (CodigoNacional). `ano` is the exercise; `bimestre` 1 to 6.
    Quantias(Livros& livros, Leituras& leituras, Variante variante, int ano, int bimestre);

    // Lines 58, 59 (16.1, 16.2; only at the sixth bimester), 61 and 62 (17.1, 17.2).
    Currency DeducaoDoFundeb(int codigo);
    // GO's lines 58, 59 (at any bimester), 61, 62, 64 and 65, by the state's fund codes.
    Currency DeducaoDoFundebDeGoias(int codigo);
    // Lines 68 (20) and 69 (21).
    Currency ControleDosRecursos(int codigo);
    // Lines 101 (44.1) and 102 (44.2).
    ValoresDeRestos Restos(int codigo);
    // Lines 103 to 114 of the cash control.
    ValoresDosFundos Disponibilidade(int codigo);

    // The deductions of the constitutional limit: the expense of the Union's FUNDEB complement (committed at the
    // sixth bimester, liquidated before), the payments from last year's surplus of the other tax resources
    // (`comOrdem`: only those of a payment order in ORDPAG), the education payables of the year left without cash
    // (sixth bimester), and the restos a pagar of education cancelled in the year.
    Currency Complemento();
    Currency SuperavitDeOutrosImpostos(bool comOrdem);
    Currency RestosSemDisponibilidade();
    Currency RestosCancelados();

    // GO's deductions of the limit: the liquidated expense of last year's surplus of the FUNDEB (`grupos` 218 and
    // 219) or of the own resources (201 and 200); the payables of the year beyond the cash of the FUNDEB and of the
    // own resources; the commitments of the classes that the FUNDEB limit leaves out.
    Currency SuperavitDeGoias(std::initializer_list<const char*> grupos);
    Currency RestosSemDisponibilidadeDeGoias();
    Currency ClassesExcluidasDeGoias();

    // The 2021 layout: lines 71 to 73 (34.1 to 34.3), 102 to 107 of the cash control (48 to 53), 31 and 32 (8.1,
    // 8.2) and 56 and 57 (23.1, 23.2). Another code gives zeros.
    RestosDaLinha RestosDe2021(int codigo);
    ValoresDosFundos DisponibilidadeDe2021(int codigo);
    SuperavitDoFundeb Superavit(int codigo);
    SuperavitAplicado Aplicado(int codigo);

private:
    Currency SaldoBancario(Currency DetalheBancario::*ate, const Mascara& fonte);
    bool DoFundeb(const Codigo& tipo, const Codigo& fonte);
    bool DoSalarioEducacao(const Codigo& tipo, const Codigo& fonte);
    // The restos of the sheets that have a commitment of the line dated up to the period end, and of those only
    // the commitments of the line.
    RestosDaLinha SomaDosRestos(const std::function<bool(const EmpenhoDeRestos&)>& daLinha);
    // Whose collections count, by the EXTRA of the collecting sheet.
    enum class Fichas { Todas, DoOrcamento, DoOrcamentoOuSemMarca };
    // The collections of the sheets that `aceita` takes among `fichas`; with `comDeducoes` also those of the other
    // deductions (9…, but not 95… and 97…) of such sheets.
    Currency Arrecadado(const std::function<bool(const FichaDeReceita&)>& aceita, Fichas fichas, bool comDeducoes);
    // The payments by bank detail (CONTA and CONTAD) that `aceita` takes with the detail.
    Currency PagoPelasContas(Currency PagamentoPorConta::*ate,
                             const std::function<bool(const PagamentoPorConta&, const DetalheBancario&)>& aceita);

    Livros& livros_;
    Leituras& leituras_;
    Variante variante_;
    int ano_;
    int bimestre_;
};

} // namespace fiscal_reports::rreo8
