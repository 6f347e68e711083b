#include "sicom/generation/ui/lista_de_arquivos.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QLabel>

namespace sicom {
namespace {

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

Table SemArquivos() {
    return Table({{"NOME", FieldType::Text},
                  {"SITUACAO", FieldType::Integer},
                  {"LINHAS", FieldType::Integer},
                  {"DATA", FieldType::Date},
                  {"KB", FieldType::Real},
                  {"STATUS", FieldType::Text}});
}

std::vector<TableColumn> Colunas() {
    return {{"NOME", "Arquivo"},
            {.field = "LINHAS", .caption = "Linhas", .pattern = "#,0"},
            {"DATA", "Data"},
            {.field = "KB", .caption = "Tamanho", .pattern = "#,0.000 Kb"},
            {"STATUS", "Status"}};
}

ui::Icon Icone(const Row& arquivo) {
    return std::ranges::find(kLegendas, static_cast<Situacao>(arquivo.Int("SITUACAO")), &Legenda::situacao)->icone;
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
    : QWidget(parent),
      arquivos_(new TableModel(SemArquivos(), Colunas(), this)),
      lstArqs_(new ui::TZUVADBGridConsulta(arquivos_)),
      labContaErros_(ui::NewLabel({}, ui::Role::Alert)) {
    lstArqs_->SetColumnStyle("NOME", {.icon = Icone});

    QHBoxLayout* legenda = NovaLegenda();
    legenda->addWidget(labContaErros_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins({});
    coluna->addWidget(lstArqs_);
    coluna->addLayout(legenda);
    Repousa();
}

void ListaDeArquivos::Limpa() {
    arquivos_->Reset(SemArquivos());
}

void ListaDeArquivos::Acrescenta(const QString& nome) {
    lstArqs_->SetCurrentIndex(
        arquivos_->Append({{"NOME", nome}, {"SITUACAO", static_cast<int>(Situacao::SendoPreenchido)}}));
}

void ListaDeArquivos::Completa(const ArquivoGerado& arquivo) {
    constexpr double kBytesPorKb = 1024;
    arquivos_->Set(arquivos_->Rows().RowCount() - 1, {{"SITUACAO", static_cast<int>(arquivo.situacao)},
                                                      {"LINHAS", arquivo.linhas},
                                                      {"DATA", arquivo.data},
                                                      {"KB", static_cast<double>(arquivo.bytes) / kBytesPorKb},
                                                      {"STATUS", arquivo.status}});
}

void ListaDeArquivos::MostraErros(int errosGeral) {
    labContaErros_->setText(QString::number(errosGeral) +
                            (errosGeral > 1 ? " Erros Encontrados." : " Erro Encontrado."));
}

void ListaDeArquivos::Repousa() {
    if (!arquivos_->Rows().IsEmpty())
        lstArqs_->SetCurrentIndex(0);
    labContaErros_->setText("...");
}

} // namespace sicom
