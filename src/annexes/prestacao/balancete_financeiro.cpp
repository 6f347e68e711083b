#include "annexes/prestacao/balancete_financeiro.h"

#include "annexes/frame/moldura.h"
#include "annexes/frame/receita_dos_dois_niveis.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kMovimento = "->";
constexpr auto kOrcamentaria = "ORÇAMENTÁRIA";
constexpr auto kExtra = "EXTRA-ORÇAMENTÁRIA";

// The exercise's budget commitments and their payments, before the month and up to its end.
constexpr auto kEmpenhado = R"(
    SELECT SUM(CASE WHEN DESPES.DATAE < :inicio THEN DESPES.VADEM END) AS ANTERIOR,
           SUM(CASE WHEN DESPES.DATAE <= :fim THEN DESPES.VADEM END) AS ATUAL
    FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.EXTRA = 'N' AND :vinculo AND :entidade)";
constexpr auto kPago = R"(
    SELECT SUM(CASE WHEN VIEWVAPAG.DTPAG < :inicio THEN VIEWVAPAG.VAPAG END) AS ANTERIOR,
           SUM(CASE WHEN VIEWVAPAG.DTPAG <= :fim THEN VIEWVAPAG.VAPAG END) AS ATUAL
    FROM VIEWVAPAG INNER JOIN DESDIS ON DESDIS.FICHA = VIEWVAPAG.FICHA
    WHERE DESDIS.EXTRA = 'N' AND :vinculo AND :entidade)";

// What each extra-budget revenue sheet took in.
constexpr auto kDepositos = R"(
    SELECT F.FICHA, T.NOMRE,
           SUM(CASE WHEN R.DTLAN < :inicio THEN R.VAREC END) AS ANTERIOR,
           SUM(CASE WHEN R.DTLAN <= :fim THEN R.VAREC END) AS ATUAL
    FROM RECDIS F
    INNER JOIN RECTAB T ON T.CODRE = F.CODRE
    LEFT JOIN RECEIT R ON R.FICHA = F.FICHA
    WHERE F.EXTRA = 'S' AND :vinculo AND :entidade
    GROUP BY F.FICHA, T.NOMRE
    ORDER BY F.FICHA)";

// The commitments of each government function that the sheets name. The link and the scope narrow the sums, not the
// list of functions.
constexpr auto kFuncoes = R"(
    SELECT T.FUNCAO, T.NOME,
           SUM(CASE WHEN :antes AND :vinculo AND :entidade THEN E.VADEM END) AS ANTERIOR,
           SUM(CASE WHEN E.DATAE <= :fim AND :vinculo AND :entidade THEN E.VADEM END) AS ATUAL
    FROM TABFUNCAO T
    INNER JOIN DESDIS ON DESDIS.FUNCAO = T.FUNCAO
    LEFT JOIN DESPES E ON E.FICHA = DESDIS.FICHA
    GROUP BY T.FUNCAO, T.NOME
    ORDER BY T.FUNCAO)";

// What each extra-budget expense sheet paid out; with a link, only the sheets that hold its commitments.
constexpr auto kPagamentosExtra = R"(
    SELECT F.FICHA, U.NOME,
           SUM(CASE WHEN VIEWVAPAG.DTPAG < :inicio AND :vinculo THEN VIEWVAPAG.VAPAG END) AS ANTERIOR,
           SUM(CASE WHEN VIEWVAPAG.DTPAG <= :fim AND :vinculo THEN VIEWVAPAG.VAPAG END) AS ATUAL
    FROM DESDIS F
    INNER JOIN TABUNIDADE U ON U.CODLO = F.CODLO
    LEFT JOIN VIEWVAPAG ON VIEWVAPAG.FICHA = F.FICHA
    WHERE F.EXTRA = 'S' AND :comVinculo AND :entidade
    GROUP BY F.FICHA, U.NOME
    ORDER BY F.FICHA)";

// The cash and bank balances by the account's class.
constexpr auto kSaldos = R"(
    SELECT SUBSTRING(C.BALCO FROM 1 FOR 4) AS CLASSE,
           SUM(CAST(O.CREDI AS DOUBLE PRECISION) - CAST(O.DEBIT AS DOUBLE PRECISION)) AS SALDO
    FROM ORDCAI O INNER JOIN DESCON C ON C.CONTA = O.CONTA
    WHERE :dia AND :vinculo AND :entidade
    GROUP BY 1)";

struct Disponibilidade {
    const char* prefixo;
    const char* nome;
};
constexpr std::array kDisponibilidades = {Disponibilidade{"3111", "CAIXA"},
                                          Disponibilidade{"3112", "BANCO CONTA MOVIMENTO"},
                                          Disponibilidade{"3113", "BANCO CONTA ESPECIAL"},
                                          Disponibilidade{"3114", "APLICAÇÕES FINANCEIRAS"},
                                          Disponibilidade{"3115", "OUTRAS DISPONIBILIDADES"},
                                          Disponibilidade{"312", "BANCO CONTA VINCULADA"}};

Table TabelaDoBalancete() {
    return Table({{"GRUPO", FieldType::Text, 40},
                  {"GRUPO2", FieldType::Text, 40},
                  {"GRUPO3", FieldType::Text, 40},
                  {"CODIGO", FieldType::Text, 13},
                  {"NOME", FieldType::Text, 50},
                  {"ANTERIOR", FieldType::Money},
                  {"MES", FieldType::Money},
                  {"TOTAL", FieldType::Money}});
}

struct Linha {
    QString grupo2;
    QString grupo3;
    QString codigo;
    QString nome;
};

// A movement line: what came before, the month as the difference, and the total.
void Inclui(Table& tabela, const Linha& linha, std::optional<Currency> anterior, std::optional<Currency> atual) {
    const Currency antes = anterior.value_or(Currency());
    const Currency total = atual.value_or(Currency());
    tabela.Append({{"GRUPO", kMovimento},
                   {"GRUPO2", linha.grupo2},
                   {"GRUPO3", linha.grupo3},
                   {"CODIGO", linha.codigo},
                   {"NOME", linha.nome},
                   {"ANTERIOR", antes},
                   {"MES", total - antes},
                   {"TOTAL", total}});
}

bool SemValores(const db::Row& linha) {
    return linha.IsNull("ANTERIOR") && linha.IsNull("ATUAL");
}

class Montagem {
public:
    Montagem(TDM& dm, const Contexto& contexto)
        : dm_(dm), contexto_(contexto), mes_(DiasDoMes(dm.Exercicio(), contexto.mes)) {}

    void Receitas(Table& tabela) {
        struct Categoria {
            const char* nome;
            bool deducao;
            const char* inicios;
        };
        const std::vector<Categoria> categorias = {
            {"RECEITAS CORRENTES", false, "17"},
            {"RECEITAS DE CAPITAL", false, "28"},
            {"DEDUÇÕES", true, "9"},
        };
        struct Soma {
            QString nome;
            std::optional<Currency> anterior;
            std::optional<Currency> atual;
        };
        std::vector<std::map<QString, Soma>> somas(categorias.size());
        for (const db::Row& linha : Consulta(
                 kReceitaDosDoisNiveis, {{"vinculo", contexto_.Filtro("RECDIS")}, {"entidade", Entidade("RECDIS")}})) {
            for (size_t i = 0; i < categorias.size(); ++i) {
                const QString codigo = linha.Text(categorias[i].deducao ? "N1" : "N2");
                if (codigo.isEmpty() || !QString(categorias[i].inicios).contains(codigo.front()))
                    continue;
                Soma& soma = somas[i][codigo];
                soma.nome = linha.Text(categorias[i].deducao ? "NOME1" : "NOME2");
                Adiciona(soma.anterior, linha.OptionalMoney("ANTERIOR"));
                Adiciona(soma.atual, linha.OptionalMoney("ATUAL"));
            }
        }
        for (size_t i = 0; i < categorias.size(); ++i) {
            for (const auto& [codigo, soma] : somas[i]) {
                if (soma.anterior || soma.atual)
                    Inclui(tabela, {kOrcamentaria, categorias[i].nome, codigo, soma.nome}, soma.anterior, soma.atual);
            }
        }
    }

    void ReceitasExtra(Table& tabela) {
        const db::Parameters empenhos{{"vinculo", contexto_.Filtro("DESPES")}, {"entidade", Entidade("DESDIS")}};
        const db::Parameters pagamentos{{"vinculo", contexto_.Filtro("VIEWVAPAG")}, {"entidade", Entidade("DESDIS")}};
        const auto [empenhadoAntes, empenhado] = Totais(kEmpenhado, empenhos);
        const auto [pagoAntes, pago] = Totais(kPago, pagamentos);
        Inclui(tabela, {kExtra, "", "", "DESPESA ORCAM. DO EXERCICIO A PAGAR"}, empenhadoAntes - pagoAntes,
               empenhado - pago);

        for (const db::Row& linha :
             Consulta(kDepositos, {{"vinculo", contexto_.Filtro("F")}, {"entidade", Entidade("F")}})) {
            if (!SemValores(linha))
                Inclui(tabela, {kExtra, "DEPÓSITOS", linha.Text("FICHA"), linha.Text("NOMRE")},
                       linha.OptionalMoney("ANTERIOR"), linha.OptionalMoney("ATUAL"));
        }
    }

    void Despesas(Table& tabela) {
        const db::Condition vinculo = contexto_.Filtro("E");
        // In January the commitments of the first day count as brought forward.
        const db::Condition antes = contexto_.mes == 1 ? db::Condition("E.DATAE <= :dia", {{"dia", mes_.primeiro}})
                                                       : db::Condition("E.DATAE < :dia", {{"dia", mes_.primeiro}});
        for (const db::Row& linha :
             Consulta(kFuncoes, {{"antes", antes}, {"vinculo", vinculo}, {"entidade", Entidade("DESDIS")}})) {
            if (!vinculo.IsAlways() && SemValores(linha))
                continue;
            Inclui(tabela, {kOrcamentaria, "", linha.Text("FUNCAO"), linha.Text("NOME")},
                   linha.OptionalMoney("ANTERIOR"), linha.OptionalMoney("ATUAL"));
        }
    }

    void DespesasExtra(Table& tabela) {
        const db::Condition vinculo = contexto_.Filtro("VIEWVAPAG");
        const db::Condition doVinculo = contexto_.Filtro("DESPES");
        const db::Condition comVinculo =
            doVinculo.IsAlways()
                ? db::Condition()
                : db::Condition(
                      "F.FICHA IN (SELECT DISTINCT DESPES.FICHA FROM DESPES WHERE DESPES.VADEM <> 0 AND :vinculo)",
                      {{"vinculo", doVinculo}});
        for (const db::Row& linha : Consulta(
                 kPagamentosExtra, {{"vinculo", vinculo}, {"comVinculo", comVinculo}, {"entidade", Entidade("F")}})) {
            if (!SemValores(linha))
                Inclui(tabela, {kExtra, "", linha.Text("FICHA"), linha.Text("NOME")}, linha.OptionalMoney("ANTERIOR"),
                       linha.OptionalMoney("ATUAL"));
        }
    }

    // The six balance lines of a group; the last carries the group's total.
    void Saldos(Table& tabela, const db::Condition& dia, const QString& grupo) {
        std::map<QString, Currency> porClasse;
        for (const db::Row& linha :
             Consulta(kSaldos, {{"dia", dia}, {"vinculo", contexto_.Filtro("C")}, {"entidade", Entidade("C")}}))
            porClasse[linha.Text("CLASSE")] += linha.OptionalMoney("SALDO").value_or(Currency());
        Currency total;
        for (const Disponibilidade& disponibilidade : kDisponibilidades) {
            Currency saldo;
            for (const auto& [classe, valor] : porClasse) {
                if (classe.startsWith(disponibilidade.prefixo))
                    saldo += valor;
            }
            total += saldo;
            Row& linha = tabela.Append({{"GRUPO", grupo}, {"NOME", disponibilidade.nome}, {"MES", saldo}});
            if (&disponibilidade == &kDisponibilidades.back())
                linha.Set("TOTAL", total);
        }
    }

    const MesDeReferencia& Mes() const { return mes_; }

private:
    static void Adiciona(std::optional<Currency>& soma, std::optional<Currency> valor) {
        if (valor)
            soma = soma.value_or(Currency()) + *valor;
    }

    db::Condition Entidade(const QString& alias) const { return contexto_.entidades.Condicao(alias + ".EMPRESA"); }

    db::Rows Consulta(const char* sql, db::Parameters parametros) {
        parametros.push_back({"inicio", mes_.primeiro});
        parametros.push_back({"fim", mes_.ultimo});
        return dm_.Conexao().Query(sql, parametros);
    }

    // Before the month and up to its end, of a query of one row.
    std::pair<Currency, Currency> Totais(const char* sql, db::Parameters parametros) {
        std::pair<Currency, Currency> totais;
        for (const db::Row& linha : Consulta(sql, std::move(parametros)))
            totais = {linha.OptionalMoney("ANTERIOR").value_or(Currency()),
                      linha.OptionalMoney("ATUAL").value_or(Currency())};
        return totais;
    }

    TDM& dm_;
    const Contexto& contexto_;
    MesDeReferencia mes_;
};

} // namespace

BalanceteFinanceiroDoMes CarregaBalanceteFinanceiroDoMes(TDM& dm, const Contexto& contexto) {
    BalanceteFinanceiroDoMes balancete{TabelaDoBalancete(), TabelaDoBalancete()};
    Montagem montagem(dm, contexto);
    montagem.Receitas(balancete.receitas);
    montagem.ReceitasExtra(balancete.receitas);
    montagem.Saldos(balancete.receitas, db::Condition("O.DTLAN = :dia", {{"dia", QDate(dm.Exercicio(), 1, 1)}}),
                    "SALDOS DO EXERCÍCIO ANTERIOR");
    montagem.Despesas(balancete.despesas);
    montagem.DespesasExtra(balancete.despesas);
    montagem.Saldos(balancete.despesas, db::Condition("O.DTLAN <= :dia", {{"dia", montagem.Mes().ultimo}}),
                    "SALDOS PARA O MÊS SEGUINTE");
    return balancete;
}

void ImprimeBalanceteFinanceiroDoMes(TDM& dm, const Contexto& contexto) {
    BalanceteFinanceiroDoMes balancete = CarregaBalanceteFinanceiroDoMes(dm, contexto);
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/prestacao/balancete_financeiro.layout",
                                        "TCE MS - ANEXO I - BALANCETE FINANCEIRO");
    relatorio.Add("Receitas", std::move(balancete.receitas));
    relatorio.Add("Despesas", std::move(balancete.despesas));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
