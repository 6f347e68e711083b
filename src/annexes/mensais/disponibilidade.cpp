// OUTROS - Disponibilidade por Codigo de Aplicação: for every resource link, what was committed, liquidated and paid up
// to the month's end against the cash of the accounts that carry the link.
#include "annexes/frame/moldura.h"
#include "annexes/mensais/mensais.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kVinculos = R"(
    SELECT DISTINCT V.VINGRUPO, V.VINCODIGO, V.VINCODIGONOME, VG.VINGRUPONOME
    FROM VINCODIGO V
    INNER JOIN VINGRUPO VG ON VG.VINGRUPO = V.VINGRUPO
    ORDER BY V.VINGRUPO, V.VINCODIGO)";

// The budget's expense alone: the extra-budget sheets are left out.
constexpr auto kEmpenhado = R"(
    SELECT DESPES.VINGRUPO, DESPES.VINCODIGO, SUM(DESPES.VADEM) AS VALOR
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.EXTRA = 'N' AND DESPES.DATAE <= :dia AND :entidade
    GROUP BY DESPES.VINGRUPO, DESPES.VINCODIGO)";

constexpr auto kLiquidado = R"(
    SELECT DESPES.VINGRUPO, DESPES.VINCODIGO, SUM(VIEWLIQ.VADEM) AS VALOR
    FROM VIEWLIQ
    INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.EXTRA = 'N' AND VIEWLIQ.DATAE <= :dia AND :entidade
    GROUP BY DESPES.VINGRUPO, DESPES.VINCODIGO)";

constexpr auto kPago = R"(
    SELECT VIEWVAPAG.VINGRUPO, VIEWVAPAG.VINCODIGO, SUM(VIEWVAPAG.VAPAG) AS VALOR
    FROM VIEWVAPAG
    INNER JOIN DESDIS ON DESDIS.FICHA = VIEWVAPAG.FICHA
    WHERE DESDIS.EXTRA = 'N' AND VIEWVAPAG.DTPAG <= :dia AND :entidade
    GROUP BY VIEWVAPAG.VINGRUPO, VIEWVAPAG.VINCODIGO)";

constexpr auto kSaldo = R"(
    SELECT DESCON.VINGRUPO, DESCON.VINCODIGO, SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) AS VALOR
    FROM ORDCAI
    INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA
    WHERE ORDCAI.DTLAN <= :dia AND :entidade
    GROUP BY DESCON.VINGRUPO, DESCON.VINCODIGO)";

// Only the accounts whose bank is registered are listed.
constexpr auto kContas = R"(
    SELECT DESCON.VINGRUPO, DESCON.VINCODIGO, DESCON.BALCO, BANCOS.NOME AS BANCO, DESCON.CONTA, DESCON.RECUR,
           SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) AS SALDO
    FROM ORDCAI
    INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA
    INNER JOIN BANCOS ON BANCOS.BANCO = DESCON.BANCO
    WHERE ORDCAI.DTLAN <= :dia AND :classes AND :entidade
    GROUP BY DESCON.VINGRUPO, DESCON.VINCODIGO, DESCON.BALCO, BANCOS.NOME, DESCON.CONTA, DESCON.RECUR)";

// The classes of cash accounts, by the start of their balance-sheet code.
struct Classe {
    const char* codigo;
    const char* titulo;
};
constexpr std::array<Classe, 6> kClasses = {{{"3111", "TESOURARIA"},
                                             {"3112", "BANCOS, CONTA MOVIMENTO"},
                                             {"3113", "BANCOS, CONTA ESPECIAL"},
                                             {"3114", "APLICAÇÕES FINANCEIRAS"},
                                             {"3115", "OUTRAS DISPONIBILIDADES"},
                                             {"3121", "BANCOS, CONTA VINCULADA"}}};

using Chave = std::pair<QString, QString>;

std::map<Chave, Currency> PorVinculo(TDM& dm, const char* consulta, const db::Parameters& parametros) {
    std::map<Chave, Currency> valores;
    for (const db::Row& linha : dm.Conexao().Query(consulta, parametros))
        valores[{linha.Text("VINGRUPO"), linha.Text("VINCODIGO")}] = linha.OptionalMoney("VALOR").value_or(Currency());
    return valores;
}

Currency Valor(const std::map<Chave, Currency>& valores, const Chave& chave) {
    const auto valor = valores.find(chave);
    return valor == valores.end() ? Currency() : valor->second;
}

db::Condition Classes() {
    db::Condition condicao = db::Condition::Never();
    for (const Classe& classe : kClasses)
        condicao |= db::Condition("DESCON.BALCO LIKE :classe", {{"classe", QString(classe.codigo) + '%'}});
    return condicao;
}

const Classe& ClasseDe(const QString& balco) {
    return *std::ranges::find_if(kClasses, [&](const Classe& classe) { return balco.startsWith(classe.codigo); });
}

bool Escolhido(const Vinculo& vinculo, const Chave& chave) {
    return (vinculo.SemGrupo() || chave.first == vinculo.grupo) &&
           (vinculo.SemCodigo() || chave.second == vinculo.codigo);
}

Table Contas(TDM& dm, const QDate& dia, const Contexto& contexto) {
    Table contas(
        {{"VINGRUPO"}, {"VINCODIGO"}, {"COD"}, {"TIT"}, {"BANCO"}, {"CONTA"}, {"RECUR"}, {"SALDO", FieldType::Money}});
    const db::Parameters parametros{
        {"dia", dia}, {"classes", Classes()}, {"entidade", contexto.entidades.Condicao("DESCON.EMPRESA")}};
    for (const db::Row& linha : dm.Conexao().Query(kContas, parametros)) {
        const Classe& classe = ClasseDe(linha.Text("BALCO"));
        contas.Append({{"VINGRUPO", linha.Text("VINGRUPO")},
                       {"VINCODIGO", linha.Text("VINCODIGO")},
                       {"COD", classe.codigo},
                       {"TIT", classe.titulo},
                       {"BANCO", linha.Text("BANCO")},
                       {"CONTA", linha.Text("CONTA")},
                       {"RECUR", linha.Text("RECUR")},
                       {"SALDO", linha.OptionalMoney("SALDO").value_or(Currency())}});
    }
    contas.Sort({{"VINGRUPO"}, {"VINCODIGO"}, {"COD"}, {"BANCO"}, {"CONTA"}, {"RECUR"}});
    return contas;
}

} // namespace

Disponibilidade CarregaDisponibilidade(TDM& dm, const Contexto& contexto) {
    const QDate dia = DiasDoMes(dm.Exercicio(), contexto.mes).ultimo;
    const db::Parameters despesa{{"dia", dia}, {"entidade", contexto.entidades.Condicao("DESDIS.EMPRESA")}};
    const db::Parameters caixa{{"dia", dia}, {"entidade", contexto.entidades.Condicao("DESCON.EMPRESA")}};
    const auto empenhado = PorVinculo(dm, kEmpenhado, despesa);
    const auto liquidado = PorVinculo(dm, kLiquidado, despesa);
    const auto pago = PorVinculo(dm, kPago, despesa);
    const auto saldo = PorVinculo(dm, kSaldo, caixa);

    Disponibilidade disponibilidade{Table({{"VINGRUPO"},
                                           {"VINCODIGO"},
                                           {"VINCODIGONOME"},
                                           {"VINGRUPONOME"},
                                           {"EMP", FieldType::Money},
                                           {"VALIQ", FieldType::Money},
                                           {"VAPAG", FieldType::Money},
                                           {"APAGARLIQ", FieldType::Money},
                                           {"APAGAR", FieldType::Money},
                                           {"SALDO", FieldType::Money}}),
                                    Contas(dm, dia, contexto)};
    for (const db::Row& linha : dm.Conexao().Query(kVinculos)) {
        const Chave chave{linha.Text("VINGRUPO"), linha.Text("VINCODIGO")};
        const Currency emp = Valor(empenhado, chave);
        const Currency disponivel = Valor(saldo, chave);
        // A link with neither expense nor cash is not shown.
        if ((emp.IsZero() && disponivel.IsZero()) || !Escolhido(contexto.vinculo, chave))
            continue;
        const Currency valiq = Valor(liquidado, chave);
        const Currency vapag = Valor(pago, chave);
        disponibilidade.vinculos.Append({{"VINGRUPO", chave.first},
                                         {"VINCODIGO", chave.second},
                                         {"VINCODIGONOME", linha.Text("VINCODIGONOME")},
                                         {"VINGRUPONOME", linha.Text("VINGRUPONOME")},
                                         {"EMP", emp},
                                         {"VALIQ", valiq},
                                         {"VAPAG", vapag},
                                         {"APAGARLIQ", valiq - vapag},
                                         {"APAGAR", emp - vapag},
                                         {"SALDO", disponivel}});
    }
    return disponibilidade;
}

void ImprimeDisponibilidadePorVinculo(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/mensais/disponibilidade.layout",
                                        "TCE MS - DISPONIBILIDADES POR CÓDIGO DE APLICAÇÃO");
    Disponibilidade disponibilidade = CarregaDisponibilidade(dm, contexto);
    relatorio.Add("Vinculos", std::move(disponibilidade.vinculos));
    relatorio.Add("Contas", std::move(disponibilidade.contas));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
