#include "sicom/settings/configuracoes/ui/frm_importa_xls.h"

#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "sicom/settings/configuracoes/especificacao_receita.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace sicom {
namespace {

const QString kOficial = "ESPECIFICACAO_RECEITA_2019_MS_Oficial.xlsx";

} // namespace

QString PastaDasEspecificacoes() {
    return QDir::toNativeSeparators(QDir::tempPath() + '/');
}

TfrmImportaXLS::TfrmImportaXLS(TDM& dm, QWidget* parent)
    : Screen("Importador XLS para XML", parent),
      dm_(dm),
      arquivo_(new ui::TextEdit),
      destino_(new ui::TextEdit),
      planilha_(new ui::ComboBox(ui::TextChoices({kOficial}))),
      situacao_(ui::NewLabel({}, ui::Role::Hint)),
      progresso_(new QProgressBar),
      linha_(ui::NewLabel()) {
    SetTitle({});
    arquivo_->SetValue(QDir(PastaDasEspecificacoes()).filePath("ESPECIFICACAO_RECEITA_2019_MS.xls"));
    destino_->SetValue(PastaDasEspecificacoes());
    destino_->setEnabled(false);
    QToolButton* procura = ui::NewToolButton(ui::Icon::Folder, "Selecione o Arquivo XLS", [this] {
        if (const auto escolhido = ui::AskFileToOpen(this, "Selecione o Arquivo XLS", PastaDasEspecificacoes(),
                                                     {"Arquivos do Excel", "xlsx *.xls"}))
            arquivo_->SetValue(*escolhido);
    });
    ui::Connect(planilha_, &QComboBox::activated, this,
                [this] { arquivo_->SetValue(QDir(PastaDasEspecificacoes()).filePath(planilha_->currentText())); });
    Body()->addLayout(ui::Line({{"Selecione o Arquivo XLS", arquivo_, 1}, {"", procura}}));
    Body()->addLayout(ui::Line({{"Salvar Arquivo em: ", destino_, 1}}));
    Body()->addLayout(ui::Line({{"Planilha", planilha_, 1}}));
    progresso_->setTextVisible(false);
    linha_->setTextFormat(Qt::PlainText);
    linha_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // a long name does not widen the tool
    job_.ShowProgressIn(progresso_, linha_);
    Body()->addWidget(progresso_);
    Body()->addWidget(situacao_);
    Body()->addStretch();
    AddStatusBar({linha_});
    AddPrimaryButton("Gerar Arquivos XML", [this] { Gera(); });
    AddCloseButton("Sai&r");
    setMinimumWidth(720);
}

// The old output goes before the reading starts, as it always has; success is told only once the new one is written.
void TfrmImportaXLS::Gera() {
    const QString arquivo = arquivo_->GetValue().Text().trimmed();
    if (!QFileInfo::exists(arquivo))
        return dm_.Mensagem("Arquivo Não Localizado, Importação Cancelada!!!", MessageKind::Warning);
    if (planilha_->currentText() != kOficial)
        return dm_.Mensagem("Nenhuma planilha foi lida: escolha na lista a planilha oficial da especificação.",
                            MessageKind::Warning);
    const QString saida = QDir(PastaDasEspecificacoes()).filePath("MS_RECEITAS_2019.xml");
    situacao_->setText("Inicio da ESPECIFICACAO_RECEITA_2019");
    QFile::remove(saida);
    Table especificacao;
    try {
        especificacao =
            job_.Run([&](Progress& progresso) { return EspecificacaoDaPlanilha(ReadWorkbook(arquivo), progresso); });
    } catch (const Error& erro) {
        situacao_->clear();
        linha_->clear();
        return dm_.Mensagem("Erro ao abrir o arquivo XLS.\nPossíveis causas: \na) Arquivo XLS corrompido;\nb) Cópia do "
                            "Office não está ativada. \n\n" +
                                erro.Message(),
                            MessageKind::Error);
    }
    linha_->clear();
    GravaEspecificacao(especificacao, saida);
    situacao_->setText("Fim da ESPECIFICACAO_RECEITA_2019");
    dm_.Mensagem("Arquivos Gerados Com Sucesso!", MessageKind::Information);
    situacao_->clear();
}

void ImportaEspecificacaoDoTexto(TDM& dm, const QString& pasta) {
    const QString texto = QDir(pasta).filePath("MS_RECEITAS_2018.TXT");
    if (!QFileInfo::exists(texto)) {
        return dm.Mensagem("Arquivo MS_RECEITAS_2018.TXT não foi encontrado em " + pasta + ". Verifique!",
                           MessageKind::Warning);
    }
    const QString saida = QDir(pasta).filePath("MS_RECEITAS_2018.xml");
    try {
        QFile::remove(saida);
        GravaEspecificacao(EspecificacaoDoTexto(QString::fromUtf8(ReadWholeFile(texto))), saida);
    } catch (const Error& erro) {
        return dm.Mensagem("Erro ao fazer a Importação. \nErro: " + erro.Message(), MessageKind::Error);
    }
    dm.Mensagem("Processo Terminado!", MessageKind::Information);
}

} // namespace sicom
