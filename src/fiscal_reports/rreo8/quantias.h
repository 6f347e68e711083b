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

private:
    Currency SaldoBancario(Currency DetalheBancario::*ate, const Mascara& fonte);
    bool DoFundeb(const Codigo& tipo, const Codigo& fonte);
    bool DoSalarioEducacao(const Codigo& tipo, const Codigo& fonte);

    Livros& livros_;
    Leituras& leituras_;
    Variante variante_;
    int ano_;
    int bimestre_;
};

} // namespace fiscal_reports::rreo8
