#include "annexes/ui/frm_selecao_empenho.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/ui/caption_width.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/edits.h"
#include "platform/ui/widgets/grid.h"
#include "platform/values/number_text.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <array>

namespace annexes {
namespace {

std::vector<ui::Choice> Entidades(TDM& dm) {
    std::vector<ui::Choice> entidades;
    for (const db::Row& linha : dm.Conexao().Query(
             "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' ORDER BY EMPRESA"))
        entidades.push_back({linha.Int("EMPRESA"),
                             QString("%1 - %2").arg(linha.Int("EMPRESA"), 4, 10, QChar('0')).arg(linha.Text("NOME"))});
    return entidades;
}

// A classification as it stands in its box, each position left blank as a blank.
QString ComoDigitado(const ui::MaskedEdit* campo) {
    return campo->IsBlank() ? QString() : campo->displayText().replace('_', ' ');
}

} // namespace

std::optional<Row> TFrmLocalizaEmpenho::Escolhe(QWidget* parent, TDM& dm, const QString& tipo,
                                                std::optional<int> empresa) {
    return TFrmLocalizaEmpenho(parent, dm, tipo, empresa).Escolhida();
}

TFrmLocalizaEmpenho::TFrmLocalizaEmpenho(QWidget* parent, TDM& dm, const QString& tipo, std::optional<int> empresa)
    : EscolhaEmGrade("   PESQUISA EMPENHO", parent),
      dm_(dm),
      funcional_(new ui::MaskedEdit("99.999.9999.9999.9999")),
      categoria_(new ui::MaskedEdit("9.9.99.99.99")),
      numero_(new ui::IntegerEdit(9)),
      de_(new ui::DateEdit),
      ate_(new ui::DateEdit),
      empresa_(new ui::ComboBox(Entidades(dm))),
      fornecedor_(new ui::TextEdit),
      documento_(new ui::TextEdit),
      historico_(new ui::TextEdit),
      licitacao_(new ui::MaskedEdit("999999/99")),
      contrato_(new ui::MaskedEdit("9999/99")),
      tipo_(new ui::TextEdit),
      orcamentaria_(new QCheckBox("Orçamentária")),
      extras_(new QCheckBox("Extras")),
      restos_(new QCheckBox("Restos à Pagar")),
      pagos_(new QCheckBox("Pagos")),
      aPagar_(new QCheckBox("A Pagar")),
      liquidados_(new QCheckBox("Liq")),
      aLiquidar_(new QCheckBox("A Liq")),
      historicoDoEmpenho_(new QPlainTextEdit) {
    setWindowTitle("ZUVA 8.0 - Pesquisa de empenhos - DORUVO - TCMGO");
    // The type is upper case as it is typed; an advance's search stays on advances.
    ui::Connect(tipo_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int cursor = tipo_->cursorPosition();
        tipo_->setText(texto.toUpper());
        tipo_->setCursorPosition(cursor);
    });
    if (tipo.trimmed().toUpper() == "AD") {
        tipo_->setText("AD");
        tipo_->setEnabled(false);
    }
    // The entity filter is always on until the user picks another one.
    empresa_->SetValue(empresa ? Value(*empresa) : dm.Conexao().Scalar("SELECT FIRST 1 EMPRESA FROM CADCLI"));
    auto* filtros = new QVBoxLayout;
    filtros->addWidget(ui::NewLabel(
        "PREENCHA O CAMPO DESEJADO E PRESSIONE <ENTER> PARA LOCALIZAR OU CLIQUE NO BOTÃO <PESQUISAR>", ui::Role::Hint));
    filtros->addLayout(ui::Line({{"Funcional", funcional_},
                                 {"Categ.Econômica", categoria_},
                                 {"N.º Emp.", numero_},
                                 {"Data Empenho De", de_},
                                 {"Até", ate_}}));
    filtros->addLayout(ui::Line(
        {{"Entidade", empresa_, 1}, {"Fornecedor (Nome)", fornecedor_, 1}, {"CNPJ/CPF (com formatação)", documento_}}));
    filtros->addLayout(ui::Line({{"Histórico do Emp. Contendo", historico_, 1},
                                 {"Num.Licit.", licitacao_},
                                 {"Nº Contrato", contrato_},
                                 {"Tipo de empenho", tipo_}}));
    auto* caixas = new QHBoxLayout;
    for (QCheckBox* caixa : {orcamentaria_, extras_, restos_, pagos_, aPagar_, liquidados_, aLiquidar_}) {
        caixas->addWidget(caixa);
        ui::Connect(caixa, &QCheckBox::clicked, this, [this] { Pesquisa(); });
    }
    caixas->addStretch();
    caixas->addWidget(ui::NewButton(
        "&Pesquisar", [this] { Pesquisa(); }, ui::Icon::Search));
    filtros->addLayout(caixas);
    // The filters stand unframed and close, so that at 150 % on 1366 x 768 the list keeps three rows in view.
    filtros->setSpacing(4);
    Body()->addLayout(filtros);
    historicoDoEmpenho_->setReadOnly(true);
    historicoDoEmpenho_->setMaximumHeight(56);
    // Where the dialog is short, as at 150 % on 1366 x 768, it gives up lines down to one rather than make the dialog
    // scroll or the list shrink.
    historicoDoEmpenho_->setMinimumHeight(historicoDoEmpenho_->fontMetrics().lineSpacing() +
                                          2 * historicoDoEmpenho_->frameWidth() +
                                          2 * qRound(historicoDoEmpenho_->document()->documentMargin()));
    historicoDoEmpenho_->setAccessibleName("Histórico do empenho");
    Body()->addWidget(historicoDoEmpenho_);
    Body()->addWidget(grade_, 1);
    Body()->addWidget(Totais());
    // The amounts show as 1.234,56; "Ajuste Fase IV" (AJUSTE_AUDESP) is read but not shown.
    std::vector<TableColumn> colunas{{"NEMPG", "Empenho"},
                                     {"TPEM", "Tipo"},
                                     {"EMPRESA", "Entidade"},
                                     {"PROC", "Processo"},
                                     {"NUMPED", "Pedido"},
                                     {"FICHA", "Ficha"},
                                     {"DATAE", "Data"},
                                     {"NOME", "Nome"},
                                     {"VADEM", "Valor"},
                                     {"VAPAG", "Pago"},
                                     {"ANULA", "Anulado"},
                                     {"VALIQ", "Liquidado"},
                                     {"DTPAG", "Data Pagto"},
                                     {"DESCO", "Desconto"},
                                     {"CODLO", "Local"},
                                     {"CFPRO", "Funcional"},
                                     {"CATEC", "Categ. Econômica"},
                                     {"ORDCRE", "Ordem de Crédito"},
                                     {"PKEMP"},
                                     {"BALCO", "Plano"},
                                     {"CODIF", "Fornecedor"},
                                     {"VINGRUPO", "Vinculo Grupo"},
                                     {"VINCODIGO", "Vinculo Codigo"},
                                     {"FONINDUSO", "Fonte Iduso"},
                                     {"FONGRUPO", "Fonte Grupo"},
                                     {"FONCODIGO", "Fonte Código"},
                                     {"FONTE_DETALHE"},
                                     {"FONTE_STN"},
                                     {"CONVENIO"},
                                     {"CONTRATO"},
                                     {"HISTORICO", "Histórico"},
                                     {"BALCO_DEBITO", "PLANO DEBITO"},
                                     {"BALCO_CREDITO", "PLANO CREDITO"},
                                     {"LICMOD", "Licitação"},
                                     {"OBS_DIVERSAS", "Observações Diversas"}};
    // The list shows its titles before the first search.
    std::vector<Field> campos;
    for (const TableColumn& coluna : colunas)
        campos.push_back({coluna.field});
    linhas_.Reset(Table(std::move(campos)));
    linhas_.SetColumns(std::move(colunas));
    // Its titles and three rows stay in view however short the dialog.
    grade_->KeepRowsInView(3);
    ui::Connect(grade_, &ui::TZUVADBGridConsulta::CurrentRowChanged, this, [this] {
        const Row* empenho = grade_->CurrentRow();
        historicoDoEmpenho_->setPlainText(empenho ? empenho->Text("HISTORICO") : QString());
    });
    grade_->EnableSorting();
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    PesquisaComEnter([this] { Pesquisa(); });
}

FiltroDeEmpenhos TFrmLocalizaEmpenho::Filtro() const {
    const ui::Period periodo = ui::ReadPeriod(*de_, *ate_);
    return {.tipo = tipo_->text(),
            .numero = numero_->text(),
            .licitacao = licitacao_->text(),
            .contrato = contrato_->text(),
            .historico = historico_->text(),
            .de = periodo.from.value_or(QDate()),
            .ate = periodo.to.value_or(QDate()),
            .empresa = empresa_->GetValue().OptionalInt(),
            .funcional = ComoDigitado(funcional_),
            .categoria = ComoDigitado(categoria_),
            .fornecedor = fornecedor_->text(),
            .documento = documento_->text(),
            .pagos = pagos_->isChecked(),
            .aPagar = aPagar_->isChecked(),
            .liquidados = liquidados_->isChecked(),
            .aLiquidar = aLiquidar_->isChecked(),
            .orcamentaria = orcamentaria_->isChecked(),
            .restos = restos_->isChecked(),
            .extras = extras_->isChecked()};
}

// "Encontrados" and what the commitments found sum to, in a line that a 1366 x 768 display holds at 150 %.
QWidget* TFrmLocalizaEmpenho::Totais() {
    auto* painel = new QWidget;
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins({});
    for (QLabel*& valor : totais_) {
        valor = ui::NewLabel();
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(96);
    }
    const std::array<const char*, 4> legendas = {"Encontrados", "Valor Empenhado:", "Valor Pago:", "Valor Liquidado"};
    const std::array<const char*, 4> campos = {"QUANT", "VADEM", "VAPAG", "VALIQ"};
    for (size_t i = 0; i < totais_.size(); ++i) {
        totais_[i]->setObjectName(campos[i]);
        linha->addWidget(ui::NewLabel(legendas[i]));
        linha->addWidget(totais_[i]);
        linha->addSpacing(12);
    }
    linha->addStretch();
    MostraTotais({});
    return painel;
}

void TFrmLocalizaEmpenho::MostraTotais(const TotaisDeEmpenhos& totais) {
    const QString formato = "#,0.00; -#,0.00";
    totais_[0]->setText(QString::number(totais.quantidade));
    totais_[1]->setText(FormatNumber(totais.vadem, formato));
    totais_[2]->setText(FormatNumber(totais.vapag, formato));
    totais_[3]->setText(FormatNumber(totais.valiq, formato));
}

void TFrmLocalizaEmpenho::Pesquisa() {
    const FiltroDeEmpenhos filtro = Filtro();
    linhas_.Reset(PesquisaEmpenhos(dm_.Conexao(), filtro));
    MostraTotais(TotalizaEmpenhos(dm_.Conexao(), filtro));
    grade_->setFocus();
}

// Coming back to the search with another number filled looks it up at once; a number is looked up so once, so that a
// failed search does not come back with its message.
void TFrmLocalizaEmpenho::changeEvent(QEvent* event) {
    EscolhaEmGrade::changeEvent(event);
    const QString numero = numero_->text().trimmed();
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || numero.isEmpty() || numero == buscado_)
        return;
    buscado_ = numero;
    ui::Guard([this] { Pesquisa(); });
}

std::optional<Selecao> TFrmSelecaoEmpenho::Escolhe(QWidget* parent, TDM& dm, const QString& tipo,
                                                   std::optional<int> empresa) {
    TFrmSelecaoEmpenho dialogo(parent, dm, tipo, empresa);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return Selecao{{"PKEMP", dialogo.pkemp_}};
}

TFrmSelecaoEmpenho::TFrmSelecaoEmpenho(QWidget* parent, TDM& dm, const QString& tipo, std::optional<int> empresa)
    : ui::Screen("Selecione o empenho", parent), dm_(dm), tipo_(tipo), empresa_(empresa), numero_(new ui::TextEdit) {
    numero_->setObjectName("edtEmpenho");
    // The box shows the chosen number; typing in it chooses nothing.
    numero_->setReadOnly(true);
    QWidget* pesquisa = ui::NewToolButton(ui::Icon::Search, "Consulta tabela de empenhos", [this] {
        if (const std::optional<Row> empenho = TFrmLocalizaEmpenho::Escolhe(this, dm_, tipo_, empresa_)) {
            numero_->setText(empenho->Text("NEMPG"));
            pkemp_ = empenho->Text("PKEMP");
        }
    });
    Body()->addLayout(ui::Line({{"Empenho nº", numero_, 1}, {"", pesquisa}}));
    AddPrimaryButton("Imprimir", [this] { accept(); });
    AddCloseButton("Cancelar");
    ui::FitCaption(*this);
}

} // namespace annexes
