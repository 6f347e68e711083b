#include "annexes/ui/frm_financeiro.h"

#include "annexes/avulsos/avulsos.h"
#include "annexes/ui/campo_de_escopo.h"
#include "annexes/ui/campo_de_vinculo.h"
#include "core/ui/jobs.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>

namespace annexes {
namespace {

// The dialog's own month names, "03 - Março" with its cedilla.
const QStringList kMeses = {"01 - Janeiro",  "02 - Fevereiro", "03 - Março",    "04 - Abril",
                            "05 - Maio",     "06 - Junho",     "07 - Julho",    "08 - Agosto",
                            "09 - Setembro", "10 - Outubro",   "11 - Novembro", "12 - Dezembro"};

constexpr int kCemPorCento = 100;

QProgressBar* NovaBarra(const QString& nome) {
    auto* barra = new QProgressBar;
    barra->setObjectName(nome);
    barra->setRange(0, kCemPorCento);
    barra->setValue(0);
    return barra;
}

} // namespace

TFrmFinanceiro::TFrmFinanceiro(TDM& dm, int mes, QWidget* parent, Impressao imprime)
    : ui::Screen("PERIODO", parent),
      dm_(dm),
      imprime_(std::move(imprime)),
      job_(this),
      geral_(NovaBarra("EV")),
      etapa_(NovaBarra("Ev2")) {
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

    escopo_ = new CampoDeEscopo(dm, "  Entidade  ");
    escopo_->MostraIncognitaAteSair();

    especificaVinculo_ = new QCheckBox("Especificar vinculo");
    vinculo_ = new CampoDeVinculo(dm, "editvincpre", "editvinccod");
    auto* vinculo = new QVBoxLayout;
    vinculo->addWidget(vinculo_);
    painelVinculo_ = ui::Group("  Vinc Receita/Despesa  ", vinculo);
    painelVinculo_->setVisible(false);
    ui::Connect(especificaVinculo_, &QCheckBox::clicked, this, [this] {
        painelVinculo_->setVisible(especificaVinculo_->isChecked());
        vinculo_->Limpa();
    });

    Body()->addLayout(ui::Line({{"Mês de referência", mes_, 1}}));
    Body()->addWidget(ui::Group("  EMPENHOS RESERVA  ", reservas));
    Body()->addWidget(escopo_);
    Body()->addWidget(especificaVinculo_);
    Body()->addWidget(painelVinculo_);
    Body()->addStretch();
    Body()->addWidget(geral_);
    Body()->addWidget(etapa_);
    // The step's bar follows the run's reads; the whole's stands at the part done by the steps behind.
    job_.ShowProgressIn(etapa_);
    ui::Connect(&job_, &ui::Job::Progressed, this, [this](const QString& texto, qint64 feitos, qint64 total) {
        const auto etapas = EtapasDoBalanceteFinanceiro();
        const auto etapa =
            std::ranges::find(etapas, texto, [](const EtapaDoFinanceiro& e) { return QString(e.texto); });
        if (etapa == etapas.end())
            return;
        const bool acabada = total > 0 && feitos >= total;
        geral_->setValue(acabada ? etapa->avanco : etapa == etapas.begin() ? 0 : std::prev(etapa)->avanco);
    });
    // Each run prints anew; a month, entity or group found missing is given with the dialog still open.
    AddPrimaryButton("OK", [this] { Executa(); });
    AddCloseButton("&Cancelar");
    // Room for the link's box when it opens, within the screen: on a low one the body scrolls.
    setMinimumWidth(420);
    ui::ResizeWithinScreen(*this, QSize(420, 520));
}

void TFrmFinanceiro::Abre(QWidget* parent, TDM& dm, int mes, Impressao imprime) {
    TFrmFinanceiro(dm, mes, parent, std::move(imprime)).exec();
}

void TFrmFinanceiro::Executa() {
    if (!imprime_)
        return;
    const Selecao selecao = Escolhas();
    geral_->setValue(0);
    etapa_->setValue(0);
    ::Executa(job_, dm_, [&](Progress& progresso) { imprime_(selecao, progresso); });
}

Selecao TFrmFinanceiro::Escolhas() const {
    Selecao selecao{{"Mes", mes_->IsBlank() ? QString() : QString::number(mes_->GetValue().Int())},
                    {"VinGrupo", vinculo_->GetVinculo().grupo},
                    {"VinCodigo", vinculo_->GetVinculo().codigo},
                    {"Reservas", reservas_->isChecked() ? "S" : "N"}};
    escopo_->Preenche(selecao);
    return selecao;
}

} // namespace annexes
