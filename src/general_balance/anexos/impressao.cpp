#include "general_balance/anexos/impressao.h"

#include "core/print/notes.h"
#include "core/print/print.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "platform/base/error.h"

namespace general_balance {

void CopiaDocumento(const Execucao& execucao, const QString& nome, Table& tabela, const std::vector<SortKey>& ordem) {
    const std::optional<Table> documento = execucao.AbreAnexo(nome);
    if (!documento)
        return;
    if (!documento->Fields().Find("ENTIDADE"))
        throw Error(QString("O documento %1 não tem o campo ENTIDADE.").arg(nome));
    const int entidade = execucao.chaves.Entidade();
    for (const Row& linha : *documento)
        if (linha.Int("ENTIDADE") == entidade)
            tabela.AppendCopy(linha);
    if (!ordem.empty())
        tabela.Sort(ordem);
}

std::optional<QString> NotaDoAnexo(Execucao& execucao, const char* numero) {
    return general_balance::NotaDoAnexo(execucao.dm.Conexao(), *AnexoPorNumero(Anexos(), QString::fromLatin1(numero)),
                                        execucao.chaves);
}

void ImprimeAnexo(Execucao& execucao, const QString& layout, std::vector<std::pair<QString, Table>> tabelas,
                  const NamedValues& parametros, const std::optional<QString>& nota) {
    Relatorio relatorio(execucao.dm, layout);
    for (auto& [nome, tabela] : tabelas)
        relatorio.Add(nome, std::move(tabela));
    relatorio.Set({{"Tipo", execucao.chaves.descTipoBalanco}});
    relatorio.Set(parametros);
    relatorio.SetCabecalho(Muda_Cabecalho(execucao.dm, execucao.chaves.Entidade()));
    relatorio.SetAssinaturas(execucao.chaves.assinaturas);
    if (nota)
        relatorio.SetNota(*nota);
    ImprimirRelatorioPadrao(execucao.dm, relatorio);
}

} // namespace general_balance
