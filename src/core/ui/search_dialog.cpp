#include "core/ui/search_dialog.h"

#include "core/util/text.h"
#include "platform/table/field_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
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
    return EscolheComFiltros(parent, titulo, std::move(linhas), {.colunas = std::move(colunas)});
}

std::optional<Row> TFrmPesquisar::EscolheComFiltros(QWidget* parent, const QString& titulo, Table linhas,
                                                    OpcoesDePesquisa opcoes) {
    TFrmPesquisar dialogo(parent, titulo, std::move(linhas), std::move(opcoes));
    if (dialogo.exec() != Accepted)
        return std::nullopt;
    return *dialogo.grade_->CurrentRow();
}

TFrmPesquisar::TFrmPesquisar(QWidget* parent, const QString& titulo, Table linhas, OpcoesDePesquisa opcoes)
    : Screen(titulo, parent),
      opcoes_(std::move(opcoes)),
      linhas_(new TableModel(std::move(linhas), opcoes_.colunas, this)),
      busca_(new QLineEdit(this)),
      grade_(new ui::TZUVADBGridConsulta(linhas_)),
      contagem_(ui::NewLabel({}, ui::Role::Hint)) {
    grade_->EnableSorting();
    if (opcoes_.filtros.empty()) {
        busca_->setPlaceholderText("Digite parte do código ou do nome");
        busca_->addAction(ui::IconOf(ui::Icon::Search), QLineEdit::LeadingPosition);
        Body()->addLayout(ui::Line({{"Localizar", busca_, 1}}));
        ui::Connect(busca_, &QLineEdit::textChanged, this, [this] { Filtra(); });
    } else {
        busca_->hide();
        MontaFiltros();
    }
    Body()->addWidget(grade_, 1);

    AddToBar(contagem_);
    confirmar_ = AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");

    ui::Connect(grade_, &ui::TZUVADBGridConsulta::RowChosen, this, [this] { Confirma(); });
    if (opcoes_.filtros.empty()) {
        Filtra();
    } else {
        grade_->SetFilter(opcoes_.inicial);
        Conta();
    }
    resize(720, 500);
}

void TFrmPesquisar::MontaFiltros() {
    std::vector<ui::Captioned> linha;
    for (const FiltroDePesquisa& filtro : opcoes_.filtros) {
        ui::TextEdit* caixa = filtro.mascara.isEmpty() ? new ui::TextEdit : new ui::MaskedEdit(filtro.mascara);
        caixas_.push_back({caixa, caixa});
        linha.push_back({filtro.rotulo, caixa, filtro.mascara.isEmpty() ? 1 : 0});
    }
    QPushButton* filtrar = ui::NewButton(
        "Filtrar", [this] { AplicaFiltros(); }, ui::Icon::Search);
    linha.push_back({"", filtrar});
    Body()->addWidget(ui::Group("Pesquisar", ui::Line(linha)));
}

// The user types, moves through the rows and confirms without leaving the search box. Enter in a filter's box filters.
void TFrmPesquisar::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool numaCaixa =
        std::ranges::any_of(caixas_, [&](const auto& caixa) { return caixa.first == focusWidget(); });
    constexpr int kTeclasDaGrade[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter};
    if (enter && numaCaixa)
        ui::Guard([this] { AplicaFiltros(); });
    else if (focusWidget() == busca_ && std::ranges::count(kTeclasDaGrade, event->key()) > 0)
        QApplication::sendEvent(grade_, event);
    else
        Screen::keyPressEvent(event);
}

void TFrmPesquisar::AplicaFiltros() {
    std::vector<std::pair<size_t, QString>> digitados;
    for (size_t indice = 0; indice < caixas_.size(); ++indice) {
        auto* caixa = dynamic_cast<ui::TextEdit*>(caixas_[indice].first);
        if (!caixa->IsBlank())
            digitados.push_back({indice, caixa->GetValue().Text()});
    }
    grade_->SetFilter([this, digitados](const Row& linha) {
        return std::ranges::all_of(digitados, [&](const auto& digitado) {
            return opcoes_.filtros[digitado.first].aceita(linha, digitado.second);
        });
    });
    Conta();
    if (grade_->model()->rowCount() > 0)
        grade_->setFocus();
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
