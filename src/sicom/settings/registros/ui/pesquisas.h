// The searches that the registers open beside their boxes, and the box with its search button.
#pragma once

#include "platform/table/row.h"
#include "platform/ui/widgets/choices.h"

#include <optional>

class QToolButton;
class QWidget;
class TDM;

namespace sicom {

// ENTIDADE and "Descrição".
std::optional<Row> PesquisaEntidade(QWidget* pai, TDM& dm);
// PODER, "Orgão", UNIDADE and "Descrição"; never a unit of power 99.
std::optional<Row> PesquisaUnidadeExecutora(QWidget* pai, TDM& dm);
// "Cód.Dívida" and "Descrição".
std::optional<Row> PesquisaDivida(QWidget* pai, TDM& dm);

// The box, and beside it the search button with its hint.
QWidget* ComPesquisa(const std::vector<QWidget*>& caixas, QToolButton* botao);

// The months as the registers store them, "01" to "12".
std::vector<ui::Choice> MesesArmazenados();
// Items whose stored value is their first two characters.
std::vector<ui::Choice> PeloCodigo(const QStringList& textos);

} // namespace sicom
