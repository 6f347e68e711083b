// The generic search dialog: the rows of any query, narrowed down as the user types, from which one is chosen.
//
//     if (const auto conta = TFrmPesquisar::Escolhe(this, "Pesquisar Contas", LoadTable(dm_.Conexao().Query(kContas))))
//         edtBanco_->SetValue((*conta)["BANCO"]);
//
// With filters, each has a box of its own and the list is narrowed by "Filtrar", or Enter in a box:
//
//     TFrmPesquisar::EscolheComFiltros(this, "Receitas", receitas, {.filtros = {{"Código", "99999.99.9.9", CodigoComo},
//                                                                    {"Descrição", {}, DescricaoContem}}});
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace ui {
class Editor;
class TZUVADBGridConsulta;
} // namespace ui

struct FiltroDePesquisa {
    QString rotulo;
    QString mascara = {}; // of the box; a plain text box when empty
    // Whether the row passes what was typed, which is never blank. The value is data, never a filter text.
    std::function<bool(const Row&, const QString& digitado)> aceita = {};
};

struct OpcoesDePesquisa {
    // Without columns, every field is shown under its own name.
    std::vector<TableColumn> colunas = {};
    std::vector<FiltroDePesquisa> filtros = {};
    // What is listed until the first "Filtrar"; then every filled box counts, and blank boxes list every row.
    Table::Predicate inicial = {};
};

class TFrmPesquisar : public ui::Screen {
    Q_OBJECT

public:
    // Nothing when the user gives up. Without columns, every field is shown under its own name.
    static std::optional<Row> Escolhe(QWidget* parent, const QString& titulo, Table linhas,
                                      std::vector<TableColumn> colunas = {});
    static std::optional<Row> EscolheComFiltros(QWidget* parent, const QString& titulo, Table linhas,
                                                OpcoesDePesquisa opcoes);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFrmPesquisar(QWidget* parent, const QString& titulo, Table linhas, OpcoesDePesquisa opcoes);

    void MontaFiltros();
    void Filtra();
    void AplicaFiltros();
    void Conta();
    void Confirma();

    OpcoesDePesquisa opcoes_;
    TableModel* linhas_;
    QLineEdit* busca_;
    std::vector<std::pair<QWidget*, ui::Editor*>> caixas_;
    ui::TZUVADBGridConsulta* grade_;
    QLabel* contagem_;
    QPushButton* confirmar_;
};
