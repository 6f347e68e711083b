// The list of any query that its caller gives, narrowed by the words of its "Descrição" column.
#pragma once

#include "sicom/dialogs/ui/lista_de_escolha.h"

#include <optional>

class TDM;

namespace ui {
class TextEdit;
}

namespace sicom {

class TFrmPesquisaTodos : public ListaDeEscolha {
    Q_OBJECT

public:
    // `linhas` has a field "Descrição". Nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm, const QString& titulo, Table linhas,
                                      std::vector<TableColumn> colunas = {});

private:
    TFrmPesquisaTodos(QWidget* parent, TDM& dm, const QString& titulo, Table linhas, std::vector<TableColumn> colunas);

    void FiltraPelaDescricao();

    ui::TextEdit* descricao_;
};

} // namespace sicom
