#include "annexes/ui/frm_localiza_despesa.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QStyle>
#include <QToolButton>

#include <array>
#include <functional>

namespace annexes {

std::optional<Row> TFrmLocalizadespesa::Escolhe(QWidget* parent, TDM& dm, const Classificacao& classificacao,
                                                const QString& mascara) {
    return TFrmLocalizadespesa(parent, dm, classificacao, mascara).Escolhida();
}

TFrmLocalizadespesa::TFrmLocalizadespesa(QWidget* parent, TDM& dm, const Classificacao& classificacao,
                                         const QString& mascara)
    : EscolhaEmGrade("LOCALIZAR POR...", parent),
      dm_(dm),
      classificacao_(classificacao),
      codigo_(new ui::MaskedEdit(mascara)),
      nome_(new ui::TextEdit) {
    setWindowTitle("Localizar...");
    codigo_->setObjectName("editcodigo");
    nome_->setObjectName("Editnome");
    // The two searches exclude each other: typing in one box clears the other.
    ui::Connect(codigo_, &QLineEdit::textEdited, this, [this] {
        nome_->clear();
        Mostra(PesquisaPorCodigo(classificacao_, codigo_->text()));
    });
    ui::Connect(nome_, &QLineEdit::textEdited, this, [this] {
        codigo_->clear();
        Mostra(PesquisaPorNome(classificacao_, nome_->text()));
    });
    auto* busca = new QVBoxLayout;
    busca->addLayout(ui::Line({{"Codigo", codigo_}, {"OU   Descrição", nome_, 1}}));
    Body()->addWidget(ui::Group("LOCALIZAR POR...", busca));
    Body()->addWidget(grade_, 1);
    grade_->EnableSorting();
    MontaNavegacao();
    AddPrimaryButton("&Ok", [this] { Confirma(); });
    AddCloseButton("&Cancela");
    PesquisaComEnter([this] { grade_->setFocus(); });
    Mostra(Todas(classificacao_));
    setMinimumSize(560, 420);
}

// The first, previous, next and last row of the list as it is shown.
void TFrmLocalizadespesa::MontaNavegacao() {
    const std::array<std::tuple<const char*, const char*, QStyle::StandardPixmap, std::function<int(int, int)>>, 4>
        botoes = {{
            {"BtnPrimeiro", "Primeiro", QStyle::SP_MediaSkipBackward, [](int, int) { return 0; }},
            {"BtnAnterior", "Anterior", QStyle::SP_MediaSeekBackward, [](int atual, int) { return atual - 1; }},
            {"BtnProximo", "Próximo", QStyle::SP_MediaSeekForward, [](int atual, int) { return atual + 1; }},
            {"BtnUltimo", "Último", QStyle::SP_MediaSkipForward, [](int, int linhas) { return linhas - 1; }},
        }};
    for (const auto& [nome, dica, icone, destino] : botoes) {
        auto* botao = new QToolButton;
        botao->setObjectName(nome);
        botao->setToolTip(dica);
        botao->setAccessibleName(dica);
        botao->setIcon(style()->standardIcon(icone));
        botao->setFocusPolicy(Qt::TabFocus);
        ui::Connect(botao, &QToolButton::clicked, this, [this, destino] {
            const int linhas = grade_->model()->rowCount();
            if (linhas == 0)
                return;
            const int linha = std::clamp(destino(grade_->currentIndex().row(), linhas), 0, linhas - 1);
            grade_->setCurrentIndex(grade_->model()->index(linha, std::max(grade_->currentIndex().column(), 0)));
        });
        AddToBar(botao);
    }
}

void TFrmLocalizadespesa::Mostra(const db::Sql& consulta) {
    linhas_.Reset(LoadTable(dm_.Conexao().Query(consulta)));
}

} // namespace annexes
