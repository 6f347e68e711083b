#include "sicom/generation/ui/escolha_de_arquivos.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/wrapping_check_box.h"
#include "sicom/generation/catalogo.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>

namespace sicom {

EscolhaDeArquivos::EscolhaDeArquivos(QWidget* parent) : QWidget(parent) {
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFocusPolicy(Qt::NoFocus);
    // Where the two columns are narrow, as at 150 % on 1366 x 768, the captions break into lines instead.
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setWidget(NovasCaixas());

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ui::NewButton("&Selecionar Todos", [this] { MarcaTodos(true); }));
    botoes->addWidget(ui::NewButton("&Desmarcar Todos", [this] { MarcaTodos(false); }));

    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(ui::Section("Selecione os arquivos a serem gerados", rolagem));
    pagina->addLayout(botoes);
    MarcaTodos(true);
}

QWidget* EscolhaDeArquivos::NovasCaixas() {
    const std::span<const Leiaute> leiautes = Leiautes(TipoArq::Mensal);
    const int porColuna = static_cast<int>(leiautes.size() + 1) / 2;
    auto* painel = new QWidget;
    auto* colunas = new QGridLayout(painel);
    colunas->setVerticalSpacing(0);
    for (const Leiaute& leiaute : leiautes) {
        const int indice = static_cast<int>(caixas_.size());
        QCheckBox* caixa = caixas_.emplace_back(new ui::WrappingCheckBox(leiaute.legenda));
        caixa->setObjectName(leiaute.codigo);
        caixa->setEnabled(leiaute.gera != nullptr);
        colunas->addWidget(caixa, indice % porColuna, indice / porColuna);
    }
    colunas->setColumnStretch(0, 1);
    colunas->setColumnStretch(1, 1);
    colunas->setRowStretch(porColuna, 1); // Below the last boxes, what the page has to spare.
    return painel;
}

void EscolhaDeArquivos::MarcaTodos(bool marcado) {
    for (QCheckBox* caixa : caixas_)
        caixa->setChecked(marcado);
}

QStringList EscolhaDeArquivos::Escolhidos() const {
    QStringList codigos;
    for (const QCheckBox* caixa : caixas_) {
        if (caixa->isChecked())
            codigos.append(caixa->objectName());
    }
    return codigos;
}

} // namespace sicom
