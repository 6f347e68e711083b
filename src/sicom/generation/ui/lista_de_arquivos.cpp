#include "sicom/generation/ui/lista_de_arquivos.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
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
    const auto* legenda =
        std::ranges::find(kLegendas, static_cast<Situacao>(arquivo.Int("SITUACAO")), &Legenda::situacao);
    return legenda == std::end(kLegendas) ? ui::Icon::None : legenda->icone;
}

// In rows of three, so that the legend keeps its words whole where the screen is narrow, as at 150 % on 1366 x 768;
// the count of errors stands at the right of the last row.
QGridLayout* NovaLegenda(QLabel* contaErros) {
    constexpr int kLadoDoIcone = 16;
    constexpr int kPorLinha = 3;
    auto* grade = new QGridLayout;
    grade->setContentsMargins({});
    grade->setHorizontalSpacing(kLadoDoIcone);
    grade->setVerticalSpacing(2);
    int indice = 0;
    for (const Legenda& legenda : kLegendas) {
        auto* icone = new QLabel;
        icone->setPixmap(ui::IconOf(legenda.icone).pixmap(kLadoDoIcone));
        auto* par = new QHBoxLayout;
        par->setSpacing(kLadoDoIcone / 4);
        par->addWidget(icone);
        par->addWidget(ui::NewLabel(legenda.texto, ui::Role::Hint), 1);
        grade->addLayout(par, indice / kPorLinha, indice % kPorLinha);
        ++indice;
    }
    grade->addWidget(contaErros, indice / kPorLinha, indice % kPorLinha, 1, kPorLinha + 1 - indice % kPorLinha,
                     Qt::AlignRight);
    grade->setColumnStretch(kPorLinha, 1);
    return grade;
}

} // namespace

ListaDeArquivos::ListaDeArquivos(QWidget* parent)
    : QWidget(parent),
      arquivos_(new TableModel(SemArquivos(), Colunas(), this)),
      lstArqs_(new ui::TZUVADBGridConsulta(arquivos_)),
      labContaErros_(ui::NewLabel({}, ui::Role::Alert)) {
    lstArqs_->setObjectName("lstArqs");
    labContaErros_->setObjectName("LabContaErros");
    lstArqs_->SetColumnStyle("NOME", {.icon = Icone});
    // Its header and one file at the least, where the screen has no more to give: at 150 % on 1366 x 768 the annual
    // kind of a user without rights, whose warning and folder of the laws the screen shows too.
    lstArqs_->setMinimumHeight(lstArqs_->horizontalHeader()->sizeHint().height() +
                               lstArqs_->verticalHeader()->defaultSectionSize() + 2 * lstArqs_->frameWidth());

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins({});
    coluna->addWidget(lstArqs_);
    coluna->addLayout(NovaLegenda(labContaErros_));
    setFocusProxy(lstArqs_);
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

void ListaDeArquivos::NaoGravados() {
    for (int linha = 0; linha < arquivos_->Rows().RowCount(); ++linha) {
        const auto situacao = static_cast<Situacao>(arquivos_->Rows()[linha].Int("SITUACAO"));
        arquivos_->Set(
            linha,
            {{"SITUACAO", static_cast<int>(situacao == Situacao::DadosIncorretos ? situacao : Situacao::NaoGravado)},
             {"LINHAS", Value()},
             {"DATA", Value()},
             {"KB", Value()},
             {"STATUS", "NÃO GRAVADO!"}});
    }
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
