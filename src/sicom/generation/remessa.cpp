#include "sicom/generation/remessa.h"

#include "core/dm.h"

namespace sicom {

Remessa::Remessa(TDM& modulo, int codigoDaEntidade, int mesDeReferencia)
    : dm(modulo),
      conexao(dm.Conexao()),
      entidade(codigoDaEntidade),
      exercicio(dm.Exercicio()),
      mes(mesDeReferencia),
      periodo(mes == 0 ? Period::Year(exercicio) : Period::Month(exercicio, mes)),
      dtGeracao(dm.Hoje()) {}

db::Sql Remessa::Sql(const QString& texto, db::Parameters parametros) const {
    parametros.insert(parametros.end(), {{"entidade", entidade},
                                         {"exercicio", exercicio},
                                         {"mes", mes},
                                         {"inicio", periodo.first},
                                         {"fim", periodo.last}});
    return {texto, parametros};
}

} // namespace sicom
