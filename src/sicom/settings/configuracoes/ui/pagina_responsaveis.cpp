#include "sicom/settings/configuracoes/ui/pagina_responsaveis.h"

#include "core/dm.h"
#include "core/ui/classification_grid.h"
#include "core/ui/register_form.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/settings/configuracoes/responsaveis.h"

#include <QBoxLayout>
#include <QPushButton>

namespace sicom {
namespace {

std::vector<ui::Choice> Escolaridade() {
    std::vector<ui::Choice> escolhas;
    for (int nivel = 1; const QString& texto : Escolaridades())
        escolhas.push_back({nivel++, texto});
    return escolhas;
}

ui::TextEdit* Largura(ui::TextEdit* campo, int caracteres) {
    campo->SetWidthInCharacters(caracteres);
    return campo;
}

} // namespace

PaginaDeResponsaveis::PaginaDeResponsaveis(TDM& dm, QWidget* parent)
    : QWidget(parent), dm_(dm), entidade_(new ui::ComboBox(EscolhasDeEntidade(dm.Conexao()))) {
    const int propria = dm_.Cliente().empresa;
    auto cadastro = std::make_unique<CadastroDeResponsaveis>(dm_, propria);
    cadastro_ = cadastro.get();
    formulario_ = new FormularioDeCadastro(std::move(cadastro),
                                           {{"NOME", "Nome do Responsável"},
                                            {"TIPO_RESP", "Tipo Responsável"},
                                            {"CARGO", "Cargo"},
                                            {"RESP_EMP", "Resp.Emp."},
                                            {"RESP_LIQ", "Resp.Liq."},
                                            {"RESP_PAG", "Resp.Pag."},
                                            {"MUNICIPIO", "Cidade"}},
                                           FormularioDeCadastro::Paginas{"Cadastro", "Listagem de Responsáveis"});
    MontaCampos();

    entidade_->setMinimumContentsLength(40);
    entidade_->SetValue(propria);
    QPushButton* importar = ui::NewButton("Imp&ortar", [this] { Importa(); });
    formulario_->Barra()->addWidget(importar);
    formulario_->Registro().EnableWhileBrowsing({entidade_, importar});
    ui::Connect(entidade_, &QComboBox::activated, this, [this] {
        if (!entidade_->IsBlank())
            cadastro_->MudaEmpresa(entidade_->GetValue().Int());
    });
    ui::Connect(formulario_, &FormularioDeCadastro::Gravado, this,
                [this](const Row& pessoa) { OfereceReplicacao(pessoa); });

    // The body's own line, so that the choice of entity and the register's buttons need not share one width; its
    // caption beside it, so that the list keeps three rows in view where the page is short, as at 150 %.
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(ui::CaptionsBeside({{"Unidade Gestora", entidade_}}));
    corpo->addWidget(formulario_, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QWidget* botao : formulario_->BotoesDeEdicao())
        botoes->addWidget(botao);
    corpo->addLayout(botoes);
}

void PaginaDeResponsaveis::MontaCampos() {
    FormularioDeCadastro& f = *formulario_;
    tipo_ = f.Campo<ui::ComboBox>("TIPO_RESP", ui::TextChoices(TiposDeResponsavel()));
    provimento_ = f.Campo<ui::ComboBox>("PROVIMENTO", ui::TextChoices(Provimentos()));
    cnpj_ = f.Campo<ui::MaskedEdit>("CNPJ_EMPRESA_TERC", "99.999.999/9999-99");
    razao_ = f.Campo<ui::TextEdit>("RAZAO_EMPRESA_TERC");
    auto uf = [&](const QString& campo) { return f.Campo<ui::ComboBox>(campo, ui::TextChoices(UFs())); };

    f.AddLinha({{"Código", Largura(f.CampoExibido<ui::IntegerEdit>("CODIGO", 6), 6)},
                {"Tipo de Responsável", tipo_, 1},
                {"CPF", f.Campo<ui::MaskedEdit>("CPF", "999.999.999-99")}});
    f.AddLinha({{"Nome", f.Campo<ui::TextEdit>("NOME"), 2}, {"Cargo", f.Campo<ui::TextEdit>("CARGO"), 1}});
    // The schooling's long choices go beneath the dates where the page is narrow, as at 150 %.
    f.AddLinhasCorridas({{{"RG", Largura(f.Campo<ui::TextEdit>("RG"), 14)},
                          {"Órgão Exp.", Largura(f.Campo<ui::TextEdit>("ORGAO_EXP"), 10)},
                          {"Dt. Inicio Cargo", f.Campo<ui::DateEdit>("DATA_INICIO")},
                          {"Dt. Fim Cargo", f.Campo<ui::DateEdit>("DATA_FIM")}},
                         {{"Escolaridade", f.Campo<ui::ComboBox>("ESCOLARIDADE", Escolaridade()), 1}}});
    f.AddLinha({{"Email", f.Campo<ui::TextEdit>("EMAIL"), 2},
                {"CRC", Largura(f.Campo<ui::TextEdit>("CRC"), 14)},
                {"UF CRC", uf("UF_CRC")},
                {"OAB", Largura(f.Campo<ui::TextEdit>("OAB"), 12)},
                {"UF OAB", uf("UFOAB")}});
    f.AddLinha({{"Provimento", provimento_},
                {"CNPJ Empresa Terceirizada", cnpj_},
                {"Razão Social Empresa Terceirizada", razao_, 1}});
    f.AddLinha({{"Logradouro", f.Campo<ui::TextEdit>("ENDERECO"), 2},
                {"Número", Largura(f.Campo<ui::TextEdit>("NUMERO"), 5)},
                {"Bairro", f.Campo<ui::TextEdit>("BAIRRO"), 1}});
    f.AddLinha({{"CEP Logradouro", f.Campo<ui::MaskedEdit>("CEP", "99999999")},
                {"Cidade Logradouro", f.Campo<ui::TextEdit>("MUNICIPIO"), 1},
                {"UF Lograd.", uf("ESTADO")},
                {"DDD", f.Campo<ui::MaskedEdit>("DDDFONE", "99")},
                {"Telefone", f.Campo<ui::MaskedEdit>("FONE", "99999999")}});
    f.AddLinha({{"", f.Campo<ui::CheckBox>("RESP_EMP", "Responsável Empenho")},
                {"", f.Campo<ui::CheckBox>("RESP_LIQ", "Responsável Liquidação")},
                {"", f.Campo<ui::CheckBox>("RESP_PAG", "Responsável Pagamento")}});

    ui::Connect(tipo_, &QComboBox::activated, this, [this] {
        if (!TipoTemProvimento(tipo_->GetValue().Text()))
            provimento_->SetValue({});
        HabilitaProvimento();
    });
    ui::Connect(provimento_, &QComboBox::activated, this, [this] {
        if (!ProvimentoTemEmpresa(provimento_->GetValue().Text())) {
            dynamic_cast<ui::Editor*>(cnpj_)->SetValue({});
            dynamic_cast<ui::Editor*>(razao_)->SetValue({});
        }
        HabilitaProvimento();
    });
    ui::Connect(&f.Registro(), &ui::RecordForm::Refreshed, this, [this] { HabilitaProvimento(); });
}

// Only a person who is not a manager has a provimento, and only a contracted company has its CNPJ and name.
void PaginaDeResponsaveis::HabilitaProvimento() {
    const bool editando = formulario_->Registro().IsEditing();
    const bool temProvimento = editando && TipoTemProvimento(tipo_->GetValue().Text());
    provimento_->setEnabled(temProvimento);
    const bool temEmpresa = temProvimento && ProvimentoTemEmpresa(provimento_->GetValue().Text());
    cnpj_->setEnabled(temEmpresa);
    razao_->setEnabled(temEmpresa);
}

// Offered only once the person was saved, for the persons of the same CPF in the other entities.
void PaginaDeResponsaveis::OfereceReplicacao(const Row& pessoa) {
    const std::optional<bool> replica =
        dm_.Pergunta({.text = "Deseja replicar os dados dessa tela para outras unidades, para o CPF: " +
                              pessoa.Text("CPF").trimmed(),
                      .title = "Replicar Dados"},
                     "Sim", "Não");
    if (replica.value_or(false))
        ReplicaResponsavel(dm_, pessoa);
}

// Either way the settings screen closes, as its users expect after an import.
void PaginaDeResponsaveis::Importa() {
    if (dm_.Exercicio() != 2018 && dm_.Exercicio() != 2019) {
        dm_.Mensagem("Operação válida apenas no Exercício de 2018 ou 2019. ", MessageKind::Information);
        window()->close();
        return;
    }
    // Missing books are told before the user is asked to confirm.
    const std::unique_ptr<db::Connection> anterior = AbreResponsaveisDoAnoAnterior(dm_);
    if (!dm_.Pergunta({.text = "Confirma importação dos responsáveis de todas as empresas do exercício anterior ?",
                       .title = "Importação"},
                      "Sim", "Não")
             .value_or(false))
        return;
    const auto [mensagem, sucesso] = MensagemDaImportacao(ImportaResponsaveis(dm_, *anterior));
    dm_.Mensagem(mensagem, sucesso ? MessageKind::Information : MessageKind::Warning);
    window()->close();
}

} // namespace sicom
