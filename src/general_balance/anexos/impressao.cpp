#include "general_balance/anexos/impressao.h"

#include "general_balance/execucao.h"

namespace general_balance {

void CopiaDocumento(const Execucao& execucao, const QString& nome, Table& tabela, const std::vector<SortKey>& ordem) {
    const std::optional<Table> documento = execucao.AbreAnexo(nome);
    if (!documento)
        return;
    const int entidade = execucao.chaves.Entidade();
    for (const Row& linha : *documento)
        if (linha.Int("ENTIDADE") == entidade)
            tabela.AppendCopy(linha);
    if (!ordem.empty())
        tabela.Sort(ordem);
}

} // namespace general_balance
