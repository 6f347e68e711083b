// Annex 15: every revenue estimate with its source of funds and the law that grounds it.
#include "core/util/text.h"
#include "op_fr/anexos/escritores.h"
#include "platform/values/dates.h"

namespace op_fr {

void GeraXML15(const Redacao& redacao) {
    const ReceitaOrcada& receita = redacao.orcamento.receita;
    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo();
    for (const Previsao& previsao : receita.previsoes) {
        const NaturezaDeReceita* natureza = receita.Natureza(previsao.codigo);
        if (!natureza)
            continue;
        const QDate data = previsao.dataDaLegislacao;
        anexo.CriaLinha({}, {
                                previsao.codigo.trimmed().remove('.'),
                                natureza->nome.trimmed(),
                                previsao.fonte.trimmed(),
                                SeVazio(previsao.tipoDeLegislacao.trimmed(), "-"),
                                SeVazio(previsao.legislacao.trimmed(), "-"),
                                FormatDate(data.isValid() ? data : QDate(redacao.exercicio, 1, 1)),
                            });
    }
}

} // namespace op_fr
