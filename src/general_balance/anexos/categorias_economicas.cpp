#include "general_balance/anexos/categorias_economicas.h"

#include "general_balance/anexos/impressao.h"
#include "general_balance/execucao.h"
#include "general_balance/receita.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "statements/budget_balance/balanco_orcamentario.h"

#include <map>

namespace general_balance {
namespace {

// The whole code after its first character, so that 1100.00.0.0.00 has the twin 7100.00.0.0.00.
constexpr auto kGemeos = R"(
    INSERT INTO RECTAB (CODRE, NOMRE, NIVEL)
    SELECT :prefixo || SUBSTRING(CODRE FROM 2), CAST(SUBSTRING(NOMRE || ' - INTRA ORÇAMENTÁRIA' FROM 1 FOR 60)
           AS VARCHAR(60)), NIVEL
    FROM RECTAB
    WHERE CODRE LIKE :origem AND (NIVEL = 1 OR NIVEL = 2)
      AND :prefixo || SUBSTRING(CODRE FROM 2) NOT IN (SELECT CODRE FROM RECTAB))";

// Whether any was missing.
bool InsereGemeos(db::Connection& conexao) {
    qint64 inseridos = 0;
    for (const auto& [origem, prefixo] : {std::pair{"1%", "7"}, std::pair{"2%", "8"}})
        inseridos +=
            conexao.Execute(kGemeos, {{"origem", db::Sql::Bound(QString(origem))},
                                      {"prefixo", db::Sql(QString("CAST('%1' AS VARCHAR(1))").arg(prefixo), {})}});
    return inseridos > 0;
}

bool Comeca(const std::optional<QString>& codigo, const char* prefixo) {
    return codigo && codigo->startsWith(QLatin1String(prefixo));
}

// The suite codes the deductions of each origin of current revenue under a group of its own.
constexpr std::pair<const char*, const char*> kGruposDasDeducoes[] = {
    {"11", "91"}, {"12", "92"}, {"13", "93"}, {"17", "95"}};

std::optional<QString> GrupoDaDeducao(const QString& reduzida) {
    for (const auto& [origem, grupo] : kGruposDasDeducoes)
        if (reduzida.startsWith(QLatin1String(origem)))
            return QString(grupo);
    return std::nullopt;
}

bool DoFundeb(const QString& codigo) {
    return codigo.startsWith("95") || codigo.startsWith("97");
}

struct Grupo {
    QString nome;
    Currency execucao;
};
using Chave = std::tuple<int, QString, QString>; // category, its name, group

std::vector<LinhaDoAnexo1> Receitas(Execucao& execucao) {
    const int entidade = execucao.chaves.Isolado() ? execucao.chaves.Entidade() : 0;
    const ReceitaDoExercicio& receita = execucao.Receita();
    std::map<Chave, Grupo> somas;
    for (const LinhaDaReceita& linha : receita.receitas) {
        if (linha.ficha <= 0 || !receita.Ficha(linha.ficha, entidade))
            continue;
        const bool dedutora = Comeca(linha.N(7), "95") || Comeca(linha.N(7), "97");
        const bool corrente = Comeca(linha.N(1), "1") || Comeca(linha.N(1), "7") || Comeca(linha.N(1), "9") || dedutora;
        // As the suite names them: a category-1 row may be "RECEITAS DE CAPITAL".
        const bool nomeCorrente =
            Comeca(linha.N(1), "1") || Comeca(linha.N(1), "7") || Comeca(linha.N(3), "9") || dedutora;
        const QString grupo = linha.N(2) ? linha.N(2)->left(2) : linha.N(7).value_or(QString()).left(2);
        Grupo& soma = somas[{corrente ? 1 : 2, nomeCorrente ? "RECEITAS CORRENTES" : "RECEITAS DE CAPITAL", grupo}];
        soma.nome = linha.Nome(2).value_or(QString());
        soma.execucao += linha.atual;
    }
    // A deduction counts under the group of the revenue that it reduces, whatever code it was booked under: the
    // court's checks of annex 11 take it so, from annex 07's deductions, and annex 11 follows them.
    const auto doGrupo = [&](const QString& grupo) {
        return std::ranges::find_if(somas, [&](const auto& soma) { return std::get<2>(soma.first) == grupo; });
    };
    for (const LinhaDaReceita& deducao : receita.deducoes) {
        const FichaDaReceita* reduzida = receita.Ficha(deducao.ficha, entidade);
        if (!reduzida || reduzida->extra || !deducao.codreRef.startsWith('9') || DoFundeb(deducao.codreRef))
            continue;
        const std::optional<QString> destino = GrupoDaDeducao(reduzida->codre);
        const auto origem = doGrupo(deducao.codreRef.left(2));
        if (!destino || *destino == deducao.codreRef.left(2) || origem == somas.end())
            continue;
        origem->second.execucao -= deducao.atual;
        const auto existente = doGrupo(*destino);
        Grupo& soma = existente != somas.end()
                          ? existente->second
                          : somas[{std::get<0>(origem->first), std::get<1>(origem->first), *destino}];
        if (soma.nome.isEmpty())
            soma.nome = origem->second.nome;
        soma.execucao += deducao.atual;
    }
    std::vector<LinhaDoAnexo1> receitas;
    for (const auto& [chave, soma] : somas)
        receitas.push_back({std::get<0>(chave), std::get<1>(chave), std::get<2>(chave), soma.nome, soma.execucao});
    return receitas;
}

// Where annex 11 has each group of the expense: its lines of the budget balance's expense table. Amortisation takes
// its refinancing too, as the court's check of the capital expense adds them.
struct GrupoDaDespesa {
    int categoria;
    const char* grupo;
    std::vector<int> linhas;
};
const GrupoDaDespesa kGruposDaDespesa[] = {{3, "1", {3}},  {3, "2", {4}},  {3, "3", {5}},
                                           {4, "4", {11}}, {4, "5", {12}}, {4, "6", {13, 60}}};

// The exercise's budget commitments, as the budget balance takes them for annex 11: of the budget's own sheets, so
// that what was carried from earlier years stays out.
std::vector<LinhaDoAnexo1> Despesas(Execucao& execucao) {
    const statements::BalancoOrcamentario* balanco = execucao.BalancoOrcamentario();
    if (!balanco)
        throw Error("O Balanço Orçamentário não pôde ser apurado.");
    std::map<int, Currency> empenhado;
    for (const Row& linha : balanco->despesas)
        empenhado[linha.Int("ORDEM")] += linha.Money("DEMP_ACUM");
    std::map<QString, QString> nomes;
    for (const db::Row& row : execucao.dm.Conexao().Query("SELECT GRUPO, NOME FROM TABGRUPO ORDER BY GRUPO"))
        nomes.try_emplace(row.Text("GRUPO").trimmed(), row.Text("NOME"));
    std::vector<LinhaDoAnexo1> despesas;
    for (const GrupoDaDespesa& grupo : kGruposDaDespesa) {
        Currency valor;
        for (int linha : grupo.linhas)
            valor += empenhado[linha];
        if (valor.IsZero())
            continue;
        despesas.push_back({grupo.categoria, grupo.categoria == 3 ? "DESPESAS CORRENTES" : "DESPESAS DE CAPITAL",
                            grupo.grupo, nomes[grupo.grupo], valor});
    }
    return despesas;
}

Currency Soma(const std::vector<LinhaDoAnexo1>& linhas, int categoria) {
    Currency soma;
    for (const LinhaDoAnexo1& linha : linhas)
        if (linha.categoria == categoria)
            soma += linha.execucao;
    return soma;
}

Currency SomaDoGrupo(const std::vector<LinhaDoAnexo1>& linhas, const QString& grupo) {
    Currency soma;
    for (const LinhaDoAnexo1& linha : linhas)
        if (linha.grupo == grupo)
            soma += linha.execucao;
    return soma;
}

// One side of the print: each category's name, its groups, its "SUB TOTAL"; then the "TOTAL".
Table Lado(const std::vector<LinhaDoAnexo1>& linhas) {
    Table lado({{"NOME", FieldType::Text, 80}, {"VALOR", FieldType::Money}, {"DESTAQUE", FieldType::Boolean}});
    Currency total;
    for (auto linha = linhas.begin(); linha != linhas.end();) {
        lado.Append({{"NOME", linha->nome1}, {"DESTAQUE", true}});
        Currency subtotal;
        const int categoria = linha->categoria;
        for (; linha != linhas.end() && linha->categoria == categoria; ++linha) {
            lado.Append({{"NOME", linha->nome2}, {"VALOR", linha->execucao}, {"DESTAQUE", false}});
            subtotal += linha->execucao;
        }
        lado.Append({{"NOME", "SUB TOTAL"}, {"VALOR", subtotal}, {"DESTAQUE", true}});
        total += subtotal;
    }
    lado.Append({{"NOME", "TOTAL"}, {"VALOR", total}, {"DESTAQUE", true}});
    return lado;
}

} // namespace

Currency Anexo1::Receita(const QString& grupo) const {
    return SomaDoGrupo(receitas, grupo);
}

Currency Anexo1::Despesa(const QString& grupo) const {
    return SomaDoGrupo(despesas, grupo);
}

Anexo1 CarregaAnexo1(Execucao& execucao) {
    if (InsereGemeos(execucao.dm.Conexao()))
        execucao.EsqueceReceita();
    Anexo1 anexo{Receitas(execucao), Despesas(execucao)};
    struct Equilibrio {
        int receita;
        int despesa;
        const char* nomeDaReceita;
        const char* nomeDaDespesa;
        const char* deficit;
        const char* superavit;
    };
    for (const Equilibrio& e :
         {Equilibrio{1, 3, "RECEITAS CORRENTES", "DESPESAS CORRENTES", "DEFICIT CORRENTE", "SUPERAVIT CORRENTE"},
          Equilibrio{2, 4, "RECEITAS DE CAPITAL", "DESPESAS DE CAPITAL", "DEFICIT DE CAPITAL",
                     "SUPERAVIT DE CAPITAL"}}) {
        const Currency receita = Soma(anexo.receitas, e.receita);
        const Currency despesa = Soma(anexo.despesas, e.despesa);
        if (receita > despesa)
            anexo.despesas.push_back({e.despesa, e.nomeDaDespesa, "9", e.superavit, receita - despesa});
        else if (receita < despesa)
            anexo.receitas.push_back({e.receita, e.nomeDaReceita, "99", e.deficit, despesa - receita});
    }
    const auto ordem = [](const LinhaDoAnexo1& a, const LinhaDoAnexo1& b) {
        return std::tie(a.categoria, a.grupo) < std::tie(b.categoria, b.grupo);
    };
    std::ranges::stable_sort(anexo.receitas, ordem);
    std::ranges::stable_sort(anexo.despesas, ordem);
    return anexo;
}

void ImprimirXML02(Execucao& execucao) {
    try {
        const Anexo1 anexo = CarregaAnexo1(execucao);
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/categorias_economicas.layout",
                     {{"Receita", Lado(anexo.receitas)}, {"Despesa", Lado(anexo.despesas)}});
    } catch (const Error& erro) {
        execucao.Falha("Imprimir XML02", erro);
    }
}

} // namespace general_balance
