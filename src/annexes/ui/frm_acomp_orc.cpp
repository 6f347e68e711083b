#include "annexes/ui/frm_acomp_orc.h"

#include "annexes/ui/frm_localiza_despesa.h"
#include "core/dm.h"
#include "core/ui/entity_field.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace annexes {
namespace {

constexpr std::array kEscopos = {"Consolidado", "Entidade", "Grupo"};

// Six digits where the organs have fewer than three.
QString MascaraDaUnidade(TDM& dm) {
    for (const db::Row& linha : dm.Conexao().Query("SELECT FIRST 1 TAMORGAO FROM PARAMORC"))
        return linha.OptionalInt("TAMORGAO").value_or(3) < 3 ? "999999" : "9999999";
    return "9999999";
}

} // namespace

TFrmAcompOrc::TFrmAcompOrc(TDM& dm, QWidget* parent)
    : ui::Screen("Acompanhamento Orçamentário", parent),
      dm_(dm),
      data_(new ui::DateEdit),
      unidade_(new ui::MaskedEdit("9999999")) {
    setWindowTitle("Acompanhamento Orçamentário");
    data_->setObjectName("dataref");
    unidade_->setObjectName("Editlocal");

    escopo_ = new QButtonGroup(this);
    auto* opcoes = new QHBoxLayout;
    for (int i = 0; i < static_cast<int>(kEscopos.size()); ++i) {
        auto* opcao = new QRadioButton(kEscopos[static_cast<size_t>(i)]);
        escopo_->addButton(opcao, i);
        opcoes->addWidget(opcao);
    }
    escopo_->button(0)->setChecked(true);
    empresa_ = new CampoEntidade(dm);
    grupo_ = CampoEntidade::DeGrupos(dm);
    auto* painelEmpresa = new QWidget;
    painelEmpresa->setLayout(ui::Line({{"Entidade", empresa_, 1}}));
    auto* painelGrupo = new QWidget;
    painelGrupo->setLayout(ui::Line({{"Grupo de Entidade", grupo_, 1}}));
    const auto mostra = [this, painelEmpresa, painelGrupo] {
        painelEmpresa->setVisible(escopo_->checkedId() == 1);
        painelGrupo->setVisible(escopo_->checkedId() == 2);
    };
    ui::Connect(escopo_, &QButtonGroup::idClicked, this, mostra);
    auto* escopo = new QVBoxLayout;
    escopo->addLayout(opcoes);
    escopo->addWidget(painelEmpresa);
    escopo->addWidget(painelGrupo);

    Body()->addLayout(ui::Line({{"Data de Referência", data_}}));
    Body()->addLayout(ui::Line(
        {{"Unidade",
          sicom::ComPesquisa(unidade_, "Consulta tabela de Unidade/SubUnidade", [this] { PesquisaUnidade(); }), 1}}));
    Body()->addWidget(ui::Group("  Escolha o Tipo de Filtro para Entidade   ", escopo));
    Body()->addStretch();
    AddPrimaryButton("&Imprimir", [this] { accept(); });
    AddCloseButton("&Cancela");
    mostra();
    resize(480, 320);
}

std::optional<Selecao> TFrmAcompOrc::Escolhe(TDM& dm, QWidget* parent) {
    TFrmAcompOrc dialogo(dm, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.Escolhas();
}

Selecao TFrmAcompOrc::Escolhas() const {
    const auto codigo = [](const CampoEntidade* campo) {
        const Value valor = campo->GetValue();
        return valor.IsNull() ? QString() : valor.Text();
    };
    const int escopo = std::max(escopo_->checkedId(), 0);
    return {{"Data", data_->text()},
            {"Unidade", unidade_->IsBlank() ? QString() : unidade_->text().trimmed()},
            {"Escopo", kEscopos[static_cast<size_t>(escopo)]},
            {"Empresa", escopo == 1 ? codigo(empresa_) : QString()},
            {"Grupo", escopo == 2 ? codigo(grupo_) : QString()}};
}

void TFrmAcompOrc::PesquisaUnidade() {
    if (const std::optional<Row> unidade =
            TFrmLocalizadespesa::Escolhe(this, dm_, *ClassificacaoDe(3), MascaraDaUnidade(dm_)))
        unidade_->setText(unidade->Text("CODLO"));
}

} // namespace annexes
