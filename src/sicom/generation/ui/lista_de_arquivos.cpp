#include "sicom/generation/ui/lista_de_arquivos.h"

#include "platform/ui/layout.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace sicom {
namespace {

enum Coluna { kArquivo, kLinhas, kData, kTamanho, kStatus };

struct Legenda {
    Situacao situacao;
    ui::Icon icone;
    const char* texto;
};

constexpr Legenda kLegendas[] = {
    {Situacao::DadosIncorretos, ui::Icon::StatusError, "Dados incorretos"},
    {Situacao::ComSucesso, ui::Icon::StatusSuccess, "Com Sucesso"},
    {Situacao::ComAdvertencia, ui::Icon::StatusWarning, "Com Advertência"},
    {Situacao::SendoPreenchido, ui::Icon::StatusRunning, "Sendo Preenchido"},
    {Situacao::NenhumaInformacao, ui::Icon::StatusNone, "Nenhuma Informação"},
};

void Marca(QTreeWidgetItem& linha, Situacao situacao) {
    const Legenda& legenda = *std::ranges::find(kLegendas, situacao, &Legenda::situacao);
    linha.setIcon(kArquivo, ui::IconOf(legenda.icone));
    linha.setToolTip(kArquivo, legenda.texto);
}

void AlinhaNumeros(QTreeWidgetItem& linha) {
    linha.setTextAlignment(kLinhas, Qt::AlignRight | Qt::AlignVCenter);
    linha.setTextAlignment(kData, Qt::AlignCenter);
    linha.setTextAlignment(kTamanho, Qt::AlignRight | Qt::AlignVCenter);
}

QHBoxLayout* NovaLegenda() {
    constexpr int kLadoDoIcone = 16;
    auto* faixa = new QHBoxLayout;
    for (const Legenda& legenda : kLegendas) {
        auto* icone = new QLabel;
        icone->setPixmap(ui::IconOf(legenda.icone).pixmap(kLadoDoIcone));
        faixa->addWidget(icone);
        faixa->addWidget(ui::NewLabel(legenda.texto, ui::Role::Hint));
        faixa->addSpacing(kLadoDoIcone / 2);
    }
    faixa->addStretch();
    return faixa;
}

} // namespace

ListaDeArquivos::ListaDeArquivos(QWidget* parent)
    : QWidget(parent), lstArqs_(new QTreeWidget), labContaErros_(ui::NewLabel({}, ui::Role::Alert)) {
    lstArqs_->setObjectName("lstArqs");
    lstArqs_->setHeaderLabels({"Arquivo", "Linhas", "Data", "Tamanho", "Status"});
    lstArqs_->setRootIsDecorated(false);
    lstArqs_->setAlternatingRowColors(true);
    lstArqs_->header()->setDefaultSectionSize(fontMetrics().horizontalAdvance("0000000000000000000"));
    AlinhaNumeros(*lstArqs_->headerItem());

    QHBoxLayout* legenda = NovaLegenda();
    legenda->addWidget(labContaErros_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins({});
    coluna->addWidget(lstArqs_);
    coluna->addLayout(legenda);
    Repousa();
}

void ListaDeArquivos::Limpa() {
    lstArqs_->clear();
}

void ListaDeArquivos::Acrescenta(const QString& nome) {
    auto* linha = new QTreeWidgetItem(lstArqs_, {nome});
    AlinhaNumeros(*linha);
    Marca(*linha, Situacao::SendoPreenchido);
    lstArqs_->scrollToItem(linha);
}

void ListaDeArquivos::Completa(const ArquivoGerado& arquivo) {
    constexpr double kBytesPorKb = 1024;
    QTreeWidgetItem& linha = *lstArqs_->topLevelItem(lstArqs_->topLevelItemCount() - 1);
    linha.setText(kLinhas, FormatNumber(Currency::FromInteger(arquivo.linhas), "#,0"));
    linha.setText(kData, FormatDate(arquivo.data));
    linha.setText(kTamanho, FormatNumber(static_cast<double>(arquivo.bytes) / kBytesPorKb, "#,0.000 Kb"));
    linha.setText(kStatus, arquivo.status);
    Marca(linha, arquivo.situacao);
}

void ListaDeArquivos::MostraErros(int errosGeral) {
    labContaErros_->setText(QString::number(errosGeral) +
                            (errosGeral > 1 ? " Erros Encontrados." : " Erro Encontrado."));
}

void ListaDeArquivos::Repousa() {
    lstArqs_->scrollToTop();
    labContaErros_->setText("...");
}

} // namespace sicom
