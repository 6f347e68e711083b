// Annex 11: the contingent liabilities, the other fiscal risks and the measures against them.
#include "core/util/text.h"
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/diretrizes.h"

namespace op_fr {
namespace {

constexpr int kTotais = 15;

Table Entre(const Table& riscos, int primeiro, int ultimo) {
    return riscos.Where([=](const Row& risco) { return primeiro <= risco.Int("COD") && risco.Int("COD") <= ultimo; });
}

QStringList Valores(const Row& risco, const QString& semProvidencia) {
    return {TextoValor(risco.Money("VANO1")), SeVazio(risco.Text("DESC2").trimmed(), semProvidencia),
            TextoValor(risco.Money("VANO2"))};
}

void EscreveRisco(Anexo& anexo, const Row& risco) {
    anexo.CriaLinha(risco.Text("DESC1").trimmed(), Valores(risco, "-"));
}

} // namespace

// Codes 1 and 9 are the suite's headings, which the court's layout lacks.
void GeraXML11(const Redacao& redacao) {
    const Table riscos = CarregaQuadroLdo(redacao.conexao, "LDO_RISCOS", redacao.exercicio);
    Anexo& anexo = redacao.NovoAnexo();

    anexo.NovoGrupo();
    const Table passivosContingentes = Entre(riscos, 2, 8);
    Contagem contagem(redacao.acompanhamento, static_cast<size_t>(passivosContingentes.RowCount()));
    for (const Row& risco : passivosContingentes) {
        contagem.Avanca();
        EscreveRisco(anexo, risco);
    }

    anexo.NovoGrupo();
    for (const Row& risco : Entre(riscos, 10, 14))
        EscreveRisco(anexo, risco);

    anexo.NovoGrupo();
    const Row* totais = riscos.Find({{"COD", kTotais}});
    anexo.CriaLinha("TOTAIS", Valores(totais ? *totais : riscos.NewRow(), ""));
}

} // namespace op_fr
