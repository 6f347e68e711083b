#include "sicom/settings/configuracoes/ui/pesquisas_tce.h"

#include "core/ui/caption.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "sicom/settings/configuracoes/listas.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace sicom {

std::optional<Row> TFrmPesqTipos::Escolhe(QWidget* parent, const QString& tipo) {
    ListaDeEscolha lista(parent, "  Tipos", TiposTCE(tipo), {{"CODIGO", "Código"}, {"DESCR", "Descrição"}});
    lista.setWindowTitle("Pesquisa Tipos");
    return lista.Escolhida();
}

std::optional<Row> TFrmPesqOrgaoXML::Escolhe(QWidget* parent, Table orgaos) {
    return ListaDeEscolha(parent, "  ORGÃOS TCE", std::move(orgaos),
                          {{"CODORGAO", "Orgão"}, {"ORGAO", "Nome"}, {"TIPO", "Tipo"}})
        .Escolhida();
}

std::optional<Row> TfrmLocalizaRecTCE::Escolhe(QWidget* parent) {
    ListaDeEscolha lista(parent, "LOCALIZAR RECEITAS DO TRIBUNAL", ReceitasDeTransferenciaTCE(),
                         {{"COD_TCE", "Cód.Receita TCE"}, {"NOMRE_TCE", "Descrição"}});
    lista.setWindowTitle("Localizar as receitas do TCE");
    return lista.Escolhida();
}

std::optional<Row> TFrmLocRecFundeb::Escolhe(QWidget* parent, TDM& dm, Table deducoes) {
    return TFrmLocRecFundeb(parent, dm, std::move(deducoes)).Escolhida();
}

TFrmLocRecFundeb::TFrmLocRecFundeb(QWidget* parent, TDM& dm, Table deducoes)
    : ListaDeEscolha(parent, "   RECEITAS FUNDEB TCE/MS", std::move(deducoes),
                     {{"CODRE", "Cód.Receita TCM"}, {"NOMRE", "Descrição"}, {"TIPO", "Tipo"}}),
      codigo_(new ui::MaskedEdit("99999.99.9.9")),
      descricao_(new ui::TextEdit) {
    CaptionForm(this, dm);
    codigo_->setObjectName("edtCodigo");
    descricao_->setObjectName("edtDescricao");
    Body()->insertWidget(
        0, ui::Group("Pesquisar", ui::Line({{"Código", codigo_},
                                            {"Descrição", descricao_, 1},
                                            {"", ui::NewButton(
                                                     "Filtrar", [this] { Filtra(); }, ui::Icon::Search)}})));
    grade_->SetFilter(DeducaoAnalitica);
    PesquisaComEnter([this] { Filtra(); });
    codigo_->setFocus();
}

// Both boxes that are filled must hold; with both blank every row shows, the synthetic ones too.
void TFrmLocRecFundeb::Filtra() {
    const QString codigo = codigo_->IsBlank() ? QString() : codigo_->GetValue().Text();
    const QString descricao = descricao_->IsBlank() ? QString() : descricao_->GetValue().Text();
    grade_->SetFilter([codigo, descricao](const Row& deducao) {
        return (codigo.isEmpty() || DeducaoComCodigo(deducao, codigo)) &&
               (descricao.isEmpty() || DeducaoComDescricao(deducao, descricao));
    });
    grade_->setFocus();
}

} // namespace sicom
