#include "annexes/ui/frm_digitacao.h"

#include "annexes/prestacao/contribuicoes.h"
#include "annexes/prestacao/digitacao.h"
#include "annexes/prestacao/utilizacao_dos_recursos.h"
#include "annexes/previdencia/contas.h"
#include "annexes/previdencia/previdencia.h"
#include "annexes/ui/frm_configuracao.h"
#include "annexes/ui/pesquisas_de_entidade.h"
#include "core/dm.h"
#include "core/ui/entity_field.h"
#include "core/ui/jobs.h"
#include "core/util/cpf_cnpj.h"
#include "core/version.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/theme.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/gradient_band.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include <utility>

namespace annexes {
namespace {

// The month of a typed row: digits only, kept with two.
class EdicaoDeMes : public ui::TextEdit {
public:
    EdicaoDeMes() {
        setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), this));
        SetWidthInCharacters(3);
    }

protected:
    Value Parse() const override { return MesComDoisDigitos(text()); }
};

// Two parts side by side while the width holds both, else one above the other, so that a narrow screen scrolls only up
// and down. Parts set apart stand at the two ends of the line, and one under the other at the left.
class LadoALado : public QWidget {
public:
    LadoALado(QWidget* primeiro, QWidget* segundo, bool afastados)
        : primeiro_(primeiro),
          segundo_(segundo),
          afastados_(afastados),
          layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
        layout_->setContentsMargins({});
        layout_->addWidget(primeiro, afastados ? 0 : 1, afastados ? Qt::AlignLeft : Qt::Alignment());
        layout_->addWidget(segundo, afastados ? 0 : 1, afastados ? Qt::AlignRight : Qt::Alignment());
    }

    QSize minimumSizeHint() const override {
        return {std::max(primeiro_->minimumSizeHint().width(), segundo_->minimumSizeHint().width()),
                layout_->minimumSize().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const int lado = primeiro_->minimumSizeHint().width() + std::max(layout_->spacing(), 0) +
                         segundo_->minimumSizeHint().width();
        const QBoxLayout::Direction direcao = width() >= lado ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (layout_->direction() != direcao) {
            layout_->setDirection(direcao);
            if (afastados_)
                layout_->setAlignment(segundo_, direcao == QBoxLayout::LeftToRight ? Qt::AlignRight : Qt::AlignLeft);
            updateGeometry();
        }
        QWidget::resizeEvent(event);
    }

private:
    QWidget* primeiro_;
    QWidget* segundo_;
    bool afastados_;
    QBoxLayout* layout_;
};

// "Critérios dos Cálculos Automáticos".
class TFrmObservacoes : public ui::Screen {
public:
    TFrmObservacoes(const QStringList& linhas, QWidget* parent)
        : ui::Screen("Critérios dos Cálculos Automáticos", parent) {
        setWindowTitle("Observações");
        auto* texto = new QPlainTextEdit(linhas.join('\n'));
        texto->setReadOnly(true);
        Body()->addWidget(texto, 1);
        AddCloseButton("Fechar");
        ui::ResizeWithinScreen(*this, QSize(820, 600));
    }
};

} // namespace

TFrmDigitacao::TFrmDigitacao(TDM& dm, const FormularioDigitado& formulario, QWidget* parent)
    : TFrmDigitacao(dm, new CadastroDigitado(dm, formulario), parent) {}

TFrmDigitacao::TFrmDigitacao(TDM& dm, CadastroDigitado* cadastro, QWidget* parent)
    : TelaDeCadastro({}, std::unique_ptr<Cadastro>(cadastro), cadastro->Formulario().grade, parent),
      cadastro_(cadastro) {
    const FormularioDigitado& formulario = cadastro->Formulario();
    setWindowTitle("TCE - MS");
    // The typed forms' heading stands on a band shaded from teal down to black, as large as the other screens' titles.
    auto* faixa =
        new ui::GradientBand(QString("Digitação do Anexo %1").arg(formulario.anexo), QColor(83, 166, 167), Qt::black);
    if (auto* legenda = faixa->findChild<QLabel*>())
        ui::SetRole(legenda, ui::Role::Header);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, faixa);
    MontaCampos(dm, formulario);
    // Odd rows, counted from one, in the darker of the two pale tones.
    Formulario().Grade()->SetColors(
        {.par = QColor(247, 247, 239), .impar = QColor(239, 239, 230), .linha = QColor(247, 222, 156)});
    const bool contribuicoes = formulario.item == 6 || formulario.item == 7;
    if (contribuicoes || formulario.item == 29) {
        QPushButton* preenche =
            ui::NewButton("Preencher Valores Automaticamente", [this, &dm] { PreencheAutomaticamente(dm); });
        Formulario().Barra()->addWidget(preenche);
        // The pension forms fill also the row being typed; XXXII's only in browse mode.
        if (!contribuicoes)
            Formulario().Registro().EnableWhileBrowsing({preenche});
    }
    if (contribuicoes) {
        const bool proprio = formulario.item == 6;
        QPushButton* ajuda = ui::NewButton("Ajuda", [this, proprio] {
            TFrmObservacoes observacoes(CriteriosDoPreenchimento(proprio), this);
            observacoes.exec();
        });
        QPushButton* configura = ui::NewButton("Configuração", [this, &dm, proprio] {
            TFrmConfiguracao configuracao(dm, proprio, this);
            configuracao.exec();
        });
        Formulario().Barra()->addWidget(ajuda);
        Formulario().Barra()->addWidget(configura);
        Formulario().Registro().EnableWhileBrowsing({ajuda, configura});
        QuebraABarra();
    }
    // The general scheme's list sorts by the title clicked, the other way round at a second click.
    if (formulario.item == 7)
        Formulario().Grade()->EnableSorting();
    // A month of the own scheme typed anew carries its balances into the later months of its own year.
    if (formulario.item == 6) {
        ui::Connect(&Formulario(), &FormularioDeCadastro::Gravado, this, [this, &dm](const Row& linha) {
            EncadeiaRegimeProprio(dm, linha.Int("ENTIDADE"), linha.Text("ANO"));
            cadastro_->Recarrega();
        });
    }
}

// Month and entity on the first line; then each further field, its caption beside it, as many of them side by side as
// the width allows, so that at 150 % on 1366x768 the list under them keeps its rows in view. The pension forms keep
// their values on a page for each group of insured.
void TFrmDigitacao::MontaCampos(TDM& dm, const FormularioDigitado& formulario) {
    FormularioDeCadastro& f = Formulario();
    const bool previdencia = formulario.item == 6 || formulario.item == 7;
    std::vector<ui::Captioned> primeira;
    std::vector<std::vector<ui::Captioned>> seguintes;
    for (const CampoDigitado& campo : formulario.campos) {
        if (previdencia && campo.controle == Controle::Valor)
            continue;
        ui::Captioned controle{campo.legenda, nullptr};
        switch (campo.controle) {
        case Controle::Entidade: {
            auto* entidade = f.Campo<CampoEntidade>(campo.campo, dm);
            PesquisaEntidades(*entidade, dm);
            controle = {campo.legenda, entidade, 1};
            break;
        }
        case Controle::Mes: controle.widget = f.Campo<EdicaoDeMes>(campo.campo); break;
        case Controle::Data: controle.widget = f.Campo<ui::DateEdit>(campo.campo); break;
        case Controle::Valor: {
            auto* valor = f.Campo<ui::MoneyEdit>(campo.campo);
            valor->setObjectName(campo.campo);
            controle.widget = valor;
            break;
        }
        case Controle::Texto: {
            auto* texto = f.Campo<ui::TextEdit>(campo.campo);
            texto->SetWidthInCharacters(std::min(campo.largura, 40));
            controle.widget = texto;
            // The responsible's CPF is checked as the field is left.
            if (QString(campo.campo) == "CPF") {
                ui::Connect(texto, &ui::TextEdit::Left, this, [texto] {
                    if (!texto->IsBlank() && !ValidaCPF(texto->text()))
                        throw ui::InvalidInput(texto, "CPF do responsável Inválido!");
                });
            }
            break;
        }
        }
        if (seguintes.empty() && (primeira.empty() || primeira.back().stretch == 0))
            primeira.push_back(controle);
        else
            seguintes.push_back({controle});
    }
    f.Campos()->addLayout(ui::CaptionsBeside(primeira));
    if (!seguintes.empty())
        f.AddLinhasCorridas(seguintes, true);
    if (previdencia)
        MontaContribuicoes(formulario.item == 6);
    if (formulario.item == 6)
        EncadeiaSaldosAoDigitar(dm);
    ui::ResizeWithinScreen(*this, QSize(1000, 720));
}

// A page for each group of insured, with the employer's four values in "Patronal" and the employees' four in
// "Servidores", each box's values two a line, each under its caption.
void TFrmDigitacao::MontaContribuicoes(bool regimeProprio) {
    static const std::array<std::pair<const char*, std::array<const char*, 4>>, 2> kPartes = {{
        {"Patronal",
         {"Saldo Anterior não Transferido", "Liquidado no Mês", "Transferido no Mês", "Saldo Devedor p/Mês seguinte"}},
        {"Servidores",
         {"Saldo Anterior não Recolhido", "Retido no Mês", "Recolhido no Mês", "Saldo Devedor p/Mês seguinte"}},
    }};
    FormularioDeCadastro& f = Formulario();
    auto* grupos = new QTabWidget;
    grupos->setObjectName("Grupos");
    for (size_t grupo = 0; grupo < kGruposDeSegurados.size(); ++grupo) {
        auto* pagina = new QWidget;
        std::array<QGroupBox*, 2> caixas{};
        for (int parte = 0; const auto& [titulo, legendas] : kPartes) {
            auto* valores = new QGridLayout;
            valores->setColumnStretch(0, 1);
            valores->setColumnStretch(1, 1);
            // Tight, so that at 150 % on 1366x768 the list under the page keeps its rows in view.
            valores->setContentsMargins(8, 0, 8, 2);
            valores->setHorizontalSpacing(12);
            valores->setVerticalSpacing(3);
            for (int linha = 0; linha < 4; ++linha) {
                const QString coluna = ColunaDoValor(grupo, parte * 4 + linha + 1);
                auto* valor = f.Campo<ui::MoneyEdit>(coluna);
                valor->setObjectName(coluna);
                valores->addLayout(ui::Line({{legendas[static_cast<size_t>(linha)], valor, 1}}), linha / 2, linha % 2);
            }
            caixas[static_cast<size_t>(parte)] = ui::Group(titulo, valores);
            ++parte;
        }
        auto* lados = new QVBoxLayout(pagina);
        lados->setContentsMargins(6, 3, 6, 3);
        lados->addWidget(new LadoALado(caixas[0], caixas[1], false));
        // The own scheme's form has always called FUNDEB's group by the fund that it replaced.
        const QString nome = regimeProprio && QString(kGruposDeSegurados[grupo].prefixo) == "FU"
                                 ? QString("Fundef 60%")
                                 : QString(kGruposDeSegurados[grupo].nome);
        grupos->addTab(pagina, nome);
    }
    f.Campos()->addWidget(grupos);
}

// While a row of the own scheme is typed, its balances follow its month and entity and, carried to the next month,
// their three values as each is left; a carried balance typed over holds until one of them is left again.
void TFrmDigitacao::EncadeiaSaldosAoDigitar(TDM& dm) {
    ui::RecordForm& registro = Formulario().Registro();
    const auto valor = [this](const QString& campo) { return findChild<ui::MoneyEdit*>(campo); };
    // An entity typed for a month brings the balances that the entity's month before carried, when it was typed.
    auto* empresa = findChild<CampoEntidade*>();
    auto* mes = findChild<EdicaoDeMes*>();
    ui::Connect(empresa, &CampoEntidade::Alterada, this, [this, &dm, &registro, empresa, mes, valor] {
        const std::optional<int> entidade = empresa->Empresa();
        if (!registro.IsEditing() || !entidade || mes->IsBlank())
            return;
        const Row* anterior =
            cadastro_->Linhas().Rows().Find({{"ENTIDADE", *entidade},
                                             {"MES", MesComDoisDigitos(QString::number(mes->text().toInt() - 1))},
                                             {"ANO", QString::number(dm.Exercicio())}});
        for (const SaldoDevedor& saldo : SaldosDevedores()) {
            ui::MoneyEdit* trazido = valor(saldo.anterior);
            if (anterior)
                trazido->SetValue((*anterior)[saldo.saldo]);
            // A balance brought is kept; a blank one is typed.
            trazido->setEnabled(trazido->IsBlank());
        }
    });
    // The first month of the exercise is the only one whose balances brought forward are typed.
    ui::Connect(mes, &ui::TextEdit::Left, this, [&registro, mes, valor] {
        if (!registro.IsEditing())
            return;
        const bool primeiro = MesComDoisDigitos(mes->text()) == "01";
        for (const SaldoDevedor& saldo : SaldosDevedores())
            valor(saldo.anterior)->setEnabled(primeiro);
    });
    for (const SaldoDevedor& saldo : SaldosDevedores()) {
        ui::MoneyEdit* devedor = valor(saldo.saldo);
        const std::array fontes = {valor(saldo.anterior), valor(saldo.noMes), valor(saldo.baixado)};
        for (ui::MoneyEdit* fonte : fontes) {
            ui::Connect(fonte, &ui::TextEdit::Left, this, [&registro, devedor, fontes] {
                if (registro.IsEditing())
                    devedor->SetValue(CalculaSaldoDevedor(fontes[0]->GetValue().Money(), fontes[1]->GetValue().Money(),
                                                          fontes[2]->GetValue().Money()));
            });
        }
    }
}

// The register's buttons and, across the bar's gap, the form's own, which go under them where the line cannot hold all.
void TFrmDigitacao::QuebraABarra() {
    QHBoxLayout* barra = Formulario().Barra();
    const std::array partes = {new QWidget, new QWidget};
    std::array<QHBoxLayout*, 2> linhas{};
    for (size_t i = 0; i < partes.size(); ++i) {
        linhas[i] = new QHBoxLayout(partes[i]);
        linhas[i]->setContentsMargins({});
        linhas[i]->setSpacing(barra->spacing());
    }
    size_t parte = 0;
    while (QLayoutItem* item = barra->takeAt(0)) {
        if (QWidget* botao = item->widget())
            linhas[parte]->addWidget(botao, 0, Qt::AlignBottom);
        else
            parte = 1; // the gap
        delete item;
    }
    barra->addWidget(new LadoALado(partes[0], partes[1], true), 1);
}

// Fills the entity's month that the fields show: the row being typed, or else the current one. The row being typed
// gives way to the filled one, which the list then shows.
void TFrmDigitacao::PreencheAutomaticamente(TDM& dm) {
    ui::RecordForm& registro = Formulario().Registro();
    const Row* atual = Formulario().Grade()->CurrentRow();
    const std::optional<Row> mostrada = registro.IsEditing() ? std::optional(registro.Typed())
                                        : atual              ? std::optional(*atual)
                                                             : std::nullopt;
    const int item = cadastro_->Formulario().item;
    if (!mostrada || mostrada->Text("ENTIDADE").trimmed().isEmpty() || mostrada->Text("MES").trimmed().isEmpty()) {
        // Annex VII's form writes the accent; the others have always gone without it.
        dm.Mensagem(item == 6 ? "É Necessário informar Empresa e Período antes de Prosseguir!"
                              : "É Necessário informar Empresa e Periodo antes de Prosseguir!",
                    MessageKind::Information, TituloDoPrograma());
        // A row half typed stays as it is, for the user to complete; with none, a new one is opened for the two.
        if (!registro.IsEditing())
            registro.Insert(cadastro_->Novo());
        return;
    }
    if (registro.IsEditing())
        registro.Cancel();
    const int entidade = mostrada->Int("ENTIDADE");
    const int mes = mostrada->Text("MES").toInt();
    const QString doCampo = mostrada->Text("MES").left(2); // the month's two characters, as the field holds it
    if (item == 29)
        PreencheUtilizacaoDosRecursos(dm, entidade, mes);
    else if (item == 7)
        MontaDadosAnexos(dm, "VIII", QString::number(entidade), doCampo);
    else // the own scheme's fill has always shown the waiting window, the general scheme's never
        Aguarda(dm, "Calculando Relatório",
                [&](Progress&) { MontaDadosAnexos(dm, "VII", QString::number(entidade), doCampo); });
    cadastro_->Recarrega();
    if (const std::optional<int> preenchida = cadastro_->Linhas().Rows().Locate(
            {{"ENTIDADE", entidade}, {"MES", MesComDoisDigitos(QString::number(mes))}}))
        Formulario().Grade()->SetCurrentIndex(*preenchida);
}

} // namespace annexes
