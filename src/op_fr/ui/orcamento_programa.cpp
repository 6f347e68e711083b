#include "op_fr/ui/orcamento_programa.h"

#include "core/dm.h"
#include "op_fr/anexos/catalogo.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/orcamento/orcamento.h"
#include "platform/ui/design_width.h"
#include "platform/ui/widgets/grid.h"

namespace op_fr {
namespace {

QString CampoDoStatus(int anexo) {
    return QString("XML_%1").arg(anexo);
}

QString CampoDaAcao(int anexo) {
    return QString("ACAO_%1").arg(anexo);
}

// The widths of the unit list's status columns, drawn beside the suite's smaller font: in the program's own their
// titles keep to one line. Its links are as wide as their bold text, and the unit's name takes what is left.
int LarguraDoStatus(const QWidget& tela, int anexo) {
    return ui::DesignWidth(tela, anexo == 14 ? 98 : 96);
}

} // namespace

TFrmOrcamentoPrograma::TFrmOrcamentoPrograma(TDM& dm, QWidget* parent)
    : TelaDeEntrega(dm, "Orçamento Programa", "Gerar os arquivos do Orçamento Programa", parent), gerador_(dm) {
    for (const AnexoDoCatalogo& anexo : AnexosConsolidados())
        ListaAnexo(anexo.numero, anexo.nome);
    ListaUnidades();
    AddPrimaryButton("&Gerar XML OP", [this] { GeraArquivos(); });
}

void TFrmOrcamentoPrograma::ListaUnidades() {
    Table unidades({{"EMPRESA", FieldType::Integer}, {"UG"}, {"NOME_UG"}});
    for (const UnidadeGestora& unidade : CarregaUnidades(dm_.Conexao()))
        unidades.AppendValues({unidade.empresa, unidade.codigoTce, unidade.nome});

    std::vector<TableColumn> colunas{{"EMPRESA", "Entidade"}, {"UG", "UG"}, {"NOME_UG", "Nome"}};
    for (const AnexoDoCatalogo& anexo : AnexosDaUnidade()) {
        unidades.AddField({CampoDoStatus(anexo.numero), FieldType::Integer});
        colunas.push_back(ColunaDeStatus(CampoDoStatus(anexo.numero), QString("Status XML %1").arg(anexo.numero),
                                         LarguraDoStatus(*this, anexo.numero)));
    }
    for (const AnexoDoCatalogo& anexo : AnexosDaUnidade()) {
        unidades.AddField({CampoDaAcao(anexo.numero)});
        for (Row& unidade : unidades)
            unidade.Set(CampoDaAcao(anexo.numero), QString("Imprimir XML %1").arg(anexo.numero));
        colunas.push_back(ColunaDeAcao(CampoDaAcao(anexo.numero), ""));
    }
    gradeDeUnidades_ = AdicionaLista("Lista de anexos por UG", new TableModel(unidades, colunas, this));
    for (const AnexoDoCatalogo& anexo : AnexosDaUnidade()) {
        DesenhaStatus(gradeDeUnidades_, CampoDoStatus(anexo.numero));
        DesenhaAcao(gradeDeUnidades_, CampoDaAcao(anexo.numero), [this, numero = anexo.numero](const Row& unidade) {
            const int empresa = unidade.Int("EMPRESA");
            Imprime([&] { ImprimeAnexoOP(dm_, numero, empresa); });
        });
    }
}

void TFrmOrcamentoPrograma::ImprimeAnexo(int anexo) {
    Imprime([&] { ImprimeAnexoOP(dm_, anexo); });
}

void TFrmOrcamentoPrograma::GeraArquivos() {
    gerador_.ValidaCodigoLocalTCE();
    const QString caminho = ValidaCaminho();
    Gera(gerador_, [&](Acompanhamento& acompanhamento) { gerador_.GeraArquivos(caminho, acompanhamento); });
}

void TFrmOrcamentoPrograma::MostraStatus(int anexo, int empresa, Situacao situacao) {
    if (gradeDeUnidades_->Model().ColumnOf(CampoDoStatus(anexo)) >= 0)
        MarcaStatus(gradeDeUnidades_, {"EMPRESA", empresa}, CampoDoStatus(anexo), situacao);
    else
        TelaDeEntrega::MostraStatus(anexo, empresa, situacao);
}

void TFrmOrcamentoPrograma::LimpaStatus() {
    TelaDeEntrega::LimpaStatus();
    gradeDeUnidades_->Model().UndoAll();
}

} // namespace op_fr
