#include "sicom/generation/ui/lista_de_arquivos.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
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

// A column beside the list, so that the list keeps the height of its rows where the screen is short, as at 150 % on
// 1366 x 768 with the folder of the laws shown; the count of errors stands beneath it.
QVBoxLayout* NovaLegenda(QLabel* contaErros) {
    constexpr int kLadoDoIcone = 16;
    auto* coluna = new QVBoxLayout;
    coluna->setContentsMargins({});
    coluna->setSpacing(2);
    for (const Legenda& legenda : kLegendas) {
        auto* icone = new QLabel;
        icone->setPixmap(ui::IconOf(legenda.icone).pixmap(kLadoDoIcone));
        auto* par = new QHBoxLayout;
        par->setSpacing(kLadoDoIcone / 4);
        par->addWidget(icone);
        par->addWidget(ui::NewLabel(legenda.texto, ui::Role::Hint), 1);
        coluna->addLayout(par);
    }
    coluna->addWidget(contaErros, 0, Qt::AlignRight);
    coluna->addStretch(1);
    return coluna;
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

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins({});
    linha->setSpacing(12);
    linha->addWidget(lstArqs_, 1);
    linha->addLayout(NovaLegenda(labContaErros_));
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
