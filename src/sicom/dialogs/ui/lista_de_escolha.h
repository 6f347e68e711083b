// A dialog that offers the rows of a list, of which one is chosen by "&Confirmar", a double click or Enter in the grid,
// and "Cancela&r" or Esc gives up. The window's caption is the band's title unless the dialog sets its own.
#pragma once

#include "sicom/dialogs/ui/escolha_em_grade.h"

namespace sicom {

class ListaDeEscolha : public EscolhaEmGrade {
    Q_OBJECT

public:
    // Without columns, every field is shown under its own name.
    ListaDeEscolha(QWidget* parent, const QString& titulo, Table linhas, std::vector<TableColumn> colunas = {});

    using EscolhaEmGrade::Escolhida;
};

} // namespace sicom
