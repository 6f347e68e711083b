#include "general_balance/ui/pagina_de_nota.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/ui/jobs.h"
#include "general_balance/tela/notas.h"
#include "platform/files/rich_text.h"
#include "platform/ui/guard.h"
#include "platform/ui/icons.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>

namespace general_balance::ui {
namespace {

QString ComoHtml(const QString& nota) {
    if (!nota.startsWith(u"{\\rtf"))
        return nota.toHtmlEscaped().replace(u'\n', "<br>");
    return ReadRichText(nota).PlainText().toHtmlEscaped().replace(u'\n', "<br>");
}

} // namespace

PaginaDeNota::PaginaDeNota(TDM& dm, MotorDoBalanco& motor, ::ui::Job& job, QWidget* parent)
    : QWidget(parent), dm_(dm), motor_(motor), job_(job), anexos_(new ::ui::ComboBox), nota_(new QTextBrowser) {
    anexos_->setObjectName("AnexosComboBox");
    // The captions are long: the list is as wide as the page, not as its longest caption.
    anexos_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    anexos_->setMinimumContentsLength(40);
    nota_->setObjectName("NotaExplicativaDBRichEdit");
    nota_->setReadOnly(true);
    auto* menu = new QMenu(this);
    menu->addAction("Editar Nota Explicativa", this, [this] { ::ui::Guard([this] { Edita(); }); });
    menu->addSeparator();
    menu->addAction("Excluir Nota Explicativa", this, [this] { ::ui::Guard([this] { Exclui(); }); });
    auto* botao = new QPushButton(::ui::IconOf(::ui::Icon::Note), "&Nota Explicativa");
    botao->setObjectName("BtnNota");
    ::ui::Connect(botao, &QPushButton::clicked, this, [this, menu, botao] {
        if (!Escolhido()) {
            dm_.Mensagem("Selecione um anexo antes. ", MessageKind::Information);
            anexos_->setFocus();
            return;
        }
        menu->popup(botao->mapToGlobal(QPoint(0, botao->height())));
    });
    // The program shows the notes; the suite's note editor writes them, so without it they cannot be written here.
    auto* origem = ::ui::NewLabel(QString("As notas explicativas são escritas no editor de notas do ZUVA (%1, na pasta "
                                          "deste programa) e ficam guardadas no banco de dados, de onde esta página "
                                          "as mostra e as leva ao XML e aos relatórios.")
                                      .arg(tela::kEditorDeNotas),
                                  ::ui::Role::Hint);
    origem->setWordWrap(true);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(::ui::Line({{"Anexos", anexos_, 1}, {"", botao}}));
    coluna->addWidget(origem);
    coluna->addWidget(nota_, 1);
    ::ui::Connect(anexos_, &QComboBox::currentIndexChanged, this, [this] { Mostra(); });
}

void PaginaDeNota::CarregaLista() {
    listados_.clear();
    std::vector<::ui::Choice> escolhas;
    for (const DefinicaoDoAnexo* anexo : motor_.Lista()) {
        if (anexo->geracao == EtapaDeGeracao::Nenhuma)
            continue;
        listados_.push_back(anexo);
        escolhas.push_back({QString::number(listados_.size()), motor_.Legenda(*anexo)});
    }
    anexos_->SetChoices(std::move(escolhas));
    nota_->clear();
}

const DefinicaoDoAnexo* PaginaDeNota::Escolhido() const {
    const int indice = anexos_->GetValue().Text().toInt() - 1;
    return indice >= 0 && indice < static_cast<int>(listados_.size()) ? listados_[static_cast<size_t>(indice)]
                                                                      : nullptr;
}

void PaginaDeNota::Mostra() {
    const DefinicaoDoAnexo* anexo = Escolhido();
    nota_->setHtml(anexo ? ComoHtml(tela::NotaDoAnexo(dm_, tela::ChaveDaNotaDoAnexo(motor_.chaves, *anexo)))
                         : QString());
}

void PaginaDeNota::Edita() {
    const DefinicaoDoAnexo* anexo = Escolhido();
    if (!anexo)
        return;
    const std::optional<ChaveNota> chave = tela::ChaveDaNotaDoAnexo(motor_.chaves, *anexo);
    if (!chave)
        return;
    // The editor first: without it no note row is made.
    const std::optional<QString> editor = tela::ProcuraEditor(QCoreApplication::applicationDirPath());
    if (!editor) {
        dm_.Mensagem(QString("Arquivo \"%1\" não Encontrado!").arg(tela::kEditorDeNotas), MessageKind::Error, "Erro");
        return;
    }
    if (!tela::ExisteNota(dm_, *chave))
        tela::CriaNota(dm_, *chave);
    // The view follows what the editor stores while it runs. The waiting window tells that the screen waits for the
    // editor, and its "Cancelar" stops the wait, leaving the editor open.
    QString mostrada = tela::NotaDoAnexo(dm_, chave);
    const TFrmAguarde espera(job_, "Aguardando o fechamento do editor de notas...");
    emit EsperandoOEditor(true);
    const auto fim = qScopeGuard([this] { emit EsperandoOEditor(false); });
    Executa(job_, dm_, [&](Progress& progresso) {
        tela::EditaNoEditor(*editor, dm_.Config().ArquivoIni(), *chave, motor_.Legenda(*anexo), progresso, [&] {
            if (QString nota = tela::NotaDoAnexo(dm_, chave); nota != mostrada) {
                mostrada = std::move(nota);
                job_.Post([this, html = ComoHtml(mostrada)] { nota_->setHtml(html); });
            }
        });
    });
    Mostra();
}

void PaginaDeNota::Exclui() {
    const DefinicaoDoAnexo* anexo = Escolhido();
    const std::optional<ChaveNota> chave = anexo ? tela::ChaveDaNotaDoAnexo(motor_.chaves, *anexo) : std::nullopt;
    if (!chave || !tela::ExisteNota(dm_, *chave)) {
        dm_.Mensagem("Nenhum Nota Explicativa Encontrada!", MessageKind::Warning, "Atenção");
        return;
    }
    if (!dm_.Pergunta({.text = "Deseja Excluir Nota Explicativa?", .title = "Atenção", .defaultAnswer = false}))
        return;
    tela::ExcluiNota(dm_, *chave);
    dm_.Mensagem("Nota Explicativa Excluída Com Sucesso!", MessageKind::Information, "Atenção");
    Mostra();
}

} // namespace general_balance::ui
