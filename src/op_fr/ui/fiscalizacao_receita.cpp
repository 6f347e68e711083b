#include "op_fr/ui/fiscalizacao_receita.h"

#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/choices.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace op_fr {
namespace {

std::vector<ui::Choice> Bimestres() {
    std::vector<ui::Choice> bimestres;
    for (int bimestre = 1; bimestre <= 6; ++bimestre)
        bimestres.push_back({bimestre, QString("%1.Bimestre").arg(bimestre)});
    return bimestres;
}

} // namespace

TfrmFiscalizacaoReceita::TfrmFiscalizacaoReceita(TDM& dm, QWidget* parent)
    : TelaDeEntrega(dm, "Fiscalização Receita", "Gerar os arquivos de Fiscalização Receita", parent), gerador_(dm) {
    periodo_ = new ui::ComboBox(Bimestres());
    AdicionaEscolha("Informe o Período para a geração dos arquivos", periodo_);
    periodo_->setAccessibleName("Período");
    ListaAnexo(kLinhaDoAnexo10, "Anexo 10 – Comparativo entre a Receita Orçada e a Arrecadada");
    AddPrimaryButton("&Gerar XML FR", [this] { GeraArquivo(); });
}

void TfrmFiscalizacaoReceita::GeraArquivo() {
    if (gerador_.FaltaDeParaDeReceitas()) {
        dm_.Mensagem("Conforme alteração realizada pelo tribunal, é necessário fazer o De/Para das receitas "
                     "1718.99.1.1.XX antes de gerar o arquivo. Acesse no menu lateral \"Configurações\" a aba "
                     "\"Receitas\" e faça a configuração.",
                     MessageKind::Warning);
        return;
    }
    const QString caminho = ValidaCaminho();
    ui::Require(!periodo_->IsBlank(), periodo_, "Selecione o período antes da geração!");
    const int bimestre = periodo_->GetValue().Int();
    Gera(gerador_, [&](Acompanhamento& acompanhamento) { gerador_.GeraArquivo(caminho, bimestre, acompanhamento); });
}

void TfrmFiscalizacaoReceita::ImprimeAnexo(int /*anexo*/) {
    ui::Require(!periodo_->IsBlank(), periodo_, "Selecione o período antes da impressão!");
    const int bimestre = periodo_->GetValue().Int();
    Imprime([&] { ImprimeAnexoFR(dm_, bimestre); });
}

} // namespace op_fr
