#include "annexes/prestacao/balancete_de_verificacao.h"

#include "annexes/frame/moldura.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

struct Variante {
    SistemaDoBalancete sistema;
    const char* titulo;
    const char* sistemaDoRotulo; // under "Contas Analíticas"
    const char* razao;           // the accounts of the system
    const char* layout;
    bool soOMes; // lists the accounts with entries in the month, else from January to the month
};

constexpr std::array kVariantes = {
    Variante{SistemaDoBalancete::Financeiro, "TCE MS - SUBANEXO II - BALANCETE DE VERIFICAÇÃO DO SISTEMA FINANCEIRO",
             "do Sistema Financeiro", "P.IDENTIFICADOR_SUP_FINAN = 'F'",
             ":/src/annexes/prestacao/balancete_financeiro_tce.layout", false},
    Variante{SistemaDoBalancete::Orcamentario,
             "TCE MS - SUBANEXO III - BALANCETE DE VERIFICAÇÃO DO SISTEMA ORÇAMENTÁRIO", "do Sistema Orçamentário",
             "P.GRUPO = 'O'", ":/src/annexes/prestacao/balancete_orcamentario_tce.layout", true},
};

// The journal up to the period's end in one read, summed by account, entity, the side of the cut-off day, whether
// it moves in the period and whether it falls in the month or from January to the month (the months that list an
// account in the budget and in the financial system).
constexpr auto kDiario = R"(
    SELECT D.BALCO, COALESCE(D.UG, 0) AS EMPRESA,
           CASE WHEN :anterior THEN 1 ELSE 0 END AS ANTERIOR,
           CASE WHEN D.DATAE BETWEEN :inicio AND :fim AND D.IE NOT IN (0, 1, 2) THEN 1 ELSE 0 END AS MOVIMENTO,
           CASE WHEN EXTRACT(MONTH FROM D.DATAE) = :m AND EXTRACT(YEAR FROM D.DATAE) = :a THEN 1 ELSE 0 END
               AS NO_MES,
           CASE WHEN EXTRACT(MONTH FROM D.DATAE) <= :m AND EXTRACT(YEAR FROM D.DATAE) = :a THEN 1 ELSE 0 END
               AS ATE_O_MES,
           SUM(D.DEBIT) AS DEBIT, SUM(D.CREDI) AS CREDI
    FROM CONDIA_TCE D
    WHERE D.IE < 30 AND D.DATAE <= :fim AND D.BALCO IS NOT NULL
    GROUP BY 1, 2, 3, 4, 5, 6)";

// The accounts of the system, with their fifth-level parent.
constexpr auto kContas = R"(
    SELECT P.BALCO, P.TITCO, P.D_C, P.TIPO, P.N5, C.TITCO AS TITCO5
    FROM CONPLA_TCE P
    LEFT JOIN CONPLA_TCE C ON C.BALCO = P.N5
    WHERE :razao)";

struct Conta {
    QString titulo;
    QString natureza;
    QString tipo;
    QString n5;
    QString titulo5;
};

struct Movimento {
    Currency debitoAnterior;
    Currency creditoAnterior;
    Currency debitoNoPeriodo;
    Currency creditoNoPeriodo;
};

struct Linha {
    QString ordem;
    QString balco;
    QString nome;
    QString natureza;
    bool operator<(const Linha& outra) const {
        return std::tie(ordem, balco, natureza) < std::tie(outra.ordem, outra.balco, outra.natureza);
    }
};

const Variante& VarianteDe(SistemaDoBalancete sistema) {
    return *std::ranges::find(kVariantes, sistema, &Variante::sistema);
}

// The day up to which the balance is brought forward: the previous month's last day. In January, the entries that
// open the exercise on its first day, and only those of the kinds that open it.
db::Condition Anterior(const QDate& inicio) {
    if (inicio.month() == 1)
        return db::Condition("D.DATAE < :d OR (D.DATAE = :d AND D.IE IN (0, 1, 2))", {{"d", inicio}});
    return db::Condition("D.DATAE <= :d", {{"d", QDate(inicio.year(), inicio.month(), 1).addDays(-1)}});
}

// Read once for the context and its copies; read anew when a copy asks for another period.
const std::vector<LinhaDoDiario>& Diario(TDM& dm, const Contexto& contexto) {
    std::optional<DiarioAgrupado>& diario = contexto.leituras->diario;
    if (diario && diario->inicio == contexto.inicio && diario->fim == contexto.fim && diario->mes == contexto.mes)
        return diario->linhas;
    diario = DiarioAgrupado{contexto.inicio, contexto.fim, contexto.mes, {}};
    for (const db::Row& linha : dm.Conexao().Query(kDiario, {{"anterior", Anterior(contexto.inicio)},
                                                             {"inicio", contexto.inicio},
                                                             {"fim", contexto.fim},
                                                             {"m", contexto.mes},
                                                             {"a", dm.Exercicio()}}))
        diario->linhas.push_back({linha.Text("BALCO"), linha.Int("EMPRESA"), linha.Int("ANTERIOR") == 1,
                                  linha.Int("MOVIMENTO") == 1, linha.Int("NO_MES") == 1, linha.Int("ATE_O_MES") == 1,
                                  linha.OptionalMoney("DEBIT").value_or(Currency()),
                                  linha.OptionalMoney("CREDI").value_or(Currency())});
    return diario->linhas;
}

bool Abrange(const Entidades& entidades, int empresa) {
    return entidades.Consolidado() || std::ranges::binary_search(entidades.Membros(), empresa);
}

} // namespace

QString ChaveDaConta(const QString& balco) {
    const QString codigo = balco.left(9);
    for (qsizetype i = codigo.size(); i > 1; --i) {
        if (codigo[i - 1] != '0')
            return codigo.left(i);
    }
    return codigo.left(1);
}

Table CarregaBalanceteDeVerificacao(TDM& dm, const Contexto& contexto, SistemaDoBalancete sistema) {
    const Variante& variante = VarianteDe(sistema);
    const bool sintetico = contexto.tipoRelatorio != "ANALITICO";
    // Per posted account and nature, what the scope moved; and the lines that the accounts give.
    std::map<std::pair<QString, QString>, Movimento> movimentos;
    std::set<Linha> linhas;
    const Entidades& entidades = contexto.entidades;
    std::map<QString, Conta> contas;
    for (const db::Row& linha : dm.Conexao().Query(kContas, {{"razao", db::Sql(variante.razao)}}))
        contas[linha.Text("BALCO")] = {linha.Text("TITCO"), linha.Text("D_C"), linha.Text("TIPO"), linha.Text("N5"),
                                       linha.Text("TITCO5")};
    // The budget system's analytic list names the accounts that any entity moved in the month.
    const bool listaTodas = !sintetico && variante.soOMes;
    for (const LinhaDoDiario& linha : Diario(dm, contexto)) {
        const QString& balco = linha.balco;
        const auto conta = contas.find(balco);
        if (conta == contas.end())
            continue;
        const QString& natureza = conta->second.natureza;
        const bool daEntidade = Abrange(entidades, linha.empresa);
        if (daEntidade) {
            Movimento& movimento = movimentos[{balco, natureza}];
            if (linha.anterior) {
                movimento.debitoAnterior += linha.debito;
                movimento.creditoAnterior += linha.credito;
            }
            if (linha.movimento) {
                movimento.debitoNoPeriodo += linha.debito;
                movimento.creditoNoPeriodo += linha.credito;
            }
        }
        if (!(variante.soOMes ? linha.noMes : linha.ateOMes) || !(daEntidade || listaTodas))
            continue;
        if (sintetico)
            linhas.insert(
                {balco.left(1), conta->second.n5, conta->second.n5 + " - " + conta->second.titulo5, natureza});
        else if (variante.soOMes || conta->second.tipo == "A")
            linhas.insert({balco.left(1), balco, balco + " - " + conta->second.titulo, natureza});
    }

    Table balancete({{"ORDEM"},
                     {"BALCO"},
                     {"NOME_CONTA"},
                     {"D_C"},
                     {"DEVANT", FieldType::Money},
                     {"CREANT", FieldType::Money},
                     {"DEBITOMES", FieldType::Money},
                     {"DEVMOV", FieldType::Money},
                     {"CREDITOMES", FieldType::Money},
                     {"CREMOV", FieldType::Money},
                     {"DEVSAL", FieldType::Money},
                     {"CRESAL", FieldType::Money}});
    for (const Linha& linha : linhas) {
        const QString chave = sintetico ? ChaveDaConta(linha.balco) : linha.balco;
        const auto casa = [&](const QString& balco) {
            if (chave.size() == 1)
                return balco == chave + "00000000";
            if (chave.size() <= 8)
                return balco.startsWith(chave);
            return balco == chave;
        };
        Movimento soma;
        for (auto it = movimentos.lower_bound({chave.left(1), QString()});
             it != movimentos.end() && it->first.first.startsWith(chave.left(1)); ++it) {
            // A parent whose children differ in nature has a line for each, each of its own children.
            if (!casa(it->first.first) || (sintetico && it->first.second != linha.natureza))
                continue;
            soma.debitoAnterior += it->second.debitoAnterior;
            soma.creditoAnterior += it->second.creditoAnterior;
            soma.debitoNoPeriodo += it->second.debitoNoPeriodo;
            soma.creditoNoPeriodo += it->second.creditoNoPeriodo;
        }
        const bool devedora = linha.natureza == "D";
        const Currency devAnt = devedora ? soma.debitoAnterior - soma.creditoAnterior : Currency();
        const Currency creAnt = devedora ? Currency() : soma.creditoAnterior - soma.debitoAnterior;
        const Currency devMov = devAnt + soma.debitoNoPeriodo;
        const Currency creMov = creAnt + soma.creditoNoPeriodo;
        const Currency devSal = devedora ? devAnt + soma.debitoNoPeriodo - soma.creditoNoPeriodo : Currency();
        const Currency creSal = devedora ? Currency() : creAnt + soma.creditoNoPeriodo - soma.debitoNoPeriodo;
        const bool vazia = devAnt.IsZero() && creAnt.IsZero() && devMov.IsZero() && creMov.IsZero() &&
                           devSal.IsZero() && creSal.IsZero();
        if (vazia && chave.size() > 1)
            continue;
        balancete.Append({{"ORDEM", linha.ordem},
                          {"BALCO", chave},
                          {"NOME_CONTA", linha.nome},
                          {"D_C", linha.natureza},
                          {"DEVANT", devAnt},
                          {"CREANT", creAnt},
                          {"DEBITOMES", soma.debitoNoPeriodo},
                          {"DEVMOV", devMov},
                          {"CREDITOMES", soma.creditoNoPeriodo},
                          {"CREMOV", creMov},
                          {"DEVSAL", devSal},
                          {"CRESAL", creSal}});
    }
    return balancete;
}

namespace {

void Imprime(TDM& dm, const Contexto& contexto, SistemaDoBalancete sistema) {
    const Variante& variante = VarianteDe(sistema);
    Relatorio relatorio = AbreRelatorio(dm, contexto, variante.layout, variante.titulo);
    relatorio.Set(
        {{"Balancete.Contas", contexto.tipoRelatorio == "ANALITICO" ? "Contas Analíticas" : "Contas Sintéticas"},
         {"Balancete.Sistema", variante.sistemaDoRotulo}});
    relatorio.Add("Contas", CarregaBalanceteDeVerificacao(dm, contexto, sistema));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace

void ImprimeBalanceteDoSistemaFinanceiro(TDM& dm, const Contexto& contexto) {
    Imprime(dm, contexto, SistemaDoBalancete::Financeiro);
}

void ImprimeBalanceteDoSistemaOrcamentario(TDM& dm, const Contexto& contexto) {
    Imprime(dm, contexto, SistemaDoBalancete::Orcamentario);
}

} // namespace annexes
