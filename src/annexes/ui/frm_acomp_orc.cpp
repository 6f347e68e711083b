#include "annexes/ui/frm_acomp_orc.h"

#include "annexes/ui/campo_de_escopo.h"
#include "annexes/ui/frm_localiza_despesa.h"
#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"
#include "platform/values/dates.h"
#include "sicom/dialogs/ui/escolha_em_grade.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace annexes {
namespace {

// Six digits where the organs have fewer than three.
QString MascaraDaUnidade(TDM& dm) {
    for (const db::Row& linha : dm.Conexao().Query("SELECT FIRST 1 TAMORGAO FROM PARAMORC"))
        return linha.OptionalInt("TAMORGAO").value_or(3) < 3 ? "999999" : "9999999";
    return "9999999";
}

} // namespace

TFrmAcompOrc::TFrmAcompOrc(TDM& dm, QWidget* parent, Impressao imprime)
    : ui::Screen("Acompanhamento Orçamentário", parent),
      dm_(dm),
      imprime_(std::move(imprime)),
      data_(new ui::DateEdit),
      unidade_(new ui::MaskedEdit("9999999")) {
    setWindowTitle("Acompanhamento Orçamentário");
    data_->setObjectName("dataref");
    unidade_->setObjectName("Editlocal");

    escopo_ = new CampoDeEscopo(dm, "  Escolha o Tipo de Filtro para Entidade   ");

    Body()->addLayout(ui::Line({{"Data de Referência", data_}}));
    Body()->addLayout(ui::Line(
        {{"Unidade",
          sicom::ComPesquisa(unidade_, "Consulta tabela de Unidade/SubUnidade", [this] { PesquisaUnidade(); }), 1}}));
    Body()->addWidget(escopo_);
    Body()->addStretch();
    // A missing date or entity is told with the dialog still open, and each print leaves it open.
    AddPrimaryButton("&Imprimir", [this] {
        const Selecao escolhas = Escolhas();
        imprime_(escolhas);
        // A date refused takes the focus, unless the missing entity was told first.
        const bool semEmpresa = escolhas.at("Escopo") == "Entidade" && escolhas.at("Empresa").trimmed().isEmpty();
        if (!semEmpresa && !ParseDate(data_->text()).value_or(QDate()).isValid())
            data_->setFocus();
    });
    AddCloseButton("&Cancela");
}

void TFrmAcompOrc::Abre(QWidget* parent, TDM& dm, Impressao imprime) {
    TFrmAcompOrc(dm, parent, std::move(imprime)).exec();
}

Selecao TFrmAcompOrc::Escolhas() const {
    Selecao selecao{{"Data", data_->text()}, {"Unidade", unidade_->IsBlank() ? QString() : unidade_->text().trimmed()}};
    escopo_->Preenche(selecao);
    return selecao;
}

void TFrmAcompOrc::PesquisaUnidade() {
    if (const std::optional<Row> unidade =
            TFrmLocalizadespesa::Escolhe(this, dm_, *ClassificacaoDe(3), MascaraDaUnidade(dm_)))
        unidade_->setText(unidade->Text("CODLO"));
}

} // namespace annexes
