#include "sicom/dialogs/ui/frm_pesq_contratos.h"

#include "core/dm.h"
#include "core/ui/search_dialog.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/caption_width.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"
#include "sicom/dialogs/licitacoes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionHeader>
#include <QTextDocument>

namespace sicom {
namespace {

enum Pagina { kDespesa, kReceita, kIndefinido };

QWidget* PaginaDeValores(const std::vector<std::pair<QString, QString>>& campos,
                         std::vector<std::pair<QString, QLabel*>>& valores) {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    grade->setContentsMargins({});
    for (int coluna = 0; const auto& [campo, titulo] : campos) {
        auto* legenda = new QLabel(titulo);
        legenda->setTextFormat(Qt::PlainText);
        // Where the dialog is narrow, as at 150 %, a caption takes two lines rather than hiding its neighbours.
        legenda->setWordWrap(true);
        QLabel* valor = ui::NewLabel();
        valor->setObjectName("Valor de " + titulo);
        valor->setAlignment(Qt::AlignRight);
        grade->addWidget(legenda, 0, coluna);
        grade->addWidget(valor, 1, coluna++);
        valores.push_back({campo, valor});
    }
    return pagina;
}

// The height of a grid's titles, which show only once it has columns.
int AlturaDosTitulos(const QHeaderView& titulos) {
    QStyleOptionHeader titulo;
    titulo.initFrom(&titulos);
    titulo.text = "Código";
    return titulos.style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &titulo, titulo.fontMetrics.size(0, titulo.text), &titulos)
        .height();
}

} // namespace

std::optional<Row> TfrmPesqContratos::Escolhe(QWidget* parent, TDM& dm, const ContratoPredefinido& predefinido) {
    return TfrmPesqContratos(parent, dm, predefinido).Escolhida();
}

TfrmPesqContratos::TfrmPesqContratos(QWidget* parent, TDM& dm, const ContratoPredefinido& predefinido)
    : EscolhaEmGrade("   PESQUISA DE CONTRATOS", parent),
      dm_(dm),
      predefinido_(predefinido),
      codigo_(new ui::MaskedEdit("9999/99")),
      assinatura_(new ui::DateEdit),
      publicacao_(new ui::DateEdit),
      objeto_(new ui::TextEdit),
      processoAdm_(new ui::TextEdit),
      fornecedor_(new ui::IntegerEdit(9)),
      nome_(new ui::TextEdit),
      empresa_(new ui::IntegerEdit(4)),
      numero_(new ui::TextEdit),
      modalidade_(new ui::ComboBox(ui::TextChoices(ModalidadesDeContrato()))),
      licitacao_(new ui::MaskedEdit("999999/99")),
      numeroNaModalidade_(new ui::TextEdit),
      termo_(new ui::MaskedEdit("99999/99")),
      ativoEm_(new ui::DateEdit),
      todos_(new QCheckBox("Mostrar todos independente da vigência")),
      adesao_(new QCheckBox("Mostrar apenas contratos de Adesão (Carona)")),
      fimDe_(new ui::DateEdit),
      fimAte_(new ui::DateEdit),
      paginas_(new QStackedWidget),
      objetoCompleto_(new QPlainTextEdit),
      posicao_(ui::NewLabel(" Registro 0 de 0")) {
    setWindowTitle("Localizar Contratos");
    posicao_->setObjectName("Posição");
    Body()->addWidget(Filtros());
    Body()->addWidget(grade_, 1);
    Body()->addWidget(Posicao());
    Body()->addWidget(QuadroDoObjeto());
    // Where the dialog is short, as at 150 % on 1366 x 768, the grid keeps its titles and two rows in view, and the
    // object's text gives up its lines instead.
    grade_->ensurePolished();
    grade_->setMinimumHeight(AlturaDosTitulos(*grade_->horizontalHeader()) +
                             2 * grade_->verticalHeader()->defaultSectionSize() +
                             grade_->horizontalScrollBar()->sizeHint().height() + 2 * grade_->frameWidth());
    grade_->EnableSorting();
    grade_->SetColors({.par = QColor(247, 247, 239),
                       .impar = QColor(239, 239, 230),
                       .linha = QColor(247, 222, 156),
                       .texto = [](const Row&) { return QColor(Qt::black); }});
    AddButton("&Novo", [] {}); // it never opened anything
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    AddStatusBar({posicao_});
    PesquisaComEnter([this] { Pesquisa(); });
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this] { MostraAtual(); });
    paginas_->setCurrentIndex(predefinido_.origem == OrigemDaPesquisa::Receitas   ? kReceita
                              : predefinido_.origem == OrigemDaPesquisa::Empenhos ? kDespesa
                                                                                  : kIndefinido);
    // The list stays empty until the first search.
    ui::ResizeWithinScreen(*this, {1150, 670});
}

QWidget* TfrmPesqContratos::Filtros() {
    empresa_->setObjectName("EditEnt");
    empresa_->setAccessibleName("Entidade"); // the caption names the pair with its button, and the box in it
    if (predefinido_.empresa) {
        empresa_->SetValue(*predefinido_.empresa);
        empresa_->setEnabled(false);
    }
    // The supplier's and the process's buttons have never searched; a value that the caller fixes takes both away.
    const auto semPesquisa = [](QWidget* campo, const QString& legenda, const QString& dica, bool fixo) {
        campo->setAccessibleName(legenda);
        QWidget* par = ComPesquisa(campo, dica, [] {});
        par->setEnabled(!fixo);
        return par;
    };
    if (!predefinido_.licitacao.isEmpty())
        licitacao_->SetValue(predefinido_.licitacao);
    if (predefinido_.fornecedor)
        fornecedor_->SetValue(*predefinido_.fornecedor);
    QWidget* fornecedor =
        semPesquisa(fornecedor_, "Fornecedor", "Pesquisar Fornecedor", predefinido_.fornecedor.has_value());
    QWidget* licitacao =
        semPesquisa(licitacao_, "Proc. Licitatório", "Pesquisar Licitação", !predefinido_.licitacao.isEmpty());
    const auto normaliza = [this](ui::MaskedEdit* campo, int digitos) {
        ui::Connect(campo, &ui::TextEdit::Left, this,
                    [=] { campo->SetValue(NormalizaCodigo(campo->GetValue().Text(), digitos)); });
    };
    normaliza(codigo_, 4);
    normaliza(termo_, 5);
    // A process without its year is one of the exercise's, as the bidding search takes it.
    ui::Connect(licitacao_, &ui::TextEdit::Left, this, [this] { NormalizaLicitacao(); });
    ui::Connect(todos_, &QCheckBox::toggled, this, [this](bool todos) { entreDatas_->setVisible(!todos); });

    // Five lines with each caption beside its box, the check boxes at the right of the first two, so that at 150 % on
    // 1366 x 768 the filters leave the grid its rows.
    auto* entreDatas = ui::CaptionsBeside({{"De", fimDe_}, {"Até", fimAte_}});
    entreDatas->insertWidget(0, ui::NewLabel("Vigência Final Entre Datas"));
    entreDatas_ = ui::Box(entreDatas);
    entreDatas_->setAccessibleName("Vigência Final Entre Datas");
    processoAdm_->SetWidthInCharacters(10);
    numero_->SetWidthInCharacters(10);
    numeroNaModalidade_->SetWidthInCharacters(7);
    auto* linhas = new QGridLayout;
    linhas->setHorizontalSpacing(12);
    linhas->setVerticalSpacing(4);
    linhas->setContentsMargins(9, 2, 9, 4);
    linhas->addLayout(
        ui::CaptionsBeside({{"Código", codigo_}, {"Assinatura", assinatura_}, {"Publicação", publicacao_}}), 0, 0);
    linhas->addLayout(
        ui::CaptionsBeside({{"Objeto", objeto_, 1}, {"Proc. Administrativo", processoAdm_}, {"Termo Aditivo", termo_}}),
        1, 0);
    linhas->addLayout(
        ui::CaptionsBeside({{"Fornecedor", fornecedor},
                            {"Nome do Fornecedor", nome_, 1},
                            {"Entidade", ComPesquisa(empresa_, "Pesquisar Entidade", [this] { PesquisaEntidade(); })},
                            {"Nº Detalhado", numero_}}),
        2, 0, 1, 2);
    linhas->addLayout(
        ui::CaptionsBeside(
            {{"Modalidade", modalidade_}, {"Proc. Licitatório", licitacao}, {"Nº Mod. Lic.", numeroNaModalidade_}}),
        3, 0, 1, 2);
    auto* vigencia = ui::CaptionsBeside({{"Contrato ativo em", ativoEm_}, {"", entreDatas_}});
    vigencia->addWidget(ui::NewButton(
        "&Pesquisar", [this] { Pesquisa(); }, ui::Icon::Search));
    linhas->addLayout(vigencia, 4, 0, 1, 2);
    // Added last, so that Enter walks every box before it reaches them.
    linhas->addWidget(todos_, 0, 1);
    linhas->addWidget(adesao_, 1, 1);
    return ui::Group("Pesquisar", linhas);
}

QWidget* TfrmPesqContratos::Posicao() {
    paginas_->addWidget(PaginaDeValores({{"EMPENHADOANT", "EMPENHADO ANTERIOR"},
                                         {"EMPENHADO", "EMPENHADO ANO"},
                                         {"LIQUIDADOANT", "LIQUIDADO ANTERIOR"},
                                         {"LIQUIDADO", "LIQUIDADO ANO"},
                                         {"SALDOEMPENHAR", "SALDO A EMPENHAR"},
                                         {"SALDOLIQUIDAR", "SALDO A LIQUIDAR"}},
                                        valores_));
    paginas_->addWidget(PaginaDeValores({{"SALDOARRECADADOANT", "ARRECADADO ANT."},
                                         {"SALDOARRECADADO", "ARRECADADO ANO"},
                                         {"SALDOARRECADAR", "SALDO A ARRECADAR"}},
                                        valores_));
    paginas_->addWidget(ui::NewLabel("Tipo de Contrato Indefinido"));
    auto* painel = new QWidget;
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins({});
    linha->addWidget(PaginaDeValores({{"VALCON", "VALOR CONTRATO"}, {"ADITADO", "ADITADO"}}, valores_));
    linha->addWidget(paginas_, 1);
    return painel;
}

QWidget* TfrmPesqContratos::QuadroDoObjeto() {
    objetoCompleto_->setReadOnly(true);
    objetoCompleto_->setAccessibleName("Objeto Completo");
    // Two lines at least, with a scroll bar for the rest, where the screen is short. It stands in the body on its own:
    // beside the captions that wrap, the body would hold it at its full height and squeeze the filters instead.
    objetoCompleto_->setMinimumHeight(
        2 * objetoCompleto_->fontMetrics().lineSpacing() +
        2 * (objetoCompleto_->frameWidth() + qRound(objetoCompleto_->document()->documentMargin())));
    objetoCompleto_->setMaximumHeight(70);
    return objetoCompleto_;
}

// The entity may be one that the caller fixed: the search still puts the chosen one there.
void TfrmPesqContratos::PesquisaEntidade() {
    const auto entidade =
        TFrmPesquisar::Escolhe(this, "Pesquisar Entidade",
                               LoadTable(dm_.Conexao().Query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA")),
                               {{"EMPRESA", "Entidade"}, {"NOME", "Nome"}});
    if (entidade)
        empresa_->SetValue((*entidade)["EMPRESA"]);
    if (empresa_->isEnabled())
        empresa_->setFocus();
}

void TfrmPesqContratos::NormalizaLicitacao() {
    licitacao_->SetValue(NormalizaProcesso(licitacao_->GetValue().Text(), dm_.Exercicio()));
}

void TfrmPesqContratos::Pesquisa() {
    codigo_->SetValue(NormalizaCodigo(codigo_->GetValue().Text(), 4));
    termo_->SetValue(NormalizaCodigo(termo_->GetValue().Text(), 5));
    NormalizaLicitacao();
    const FiltroDaPesquisaDeContratos filtro{
        .codigo = codigo_->IsBlank() ? QString() : codigo_->GetValue().Text(),
        .assinatura = assinatura_->GetValue().Date(),
        .publicacao = publicacao_->GetValue().Date(),
        .objeto = objeto_->GetValue().Text(),
        .processoAdministrativo = processoAdm_->GetValue().Text(),
        .fornecedor = fornecedor_->GetValue().OptionalInt(),
        .numero = numero_->GetValue().Text(),
        .nomeDoFornecedor = nome_->GetValue().Text(),
        .empresa = empresa_->GetValue().OptionalInt(),
        .modalidade = modalidade_->GetValue().Text(),
        .processo = licitacao_->IsBlank() ? QString() : licitacao_->GetValue().Text(),
        .numeroNaModalidade = numeroNaModalidade_->GetValue().Text(),
        .termo = termo_->IsBlank() ? QString() : termo_->GetValue().Text(),
        .soAdesao = adesao_->isChecked(),
        .todos = todos_->isChecked(),
        .ativoEm = ativoEm_->GetValue().Date(),
        .fimDe = fimDe_->GetValue().Date(),
        .fimAte = fimAte_->GetValue().Date(),
    };
    linhas_.Reset(PesquisaContratos(dm_.Conexao(), filtro, predefinido_.origem));
    linhas_.SetColumns({{"CODIGO", "Código"},
                        {"CONTRATONUM", "Nº Detalhado Contrato"},
                        {"PROCLIC", "Nº Licitação"},
                        {"NUMLICMOD", "Nº Mod. Lic."},
                        {"CODIF", "Fornec."},
                        {"NOME", " Fornecedor"},
                        {"VIGENF", "Vigência Final"},
                        {"DTADITAMENTO", " Aditamento"},
                        {"DTASSI", " Assinatura"},
                        {"OBJETO", " Objeto"},
                        {"VALCON", " Valor"},
                        {"DTPUBL", " Publicação"},
                        {"MODALI", "Modalidade"},
                        {"TIPO_CONTRATO", "Tipo do Contrato"}});
    MostraAtual();
    if (!linhas_.Rows().IsEmpty())
        grade_->setFocus();
}

void TfrmPesqContratos::MostraAtual() {
    const Row* contrato = grade_->CurrentRow();
    posicao_->setText(TextoDaPosicao());
    for (const auto& [campo, valor] : valores_)
        valor->setText(contrato ? FormatMoney((*contrato).Money(campo)) : QString());
    objetoCompleto_->setPlainText(contrato ? ObjetoCompleto(dm_.Conexao(), contrato->Text("CODIGO")) : QString());
    if (contrato) {
        const QString tipo = contrato->Text("TIPO_CONTRATO").trimmed();
        paginas_->setCurrentIndex(tipo == u"P" ? kDespesa : tipo == u"R" ? kReceita : kIndefinido);
    }
}

TFSelecaoContrato::TFSelecaoContrato(TDM& dm, QWidget* parent, std::optional<int> empresa)
    : Screen("Definições de Contratos para os Relatórios", parent),
      dm_(dm),
      empresa_(empresa),
      de_(new ui::MaskedEdit("9999/99")),
      ate_(new ui::MaskedEdit("9999/99")),
      fiscal_(new QCheckBox("Mostrar assinatura do fiscal")) {
    SetTitle({});
    de_->setObjectName("EdContratoDe");
    ate_->setObjectName("EdContratoAte");
    const auto comPesquisa = [this](ui::MaskedEdit* campo) {
        return ComPesquisa(campo, "Consulta tabela de contratos", [=, this] { Pesquisa(campo); });
    };
    Body()->addLayout(ui::Line({{"Contrato de", comPesquisa(de_)}, {"Contrato até", comPesquisa(ate_)}}));
    Body()->addWidget(fiscal_);
    QLabel* nota = ui::NewLabel("Este relatório utiliza dados de exercícios anteriores, portanto, a impressão pode "
                                "demorar dependendo da quantidade de registros filtrados.",
                                ui::Role::Hint);
    nota->setWordWrap(true);
    Body()->addWidget(nota);
    Body()->addStretch();
    ui::Connect(de_, &ui::TextEdit::Left, this, [this] { ate_->SetValue(de_->GetValue()); });
    AddPrimaryButton("Confirmar", [this] { Confirma(); });
    AddCloseButton("Fechar");
    ui::FitCaption(*this);
}

QString TFSelecaoContrato::ContratoDe() const {
    return de_->GetValue().Text();
}

QString TFSelecaoContrato::ContratoAte() const {
    return ate_->GetValue().Text();
}

bool TFSelecaoContrato::AssinaturaDoFiscal() const {
    return fiscal_->isChecked();
}

void TFSelecaoContrato::Pesquisa(ui::MaskedEdit* campo) {
    if (const auto contrato = TfrmPesqContratos::Escolhe(this, dm_, {.empresa = empresa_}))
        campo->SetValue(contrato->Text("CODIGO"));
    campo->setFocus();
}

void TFSelecaoContrato::Confirma() {
    if (de_->IsBlank()) {
        dm_.Mensagem("Informe o contrato no campo \"Contrato De\"", MessageKind::Warning);
        return Pesquisa(de_);
    }
    accept();
}

} // namespace sicom
