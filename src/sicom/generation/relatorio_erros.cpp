#include "sicom/generation/relatorio_erros.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/print/print.h"
#include "sicom/generation/log_erros.h"

namespace sicom {

void PrintRelatorioErros(TDM& dm, const LogErros& log, const QString& entidade, const QString& mes) {
    Table erros = log.CdsLog();
    erros.AddField({"NOME_DO_TIPO"});
    const QHash<QString, QString> nomes = {{"E", "ERRO"}, {"A", "ADVERTÊNCIA"}};
    for (Row& erro : erros)
        erro.Set("NOME_DO_TIPO", nomes.value(erro.Text("TIPO")));

    Relatorio relatorio(dm, ":/src/sicom/generation/relatorio_erros.layout");
    relatorio.Add("Log", std::move(erros));
    relatorio.Set(
        {{"Entidade", entidade}, {"Mes", mes}, {"Fornecedor", dm.Config().ValorOpcional("FornecedorNome", "SICOM")}});
    ImprimirRelatorioPadrao(dm, relatorio);
}

} // namespace sicom
