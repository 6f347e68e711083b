#include "statements/notes/ui/frm_nota.h"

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
      linhas_(linhas, Colunas(linhas.Fields())) {
    auto* grade = new ui::TZUVADBGridConsulta(&linhas_);
    Body()->addWidget(grade);
    AddPrimaryButton("Gravar", [=, this] {
        grade->CommitEdit();
        notaSigla.gravar(chave, cds, linhas_.Rows());
    });
    AddCloseButton("Fechar");
    resize(1096, 530);
}

} // namespace statements
