#include "sicom/settings/registros/ui/frm_registros.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"
#include "sicom/dialogs/ui/frm_pesq_fornecedor.h"
#include "sicom/settings/registros/registros.h"
#include "sicom/settings/registros/ui/pesquisas.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace sicom {
namespace {

struct Unidade {
    ui::TextEdit* poder;
    ui::TextEdit* orgao;
    ui::TextEdit* unidade;
};

// A unit's code shows as it is stored, "02" in a box of three as "02".
ui::TextEdit* CodigoDaUnidade(FormularioDeCadastro& f, const QString& campo, int digitos) {
    auto* caixa = f.Campo<ui::DigitsEdit>(campo);
    caixa->setMaxLength(digitos);
    caixa->SetWidthInCharacters(digitos);
    return caixa;
}

// Leaving a box with a code that the books do not hold says so and brings the user back to it. A blank box waits for
// "Confirmar", and so does a box left for a message that "Confirmar" is already giving.
void ConfereAoSair(ui::TextEdit* caixa, std::function<bool()> valido, const QString& mensagem) {
    ui::Connect(caixa, &ui::TextEdit::Left, caixa, [=] {
        ui::Later(caixa, [=] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (!caixa->isVisible() || !caixa->isEnabled() || (modal && modal != caixa->window()) || caixa->IsBlank() ||
                valido())
                return;
            throw ui::InvalidInput(caixa, mensagem);
        });
    });
}

// The entity's box and its search, and the unit's three boxes and theirs.
std::pair<QWidget*, QWidget*> EntidadeEUnidade(FormularioDeCadastro& f, TDM& dm, QWidget* tela,
                                               bool confereAoSair = false) {
    auto* empresa = f.Campo<ui::IntegerEdit>("EMPRESA", 4);
    const Unidade unidade{CodigoDaUnidade(f, "PODER", 2), CodigoDaUnidade(f, "ORGAO", 3),
                          CodigoDaUnidade(f, "UNIDADE", 2)};
    if (confereAoSair) {
        ConfereAoSair(
            empresa, [=, &dm] { return EntidadeExiste(dm, empresa->GetValue()); }, "Entidade Inválida!!!");
        // Only once all three are typed.
        const auto existe = [=, &dm] {
            return unidade.poder->IsBlank() || unidade.orgao->IsBlank() || unidade.unidade->IsBlank() ||
                   UnidadeExecutoraExiste(dm, unidade.poder->GetValue().Text(), unidade.orgao->GetValue().Text(),
                                          unidade.unidade->GetValue().Text());
        };
        for (ui::TextEdit* caixa : {unidade.poder, unidade.orgao, unidade.unidade})
            ConfereAoSair(caixa, existe, "Unidade Executora Inválida!!!");
    }
    QToolButton* entidades = ui::NewToolButton(ui::Icon::Search, "Consulta tabela de Entidades", [=, &dm] {
        if (const auto escolhida = PesquisaEntidade(tela, dm); escolhida && !escolhida->IsNull("ENTIDADE"))
            empresa->SetValue((*escolhida)["ENTIDADE"]);
        empresa->setFocus();
    });
    QToolButton* unidades = ui::NewToolButton(ui::Icon::Search, "Consulta tabela de Unidade Executora", [=, &dm] {
        if (const auto escolhida = PesquisaUnidadeExecutora(tela, dm); escolhida && !escolhida->IsNull("Poder")) {
            unidade.poder->SetValue((*escolhida)["Poder"]);
            unidade.orgao->SetValue((*escolhida)["Orgão"]);
            unidade.unidade->SetValue((*escolhida)["Unidade"]);
        }
        unidade.poder->setFocus();
    });
    f.Registro().EnableWhileEditing({entidades, unidades});
    return {ComPesquisa({empresa}, entidades), ComPesquisa({unidade.poder, unidade.orgao, unidade.unidade}, unidades)};
}

} // namespace

TFrmDCL::TFrmDCL(TDM& dm, QWidget* parent)
    : TelaDeCadastro("   DADOS COMPLEMENTARES LRF", std::make_unique<CadastroDeComplementoLRF>(dm),
                     {{"EMPRESA", "Entidade"},
                      {"PODER", "Poder"},
                      {"ORGAO", "Orgão"},
                      {"UNIDADE", "Unidade"},
                      {"MESREF", "Mês Referência"}},
                     parent) {
    FormularioDeCadastro& f = Formulario();
    const auto [entidade, unidade] = EntidadeEUnidade(f, dm, this);
    f.AddLinha({{"Entidade", entidade},
                {"Unidade Executora", unidade},
                {"Mês Referência", f.Campo<ui::ComboBox>("MESREF", MesesArmazenados())}});
    f.AddLinha({{"Sld. Atual Conc.Garantias", f.Campo<ui::MoneyEdit>("VLCONCGARANTIA")},
                {"Rec.Privatização", f.Campo<ui::MoneyEdit>("VLRECPRIVAT")},
                {"Lqd.Incentivo Contrib.", f.Campo<ui::MoneyEdit>("VLINCCONTRIB")}});
    f.AddLinha({{"Lqd.Incentivo Inst.Finan.", f.Campo<ui::MoneyEdit>("VLINCCONCINST")},
                {"RPNP. Incent.Contrib.", f.Campo<ui::MoneyEdit>("VLINSCRPNINCCONTR")},
                {"RPNP. Incent.Inst.Financ.", f.Campo<ui::MoneyEdit>("VLINSCRPNINCINST")}});
    resize(980, 620);
}

TFrmDIC::TFrmDIC(TDM& dm, QWidget* parent)
    : TelaDeCadastro("   CADASTRO DÍVIDA CONSOLIDADA", std::make_unique<CadastroDeDividas>(dm),
                     {{"CODDIC", "Código"},
                      {"DESCRICAO", "Descrição"},
                      {"EMPRESA", "Entidade"},
                      {"VLSALDOANT", "Saldo Exerc. Anterior"},
                      {"VLCONTRATO", "Saldo Inicial"}},
                     parent),
      dm_(dm) {
    FormularioDeCadastro& f = Formulario();
    const auto [entidade, unidade] = EntidadeEUnidade(f, dm, this, true);
    auto* credor = f.Campo<ui::IntegerEdit>("CODIF", 9);
    ConfereAoSair(
        credor, [=, &dm] { return CredorExiste(dm, credor->GetValue()); }, "Credor Inválido!!!");
    QToolButton* credores = ui::NewToolButton(ui::Icon::Search, "Consulta tabela de Credores", [=, this, &dm] {
        if (const auto escolhido = TFrmPesqFornecedor::Escolhe(this, dm); escolhido && !escolhido->IsNull("CODIGO"))
            credor->SetValue((*escolhido)["CODIGO"]);
        credor->setFocus();
    });
    f.Registro().EnableWhileEditing({credores});
    f.AddLinha({{"Código", f.CampoExibido<ui::IntegerEdit>("CODDIC", 6)},
                {"Descrição da Dívida", f.Campo<ui::TextEdit>("DESCRICAO"), 1}});
    f.AddLinha({{"Entidade", entidade},
                {"Unidade Executora", unidade},
                {"Tipo Dívida", f.Campo<ui::ComboBox>("TPLANCAMENTO", PeloCodigo(TiposDeDivida())), 1}});
    f.AddLinha({{"Lei", f.Campo<ui::IntegerEdit>("LEI", 4)},
                {"Data da Lei", f.Campo<ui::DateEdit>("DTLEI")},
                {"Credor", ComPesquisa({credor}, credores)},
                {"Valor Inicial da Dívida", f.Campo<ui::MoneyEdit>("VLCONTRATO")},
                {"Saldo Exercício Anterior", f.Campo<ui::MoneyEdit>("VLSALDOANT")}});

    auto* painel = new QGridLayout;
    const QStringList titulos{
        "Sld. Exerc.Ant:", "Amortização:", "Cancelamento:", "Encampação:", "Atualização:", "Saldo Atual:"};
    for (int coluna = 0; const QString& titulo : titulos) {
        QLabel* valor = ui::NewLabel();
        valor->setAlignment(Qt::AlignRight);
        valor->setObjectName(QString(titulo).remove(u':'));
        auto* legenda = new QLabel(titulo);
        legenda->setTextFormat(Qt::PlainText);
        legenda->setAlignment(Qt::AlignRight);
        painel->addWidget(legenda, 0, coluna);
        painel->addWidget(valor, 1, coluna++);
        saldos_.push_back(valor);
    }
    // Its title at the left of its two lines, with no frame, so that the list keeps three rows in view where the
    // dialog is short, as at 150 % on 1366 x 768.
    painel->setVerticalSpacing(2);
    auto* saldos = new QHBoxLayout;
    saldos->setSpacing(24);
    saldos->addWidget(ui::NewLabel("Saldos", ui::Role::Section), 0, Qt::AlignTop);
    saldos->addLayout(painel, 1);
    f.Campos()->addLayout(saldos);
    ui::Connect(f.Grade(), &ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this] { MostraSaldo(); });
    ui::Connect(&f.Registro(), &ui::RecordForm::Refreshed, this, [this] { MostraSaldo(); });
    MostraSaldo();
    resize(1080, 640);
}

void TFrmDIC::MostraSaldo() {
    const Row* divida = Formulario().Grade()->CurrentRow();
    SaldoDaDivida saldo;
    if (divida && !Formulario().Registro().IsInserting()) {
        const auto saldos = SaldosDasDividas(dm_.Conexao());
        if (const auto achado = saldos.find(divida->Int("CODDIC")); achado != saldos.end())
            saldo = achado->second;
    }
    const Currency valores[] = {saldo.anterior,   saldo.amortizacao, saldo.cancelamento,
                                saldo.encampacao, saldo.atualizacao, saldo.Atual()};
    for (size_t indice = 0; indice < saldos_.size(); ++indice)
        saldos_[indice]->setText(FormatMoney(valores[indice]));
}

TFrmDicDetalhe::TFrmDicDetalhe(TDM& dm, QWidget* parent)
    : TelaDeCadastro("   MOVIMENTO DA DÍVIDA CONSOLIDADA", std::make_unique<CadastroDeMovimentosDaDivida>(dm),
                     {{"CODDIC", "Cód.Divida"}, {"DESCRICAO", "Descrição"}, {"MESREF", "Mês Lançamento"}}, parent) {
    FormularioDeCadastro& f = Formulario();
    auto* divida = f.Campo<ui::IntegerEdit>("CODDIC", 6);
    ConfereAoSair(
        divida, [=, &dm] { return DividaExiste(dm, divida->GetValue()); }, "Dívida Inválida!!!");
    QToolButton* dividas = ui::NewToolButton(ui::Icon::Search, "Consulta tabela de Dívida", [=, this, &dm] {
        if (const auto escolhida = PesquisaDivida(this, dm); escolhida && !escolhida->IsNull("Cód.Dívida"))
            divida->SetValue((*escolhida)["Cód.Dívida"]);
        divida->setFocus();
    });
    f.Registro().EnableWhileEditing({dividas});
    f.AddLinha({{"Dívida", ComPesquisa({divida}, dividas)},
                {"Mês Referência", f.Campo<ui::ComboBox>("MESREF", MesesArmazenados())},
                {"Tipo Lançamento", f.Campo<ui::ComboBox>("TPDETALHE", PeloCodigo(TiposDeMovimentoDaDivida()))},
                {"Valor", f.Campo<ui::MoneyEdit>("VLRDETALHE")}});
    resize(900, 560);
}

} // namespace sicom
