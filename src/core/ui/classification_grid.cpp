#include "core/ui/classification_grid.h"

#include "core/dm.h"
#include "core/ui/jobs.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/unsaved_changes.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/flowing_row.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>

std::vector<ui::Choice> EscolhasDeEntidade(db::Connection& conexao) {
    return conexao.Load("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE DATA_EXT IS NULL ORDER BY NOME",
                        [](const db::Row& linha) {
                            return ui::Choice{linha.Int("EMPRESA"), linha.Text("NOME")};
                        });
}

GradeDeClassificacao::GradeDeClassificacao(TDM& dm, PaginaDeClassificacao pagina, OpcoesDeClassificacao opcoes,
                                           QWidget* parent)
    : QWidget(parent),
      classificacao_(std::make_unique<::Classificacao>(dm, std::move(pagina))),
      grade_(new ui::TZUVADBGridConsulta(&classificacao_->Linhas())),
      barra_(new QHBoxLayout) {
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins({});
    corpo->setSpacing(8);
    QWidget* botoes = ui::Box(barra_);
    if (opcoes.porEntidade) {
        entidades_ = new ui::ComboBox(EscolhasDeEntidade(dm.Conexao()));
        entidades_->setMinimumContentsLength(40);
        ui::Connect(entidades_, &QComboBox::activated, this, [this] { FiltraEntidade(); });
        // The page's buttons go beneath the chooser where the page is too narrow for both, as at 150 %.
        corpo->addWidget(new ui::FlowingRow({{ui::Box(ui::Line({{"Unidade Gestora", entidades_}})), 1}, {botoes, 0}}));
    } else {
        barra_->addStretch();
        corpo->addWidget(botoes);
    }
    corpo->addWidget(grade_, 1);
    grade_->EnableSorting();

    // What the user types in a cell is written once the cell is left; what the program sets is written by Classifica.
    // What the checks themselves adjust, such as an "s" made "S", is no new typing.
    connect(&classificacao_->Linhas(), &TableModel::dataChanged, this, [this](const QModelIndex& celula) {
        const int linha = celula.row();
        if (!gravando_ && classificacao_->Linhas().Edits().IsChanged(linha))
            ui::Later(this, [this, linha] {
                // Leaving writes it itself, and asks what becomes of it.
                if (!saindo_)
                    Grava(linha);
            });
    });
}

GradeDeClassificacao::~GradeDeClassificacao() = default;

// A screen of many pages opens at once, and reads each page only when the user turns to it, behind the waiting
// window: a page of all the year's commitments takes a while.
void GradeDeClassificacao::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (classificacao_->Carregada() || carregando_)
        return;
    carregando_ = true;
    ui::Later(this, [this] {
        const auto fim = qScopeGuard([this] { carregando_ = false; });
        if (!classificacao_->Carregada())
            classificacao_->Mostra(
                Aguarda(classificacao_->Dm(), "Carregando...", [this](Progress&) { return classificacao_->Le(); }));
    });
}

bool GradeDeClassificacao::PodeSair() {
    const QScopedValueRollback saindo(saindo_, true);
    TableModel& linhas = classificacao_->Linhas();
    grade_->CommitEdit();
    try {
        if (const std::optional<int> linha = grade_->CurrentIndex())
            Grava(*linha);
    } catch (const ui::InvalidInput&) {
        // A refusal that left nothing pending is told as any other; one that the page keeps is told by "Salvar".
        if (!linhas.HasChanges())
            throw;
    }
    const auto gravaPendentes = [this, &linhas] {
        return ui::Guard([this, &linhas] { Grava(linhas.Edits().Changes().front().index); });
    };
    return ui::SettleChanges({.pending = linhas.HasChanges(),
                              .save = gravaPendentes,
                              .discard = [&linhas] { linhas.UndoAll(); },
                              .shown = this});
}

void GradeDeClassificacao::AoTeclar(Qt::Key tecla, std::function<void(int linha)> acao) {
    grade_->OnKey(tecla, [this, acao = std::move(acao)] {
        if (const std::optional<int> linha = grade_->CurrentIndex())
            acao(*linha);
    });
}

void GradeDeClassificacao::Grava(int linha) {
    if (linha >= classificacao_->Linhas().Rows().RowCount())
        return;
    const QScopedValueRollback gravando(gravando_, true);
    try {
        classificacao_->Grava(linha);
    } catch (const LinhaRecusada& recusa) {
        grade_->SetCurrentIndex(recusa.Linha(), classificacao_->Linhas().ColumnOf(recusa.Campo()));
        throw ui::InvalidInput(grade_, recusa.Message());
    }
}

void GradeDeClassificacao::FiltraEntidade() {
    if (entidades_->IsBlank())
        return;
    const int empresa = entidades_->GetValue().Int();
    grade_->SetFilter([empresa](const Row& linha) { return linha.Int("EMPRESA") == empresa; });
}
