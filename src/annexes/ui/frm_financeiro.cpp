#include "annexes/ui/frm_financeiro.h"

#include "core/ui/entity_field.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace annexes {
namespace {

// The dialog's own month names, "03 - Março" with its cedilla.
const QStringList kMeses = {"01 - Janeiro",  "02 - Fevereiro", "03 - Março",    "04 - Abril",
                            "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                            "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};

constexpr std::array kEscopos = {"Consolidado", "Entidade", "Grupo"};

QWidget* Painel(const QString& rotulo, QWidget* campo) {
    auto* painel = new QWidget;
    auto* linha = ui::Line({{rotulo, campo, 1}});
    linha->setContentsMargins({});
    painel->setLayout(linha);
    return painel;
}

} // namespace

TFrmFinanceiro::TFrmFinanceiro(TDM& dm, int mes, QWidget* parent) : ui::Screen("PERIODO", parent) {
    setWindowTitle("Financeiro");
    mes_ = new ui::ComboBox;
    mes_->setObjectName("cbMesRef");
    std::vector<ui::Choice> meses;
    for (int i = 0; i < kMeses.size(); ++i)
        meses.push_back({i + 1, kMeses[i]});
    mes_->SetChoices(std::move(meses));
    mes_->SetValue(std::clamp(mes, 1, 12));

    reservas_ = new QCheckBox("Entra no Balancete");
    reservas_->setChecked(true);
    auto* reservas = new QVBoxLayout;
    reservas->addWidget(reservas_);

    escopo_ = new QButtonGroup(this);
    auto* opcoes = new QHBoxLayout;
    for (int i = 0; i < static_cast<int>(kEscopos.size()); ++i) {
        auto* opcao = new QRadioButton(kEscopos[static_cast<size_t>(i)]);
        escopo_->addButton(opcao, i);
        opcoes->addWidget(opcao);
    }
    escopo_->button(0)->setChecked(true);
    ui::Connect(escopo_, &QButtonGroup::idClicked, this, [this] { AoTrocarDeEscopo(); });
    empresa_ = new CampoEntidade(dm);
    grupo_ = CampoEntidade::DeGrupos(dm);
    painelEmpresa_ = Painel("Entidade", empresa_);
    painelGrupo_ = Painel("Grupo de Entidade", grupo_);
    auto* escopo = new QVBoxLayout;
    escopo->addLayout(opcoes);
    escopo->addWidget(painelEmpresa_);
    escopo->addWidget(painelGrupo_);

    especificaVinculo_ = new QCheckBox("Especificar vinculo");
    vinGrupo_ = new ui::MaskedEdit("999");
    vinCodigo_ = new ui::MaskedEdit("999");
    vinGrupo_->SetWidthInCharacters(4);
    vinCodigo_->SetWidthInCharacters(4);
    auto* vinculo = new QVBoxLayout;
    vinculo->addLayout(ui::Line({{"Grupo", vinGrupo_}, {"Codigo", vinCodigo_}}));
    painelVinculo_ = ui::Group("  Vinc Receita/Despesa  ", vinculo);
    painelVinculo_->setVisible(false);
    ui::Connect(especificaVinculo_, &QCheckBox::clicked, this, [this] {
        painelVinculo_->setVisible(especificaVinculo_->isChecked());
        vinGrupo_->clear();
        vinCodigo_->clear();
    });

    Body()->addLayout(ui::Line({{"Mês de referência", mes_, 1}}));
    Body()->addWidget(ui::Group("  EMPENHOS RESERVA  ", reservas));
    Body()->addWidget(ui::Group("  Entidade  ", escopo));
    Body()->addWidget(especificaVinculo_);
    Body()->addWidget(painelVinculo_);
    Body()->addStretch();
    AddPrimaryButton("OK", [this] { accept(); });
    AddCloseButton("&Cancelar");
    AoTrocarDeEscopo();
    resize(460, 380);
}

std::optional<Selecao> TFrmFinanceiro::Escolhe(TDM& dm, int mes, QWidget* parent) {
    TFrmFinanceiro dialogo(dm, mes, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.Escolhas();
}

Selecao TFrmFinanceiro::Escolhas() const {
    const auto codigo = [](const CampoEntidade* campo) {
        const Value valor = campo->GetValue();
        return valor.IsNull() ? QString() : valor.Text();
    };
    const int escopo = std::max(escopo_->checkedId(), 0);
    return {{"Mes", mes_->IsBlank() ? QString() : QString::number(mes_->GetValue().Int())},
            {"Escopo", kEscopos[static_cast<size_t>(escopo)]},
            {"Empresa", escopo == 1 ? codigo(empresa_) : QString()},
            {"Grupo", escopo == 2 ? codigo(grupo_) : QString()},
            {"VinGrupo", vinGrupo_->IsBlank() ? QString() : vinGrupo_->text().trimmed()},
            {"VinCodigo", vinCodigo_->IsBlank() ? QString() : vinCodigo_->text().trimmed()},
            {"Reservas", reservas_->isChecked() ? "S" : "N"}};
}

void TFrmFinanceiro::AoTrocarDeEscopo() {
    painelEmpresa_->setVisible(escopo_->checkedId() == 1);
    painelGrupo_->setVisible(escopo_->checkedId() == 2);
}

} // namespace annexes
