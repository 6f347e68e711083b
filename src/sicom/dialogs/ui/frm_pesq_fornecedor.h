// The dialog in which a supplier or creditor is searched for and chosen.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"

#include <optional>

class QButtonGroup;
class QGroupBox;
class TDM;

namespace ui {
class TextEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace sicom {

class TFrmPesqFornecedor : public ui::Screen {
    Q_OBJECT

public:
    // CODIGO, NOME, NOME_FANTASIA and CIDADE of the one chosen; nothing when the user gives up.
    static std::optional<Row> Escolhe(QWidget* parent, TDM& dm);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFrmPesqFornecedor(QWidget* parent, TDM& dm);

    void Pesquisa();
    void Confirma();

    TDM& dm_;
    TableModel linhas_;
    ui::TextEdit* texto_;
    QButtonGroup* opcoes_;
    QButtonGroup* filtro_;
    QGroupBox* grupoDoFiltro_;
    ui::TZUVADBGridConsulta* grade_;
};

} // namespace sicom
