// The SICOM settings screen: the court's codes of the municipality, entities, units, deduction and transfer revenues,
// extra-budget accounts, carried and current commitments and contract annulments, and the responsible persons.
#pragma once

#include "platform/table/table.h"
#include "platform/ui/screen.h"

class GradeDeClassificacao;
class TDM;

namespace ui {
class ComboBox;
}

namespace sicom {

class TFrmConfig : public ui::Screen {
    Q_OBJECT

public:
    TFrmConfig(TDM& dm, QWidget* parent);

protected:
    bool CanClose() override;

private:
    QWidget* PaginaGeral();
    QWidget* PaginaDeDeducoes();
    QWidget* PaginaDeExtras();
    QWidget* PaginaDeRestos();
    QWidget* PaginaDeLiquidacoes();
    QWidget* PaginaDeEmpenhos();
    QWidget* PaginaDeContratos();
    QWidget* PaginaDeReceitas();

    void EscolheMunicipio();
    void EscolheOrgao(int linha);
    void EscolheTipoDeUnidade(int linha);
    void MostraUnidades();
    void EscolheDeducao(int linha);
    void EscolheReceita(int linha);
    void EscolheTipoDeExtra(int linha);
    void EscolheSubtipoDeExtra(int linha);
    void ConfiguraExtrasAutomatico();
    void ImportaExtras();

    TDM& dm_;
    Table orgaos_;
    ui::ComboBox* municipio_ = nullptr;
    GradeDeClassificacao* entidades_ = nullptr;
    GradeDeClassificacao* unidades_ = nullptr;
    GradeDeClassificacao* deducoes_ = nullptr;
    GradeDeClassificacao* extras_ = nullptr;
    GradeDeClassificacao* receitas_ = nullptr;
};

} // namespace sicom
