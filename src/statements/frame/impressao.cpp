#include "statements/frame/impressao.h"

namespace statements {

Relatorio RelatorioDoDemonstrativo(const Ambiente& ambiente, const Parametros& parametros, Demonstrativo demonstrativo,
                                   const QString& layout) {
    const std::optional<QString> nota =
        LeNota(ambiente.dm.Conexao(), ChaveDaNota(demonstrativo, ambiente.exercicio, parametros));
    Relatorio relatorio(ambiente.dm, layout);
    relatorio.SetAssinaturas(parametros.assinaturas);
    relatorio.SetNota(nota.value_or(QString()));
    relatorio.Set({{"Periodo", parametros.Periodo()},
                   {"Tipo", parametros.TipoComIntra()},
                   {"MostraNota", nota && !parametros.notaExpWS}});
    return relatorio;
}

Table ComDestaque(Table linhas) {
    linhas.AddField({"DESTAQUE", FieldType::Boolean});
    for (Row& linha : linhas)
        linha.Set("DESTAQUE", !linha.Text("NOME").startsWith(u' '));
    return linhas;
}

} // namespace statements
