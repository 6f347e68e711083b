#include "general_balance/anexos/despesa_autorizada.h"

#include "core/entities.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/table.h"

#include <algorithm>

namespace general_balance {
namespace {

constexpr const char* kMarcasDosCreditos[] = {
    "UPDATE DESDIS SET ESPECIAL = NULL WHERE ESPECIAL = ''",
    "UPDATE DESDIS SET ESPECIAL = 'S' WHERE CREDITO = 'ES' AND (ESPECIAL <> 'S' OR ESPECIAL IS NULL)",
    "UPDATE DESDIS SET ESPECIAL = 'N' WHERE CREDITO = 'OR' AND (ESPECIAL <> 'N' OR ESPECIAL IS NULL)",
    "UPDATE DESDIS SET ESPECIAL = NULL WHERE CREDITO IS NULL AND ESPECIAL IS NOT NULL",
};

constexpr auto kFichas = R"(
    SELECT DESDIS.FICHA, DESDIS.PODER, DESDIS.ORGAO, DESDIS.DOTAC,
           DESDIS.CATEGORIA || '.' || DESDIS.GRUPO || '.' || DESDIS.MODALIDADE || '.' || DESDIS.ELEMENTO || '.00' AS CATEC
    FROM DESDIS
    WHERE DESDIS.EXTRA = 'N' AND :entidade)";

// The six change queries of the annex, as conditional sums of one read: up to kind 5 a supplementary credit where the
// sheet has an appropriation or is ordinary, else a special one; above it a reallocation.
constexpr auto kAlteracoes = R"(
    SELECT DESALD.FICHA,
           SUM(CASE WHEN DESALD.IE <= 5 AND DESALD.VALOR <> 0 AND (DESDIS.DOTAC <> 0 OR DESDIS.ESPECIAL = 'N')
                    THEN DESALD.VALOR ELSE 0 END) AS SUPLE,
           SUM(CASE WHEN DESALD.IE <= 5 AND DESALD.VALOR <> 0 AND DESDIS.DOTAC = 0
                         AND (DESDIS.ESPECIAL <> 'N' OR DESDIS.ESPECIAL IS NULL)
                    THEN DESALD.VALOR ELSE 0 END) AS ESPECIAL,
           SUM(CASE WHEN DESALD.IE > 5 AND DESALD.VALOR <> 0 THEN DESALD.VALOR ELSE 0 END) AS REMANEJAMENTO
    FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA
    WHERE :entidade AND DESALD.DTLAN <= :fim
    GROUP BY DESALD.FICHA)";

constexpr auto kEmpenhos = R"(
    SELECT DESPES.FICHA, SUM(DESPES.VADEM) AS VADEM
    FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE :entidade AND DESPES.DATAE <= :fim
    GROUP BY DESPES.FICHA)";

struct Alteracoes {
    Currency suple, especial, remanejamento;
};

db::Condition DaEntidade(const Execucao& execucao) {
    return Entidades::Uma(execucao.chaves.Isolado() ? execucao.chaves.Entidade() : 0).Condicao("DESDIS.EMPRESA");
}

std::map<QString, QString> Nomes(db::Connection& conexao, const char* sql) {
    std::map<QString, QString> nomes;
    for (const db::Row& row : conexao.Query(db::Sql(sql)))
        nomes.emplace(row.Text("COD").trimmed(), row.Text("NOME").trimmed());
    return nomes;
}

QString Nome(const std::map<QString, QString>& nomes, const QString& codigo) {
    const auto nome = nomes.find(codigo);
    return nome == nomes.end() ? QString() : nome->second;
}

} // namespace

void MarcaCreditosEspeciais(db::Connection& conexao) {
    for (const char* sql : kMarcasDosCreditos)
        conexao.Execute(db::Sql(sql));
}

std::vector<FichaDoAnexo11> CarregaAnexo11(Execucao& execucao, Agrupamento agrupamento) {
    db::Connection& conexao = execucao.dm.Conexao();
    MarcaCreditosEspeciais(conexao);
    const db::Condition entidade = DaEntidade(execucao);
    const QDate fim = execucao.chaves.DataFinal();

    std::map<int, Alteracoes> alteracoes;
    for (const db::Row& row : conexao.Query(db::Sql(kAlteracoes, {{"entidade", entidade}, {"fim", fim}})))
        alteracoes.emplace(row.Int("FICHA"),
                           Alteracoes{row.Money("SUPLE"), row.Money("ESPECIAL"), row.Money("REMANEJAMENTO")});
    std::map<int, Currency> empenhos;
    for (const db::Row& row : conexao.Query(db::Sql(kEmpenhos, {{"entidade", entidade}, {"fim", fim}})))
        empenhos.emplace(row.Int("FICHA"), row.Money("VADEM"));

    std::vector<FichaDoAnexo11> fichas;
    for (const db::Row& row : conexao.Query(db::Sql(kFichas, {{"entidade", entidade}}))) {
        execucao.progress.ThrowIfCancelled();
        FichaDoAnexo11 ficha{.org = row.Text("PODER").trimmed(),
                             .ficha = row.Int("FICHA"),
                             .catec = row.Text("CATEC").trimmed(),
                             .dotac = row.Money("DOTAC")};
        if (agrupamento == Agrupamento::PorPoderEOrgao)
            ficha.org += row.Text("ORGAO").trimmed();
        if (const auto alteracao = alteracoes.find(ficha.ficha); alteracao != alteracoes.end()) {
            ficha.suple = alteracao->second.suple;
            ficha.especial = alteracao->second.especial;
            ficha.remanejamento = alteracao->second.remanejamento;
        }
        if (const auto empenhado = empenhos.find(ficha.ficha); empenhado != empenhos.end())
            ficha.empenhada = empenhado->second;
        fichas.push_back(std::move(ficha));
    }
    std::ranges::sort(fichas, {}, [](const FichaDoAnexo11& f) { return std::tie(f.org, f.catec, f.ficha); });
    return fichas;
}

void ImprimirXML08(Execucao& execucao) {
    try {
        const std::vector<FichaDoAnexo11> fichas = CarregaAnexo11(execucao);
        db::Connection& conexao = execucao.dm.Conexao();
        const std::map<QString, QString> poderes = Nomes(conexao, "SELECT PODER AS COD, NOME FROM TABPODER");
        const std::map<QString, QString> categorias = Nomes(conexao, "SELECT CATEC AS COD, NOME FROM TABCATEC");
        Table linhas({{"ORG", FieldType::Text, 5},
                      {"NOORG", FieldType::Text, 60},
                      {"CATEC", FieldType::Text, 12},
                      {"NOCAT", FieldType::Text, 60},
                      {"ORCADA", FieldType::Money},
                      {"ESPECIAL", FieldType::Money},
                      {"REMANEJAMENTO", FieldType::Money},
                      {"TOTAL", FieldType::Money},
                      {"EMPENHADA", FieldType::Money},
                      {"DIF", FieldType::Money}});
        // One line per classification within its power: the sheets' lines are not printed.
        for (const FichaDoAnexo11& ficha : fichas) {
            const bool mesma = !linhas.IsEmpty() && linhas[linhas.RowCount() - 1].Text("ORG") == ficha.org &&
                               linhas[linhas.RowCount() - 1].Text("CATEC") == ficha.catec;
            Row& linha = mesma ? linhas[linhas.RowCount() - 1]
                               : linhas.Append({{"ORG", ficha.org},
                                                {"NOORG", Nome(poderes, ficha.org)},
                                                {"CATEC", ficha.catec},
                                                {"NOCAT", Nome(categorias, ficha.catec)}});
            linha.Set({{"ORCADA", linha.Money("ORCADA") + ficha.Orcada()},
                       {"ESPECIAL", linha.Money("ESPECIAL") + ficha.especial},
                       {"REMANEJAMENTO", linha.Money("REMANEJAMENTO") + ficha.remanejamento},
                       {"TOTAL", linha.Money("TOTAL") + ficha.Total()},
                       {"EMPENHADA", linha.Money("EMPENHADA") + ficha.empenhada},
                       {"DIF", linha.Money("DIF") + ficha.Diferenca()}});
        }
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/despesa_autorizada.layout",
                     {{"Classificacoes", std::move(linhas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML08", erro);
    }
}

} // namespace general_balance
