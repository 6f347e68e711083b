// Which extra-budget accounts the automatic fill of VII or VIII reads for each group of insured. The fields are typed,
// or copied from a row with a double click, and "Confirmar" adds them as a new row; Ctrl+Del on the list deletes one.
#pragma once

#include "platform/table/table.h"
#include "platform/ui/screen.h"

#include <memory>
#include <optional>

class CampoEntidade;
class QLabel;
class TDM;

namespace ui {
class ComboBox;
class IntegerEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace annexes {

class CadastroDeConfiguracao;

class TFrmConfiguracao : public ui::Screen {
    Q_OBJECT

public:
    // `regimeProprio`: VII, else VIII.
    TFrmConfiguracao(TDM& dm, bool regimeProprio, QWidget* parent);
    ~TFrmConfiguracao() override;

private:
    void Confirma();
    void Exclui();
    void CopiaLinha();
    void DescreveFicha();
    // The entity whose accounts are searched; without one the user is told and taken to its field.
    std::optional<int> EmpresaDaPesquisa();
    void PesquisaFicha(Table fichas);

    TDM& dm_;
    std::unique_ptr<CadastroDeConfiguracao> cadastro_;
    CampoEntidade* entidade_;
    ui::IntegerEdit* ficha_;
    QLabel* descricao_;
    ui::ComboBox* tipo_;
    ui::TZUVADBGridConsulta* grade_;
};

} // namespace annexes
