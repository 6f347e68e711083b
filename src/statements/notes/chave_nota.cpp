#include "statements/notes/chave_nota.h"

#include "core/util/months.h"
#include "core/util/text.h"

namespace statements {

ChaveNota TPCASP_RTF::GERA_CHAVE_RTF(int mes, int ano, Escopo escopo, const QString& codigo, int anexo) {
    constexpr int kNotaDeDemonstrativo = 1000;
    return {.numero = anexo,
            .tipo = kNotaDeDemonstrativo,
            .chave = QString::number(ano) + StrZero(mes, 2) + QString::number(static_cast<int>(escopo)) +
                     ZerosEsquerda(CodigoDaEntidade(codigo, 2), 2)};
}

ChaveNota ChaveDaNota(Demonstrativo demonstrativo, int exercicio, const Parametros& parametros) {
    using enum TPCASP_RTF::Escopo;
    const bool deGrupo = parametros.tipoBalanco == TipoBalanco::Grupo;
    return TPCASP_RTF::GERA_CHAVE_RTF(NumeroMes(parametros.mes), exercicio, deGrupo ? Grupo : Entidade,
                                      deGrupo ? parametros.grupo : parametros.empresa, static_cast<int>(demonstrativo));
}

} // namespace statements
