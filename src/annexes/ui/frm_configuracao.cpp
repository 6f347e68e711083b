#include "annexes/ui/frm_configuracao.h"

#include "annexes/prestacao/contribuicoes.h"
#include "annexes/prestacao/digitacao.h"
#include "annexes/ui/pesquisas_de_entidade.h"
#include "core/dm.h"
#include "core/ui/entity_field.h"
#include "core/ui/search_dialog.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace annexes {

TFrmConfiguracao::TFrmConfiguracao(TDM& dm, bool regimeProprio, QWidget* parent)
    : ui::Screen(regimeProprio ? "Configuração do Anexo VII - RPPS" : "Configuração do Anexo VIII - RGPS", parent),
      dm_(dm),
      cadastro_(std::make_unique<CadastroDeConfiguracao>(dm, regimeProprio)),
      entidade_(new CampoEntidade(dm)),
      ficha_(new ui::IntegerEdit(4)),
      descricao_(new QLabel),
      tipo_(new ui::ComboBox) {
    setWindowTitle("TCE - MS - Config");
    PesquisaEntidades(*entidade_, dm);
    entidade_->SetValue({});
    ficha_->setObjectName("FICHA");
    std::vector<ui::Choice> tipos;
    for (int tipo = 1; const QString& texto : TiposDeSegurados())
        tipos.push_back({tipo++, texto});
    tipo_->SetChoices(std::move(tipos));
    tipo_->SetValue(1);

    QToolButton* pesquisa = ui::NewToolButton(ui::Icon::Search, "Pesquisar Ficha Extra", [this] {
        if (const std::optional<int> empresa = EmpresaDaPesquisa())
            PesquisaFicha(FichasExtras(dm_, *empresa));
    });
    auto* comPesquisa = new QWidget;
    auto* caixa = new QHBoxLayout(comPesquisa);
    caixa->setContentsMargins({});
    caixa->addWidget(ficha_);
    caixa->addWidget(pesquisa);
    caixa->addWidget(descricao_, 1);
    comPesquisa->setFocusProxy(ficha_);
    ui::Connect(ficha_, &ui::TextEdit::Left, this, [this] { DescreveFicha(); });

    cadastro_->Linhas().SetColumns(
        {{"EXERCICIO", "Exercício"}, {"EMPRESA", "Entidade"}, {"TIPO", "Tipo"}, {"FICHA", "Ficha"}});
    cadastro_->Recarrega();
    grade_ = new ui::TZUVADBGridConsulta(&cadastro_->Linhas());
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { CopiaLinha(); });
    auto* exclui = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), grade_, nullptr, nullptr,
                                 Qt::WidgetWithChildrenShortcut);
    ui::Connect(exclui, &QShortcut::activated, this, [this] { Exclui(); });

    Body()->addLayout(ui::Line({{"Entidade:", entidade_, 1}}));
    Body()->addLayout(ui::Line({{"Ficha Extra: ", comPesquisa, 1}, {"Tipo: ", tipo_}}));
    Body()->addWidget(grade_, 1);
    AddPrimaryButton("Confirmar", [this] { Confirma(); });
    AddCloseButton("Fechar");
    // Room for the account's description beside it and for the type, and for the list's four columns.
    ui::ResizeWithinScreen(*this, QSize(720, 480));
}

TFrmConfiguracao::~TFrmConfiguracao() = default;

// The fields make a new row; the database alone refuses one that is there already.
void TFrmConfiguracao::Confirma() {
    TableModel& linhas = cadastro_->Linhas();
    const int nova = linhas.Append(cadastro_->Novo());
    linhas.Set(nova, {{"EMPRESA", entidade_->GetValue()}, {"TIPO", tipo_->GetValue()}, {"FICHA", ficha_->GetValue()}});
    try {
        cadastro_->Valida(linhas.Rows()[nova]);
    } catch (const CampoRecusado& recusa) {
        linhas.UndoAll();
        throw ui::InvalidInput(recusa.Campo() == "EMPRESA" ? static_cast<QWidget*>(entidade_) : ficha_,
                               recusa.Message());
    }
    if (!cadastro_->Grava(nova))
        linhas.UndoAll(); // the row refused is not listed as if it had been stored
}

void TFrmConfiguracao::Exclui() {
    if (const std::optional<int> linha = grade_->CurrentIndex())
        cadastro_->Exclui(linha);
}

// The row double-clicked fills the fields, for a row like it to be added.
void TFrmConfiguracao::CopiaLinha() {
    const Row* linha = grade_->CurrentRow();
    if (!linha)
        return;
    entidade_->SetValue((*linha)["EMPRESA"]);
    ficha_->SetValue((*linha)["FICHA"]);
    tipo_->SetValue((*linha)["TIPO"]);
    DescreveFicha();
}

// An account typed is described, or looked for among the entity's when it is not one of them.
void TFrmConfiguracao::DescreveFicha() {
    descricao_->clear();
    const std::optional<int> empresa = EmpresaDaPesquisa();
    if (!empresa || ficha_->IsBlank())
        return;
    Table fichas = FichasExtras(dm_, *empresa);
    if (const Row* ficha = fichas.Find({{"EXTRA", ficha_->GetValue().Int()}}))
        descricao_->setText(ficha->Text("DESCRICAO"));
    else
        PesquisaFicha(std::move(fichas));
}

std::optional<int> TFrmConfiguracao::EmpresaDaPesquisa() {
    const std::optional<int> empresa = entidade_->Empresa();
    if (!empresa) {
        dm_.Mensagem("Informe a Entidade para Pesquisa!", MessageKind::Warning);
        entidade_->setFocus();
    }
    return empresa;
}

void TFrmConfiguracao::PesquisaFicha(Table fichas) {
    const std::optional<Row> escolhida = TFrmPesquisar::Escolhe(
        this, "Pesquisar Ficha Extra", std::move(fichas),
        {{"EMPRESA", "Entidade"}, {"EXTRA", "Ficha Extra"}, {"BALCO_TCE", "Plano PCASP"}, {"DESCRICAO", "Descrição"}});
    if (escolhida) {
        ficha_->SetValue(escolhida->Int("EXTRA"));
        descricao_->setText(escolhida->Text("DESCRICAO"));
    }
}

} // namespace annexes
