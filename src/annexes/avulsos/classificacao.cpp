#include "annexes/avulsos/classificacao.h"

#include "core/filters.h"

namespace annexes {

std::span<const Classificacao> Classificacoes() {
    // clang-format off
    static const std::vector<Classificacao> kTabelas = {
        {1, "TABPODER", {{"PODER", 1, 0}}, "PODER"},
        {2, "TABORGAO", {{"PODER", 1, 2}, {"ORGAO", 3, 2}}, "PODER, ORGAO"},
        {3, "TABUNIDADE", {{"PODER", 1, 2}, {"ORGAO", 3, 2}, {"UNIDADE", 5, 2}}, "PODER, ORGAO, UNIDADE"},
        {4, "TABFUNCAO", {{"FUNCAO", 1, 0}}, "FUNCAO"},
        {5, "TABSUBFUNCAO", {{"SUBFUNCAO", 1, 0}}, "SUBFUNCAO"},
        {6, "TABPROGRAMA", {{"PROGRAMA", 1, 0}}, "PROGRAMA"},
        {7, "TABPROJATIV", {{"PROJATIV", 1, 0}}, "PROJATIV"},
        {8, "TABACAO", {{"PROJATIV", 1, 4}, {"ACAO", 6, 4}}, "PROJATIV, ACAO"},
        {9, "TABCATEGORIA", {{"CATEGORIA", 1, 0}}, "CATEGORIA"},
        {10, "TABGRUPO", {{"GRUPO", 1, 0}}, "GRUPO"},
        {11, "TABMODALIDADE", {{"MODALIDADE", 1, 0}}, "MODALIDADE"},
        {12, "TABELEMENTO", {{"ELEMENTO", 1, 0}}, "ELEMENTO"},
        {13, "TABCATEC", {{"CATEGORIA", 1, 1}, {"GRUPO", 3, 1}, {"MODALIDADE", 5, 2}, {"ELEMENTO", 8, 2},
                          {"DESDOBRO", 11, 2}}, "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO"},
    };
    // clang-format on
    return kTabelas;
}

const Classificacao* ClassificacaoDe(int tag) {
    for (const Classificacao& classificacao : Classificacoes())
        if (classificacao.tag == tag)
            return &classificacao;
    return nullptr;
}

namespace {

db::Sql Consulta(const Classificacao& classificacao, const db::Condition& condicao) {
    return db::Sql("SELECT * FROM :tabela WHERE :condicao ORDER BY :ordem",
                   {{"tabela", db::Sql::Name(classificacao.tabela)},
                    {"condicao", condicao},
                    {"ordem", db::Sql(classificacao.ordem)}});
}

} // namespace

db::Sql PesquisaPorCodigo(const Classificacao& classificacao, const QString& codigo) {
    // A position the user has not typed matches any character.
    const QString digitado = QString(codigo).replace(' ', '_').trimmed();
    db::Condition condicao;
    for (const PecaDoCodigo& peca : classificacao.pecas) {
        const QString parte = peca.tamanho == 0 ? digitado : digitado.mid(peca.inicio - 1, peca.tamanho);
        condicao &=
            db::Condition(":coluna LIKE :parte", {{"coluna", db::Sql::Name(peca.coluna)}, {"parte", parte + '%'}});
    }
    return Consulta(classificacao, condicao);
}

db::Sql PesquisaPorNome(const Classificacao& classificacao, const QString& nome) {
    return Consulta(classificacao,
                    nome.trimmed().isEmpty() ? db::Condition() : MontaFiltroAND(db::Sql("NOME"), nome.toUpper()));
}

db::Sql Todas(const Classificacao& classificacao) {
    return Consulta(classificacao, db::Condition());
}

} // namespace annexes
