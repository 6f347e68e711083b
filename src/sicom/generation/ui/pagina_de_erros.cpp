#include "sicom/generation/ui/pagina_de_erros.h"

#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/grid.h"
#include "sicom/generation/log_erros.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sicom {
namespace {

QPlainTextEdit* NovoMemo(const char* nome) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(nome);
    memo->setReadOnly(true);
    memo->setTabChangesFocus(true);
    return memo;
}

} // namespace

PaginaDeErros::PaginaDeErros(std::function<void()> imprime, QWidget* parent)
    : QWidget(parent),
      erros_(new TableModel(
          LogErros().CdsLog(),
          {{"ERRO", "Erro"}, {"DESCRICAO", "Descrição"}, {"ARQUIVO", "Arquivo"}, {"LINHA", "Linha"}, {"TIPO", "Tipo"}},
          this)),
      grade_(new ui::TZUVADBGridConsulta(erros_)),
      problema_(NovoMemo("problema")),
      solucao_(NovoMemo("solucao")) {
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this] { MostraDetalhe(); });

    auto* detalhes = new QHBoxLayout;
    detalhes->addWidget(ui::Section("Detalhe do Erro", problema_));
    detalhes->addWidget(ui::Section("Solução", solucao_));
    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(ui::Section("Listagem de Erros", grade_), 3);
    pagina->addLayout(detalhes, 1);
    pagina->addWidget(ui::NewButton("&Imprimir", std::move(imprime), ui::Icon::Print), 0, Qt::AlignRight);
    setFocusProxy(grade_);
}

void PaginaDeErros::Mostra(const LogErros& log) {
    erros_->Reset(log.CdsLog());
    VaiAoPrimeiro();
}

void PaginaDeErros::VaiAoPrimeiro() {
    if (!erros_->Rows().IsEmpty())
        grade_->SetCurrentIndex(0);
    MostraDetalhe();
}

void PaginaDeErros::MostraDetalhe() {
    const Row* erro = grade_->CurrentRow();
    problema_->setPlainText(erro ? erro->Text("PROBLEMA") : QString());
    solucao_->setPlainText(erro ? erro->Text("SOLUCAO") : QString());
}

} // namespace sicom
