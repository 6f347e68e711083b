#include "core/ui/entity_field.h"

#include "core/dm.h"
#include "core/ui/search_dialog.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/ui/guard.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

// What the field looks up: the rows read as EMPRESA and NOME, and how its search and its refusal speak.
struct CampoEntidade::Cadastro {
    const char* consulta;
    const char* titulo;
    const char* dica;
    const char* invalida;
    const char* colunaCodigo;
    const char* colunaNome;
};

namespace {

constexpr const char* kEntidades = "SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA";
constexpr const char* kGrupos = "SELECT GRUPO AS EMPRESA, DESCRICAO AS NOME FROM TABEMPGRUPO ORDER BY GRUPO";

} // namespace

CampoEntidade::CampoEntidade(TDM& dm, QWidget* parent)
    : CampoEntidade(dm,
                    {kEntidades, "Pesquisar Entidade", "Consulta tabela de Entidades", "Entidade Inválida!!!",
                     "Entidade", "Nome"},
                    parent) {}

CampoEntidade* CampoEntidade::DeGrupos(TDM& dm, QWidget* parent) {
    return new CampoEntidade(dm,
                             {kGrupos, "Pesquisar Grupo de Entidade", "Consulta tabela de Grupo de Entidades",
                              "Grupo Inválido!!!", "Grupo", "Descrição"},
                             parent);
}

CampoEntidade::CampoEntidade(TDM& dm, const Cadastro& cadastro, QWidget* parent)
    : QWidget(parent),
      entidades_(LoadTable(dm.Conexao().Query(cadastro.consulta))),
      titulo_(cadastro.titulo),
      invalida_(cadastro.invalida),
      colunas_{cadastro.colunaCodigo, cadastro.colunaNome},
      codigo_(new ui::IntegerEdit(6)),
      nome_(ui::NewLabel("???")) {
    // A long name is cut at the edge, and does not widen the screen.
    nome_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nome_->setMinimumWidth(260);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addWidget(codigo_);
    layout->addWidget(ui::NewToolButton(ui::Icon::Search, cadastro.dica, [this] { Pesquisa(); }));
    layout->addSpacing(6);
    layout->addWidget(nome_, 1);
    setFocusProxy(codigo_);

    ui::Connect(codigo_, &QLineEdit::textChanged, this, [this] {
        if (!incognita_)
            MostraNome();
    });
    ui::Connect(codigo_, &ui::TextEdit::Left, this, [this] { AoSair(); });
}

std::optional<int> CampoEntidade::Empresa() const {
    if (codigo_->IsBlank())
        return std::nullopt;
    ui::Require(Digitada(), this, invalida_);
    return Digitada()->Int("EMPRESA");
}

QString CampoEntidade::Nome() const {
    const Row* entidade = Digitada();
    return entidade ? entidade->Text("NOME") : QString();
}

Value CampoEntidade::GetValue() const {
    return codigo_->GetValue();
}

void CampoEntidade::SetValue(const Value& codigo) {
    codigo_->SetValue(codigo);
    if (!codigo_->IsBlank())
        incognita_ = false;
    MostraNome();
    anunciada_ = codigo;
}

void CampoEntidade::MostraNome() {
    nome_->setText(incognita_ ? QString("???") : Nome());
}

const Row* CampoEntidade::Digitada() const {
    return codigo_->IsBlank() ? nullptr : entidades_.Find({{"EMPRESA", codigo_->text().toInt()}});
}

void CampoEntidade::AoSair() {
    if (!codigo_->IsBlank() || incognitaAteSair_) {
        incognita_ = false;
        MostraNome();
    }
    if (codigo_->IsBlank() || Digitada()) {
        if (std::exchange(anunciada_, GetValue()) != GetValue())
            emit Alterada();
        return;
    }
    ui::Later(this, [this] {
        // The field may have been left because its screen closed, or because a message is refusing that very code.
        const QWidget* modal = QApplication::activeModalWidget();
        if (isVisible() && isEnabled() && (!modal || modal == window()))
            Pesquisa();
    });
}

void CampoEntidade::PesquisaCom(Escolha escolha) {
    escolha_ = std::move(escolha);
}

void CampoEntidade::MantemCodigoDesconhecido() {
    mantemDesconhecido_ = true;
}

void CampoEntidade::MostraIncognitaAteConsultar(bool ateSair) {
    incognita_ = true;
    incognitaAteSair_ = ateSair;
    MostraNome();
}

void CampoEntidade::Pesquisa() {
    const auto daLista = [this]() -> std::optional<Value> {
        const auto linha =
            TFrmPesquisar::Escolhe(this, titulo_, entidades_, {{"EMPRESA", colunas_[0]}, {"NOME", colunas_[1]}});
        return linha ? std::optional((*linha)["EMPRESA"]) : std::nullopt;
    };
    const std::optional<Value> escolhida = escolha_ ? escolha_(this) : daLista();
    if (escolhida)
        codigo_->SetValue(*escolhida);
    else if (!Digitada() && !mantemDesconhecido_)
        codigo_->SetValue({}); // or leaving the field would bring the search back for ever
    codigo_->setFocus();
    // An unknown code kept opens the search again only when the field is left again.
    if (codigo_->IsBlank() || Digitada())
        AoSair();
}
