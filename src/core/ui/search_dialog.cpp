#include "core/ui/search_dialog.h"

#include "core/util/text.h"
#include "platform/table/field_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/grid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// "saude" finds "SAÚDE".
QString Comparavel(const QString& texto) {
    return RemoveAcentos(texto).toUpper();
}

QString TextoDaLinha(const TableModel& modelo, const Row& linha) {
    QStringList celulas;
    for (int coluna = 0; coluna < modelo.columnCount(); ++coluna) {
        const TableColumn& mostrada = modelo.ColumnAt(coluna);
        celulas << (mostrada.text ? mostrada.text(linha)
                                  : DisplayText(modelo.FieldAt(coluna), linha[mostrada.field], mostrada.pattern));
    }
    return Comparavel(celulas.join(' '));
}

} // namespace

std::optional<Row> TFrmPesquisar::Escolhe(QWidget* parent, const QString& titulo, Table linhas,
                                          std::vector<TableColumn> colunas) {
    TFrmPesquisar dialogo(parent, titulo, std::move(linhas), std::move(colunas));
    if (dialogo.exec() != Accepted)
        return std::nullopt;
    return *dialogo.grade_->CurrentRow();
}

TFrmPesquisar::TFrmPesquisar(QWidget* parent, const QString& titulo, Table linhas, std::vector<TableColumn> colunas)
    : Screen(titulo, parent),
      linhas_(new TableModel(std::move(linhas), std::move(colunas), this)),
      busca_(new QLineEdit(this)),
      grade_(new ui::TZUVADBGridConsulta(linhas_)),
      contagem_(ui::NewLabel({}, ui::Role::Hint)) {
    grade_->EnableSorting();
    busca_->setPlaceholderText("Digite parte do código ou do nome");
    busca_->addAction(ui::IconOf(ui::Icon::Search), QLineEdit::LeadingPosition);
    Body()->addLayout(ui::Line({{"Localizar", busca_, 1}}));
    ui::Connect(busca_, &QLineEdit::textChanged, this, [this] { Filtra(); });
    Body()->addWidget(grade_, 1);

    AddToBar(contagem_);
    confirmar_ = AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");

    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { Confirma(); });
    Filtra();
    resize(720, 500);
}

// The user types, moves through the rows and confirms without leaving the search box.
void TFrmPesquisar::keyPressEvent(QKeyEvent* event) {
    constexpr int kTeclasDaGrade[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter};
    if (focusWidget() == busca_ && std::ranges::count(kTeclasDaGrade, event->key()) > 0)
        QApplication::sendEvent(grade_, event);
    else
        Screen::keyPressEvent(event);
}

void TFrmPesquisar::Conta() {
    const int mostradas = grade_->model()->rowCount();
    contagem_->setText(QString(mostradas == 1 ? "%L1 registro" : "%L1 registros").arg(mostradas));
    confirmar_->setEnabled(mostradas > 0);
}

void TFrmPesquisar::Filtra() {
    const QStringList palavras = Comparavel(busca_->text()).split(' ', Qt::SkipEmptyParts);
    grade_->SetFilter([this, palavras](const Row& linha) {
        const QString texto = palavras.isEmpty() ? QString() : TextoDaLinha(*linhas_, linha);
        return std::ranges::all_of(palavras, [&](const QString& palavra) { return texto.contains(palavra); });
    });
    Conta();
}

void TFrmPesquisar::Confirma() {
    if (grade_->CurrentRow())
        accept();
}
