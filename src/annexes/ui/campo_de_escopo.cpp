#include "annexes/ui/campo_de_escopo.h"

#include "annexes/ui/pesquisas_de_entidade.h"
#include "core/ui/entity_field.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace annexes {
namespace {

constexpr std::array kEscopos = {"Consolidado", "Entidade", "Grupo"};

// A field that names its code takes the line's width; a typed code's box keeps to the left.
QWidget* Painel(const QString& rotulo, QWidget* campo, bool nomeia) {
    auto* painel = new QWidget;
    auto* linha = ui::Line({{rotulo, campo, nomeia ? 1 : 0}});
    linha->setContentsMargins({});
    painel->setLayout(linha);
    return painel;
}

QString Codigo(const ui::Editor* campo) {
    const Value valor = campo->GetValue();
    return valor.IsNull() ? QString() : valor.Text();
}

} // namespace

CampoDeEscopo::CampoDeEscopo(TDM& dm, const QString& titulo, Codigos codigos, QWidget* parent)
    : QGroupBox(titulo, parent), opcoes_(new QButtonGroup(this)) {
    // A field that looks its code up and names it, or a box where the code is only typed.
    QWidget* empresa = nullptr;
    QWidget* grupo = nullptr;
    if (codigos == Codigos::Pesquisados) {
        auto* entidade = new CampoEntidade(dm);
        auto* deGrupos = CampoEntidade::DeGrupos(dm);
        PesquisaEntidades(*entidade, dm);
        PesquisaGrupos(*deGrupos, dm);
        empresa = entidade, empresa_ = entidade;
        grupo = deGrupos, grupo_ = deGrupos;
    } else {
        auto* entidade = new ui::IntegerEdit(6);
        auto* deGrupos = new ui::IntegerEdit(6);
        empresa = entidade, empresa_ = entidade;
        grupo = deGrupos, grupo_ = deGrupos;
    }
    auto* botoes = new QHBoxLayout;
    for (int i = 0; i < static_cast<int>(kEscopos.size()); ++i) {
        auto* opcao = new QRadioButton(kEscopos[static_cast<size_t>(i)]);
        opcoes_->addButton(opcao, i);
        botoes->addWidget(opcao);
    }
    opcoes_->button(0)->setChecked(true);
    ui::Connect(opcoes_, &QButtonGroup::idClicked, this, [this] { AoTrocar(); });
    const bool nomeia = codigos == Codigos::Pesquisados;
    painelEmpresa_ = Painel("Entidade", empresa, nomeia);
    painelGrupo_ = Painel("Grupo de Entidade", grupo, nomeia);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(painelEmpresa_);
    layout->addWidget(painelGrupo_);
    AoTrocar();
}

void CampoDeEscopo::MostraIncognitaAteSair() {
    for (ui::Editor* campo : {empresa_, grupo_})
        if (auto* pesquisado = dynamic_cast<CampoEntidade*>(campo))
            pesquisado->MostraIncognitaAteConsultar(true);
}

QString CampoDeEscopo::Escopo() const {
    return kEscopos[static_cast<size_t>(std::max(opcoes_->checkedId(), 0))];
}

void CampoDeEscopo::Preenche(Selecao& selecao) const {
    const int escopo = std::max(opcoes_->checkedId(), 0);
    selecao["Escopo"] = Escopo();
    selecao["Empresa"] = escopo == 1 ? Codigo(empresa_) : QString();
    selecao["Grupo"] = escopo == 2 ? Codigo(grupo_) : QString();
}

void CampoDeEscopo::AoTrocar() {
    painelEmpresa_->setVisible(opcoes_->checkedId() == 1);
    painelGrupo_->setVisible(opcoes_->checkedId() == 2);
}

} // namespace annexes
