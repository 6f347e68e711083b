#include "op_fr/orcamento/diretrizes.h"

#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace op_fr {

Table CarregaQuadroLdo(db::Connection& conexao, const QString& tabela, int exercicio) {
    return LoadTable(conexao.Query("SELECT * FROM :tabela WHERE ANO = :ano ORDER BY COD",
                                   {{"tabela", db::Sql::Name(tabela)}, {"ano", exercicio}}));
}

Table CarregaRenuncias(db::Connection& conexao) {
    return LoadTable(conexao.Query("SELECT * FROM LDO_RENUNCIA ORDER BY COD"));
}

Trienio TrienioDe(const Row& linha) {
    return {linha.Money("VANO1"), linha.Money("VANO2"), linha.Money("VANO3")};
}

Trienio TrienioDe(const Table& quadro, int codigo) {
    const Row* linha = quadro.Find({{"COD", codigo}});
    return linha ? TrienioDe(*linha) : Trienio();
}

Trienio SaldoDaAlienacao(const Table& alienacao) {
    constexpr int kTotalDasReceitas = 1;
    constexpr int kTotalDasAplicacoes = 6;
    const Trienio receitas = TrienioDe(alienacao, kTotalDasReceitas);
    const Trienio aplicacoes = TrienioDe(alienacao, kTotalDasAplicacoes);
    Trienio saldos;
    Currency acumulado;
    for (size_t ano = saldos.size(); ano-- > 0;)
        saldos[ano] = acumulado += receitas[ano] - aplicacoes[ano];
    return saldos;
}

} // namespace op_fr
