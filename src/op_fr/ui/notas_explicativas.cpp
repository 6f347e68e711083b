#include "op_fr/ui/notas_explicativas.h"

#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/unsaved_changes.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "platform/ui/widgets/record_form.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace op_fr {
namespace {

constexpr int kTamanhoDaNota = 4096;

TableModel* CarregaNotas(TDM& dm, QObject* parent) {
    const auto emUmaLinha = [](const Row& linha) { return linha.Text("NOTA").left(kTamanhoDaNota).simplified(); };
    return new TableModel(LoadTable(dm.Conexao().Query("SELECT XML, DESCR, NOTA FROM TCEMS_NOTA_EXPL ORDER BY XML")),
                          {{"XML"}, {"DESCR", "Descrição"}, {.field = "NOTA", .caption = "Nota", .text = emUmaLinha}},
                          parent);
}

} // namespace

TFrmNotaExplicativaOP::TFrmNotaExplicativaOP(TDM& dm, QWidget* parent)
    : Screen("NOTA EXPLICATIVA", parent),
      dm_(dm),
      grade_(new ui::TZUVADBGridConsulta(CarregaNotas(dm, this))),
      registro_(new ui::RecordForm(grade_)),
      nota_(new QPlainTextEdit) {
    setWindowTitle("Nota explicativa - TCE MS - Orçamento Programa");
    auto* numero = new ui::IntegerEdit(3);
    auto* descricao = new ui::TextEdit;
    nota_->setTabChangesFocus(true);
    QPushButton* alterar = ui::NewButton(
        "&Alterar", [this] { registro_->Edit(); }, ui::Icon::Edit);
    // The tool bar under the title, as on the registers; what confirms or leaves stands at the foot.
    auto* ferramentas = new QHBoxLayout;
    ferramentas->addWidget(alterar);
    ferramentas->addStretch();
    Body()->addLayout(ferramentas);
    Body()->addLayout(ui::Line({{"XML:", numero}, {"Desc.:", descricao, 1}}));
    Body()->addLayout(ui::Line({{"Nota:", nota_, 1}}), 1);
    Body()->addWidget(grade_, 2);

    QPushButton* confirmar = AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    QPushButton* cancelar = AddButton("Cancela&r", [this] { registro_->Cancel(); });
    registro_->EnableWhileEditing({confirmar, cancelar});
    registro_->EnableWhileBrowsing({alterar, AddCloseButton()});

    // The note is not bound: while browsing it is read-only rather than disabled, so that a long one can be scrolled.
    ui::Connect(registro_, &ui::RecordForm::Refreshed, this, [this] { MostraNota(); });
    ui::Connect(nota_, &QPlainTextEdit::textChanged, this, [this] { LimitaDigitacao(); });
    registro_->Bind(numero, "XML", ui::RecordForm::Access::ShownOnly);
    registro_->Bind(descricao, "DESCR", ui::RecordForm::Access::ShownOnly);
}

bool TFrmNotaExplicativaOP::CanClose() {
    return DeixaAEdicao();
}

// Esc leaves the edit as "Cancelar" does, but asks first when something was typed.
void TFrmNotaExplicativaOP::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && registro_->IsEditing())
        ui::Guard([this] { DeixaAEdicao(); });
    else
        Screen::keyPressEvent(event);
}

bool TFrmNotaExplicativaOP::DeixaAEdicao() {
    return ui::SettleChanges({.pending = registro_->IsEditing() && nota_->document()->isModified(),
                              .save = [this] { return Confirma(); },
                              .discard =
                                  [this] {
                                      if (registro_->IsEditing())
                                          registro_->Cancel();
                                  }});
}

void TFrmNotaExplicativaOP::MostraNota() {
    const Row* linha = grade_->CurrentRow();
    const QString nota = linha ? linha->Text("NOTA") : QString();
    // A note that was stored longer than can be typed is never cut.
    tamanhoPermitido_ = std::max(kTamanhoDaNota, static_cast<int>(nota.size()));
    nota_->setPlainText(nota);
    nota_->setReadOnly(!registro_->IsEditing());
    if (registro_->IsEditing()) {
        nota_->setFocus();
        nota_->moveCursor(QTextCursor::End);
    }
}

// Drops the end of what was just typed or pasted.
void TFrmNotaExplicativaOP::LimitaDigitacao() {
    const int excesso = static_cast<int>(nota_->toPlainText().size()) - tamanhoPermitido_;
    if (excesso <= 0)
        return;
    QTextCursor cursor = nota_->textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excesso);
    cursor.removeSelectedText();
}

bool TFrmNotaExplicativaOP::Confirma() {
    TableModel& notas = grade_->Model();
    if (nota_->document()->isModified())
        notas.Set(*grade_->CurrentIndex(), "NOTA", nota_->toPlainText());
    try {
        notas.Save(dm_.Conexao(), {.table = "TCEMS_NOTA_EXPL", .key = {"XML"}});
    } catch (const Error& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
    dm_.Mensagem("Salvo com sucesso!", MessageKind::Information);
    registro_->DesabilitaCampos();
    return true;
}

} // namespace op_fr
