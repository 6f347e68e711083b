// ORÇAMENTO - Análise da Execução para o Exercício Seguinte: the suite's journal as a trial balance of the month, with
// the closing entries that the month (and in December the year) will bring already added. The journal is read once,
// grouped by account; the closing entries are rows evaluated in memory, and nothing is written anywhere.
#include "annexes/avulsos/avulsos.h"
#include "annexes/frame/moldura.h"
#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/values/number_text.h"

namespace annexes {
namespace {

// Per account: kind of entry (the journal's own closings 34 and 36 apart from the rest), whether it is before the
// month's movement, and whether it is of 1 January. The monthly closings (35) are never read.
constexpr auto kDiario = R"(
    SELECT BALCO, CASE WHEN IE IN (34, 36) THEN 1 ELSE 0 END AS FECHAMENTO,
           CASE WHEN DATAE < :movimento THEN 1 ELSE 0 END AS ANTERIOR,
           CASE WHEN DATAE = :abertura THEN 1 ELSE 0 END AS ABERTURA,
           SUM(DEBIT) AS DEBIT, SUM(CREDI) AS CREDI
    FROM CONDIA
    WHERE DATAE <= :fim AND IE <> 35 AND BALCO IS NOT NULL AND :entidade
    GROUP BY 1, 2, 3, 4)";

constexpr auto kContas = R"(
    SELECT SUBSTRING(C.BALCO FROM 1 FOR 1) AS ORDEM, C.BALCO, Z.TITCO AS NOME_CONTA, Z.D_C
    FROM CONDIA C
    INNER JOIN CONPLA_ZUVA Z ON Z.BALCO = C.BALCO AND Z.EMPRESA = C.EMPRESA
    WHERE C.BALCO IS NOT NULL
    UNION
    SELECT SUBSTRING(P.BALCO FROM 1 FOR 1), P.BALCO, P.TITCO, P.D_C
    FROM CONPLA P
    WHERE SUBSTRING(P.BALCO FROM 5 FOR 2) = '00'
    ORDER BY 1, 4, 2)";

// The year's commitments and payments per expense class, budget type and the entity of the line's resource link.
constexpr auto kEmpenhado = R"(
    SELECT CASE WHEN B.CATEC LIKE '3.1.90.13%' THEN 3 WHEN B.CATEC LIKE '3.1%' THEN 2 ELSE 1 END AS CLASSE,
           B.TIPOORC, V.EMPRESA, SUM(A.VADEM) AS VALOR
    FROM DESPES A
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    LEFT JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO = B.VINCODIGO
    WHERE B.EXTRA = 'N' AND A.DATAE <= :fim AND :entidade
    GROUP BY 1, 2, 3)";

constexpr auto kPago = R"(
    SELECT CASE WHEN B.CATEC LIKE '3.1.90.13%' THEN 3 WHEN B.CATEC LIKE '3.1%' THEN 2 ELSE 1 END AS CLASSE,
           B.TIPOORC, V.EMPRESA, SUM(A.VAPAG) AS VALOR
    FROM VIEWVAPAG A
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    LEFT JOIN VINCODIGO V ON V.VINGRUPO = B.VINGRUPO AND V.VINCODIGO = B.VINCODIGO
    WHERE B.EXTRA = 'N' AND A.DTPAG <= :fim AND :entidade
    GROUP BY 1, 2, 3)";

struct Somas {
    Currency debit;
    Currency credi;
    Currency Devedor() const { return debit - credi; }
    Currency Credor() const { return credi - debit; }
    Somas& operator+=(const Somas& outras) {
        debit += outras.debit;
        credi += outras.credi;
        return *this;
    }
};

// What the journal holds of each account.
struct Conta {
    Somas anterior;       // before the movement: before the first day, and in January the opening of 1 January
    Somas movimento;      // of the month, closing entries included
    Somas fechamento;     // the journal's own closings (34, 36) up to the end, in anterior and movimento too
    Somas abertura;       // entries of 1 January
    Somas ate;            // up to the end
    bool lancada = false; // has an entry other than the journal's own closings
};

using Diario = std::map<QString, Conta>;

enum class Lado { Debito, Credito };

// The balances from which the closing entries are computed.
struct Saldos {
    Currency a351, a361, a491, neg, pos;
};

struct Lancamento {
    const char* conta;
    int historico;
    Lado lado;
    Currency (*valor)(const Saldos&);
};

struct Regra {
    bool (*condicao)(const Saldos&);
    std::vector<Lancamento> lancamentos;
};

Currency Neg(const Saldos& s) {
    return s.neg;
}
Currency Pos(const Saldos& s) {
    return s.pos;
}
Currency A351(const Saldos& s) {
    return s.a351;
}
Currency A361(const Saldos& s) {
    return s.a361;
}
Currency NegMenosA351(const Saldos& s) {
    return s.neg - s.a351;
}
Currency PosMenosA361(const Saldos& s) {
    return s.pos - s.a361;
}
Currency A491(const Saldos& s) {
    return s.a491;
}
Currency MenosA491(const Saldos& s) {
    return -s.a491;
}

// The monthly closing of the patrimonial system. The conditions are tested one by one and each that holds posts; an
// amount equal to the limit posts as the "less than" row would.
const std::vector<Regra>& FechamentoPatrimonial() {
    static const std::vector<Regra> kRegras = {
        {[](const Saldos& s) { return s.a361.IsPositive() && !s.neg.IsZero(); },
         {{"391101", 466, Lado::Debito, Neg}, {"361101", 468, Lado::Credito, Neg}}},
        {[](const Saldos& s) { return !s.a351.IsZero() && !s.neg.IsZero() && s.neg <= s.a351; },
         {{"391101", 496, Lado::Debito, Neg}, {"351101", 467, Lado::Credito, Neg}}},
        {[](const Saldos& s) { return !s.a351.IsZero() && !s.neg.IsZero() && s.neg > s.a351; },
         {{"391101", 465, Lado::Debito, A351},
          {"391101", 466, Lado::Debito, NegMenosA351},
          {"351101", 467, Lado::Credito, A351},
          {"361101", 482, Lado::Credito, NegMenosA351}}},
        {[](const Saldos& s) { return s.a361.IsPositive() && !s.pos.IsZero() && s.pos <= s.a361; },
         {{"391101", 484, Lado::Credito, Pos}, {"361101", 494, Lado::Debito, Pos}}},
        {[](const Saldos& s) { return s.a361.IsPositive() && !s.pos.IsZero() && s.pos > s.a361; },
         {{"391101", 493, Lado::Credito, A361},
          {"361101", 495, Lado::Debito, A361},
          {"391101", 484, Lado::Credito, PosMenosA361},
          {"351101", 482, Lado::Debito, PosMenosA361}}},
        {[](const Saldos& s) { return !s.a351.IsZero() && !s.pos.IsZero(); },
         {{"391101", 484, Lado::Credito, Pos}, {"351101", 482, Lado::Debito, Pos}}},
        {[](const Saldos& s) { return (s.a351 + s.a361).IsZero() && !s.pos.IsZero(); },
         {{"391101", 484, Lado::Credito, Pos}, {"351101", 482, Lado::Debito, Pos}}},
        {[](const Saldos& s) { return (s.a351 + s.a361).IsZero() && !s.neg.IsZero(); },
         {{"391101", 466, Lado::Debito, Neg}, {"361101", 468, Lado::Credito, Neg}}},
    };
    return kRegras;
}

// The monthly closing of the economic system, a zero result included.
const std::vector<Regra>& FechamentoEconomico() {
    static const std::vector<Regra> kRegras = {
        {[](const Saldos& s) { return !s.a491.IsNegative(); },
         {{"491101", 492, Lado::Credito, A491}, {"451101", 491, Lado::Debito, A491}}},
        {[](const Saldos& s) { return s.a491.IsNegative(); },
         {{"491101", 469, Lado::Debito, MenosA491}, {"461101", 470, Lado::Credito, MenosA491}}},
    };
    return kRegras;
}

// The closing entries as the working copy of the journal holds them, in the order they are written: each block starts
// with a row of its title, and every row, header or entry, takes the next running number from 1.
class Fechamento {
public:
    explicit Fechamento(QDate dia)
        : dia_(dia),
          linhas_({{"SEQUENCIA", FieldType::Integer},
                   {"SEQ", FieldType::Integer},
                   {"IMP", FieldType::Integer},
                   {"IE", FieldType::Integer},
                   {"DATAE", FieldType::Date},
                   {"TITCO"},
                   {"BALCO"},
                   {"HISTO"},
                   {"DEBIT", FieldType::Money},
                   {"CREDI", FieldType::Money},
                   {"DISCRI"},
                   {"TIPO"}}) {}

    // The entries that follow belong to block `imp`, of kind `ie` (35 monthly, 36 year-end); a title heads it.
    void Bloco(int imp, int ie, const char* titulo = nullptr) {
        imp_ = imp;
        ie_ = ie;
        if (titulo)
            Linha().Set("TITCO", titulo);
    }
    int Imp() const { return imp_; }

    // `historico` only for the entries that the history code goes with.
    void Lanca(const QString& conta, std::optional<int> historico, Lado lado, Currency valor,
               const QString& discri = {}, const QString& tipo = {}) {
        Row& linha = Linha();
        linha.Set("BALCO", conta);
        if (historico)
            linha.Set("HISTO", QString::number(*historico));
        linha.Set(lado == Lado::Debito ? "DEBIT" : "CREDI", valor);
        linha.Set("DISCRI", discri);
        linha.Set("TIPO", tipo);
    }
    void Lanca(const Lancamento& lancamento, const Saldos& saldos) {
        Lanca(lancamento.conta, lancamento.historico, lancamento.lado, lancamento.valor(saldos));
    }

    Table Linhas() && { return std::move(linhas_); }

private:
    Row& Linha() {
        const int sequencia = linhas_.RowCount() + 1;
        return linhas_.Append(
            {{"SEQUENCIA", sequencia}, {"SEQ", sequencia}, {"IMP", imp_}, {"IE", ie_}, {"DATAE", dia_}});
    }

    QDate dia_;
    Table linhas_;
    int imp_ = 0;
    int ie_ = 0;
};

// Every account of the journal whose code begins with `prefixo`.
template <typename Funcao>
void PorPrefixo(const Diario& diario, const QString& prefixo, Funcao&& funcao) {
    for (auto conta = diario.lower_bound(prefixo); conta != diario.end() && conta->first.startsWith(prefixo); ++conta)
        funcao(conta->first, conta->second);
}

Somas Ate(const Diario& diario, const QString& conta, bool semFechamentos) {
    const auto achada = diario.find(conta);
    if (achada == diario.end())
        return {};
    Somas somas = achada->second.ate;
    if (semFechamentos) {
        somas.debit -= achada->second.fechamento.debit;
        somas.credi -= achada->second.fechamento.credi;
    }
    return somas;
}

// The monthly closing, from balances that still hold the journal's own closings.
void CALCULO(const Diario& diario, Fechamento& fechamento) {
    Saldos saldos;
    const auto abertura = [&](const char* conta) {
        const auto achada = diario.find(conta);
        return achada == diario.end() ? Somas{} : achada->second.abertura;
    };
    saldos.a351 = abertura("351101").Devedor();
    saldos.a361 = abertura("361101").Credor();
    saldos.a491 = Ate(diario, "491101", false).Devedor();
    saldos.neg = saldos.a491.IsNegative() ? -saldos.a491 : Currency();
    saldos.pos = saldos.a491.IsNegative() ? Currency() : saldos.a491;
    for (const auto& [imp, titulo, regras] : {std::tuple{700, "SISTEMA PATRIMONIAL", &FechamentoPatrimonial()},
                                              std::tuple{701, "SISTEMA ECONOMICO", &FechamentoEconomico()}}) {
        fechamento.Bloco(imp, 35, titulo);
        for (const Regra& regra : *regras)
            if (regra.condicao(saldos))
                for (const Lancamento& lancamento : regra.lancamentos)
                    fechamento.Lanca(lancamento, saldos);
    }
}

// What the year's commitments leave unpaid, per class (1: not personnel, 2: personnel, 3: 3.1.90.13) and pair of
// budget type and entity.
std::map<std::tuple<int, QString, int>, Currency> APagar(TDM& dm, const db::Parameters& parametros) {
    std::map<std::tuple<int, QString, int>, Currency> aPagar;
    for (const auto& [consulta, sinal] : {std::pair{kEmpenhado, 1}, std::pair{kPago, -1}})
        for (const db::Row& linha : dm.Conexao().Query(consulta, parametros))
            aPagar[{linha.Int("CLASSE"), linha.Text("TIPOORC"), linha.OptionalInt("EMPRESA").value_or(0)}] +=
                linha.OptionalMoney("VALOR").value_or(Currency()) * sinal;
    return aPagar;
}

// "Valor transf. da conta 153101-...": what the budget's execution came to, with its amounts as 1234,56.
QString ResultadoDaExecucao(Currency a153, Currency a163, const char* resultado, Currency valor) {
    const auto numero = [](Currency v) { return FormatNumber(v, "0.00"); };
    return QString("Valor transf. da conta 153101-Receita Arrecadada, resultado da exec financ/orcam a saber: Receita "
                   "Arrec:%1 Despesa Realizd:%2  %3:%4")
        .arg(numero(a153), numero(a163), resultado, numero(valor));
}

// The year-end closing of the budget, patrimonial and financial systems, from balances without the journal's own
// closings.
void REVERSO(TDM& dm, const Diario& diario, const db::Parameters& parametros, Fechamento& fechamento) {
    const auto saldo = [&](const char* conta) { return Ate(diario, conta, true); };
    const Currency a163 = saldo("163101").Credor();
    const Currency a153 = saldo("153101").Devedor();

    fechamento.Bloco(800, 36, "SISTEMA ORCAMENTARIO");
    for (const char* prefixo : {"1611", "1621"})
        PorPrefixo(diario, prefixo, [&](const QString& conta, const Conta&) {
            const Currency v = Ate(diario, conta, true).Credor();
            if (v.IsPositive())
                fechamento.Lanca(conta, 471, Lado::Debito, v);
        });
    bool receitas = false;
    for (const char* prefixo : {"1511", "1521"})
        PorPrefixo(diario, prefixo, [&](const QString& conta, const Conta& lancamentos) {
            receitas = receitas || lancamentos.lancada;
            const Currency v = Ate(diario, conta, true).Devedor();
            if (v.IsPositive())
                fechamento.Lanca(conta, 471, Lado::Credito, v);
        });
    if (receitas) {
        fechamento.Lanca("163101", 472, Lado::Debito, a163);
        fechamento.Lanca("153101", 473, Lado::Credito, a163);
    }
    // The result of the budget's execution: a deficit (equality included) or a surplus.
    if (a163 >= a153) {
        fechamento.Lanca("142101", {}, Lado::Credito, a163 - a153,
                         ResultadoDaExecucao(a153, a163, "Deficit Verif", a163 - a153));
        fechamento.Lanca("153101", 477, Lado::Debito, a163 - a153);
    } else {
        fechamento.Lanca("132101", {}, Lado::Debito, a153 - a163,
                         ResultadoDaExecucao(a153, a163, "Superav Verif", a153 - a163));
        fechamento.Lanca("153101", 476, Lado::Credito, a153 - a163);
    }

    const Currency a325 = saldo("325101").Credor();
    if (!a325.IsZero()) {
        fechamento.Bloco(801, 36, "SISTEMA PATRIMONIAL");
        fechamento.Lanca("325101", {}, Lado::Debito, a325);
        static constexpr std::array kContasAPagar = {std::pair{"321102", "Parte transf. da conta 325101"},
                                                     std::pair{"321104", "Parte transf. da conta 325101"},
                                                     std::pair{"321105", "Empenhada no exercício"}};
        for (const auto& [chave, valor] : APagar(dm, parametros)) {
            const Currency restante = valor.Rounded();
            const auto& [conta, discri] = kContasAPagar[static_cast<size_t>(std::get<0>(chave) - 1)];
            if (!restante.IsZero())
                fechamento.Lanca(conta, {}, Lado::Credito, restante, discri, std::get<1>(chave));
        }
    }
    // The financial block comes two numbers after the last one, whether the patrimonial block was written or not.
    fechamento.Bloco(fechamento.Imp() + 1, 36);
    const Currency a242 = saldo("242101").Credor();
    if (!a242.IsZero()) {
        fechamento.Bloco(fechamento.Imp() + 1, 36, "SISTEMA FINANCEIRO");
        fechamento.Lanca("242101", {}, Lado::Debito, a242, "Saldo desta conta transferido para conta 241101");
        fechamento.Lanca("241101", {}, Lado::Credito, a242, "Saldo Transferido da conta 242101");
    }
}

// A first-level line matches only its own code; a synthetic line every account below it; an account itself.
QString CodigoCurto(const QString& balco) {
    if (balco.mid(4, 2) != "00")
        return balco;
    QString curto = balco;
    while (curto.size() > 1 && curto.endsWith('0'))
        curto.chop(1);
    return curto;
}

// The journal of the scope up to the month's end, per account, and the closing entries that the month (and in
// December the year) adds to it.
struct Periodo {
    Diario diario;
    Table fechamento;
};

Periodo LePeriodo(TDM& dm, const Contexto& contexto) {
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const QDate abertura(dm.Exercicio(), 1, 1);
    const bool dezembro = contexto.mes == 12;
    const db::Parameters parametros{
        // In January the opening entries of the first day are the previous balance, not the month's movement.
        {"movimento", contexto.mes == 1 ? abertura.addDays(1) : mes.primeiro},
        {"abertura", abertura},
        {"fim", mes.ultimo},
        {"entidade", contexto.entidades.Condicao("EMPRESA")}};

    Periodo periodo;
    for (const db::Row& linha : dm.Conexao().Query(kDiario, parametros)) {
        Conta& conta = periodo.diario[linha.Text("BALCO")];
        const Somas somas{linha.OptionalMoney("DEBIT").value_or(Currency()),
                          linha.OptionalMoney("CREDI").value_or(Currency())};
        const bool fechamento = linha.Int("FECHAMENTO") == 1;
        conta.ate += somas;
        if (fechamento)
            conta.fechamento += somas;
        else
            conta.lancada = true;
        if (linha.Int("ABERTURA") == 1)
            conta.abertura += somas;
        // In December the journal's own closings give way to the simulated ones.
        if (dezembro && fechamento)
            continue;
        (linha.Int("ANTERIOR") == 1 ? conta.anterior : conta.movimento) += somas;
    }
    Fechamento fechamento(mes.ultimo);
    CALCULO(periodo.diario, fechamento);
    if (dezembro)
        REVERSO(dm, periodo.diario, {{"fim", mes.ultimo}, {"entidade", contexto.entidades.Condicao("B.EMPRESA")}},
                fechamento);
    periodo.fechamento = std::move(fechamento).Linhas();
    return periodo;
}

} // namespace

Table CarregaFechamentoSimulado(TDM& dm, const Contexto& contexto) {
    return LePeriodo(dm, contexto).fechamento;
}

Table CarregaAnaliseDaExecucao(TDM& dm, const Contexto& contexto) {
    auto [diario, fechamento] = LePeriodo(dm, contexto);
    // The closing entries are of the month's movement; their blocks' titles hold no account.
    for (const Row& lancamento : fechamento)
        if (!lancamento.IsNull("BALCO")) {
            Somas& movimento = diario[lancamento.Text("BALCO")].movimento;
            movimento.debit += lancamento.Money("DEBIT");
            movimento.credi += lancamento.Money("CREDI");
        }

    // T_DEVANT ... T_CRESAL: the line's part in its system's total.
    constexpr std::array kValores = {"DEVANT", "CREANT", "DEVMOV", "CREMOV", "DEVSAL", "CRESAL"};
    std::vector<Field> campos = {{"ORDEM"}, {"BALCO"}, {"NOME_CONTA"}, {"D_C"}, {"TOTALIZA", FieldType::Boolean}};
    for (const char* valor : kValores) {
        campos.push_back({valor, FieldType::Money});
        campos.push_back({QString("T_") + valor, FieldType::Money});
    }
    Table linhas(std::move(campos));
    for (const db::Row& linha : dm.Conexao().Query(kContas)) {
        const QString curto = CodigoCurto(linha.Text("BALCO"));
        Somas anterior;
        Somas movimento;
        const auto soma = [&](const QString&, const Conta& conta) {
            anterior += conta.anterior;
            movimento += conta.movimento;
        };
        if (curto.size() == 1 || curto.size() == 6) {
            if (const auto conta = diario.find(linha.Text("BALCO")); conta != diario.end())
                soma(conta->first, conta->second);
        } else {
            PorPrefixo(diario, curto, soma);
        }
        const bool devedora = linha.Text("D_C") == "D";
        const Currency devAnt = devedora ? anterior.Devedor().Rounded() : Currency();
        const Currency creAnt = devedora ? Currency() : anterior.Credor().Rounded();
        const Currency devMov = movimento.debit.Rounded();
        const Currency creMov = movimento.credi.Rounded();
        const Currency devSal = devedora ? devAnt + movimento.debit - movimento.credi : Currency();
        const Currency creSal = devedora ? Currency() : creAnt + movimento.credi - movimento.debit;
        // A line of the second level or below with nothing in it is left out; the systems' lines always stay.
        if (curto.size() >= 2 && devAnt.IsZero() && creAnt.IsZero() && devMov.IsZero() && creMov.IsZero() &&
            devSal.IsZero() && creSal.IsZero())
            continue;
        linhas.Append({{"ORDEM", linha.Text("ORDEM")},
                       {"BALCO", curto},
                       {"NOME_CONTA", linha.Text("NOME_CONTA")},
                       {"D_C", linha.Text("D_C")},
                       {"DEVANT", devAnt},
                       {"CREANT", creAnt},
                       {"DEVMOV", devMov},
                       {"CREMOV", creMov},
                       {"DEVSAL", devSal},
                       {"CRESAL", creSal}});
    }
    // The system's total takes only the lines that contain no other line: the accounts and the systems' own lines.
    for (Row& linha : linhas) {
        const QString codigo = linha.Text("BALCO");
        bool contem = false;
        if (codigo.size() > 1 && codigo.size() < 6)
            for (const Row& outra : linhas)
                contem =
                    contem || (outra.Text("BALCO").size() > codigo.size() && outra.Text("BALCO").startsWith(codigo));
        linha.Set("TOTALIZA", !contem);
        for (const char* valor : kValores)
            linha.Set(QString("T_") + valor, contem ? Currency() : linha.Money(valor));
    }
    return linhas;
}

void ImprimeAnaliseDaExecucao(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/avulsos/analise_execucao.layout",
                                        "TCE MS - ORÇAMENTO - Análise da Execução para o Exercício seguinte");
    relatorio.Add("Contas", CarregaAnaliseDaExecucao(dm, contexto));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
