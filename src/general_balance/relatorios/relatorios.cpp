#include "general_balance/relatorios/relatorios.h"

#include "core/dm.h"
#include "core/print/header.h"
#include "core/print/print.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

#include <map>

namespace general_balance {
namespace {

struct TabelaDeNomes {
    const char* campo;
    const char* sql;
    const char* nome;
};
constexpr TabelaDeNomes kNomes[] = {
    {"CATEGORIA", "SELECT CATEGORIA AS CODIGO, NOME FROM TABCATEGORIA", "NCATEGORIA"},
    {"GRUPO", "SELECT GRUPO AS CODIGO, NOME FROM TABGRUPO", "NGRUPO"},
    {"MODALIDADE", "SELECT MODALIDADE AS CODIGO, NOME FROM TABMODALIDADE", "NMODALIDADE"},
    {"ELEMENTO", "SELECT ELEMENTO AS CODIGO, NOME FROM TABELEMENTO", "NELEMENTO"},
    {"CATEC", "SELECT CATEC AS CODIGO, NOME FROM TABCATEC", "NCATEC"},
};
constexpr int kTamanhoDoNome = 50;

} // namespace

void ImprimeInconsistencias(TDM& dm, const ChavesDoBalanco& chaves, const QStringList& linhas, const QString& unidade) {
    Table tabela({{"LINHA", FieldType::Memo}});
    for (const QString& linha : linhas)
        tabela.Append({{"LINHA", linha}});
    Relatorio relatorio(dm, ":/src/general_balance/relatorios/inconsistencias.layout");
    relatorio.Add("Linhas", std::move(tabela));
    relatorio.Set({{"Unidade", unidade}});
    if (!chaves.entidadePadrao.isEmpty())
        relatorio.SetCabecalho(Muda_Cabecalho(dm, chaves.Entidade()));
    relatorio.SetAssinaturas(chaves.assinaturas);
    ImprimirRelatorioPadrao(dm, relatorio);
}

Table DespesaPorCategoria(TDM& dm, const db::Sql& consulta) {
    Table despesas({{"CATEGORIA", FieldType::Text, 1},
                    {"GRUPO", FieldType::Text, 1},
                    {"MODALIDADE", FieldType::Text, 2},
                    {"ELEMENTO", FieldType::Text, 2},
                    {"CATEC", FieldType::Text, 12},
                    {"VADEM", FieldType::Money},
                    {"NCATEGORIA", FieldType::Text, kTamanhoDoNome},
                    {"NGRUPO", FieldType::Text, kTamanhoDoNome},
                    {"NMODALIDADE", FieldType::Text, kTamanhoDoNome},
                    {"NELEMENTO", FieldType::Text, kTamanhoDoNome},
                    {"NCATEC", FieldType::Text, kTamanhoDoNome}});
    std::map<QString, std::map<QString, QString>> nomes;
    for (const TabelaDeNomes& tabela : kNomes)
        for (const db::Row& row : dm.Conexao().Query(db::Sql(tabela.sql)))
            nomes[tabela.campo][row.Text("CODIGO")] = row.Text("NOME");
    for (const db::Row& row : dm.Conexao().Query(consulta)) {
        NamedValues valores{{"VADEM", row.Money("VADEM")}};
        for (const TabelaDeNomes& tabela : kNomes) {
            const QString codigo = row.Text(tabela.campo);
            const auto& daTabela = nomes[tabela.campo];
            const auto nome = daTabela.find(codigo);
            valores.push_back({tabela.campo, codigo});
            valores.push_back({tabela.nome, nome == daTabela.end() ? QString() : nome->second});
        }
        despesas.Append(valores);
    }
    despesas.Sort({"CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "CATEC"});
    return despesas;
}

void ImprimeDespesaPorCategoria(TDM& dm, const ChavesDoBalanco& chaves, Table despesas,
                                const std::optional<QString>& nota) {
    Relatorio relatorio(dm, ":/src/general_balance/relatorios/despesa_por_categoria.layout");
    relatorio.Add("Despesas", std::move(despesas));
    relatorio.Set({{"Tipo", chaves.descTipoBalanco.isEmpty() ? QString("TIPO DE BALANCO") : chaves.descTipoBalanco},
                   {"DtFinal", chaves.DataFinal().toString("dd/MM/yyyy")}});
    relatorio.SetCabecalho(Muda_Cabecalho(dm, chaves.Entidade()));
    relatorio.SetAssinaturas(chaves.assinaturas);
    if (nota)
        relatorio.SetNota(*nota);
    ImprimirRelatorioPadrao(dm, relatorio);
}

} // namespace general_balance
