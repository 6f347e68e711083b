#include "annexes/ui/frm_sub_anx_iv.h"

#include "annexes/resolucao88/resolucao88.h"
#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/dialogs/licitacoes.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"
#include "sicom/dialogs/ui/frm_pesq_licita.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace annexes {

void TFrmSubAnxIV::Abre(QWidget* parent, TDM& dm, std::optional<int> empresa, Impressao imprime) {
    TFrmSubAnxIV(parent, dm, empresa, std::move(imprime)).exec();
}

TFrmSubAnxIV::TFrmSubAnxIV(QWidget* parent, TDM& dm, std::optional<int> empresa, Impressao imprime)
    : ui::Screen("Subanexo IV - Res. 88/2018 - TCE MS", parent),
      dm_(dm),
      empresa_(empresa),
      imprime_(std::move(imprime)),
      processo_(new ui::MaskedEdit("999999/99")),
      grade_(new QTableWidget(0, 4)) {
    setWindowTitle("Subanexo IV");
    processo_->setObjectName("edtLicit");
    ui::Connect(processo_, &ui::TextEdit::Left, this, [this] { AoSairDoProcesso(); });
    // A click anywhere in a "Novo?" cell turns the mark over.
    ui::Connect(grade_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (QTableWidgetItem* novo = coluna == 0 ? grade_->item(linha, 0) : nullptr)
            novo->setCheckState(novo->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        grade_->setCurrentIndex({});
    });
    auto* texto =
        new QLabel("Configure abaixo qual fornecedor irá ser impresso no quadro de \"Novos credenciados\" (em "
                   "caso de republicação do edital)");
    texto->setWordWrap(true);
    Body()->addWidget(texto);
    auto* processo = new QVBoxLayout;
    processo->addLayout(
        ui::Line({{"Credenciamento/Cham. Público", sicom::ComPesquisa(processo_, "Pesquisa de Licitações", [this] {
                       Pesquisa({.empresa = empresa_, .chamadaPublica = true});
                   })}}));
    Body()->addWidget(ui::Group("", processo));
    grade_->setObjectName("DBGrid1");
    grade_->setHorizontalHeaderLabels({"Novo?", "Cód. Fornecedor", "Nome", "Documento"});
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grade_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the marks change; no cell is chosen.
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    Body()->addWidget(grade_, 1);
    // The form stays open, so that the marks may change and the list print again.
    AddPrimaryButton("Imprimir", [this] { imprime_(Escolhas()); });
    AddCloseButton("Cancelar");
    setMinimumSize(600, 420);
}

// The code as the sub-annexes know it: six digits and the year, the open exercise's when none was typed. While no list
// is loaded, the process of that code loads its list; of several, the search shows them.
void TFrmSubAnxIV::AoSairDoProcesso() {
    if (processo_->IsBlank())
        return;
    const QString codigo = sicom::NormalizaProcesso(processo_->text(), dm_.Exercicio());
    processo_->setText(codigo);
    if (numlic_)
        return;
    std::vector<int> processos;
    for (const db::Row& linha : dm_.Conexao().Query("SELECT NUMLIC FROM CADLIC WHERE PROCLIC = :p", {{"p", codigo}}))
        processos.push_back(linha.Int("NUMLIC"));
    if (processos.size() == 1)
        CarregaCredenciados(processos.front());
    else if (processos.size() > 1)
        Pesquisa({.processo = codigo});
}

void TFrmSubAnxIV::Pesquisa(const sicom::LicitacaoPredefinida& predefinida) {
    if (const std::optional<Row> escolhido = sicom::TFrmPesqLicita::Escolhe(this, dm_, predefinida)) {
        processo_->setText(escolhido->Text("PROCLIC"));
        CarregaCredenciados(escolhido->Int("NUMLIC"));
    }
}

void TFrmSubAnxIV::CarregaCredenciados(int numlic) {
    numlic_ = numlic;
    contratos_.clear();
    const Table credenciados = annexes::CarregaCredenciados(dm_, numlic);
    grade_->setRowCount(credenciados.RowCount());
    for (int i = 0; i < credenciados.RowCount(); ++i) {
        const Row& credenciado = credenciados[i];
        contratos_ << credenciado.Text("CONTRATO");
        auto* novo = new QTableWidgetItem;
        novo->setFlags(Qt::ItemIsEnabled);
        novo->setCheckState(Qt::Unchecked);
        grade_->setItem(i, 0, novo);
        grade_->setItem(i, 1, new QTableWidgetItem(credenciado.Text("COD_FORNECEDOR")));
        grade_->setItem(i, 2, new QTableWidgetItem(credenciado.Text("NOME")));
        grade_->setItem(i, 3, new QTableWidgetItem(credenciado.Text("DOCUMENTO")));
    }
}

Selecao TFrmSubAnxIV::Escolhas() const {
    QStringList novos;
    for (int i = 0; i < grade_->rowCount(); ++i)
        if (grade_->item(i, 0)->checkState() == Qt::Checked)
            novos << contratos_.value(i);
    return {{"NUMLIC", numlic_ ? QString::number(*numlic_) : QString()}, {"Novos", novos.join(';')}};
}

} // namespace annexes
