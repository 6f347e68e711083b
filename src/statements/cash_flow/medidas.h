// The measures and conditions from which the lines of the cash flow are written.
#pragma once

#include "statements/cash_flow/catalogo_fluxo.h"

namespace statements::fluxo {

// How revenue lines are summed.
struct Receitas {
    // Up to 2016 a deduction has lines of its own, as an outflow. Since then it lowers the revenue that it reduces.
    bool deducoesAParte = false;
    bool soEmCaixa = false;

    MedidaDeCaixa operator()(const QStringList& padroes, const QStringList& exceto = {}) const;
};

MedidaDeCaixa Creditos(const FiltroDeLancamento& filtro);
MedidaDeCaixa Debitos(const FiltroDeLancamento& filtro);

// Payments, of the year's commitments or of carried ones, that pass.
FiltroDeLancamento Pagos(const FiltroDeLancamento& filtro);
// What was paid under one of these expense categories and none of the exceptions.
MedidaDeCaixa PagoEm(const QStringList& padroes, const QStringList& exceto = {});

// Patterns of expense categories: Modalidades({91}) is "____91%", ElementosDeCapital({51}) is "4._.__.51%".
QStringList Modalidades(std::initializer_list<int> modalidades);
QStringList ElementosDeCapital(std::initializer_list<int> elementos);

} // namespace statements::fluxo
