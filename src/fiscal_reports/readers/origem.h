// Whose a fact of the books is: its national source of funds and its entity, by which a fiscal report restricts
// its lines to a pension plan.
#pragma once

#include "fiscal_reports/model/mascara.h"

namespace fiscal_reports {

struct Origem {
    Codigo fonte;                    // FONTE_STN of the revenue sheet, the expense sheet or the journal entry
    bool entidadeCadastrada = false; // in TABEMPRESA, which the reports' queries join
    std::optional<int> tipoEntidade; // TABEMPRESA.TIPO; 8 is the pension fund
    Codigo planoDaEntidade;          // TABEMPRESA.TIPO_PLANO_PREV
};

// Which facts belong to a plan. From 2020 the source of funds tells ("_.410%" the pension plan, "_.420%" the
// financial plan, "_.430%" the fund's administration); in 2019 the pension fund's entity and its plan.
class FiltroDoPlano {
public:
    static FiltroDoPlano PorFonte(const char* padrao) { return FiltroDoPlano(Mascara({padrao}), {}); }
    static FiltroDoPlano PorEntidade(const char* plano) { return FiltroDoPlano({}, QString::fromUtf8(plano)); }
    // Every fact of a registered entity.
    static FiltroDoPlano Todos() { return FiltroDoPlano({}, {}); }

    bool Aceita(const Origem& origem) const;

private:
    FiltroDoPlano(Mascara fonte, QString plano) : fonte_(std::move(fonte)), plano_(std::move(plano)) {}

    Mascara fonte_;
    QString plano_;
};

} // namespace fiscal_reports
