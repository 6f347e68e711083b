// The dialog in which a supplier or creditor is searched for and chosen.
#pragma once

#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <optional>

class QButtonGroup;
class QGroupBox;
class TDM;

namespace ui {
class TextEdit;
} // namespace ui

namespace sicom {

class TFrmPesqFornecedor : public EscolhaEmGrade {
    Q_OBJECT

public:
    // CODIGO, NOME, NOME_FANTASIA and CIDADE of the one chosen; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm);

private:
    TFrmPesqFornecedor(QWidget* parent, TDM& dm);

    void Pesquisa();

    TDM& dm_;
    ui::TextEdit* texto_;
    QButtonGroup* opcoes_;
    QButtonGroup* filtro_;
    QGroupBox* grupoDoFiltro_;
};

} // namespace sicom
