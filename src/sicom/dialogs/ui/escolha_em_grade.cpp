#include "sicom/dialogs/ui/escolha_em_grade.h"

#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace sicom {

EscolhaEmGrade::EscolhaEmGrade(const QString& titulo, QWidget* parent)
    : Screen(titulo, parent), grade_(new ui::TZUVADBGridConsulta(&linhas_)) {
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { Confirma(); });
}

std::optional<Row> EscolhaEmGrade::Escolhida() {
    if (exec() != Accepted)
        return std::nullopt;
    return *grade_->CurrentRow();
}

void EscolhaEmGrade::Confirma() {
    if (grade_->CurrentRow())
        accept();
}

void EscolhaEmGrade::PesquisaComEnter(std::function<void()> pesquisa) {
    pesquisa_ = std::move(pesquisa);
}

QString EscolhaEmGrade::TextoDaPosicao() const {
    return QString(" Registro %1 de %2")
        .arg(grade_->CurrentRow() ? grade_->currentIndex().row() + 1 : 0)
        .arg(grade_->model()->rowCount());
}

void EscolhaEmGrade::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (pesquisa_ && enter && qobject_cast<QLineEdit*>(focusWidget()))
        ui::Guard(pesquisa_);
    else
        Screen::keyPressEvent(event);
}

QWidget* ComPesquisa(QWidget* campo, const QString& dica, std::function<void()> pesquisa) {
    auto* linha = new QWidget;
    auto* caixa = new QHBoxLayout(linha);
    caixa->setContentsMargins({});
    caixa->addWidget(campo);
    caixa->addWidget(ui::NewToolButton(ui::Icon::Search, dica, std::move(pesquisa)));
    // Under a caption wider than the pair, the pair stays at the caption's left.
    caixa->addStretch();
    linha->setFocusProxy(campo);
    return linha;
}

} // namespace sicom
