#include "statements/notes/ui/frm_nota.h"

#include "platform/ui/unsaved_changes.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>

namespace statements {
namespace {

// Tables differ in how many levels they have.
std::vector<TableColumn> Colunas(const FieldList& campos) {
    std::vector<TableColumn> colunas;
    for (const char* campo : {"GRUPO", "N1", "NOME1", "N2", "NOME2", "N3", "NOME3", "N4", "NOME4", "ISF"}) {
        if (campos.Find(campo))
            colunas.push_back({campo});
    }
    colunas.push_back({.field = "SIGLA", .caption = "SIGLA NOTA", .editable = true});
    return colunas;
}

} // namespace

TfrmNota::TfrmNota(const TDmNotaSigla& notaSigla, const ChaveNota& chave, const QString& cds, const Table& linhas,
                   QWidget* parent)
    : Screen("Atribuir sigla da Nota Explicativa na linha do relatório", parent),
      notaSigla_(notaSigla),
      chave_(chave),
      cds_(cds),
      linhas_(linhas, Colunas(linhas.Fields())),
      grade_(new ui::TZUVADBGridConsulta(&linhas_)) {
    Body()->addWidget(grade_);
    AddPrimaryButton("Gravar", [this] { Grava(); });
    AddCloseButton("Fechar");
    resize(1096, 530);
}

bool TfrmNota::CanClose() {
    grade_->CommitEdit();
    return ui::SettleChanges({.pending = linhas_.HasChanges(), .save = [this] { return Grava(); }});
}

bool TfrmNota::Grava() {
    grade_->CommitEdit();
    notaSigla_.gravar(chave_, cds_, linhas_.Rows());
    linhas_.AcceptChanges();
    return true;
}

} // namespace statements
