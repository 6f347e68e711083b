#include "op_fr/orcamento/despesa_fixada.h"

#include "platform/db/connection.h"

namespace op_fr {
namespace {

constexpr auto kDotacoes = R"(
    SELECT D.EMPRESA, D.PODER, D.ORGAO, D.UNIDADE, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, D.CFPRO,
           D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, D.DESDOBRO, D.ESFERA, D.DOTAC,
           COALESCE(V.TIPO, 'R') AS VINCULO
    FROM DESORC D
    LEFT JOIN VINCODIGO V ON V.VINGRUPO = D.VINGRUPO AND V.VINCODIGO = D.VINCODIGO
    WHERE :filtro)";

Dotacao LeDotacao(const db::Row& row) {
    return {.empresa = row.Int("EMPRESA"),
            .poder = row.Text("PODER"),
            .orgao = row.Text("ORGAO"),
            .unidade = row.Text("UNIDADE"),
            .funcao = row.Text("FUNCAO"),
            .subfuncao = row.Text("SUBFUNCAO"),
            .programa = row.Text("PROGRAMA"),
            .projativ = row.Text("PROJATIV"),
            .acao = row.Text("ACAO"),
            .funcional = row.Text("CFPRO"),
            .natureza = NaturezaDeDespesa::Le(row),
            .esfera = row.Int("ESFERA"),
            .vinculada = row.Text("VINCULO") != "R",
            .valor = row.Money("DOTAC")};
}

constexpr auto kClassificacoes = R"(
    SELECT CATEC, NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, VALIDO
    FROM TABCATEC
    ORDER BY CATEC)";

ClassificacaoDeDespesa LeClassificacao(const db::Row& row) {
    return {row.Text("CATEC"), row.Text("NOME"), NaturezaDeDespesa::Le(row), row.OptionalText("VALIDO")};
}

std::optional<TipoDeAcao> TipoDeAcaoDe(int codigo) {
    switch (codigo) {
    case 1: return TipoDeAcao::Projeto;
    case 2: return TipoDeAcao::Atividade;
    case 3:
    case 4: return TipoDeAcao::OperacaoEspecial;
    default: return std::nullopt;
    }
}

} // namespace

QMap<QString, QString> CarregaNomes(db::Connection& conexao, const char* tabela, const char* chave) {
    QMap<QString, QString> nomes;
    for (const db::Row& row : conexao.Query("SELECT :chave, NOME FROM :tabela",
                                            {{"chave", db::Sql::Name(chave)}, {"tabela", db::Sql::Name(tabela)}}))
        nomes[row.Text(chave)] = row.Text("NOME");
    return nomes;
}

DespesaFixada DespesaFixada::Carrega(db::Connection& conexao, const db::Condition& dotacoes) {
    DespesaFixada despesa;
    despesa.dotacoes = conexao.Load(db::Sql(kDotacoes, {{"filtro", dotacoes}}), LeDotacao);
    despesa.classificacoes = conexao.Load(kClassificacoes, LeClassificacao);
    despesa.funcoes = CarregaNomes(conexao, "TABFUNCAO", "FUNCAO");
    despesa.subfuncoes = CarregaNomes(conexao, "TABSUBFUNCAO", "SUBFUNCAO");
    despesa.programas = CarregaNomes(conexao, "TABPROGRAMA", "PROGRAMA");
    despesa.grupos = CarregaNomes(conexao, "TABGRUPO", "GRUPO");
    for (const db::Row& row : conexao.Query("SELECT PROJATIV, NOME, TIPO FROM TABPROJATIV"))
        despesa.projetosAtividades[row.Text("PROJATIV")] = {row.Text("NOME"), TipoDeAcaoDe(row.Int("TIPO"))};
    for (const db::Row& row : conexao.Query("SELECT PROJATIV, ACAO, NOME FROM TABACAO"))
        despesa.acoes[{row.Text("PROJATIV"), row.Text("ACAO")}] = row.Text("NOME");
    return despesa;
}

SomaPorPrefixo DespesaFixada::SomaPorNatureza(std::optional<int> empresa) const {
    SomaPorPrefixo soma;
    for (const Dotacao& dotacao : dotacoes) {
        if (dotacao.DaEntidade(empresa))
            soma.Soma(dotacao.natureza.Codigo(), dotacao.valor);
    }
    return soma;
}

} // namespace op_fr
