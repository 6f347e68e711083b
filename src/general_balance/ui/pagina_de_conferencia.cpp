#include "general_balance/ui/pagina_de_conferencia.h"

#include "core/dm.h"
#include "general_balance/tela/conferencia.h"
#include "platform/ui/design_width.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace general_balance::ui {
namespace {

constexpr int kAbas = 6;

} // namespace

// One tab: its annex, its filters and its grid.
class AbaDeConferencia : public QWidget {
public:
    AbaDeConferencia(TDM& dm, MotorDoBalanco& motor, QTabWidget& abas, int indice)
        : dm_(dm),
          motor_(motor),
          abas_(abas),
          indice_(indice),
          anexos_(new ::ui::ComboBox),
          linha_(new ::ui::ComboBox),
          grupo_(new ::ui::ComboBox),
          conta_(new ::ui::ComboBox),
          linhas_(new TableModel(Table(), {}, this)),
          grade_(new ::ui::TZUVADBGridConsulta(linhas_)) {
        grade_->setObjectName(QString("ConfXML%1DBGrid").arg(indice + 1));
        ::ui::GridColors cores = ::ui::PaleRows();
        cores.linha = QColor(247, 222, 156);
        grade_->SetColors(cores);
        // The captions are long: the list is as wide as the page, not as its longest caption.
        anexos_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        anexos_->setMinimumContentsLength(40);
        auto* filtros = new QHBoxLayout;
        for (auto [rotulo, combo] :
             {std::pair{"Número da Linha e/ou UG", linha_}, {"Quadro", grupo_}, {"Conta", conta_}}) {
            auto* legenda = ::ui::NewLabel(rotulo);
            legendas_.push_back(legenda);
            filtros->addWidget(legenda);
            filtros->addWidget(combo, 1);
            ::ui::Connect(combo, &QComboBox::currentIndexChanged, this, [this] { Filtra(); });
        }
        auto* coluna = new QVBoxLayout(this);
        coluna->addLayout(::ui::Line({{"Anexo", anexos_, 1}}));
        coluna->addLayout(filtros);
        coluna->addWidget(grade_, 1);
        ::ui::Connect(anexos_, &QComboBox::activated, this, [this] { Carrega(); });
        MostraFiltros();
    }

    void CarregaLista(const std::vector<::ui::Choice>& escolhas) {
        anexos_->SetChoices(escolhas);
        Fecha();
    }

    void FechaDados() { linhas_->Reset(Table()); }

    void Fecha() {
        documento_ = {};
        FechaDados();
        for (::ui::ComboBox* combo : {linha_, grupo_, conta_})
            combo->SetChoices({});
        abas_.setTabText(indice_, {});
        MostraFiltros();
    }

private:
    void Carrega() {
        const DefinicaoDoAnexo* anexo = AnexoPorNumero(Anexos(), anexos_->GetValue().Text());
        Fecha();
        if (!anexo)
            return;
        documento_ = tela::CarregaConferencia(dm_.Conexao(), tela::Telas(), QString::fromLatin1(anexo->numero),
                                              motor_.Legenda(*anexo), motor_.chaves.entidadePadrao);
        abas_.setTabText(indice_, documento_.nome);
        if (!documento_.mensagem.isEmpty()) {
            dm_.Mensagem(documento_.mensagem, MessageKind::Information);
            return;
        }
        if (!documento_.linhas || !documento_.tela)
            return;
        std::vector<TableColumn> colunas;
        const FieldList& campos = documento_.linhas->Fields();
        for (const tela::ColunaDeConferencia& coluna : documento_.tela->conferencia.colunas)
            if (coluna.posicao < campos.Count())
                colunas.push_back({.field = campos[coluna.posicao].name,
                                   .caption = tela::LegendaComAno(coluna.titulo, motor_.chaves.exercicio),
                                   .pattern = tela::FormatoNaConferencia(campos[coluna.posicao].name),
                                   .width = ::ui::DesignWidth(*this, coluna.largura)});
        if (colunas.empty())
            return;
        linhas_->SetColumns(std::move(colunas));
        linhas_->Reset(*documento_.linhas);
        linha_->SetChoices(::ui::TextChoices(documento_.linhasDoFiltro));
        grupo_->SetChoices(::ui::TextChoices(documento_.gruposDoFiltro));
        conta_->SetChoices(::ui::TextChoices(documento_.contasDoFiltro));
        MostraFiltros();
    }

    void Filtra() {
        grade_->SetFilter(tela::FiltroDaConferencia(documento_, linha_->GetValue().Text(), grupo_->GetValue().Text(),
                                                    conta_->GetValue().Text()));
    }

    void MostraFiltros() {
        ::ui::ComboBox* combos[] = {linha_, grupo_, conta_};
        for (size_t filtro = 0; filtro < legendas_.size(); ++filtro) {
            const bool mostra = combos[filtro]->count() > 0;
            legendas_[filtro]->setVisible(mostra);
            combos[filtro]->setVisible(mostra);
        }
    }

    TDM& dm_;
    MotorDoBalanco& motor_;
    QTabWidget& abas_;
    int indice_;
    ::ui::ComboBox* anexos_;
    ::ui::ComboBox* linha_;
    ::ui::ComboBox* grupo_;
    ::ui::ComboBox* conta_;
    std::vector<QLabel*> legendas_;
    TableModel* linhas_;
    ::ui::TZUVADBGridConsulta* grade_;
    tela::DocumentoDaConferencia documento_;
};

PaginaDeConferencia::PaginaDeConferencia(TDM& dm, MotorDoBalanco& motor, QWidget* parent)
    : QWidget(parent), motor_(&motor), abas_(new QTabWidget) {
    abas_->setObjectName("ConferirDadosXMLPaginas");
    for (int aba = 0; aba < kAbas; ++aba) {
        conferencias_.push_back(new AbaDeConferencia(dm, motor, *abas_, aba));
        abas_->addTab(conferencias_.back(), {});
    }
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(abas_);
}

void PaginaDeConferencia::CarregaLista() {
    std::vector<::ui::Choice> escolhas;
    for (const DefinicaoDoAnexo* anexo : motor_->Lista())
        if (anexo->geracao != EtapaDeGeracao::Nenhuma)
            escolhas.push_back({QString::fromLatin1(anexo->numero), motor_->Legenda(*anexo)});
    for (AbaDeConferencia* aba : conferencias_)
        aba->CarregaLista(escolhas);
}

void PaginaDeConferencia::FechaDados() {
    for (AbaDeConferencia* aba : conferencias_)
        aba->FechaDados();
}

} // namespace general_balance::ui
