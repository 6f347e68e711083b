#include "sicom/dialogs/ui/frm_pesq_fornecedor.h"

#include "core/dm.h"
#include "core/version.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "sicom/dialogs/fornecedores.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace sicom {
namespace {

QGroupBox* Opcoes(const QString& titulo, QButtonGroup* grupo, const QStringList& legendas) {
    auto* linha = new QHBoxLayout;
    for (int id = 0; const QString& legenda : legendas) {
        auto* opcao = new QRadioButton(legenda);
        grupo->addButton(opcao, id++);
        linha->addWidget(opcao);
    }
    grupo->button(0)->setChecked(true);
    return ui::Group(titulo, linha);
}

} // namespace

std::optional<Row> TFrmPesqFornecedor::Escolhe(QWidget* parent, TDM& dm) {
    return TFrmPesqFornecedor(parent, dm).Escolhida();
}

TFrmPesqFornecedor::TFrmPesqFornecedor(QWidget* parent, TDM& dm)
    : EscolhaEmGrade("   PESQUISA FORNECEDOR", parent),
      dm_(dm),
      texto_(new ui::TextEdit),
      opcoes_(new QButtonGroup(this)),
      filtro_(new QButtonGroup(this)) {
    // The suite's own caption for this dialog, which its users know it by.
    setWindowTitle("Contas (" + VersaoSistema() + ")");
    linhas_.Reset(Table({{"CODIGO", FieldType::Integer},
                         {"NOME", FieldType::Text, 50},
                         {"NOME_FANTASIA", FieldType::Text, 50},
                         {"CIDADE", FieldType::Text, 30}}));
    const std::vector<TableColumn> colunas{
        {"CODIGO", "Código"}, {"NOME", "Nome"}, {"NOME_FANTASIA", "Nome Fantasia"}, {"CIDADE", "Cidade"}};
    linhas_.SetColumns(colunas);
    ui::Connect(texto_, &QLineEdit::textEdited, this, [this](const QString& digitado) {
        const int cursor = texto_->cursorPosition();
        texto_->setText(digitado.toUpper());
        texto_->setCursorPosition(cursor);
    });
    grupoDoFiltro_ = Opcoes("Filtro", filtro_, {"&4- Começa com", "&5- Contém"});
    Body()->addLayout(ui::Line({{"Pesquisar", texto_, 1},
                                {"", ui::NewButton(
                                         "&Pesquisar", [this] { Pesquisa(); }, ui::Icon::Search)}}));
    auto* escolhas = new QHBoxLayout;
    escolhas->addWidget(Opcoes("Opções de Pesquisa", opcoes_, {"&1- Código", "&2- Razão Social", "&3- Nome Fantasia"}),
                        1);
    escolhas->addWidget(grupoDoFiltro_);
    Body()->addLayout(escolhas);
    Body()->addWidget(grade_, 1);
    grade_->EnableSorting();
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    PesquisaComEnter([this] { Pesquisa(); });

    // The filter says where a name matches; a code is matched whole.
    const auto habilitaFiltro = [this] { grupoDoFiltro_->setEnabled(opcoes_->checkedId() != 0); };
    ui::Connect(opcoes_, &QButtonGroup::idClicked, this, habilitaFiltro);
    ui::Connect(filtro_, &QButtonGroup::idClicked, this, [this] { texto_->setFocus(); });
    habilitaFiltro();
    resize(760, 520);
}

void TFrmPesqFornecedor::Pesquisa() {
    const auto busca = static_cast<BuscaDeFornecedor>(opcoes_->checkedId());
    linhas_.Reset(PesquisaFornecedores(dm_.Conexao(), busca, filtro_->checkedId() == 1, texto_->text()));
    grade_->setFocus();
}

} // namespace sicom
