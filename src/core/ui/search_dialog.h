// The generic search dialog: the rows of any query, narrowed down as the user types, from which one is chosen.
//
//     if (const auto conta = TFrmPesquisar::Escolhe(this, "Pesquisar Contas", LoadTable(dm_.Conexao().Query(kContas))))
//         edtBanco_->SetValue((*conta)["BANCO"]);
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace ui {
class TZUVADBGridConsulta;
}

class TFrmPesquisar : public ui::Screen {
    Q_OBJECT

public:
    // Nothing when the user gives up. Without columns, every field is shown under its own name.
    static std::optional<Row> Escolhe(QWidget* parent, const QString& titulo, Table linhas,
                                      std::vector<TableColumn> colunas = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFrmPesquisar(QWidget* parent, const QString& titulo, Table linhas, std::vector<TableColumn> colunas);

    void Filtra();
    void Conta();
    void Confirma();

    TableModel* linhas_;
    QLineEdit* busca_;
    ui::TZUVADBGridConsulta* grade_;
    QLabel* contagem_;
    QPushButton* confirmar_;
};
