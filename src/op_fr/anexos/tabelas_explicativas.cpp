// Annex 23: five years of revenue and three of expense.
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/evolucao.h"

#include <set>

namespace op_fr {
namespace {

// The oldest year first, each later one followed by its comparison with the year before.
QStringList Colunas(const QString& nome, const SerieAnual& serie, int primeiroAno, int ultimoAno,
                    Currency (*compara)(Currency valor, Currency anterior)) {
    QStringList colunas{nome.trimmed(), TextoValor(serie[primeiroAno])};
    for (int ano = primeiroAno + 1; ano <= ultimoAno; ++ano)
        colunas << TextosValores({serie[ano], compara(serie[ano], serie[ano - 1])});
    return colunas;
}

Currency Variacao(Currency valor, Currency anterior) {
    return Percentual(valor - anterior, anterior);
}

// Codes that share their first eleven characters repeat a line.
void EscreveReceita(const Redacao& redacao, Anexo& anexo) {
    const auto evolucao = CarregaEvolucaoDaReceita(redacao.conexao);
    for (const auto& [codigo, natureza] : redacao.orcamento.receita.naturezas) {
        if (const auto serie = evolucao.find(PrefixoDoNivel(codigo, 7)); serie != evolucao.end())
            anexo.CriaLinha({},
                            Colunas(natureza.nome, serie->second, redacao.exercicio - 4, redacao.exercicio, Variacao));
    }
}

// Unlike the revenue, compared by plain ratio: 1.05 where the revenue shows 5.00.
void EscreveDespesa(const Redacao& redacao, Anexo& anexo) {
    const DespesaFixada& despesa = redacao.orcamento.despesa;
    const auto evolucao = CarregaEvolucaoDaDespesa(redacao.conexao);
    std::set<std::pair<QString, QString>> gruposECategorias;
    for (const ClassificacaoDeDespesa& classificacao : despesa.classificacoes)
        gruposECategorias.emplace(classificacao.natureza.grupo, classificacao.natureza.categoria);

    for (const auto& [grupo, categoria] : gruposECategorias) {
        const auto serie = evolucao.find({categoria, grupo});
        if (serie != evolucao.end() && despesa.grupos.contains(grupo))
            anexo.CriaLinha(
                {}, Colunas(despesa.grupos[grupo], serie->second, redacao.exercicio - 2, redacao.exercicio, Razao));
    }
}

} // namespace

void GeraXML23(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo();
    EscreveReceita(redacao, anexo);
    if (anexo.Grupos().back().linhas.empty())
        redacao.AdicionaErro("Grupo 1 sem informação!",
                             "As informações do GRUPO 1 do anexo 23 são geradas a partir da tabela de evolução de "
                             "receita do orçamento. \rAbra o módulo \"Orçamento\" e digite a evolução da receita");

    anexo.NovoGrupo();
    EscreveDespesa(redacao, anexo);
    if (anexo.Grupos().back().linhas.empty())
        redacao.AdicionaErro("Grupo 2 sem informação!",
                             "As informações do GRUPO 2 do anexo 23 são geradas a partir da tabela de evolução da "
                             "despesa do orçamento. \rAbra o módulo \"Orçamento\" e digite a evolução da despesa");
}

} // namespace op_fr
