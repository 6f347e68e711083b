// The court's numbered rules: pairs and sums of accounts that must agree, accounts that must or must not be zero.

#include "statements/trial_balance/regras/caso.h"

namespace statements::regras {
namespace {

constexpr char kImpeditivo[] = "IMPEDITIVO";
constexpr char kIndicativo[] = "INDICATIVO";

// When a rule applies. Years and months are inclusive.
struct Quando {
    int mesDe = 0;
    int mesAte = 15;
    int anoDe = 0;
    int anoAte = 9999;
    bool mcasp = false;
    const char* uf = nullptr;       // Only there.
    const char* excetoUf = nullptr; // Anywhere but there.
    bool (*tambem)(const Caso&) = nullptr;

    bool Vale(const Caso& caso) const {
        return caso.mes >= mesDe && caso.mes <= mesAte && caso.ano >= anoDe && caso.ano <= anoAte &&
               (!mcasp || caso.mcasp) && (!uf || caso.Uf(uf)) && (!excetoUf || !caso.Uf(excetoUf)) &&
               (!tambem || tambem(caso));
    }
};

enum class Rotina { SaldosIdenticos, ColunaZerada, ColunaNaoZerada, SomaContas };
// The header lines: CabecalhoS, CabecalhoL, Mato Grosso's for its own rules, or the code alone.
enum class Forma { S, L, MT, Nua };

struct Regra {
    const char* codigo; // With its kind for SaldosIdenticos, which prints it in its own header.
    const char* tipo;
    Quando quando;
    Rotina rotina;
    const char* contas;
    const char* texto = ""; // The message, or the solution of SaldosIdenticos.
    Coluna coluna = Coluna::SaldoFinal;
    Lado b = {};
    const char* menos = "";
    Forma forma = Forma::S;
    const char* obs = ""; // Of SomaContas, after the sides.
};

bool NaoEhMTDesde2016(const Caso& caso) {
    return !(caso.Uf("MT") && caso.ano >= 2016);
}

bool PagaRetencoesPorExtra(const Caso& caso) {
    return caso.livros
               .Scalar("SELECT VALOR FROM CONFIG_ZUVA WHERE MODULO = 'CONTAS' AND PARAMETRO = 'PAG_RET_EXTRA'", {})
               .Text()
               .toUpper() == u"S";
}
bool RetencoesDeSP(const Caso& caso) {
    return caso.Uf("SP") && caso.ano >= 2019 && PagaRetencoesPorExtra(caso);
}
bool RetencoesDeMT(const Caso& caso) {
    return caso.Uf("MT") && caso.ano >= 2020 && PagaRetencoesPorExtra(caso);
}
bool RetencoesForaDe2019(const Caso& caso) {
    return caso.ano != 2019 && (RetencoesDeSP(caso) || RetencoesDeMT(caso));
}

constexpr char kCredito12[] = "O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO";
constexpr char kDebito12[] = "O MOVIMENTO DE DEBITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO";
constexpr char k4743[] = "47.4.3 (IMPEDITIVO)";
constexpr char k4752[] = "O saldo final dos Códigos Contábeis 2188_01xx e 895510000 devem ser iguais.";
constexpr char k4752Obs[] =
    "OBS: Verifique se a movimentação contábil das contas 2188_01xx se são correspondentes a movimentação da 8955xx.";
constexpr Quando kMCASP{.mcasp = true};
constexpr Quando kApos2014{.anoDe = 2015};
constexpr Quando kAte2014{.anoAte = 2014};

// In the order of the court's table, which is the order of the report.
// clang-format off
const Regra kRegras[] = {
    // Pairs whose final balances must be equal
    {k4743, "", kMCASP, Rotina::SaldosIdenticos, "'822110100','722110100'"},
    {k4743, "", kMCASP, Rotina::SaldosIdenticos, "'822110200','722110200'"},
    {k4743, "", kMCASP, Rotina::SaldosIdenticos, "'722110300','822110300'"},
    {k4743, "", {.anoDe = 2015, .mcasp = true}, Rotina::SaldosIdenticos, "'822110302','351120200'"},
    {k4743, "", {.anoAte = 2014, .mcasp = true}, Rotina::SaldosIdenticos, "'822110302','351120100'"},
    {k4743, "", {.anoDe = 2018}, Rotina::SaldosIdenticos, "'895000000','795000000'"},
    {k4743, "", {.anoDe = 2018}, Rotina::SaldosIdenticos, "'896000000','796000000'"},
    {k4743, "", {.anoDe = 2018}, Rotina::SaldosIdenticos, "'896200000','796200000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'892000000','792000000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'621000000','521000000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'522000000','622000000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'522910000','622910000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'522920000','622920000'"},
    {k4743, "", {.anoDe = 2015, .uf = "MT"}, Rotina::SaldosIdenticos, "'522930000','622130000'"},
    {k4743, "", {.anoDe = 2015, .excetoUf = "MT"}, Rotina::SaldosIdenticos, "'522920000','622130000'"},
    {k4743, "", {.anoAte = 2014, .uf = "PA"}, Rotina::SaldosIdenticos, "'522920000','622130000'"},
    {k4743, "", {.anoAte = 2014, .excetoUf = "PA"}, Rotina::SaldosIdenticos, "'522910000','622130000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'700000000','800000000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'710000000','810000000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'720000000','820000000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'730000000','830000000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'740000000','840000000'"},
    {k4743, "", kApos2014, Rotina::SaldosIdenticos, "'790000000','890000000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'791100000','891100000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'630000000','530000000'"},
    {k4743, "", {}, Rotina::SaldosIdenticos, "'891200000','791200000'"},
    {k4743, "", {.anoDe = 2015, .uf = "SP"}, Rotina::SaldosIdenticos, "'822110302','351120200'",
     "SOLUÇÃO: Faça um lançamento independente da execução no evento \"8.R.03-RECLASSIFICAÇÃO DE VPD\" creditando a "
     "conta 3.5.1.1.2.02.00 e debitando uma das contas do grupo 3.5.1.3.2.XX.XX o valor da diferença."},

    // Movements of the month
    {"47.4.6", kImpeditivo, {.mesDe = 1, .mesAte = 12, .anoDe = 2015, .mcasp = true}, Rotina::ColunaZerada,
     "'522920101','522920102'", kCredito12, Coluna::Credito},
    {"47.4.7", kImpeditivo, {.mesDe = 1, .mesAte = 12, .anoDe = 2015, .mcasp = true}, Rotina::ColunaZerada,
     "'522920103'", kDebito12, Coluna::Debito},
    {"47.4.6", kImpeditivo, {.mesDe = 1, .mesAte = 12, .anoAte = 2014, .mcasp = true}, Rotina::ColunaZerada,
     "'522910100','522910200'", kCredito12, Coluna::Credito},
    {"47.4.7", kImpeditivo, {.mesDe = 1, .mesAte = 12, .anoAte = 2014, .mcasp = true}, Rotina::ColunaZerada,
     "'522910900'", kDebito12, Coluna::Debito},
    {"47.4.14", kImpeditivo, {.mesDe = 2, .mesAte = 12, .anoDe = 2012}, Rotina::ColunaZerada,
     "'531700000','532700000'", kCredito12, Coluna::Credito},
    {"47.4.12", kImpeditivo, {.mesDe = 1, .mesAte = 1}, Rotina::ColunaZerada, "'531700000','532700000'",
     "O SALDO FINAL DAS SEGUINTES CONTAS DEVE ZER ZERO NO MES DE JANEIRO", Coluna::SaldoFinal},
    {"47.4.13", kImpeditivo, {.mesDe = 1, .mesAte = 11}, Rotina::ColunaZerada, "'531700000','532700000'",
     kDebito12, Coluna::Debito},
    {"47.4.14", kImpeditivo, {.mesDe = 2, .mesAte = 14}, Rotina::ColunaZerada, "'531700000','532700000'",
     "O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE FEVEREIRO AO 14º", Coluna::Credito},
};

// Bank balances against their control accounts, further pairs, and the carried commitments.
const Regra kRegrasDeControle[] = {
    {"47.4.23", kIndicativo, {.mesDe = 1, .mesAte = 1, .anoAte = 2017, .mcasp = true}, Rotina::SomaContas,
     "'892110000','892210000'", "", Coluna::SaldoInicial, {"'111000000'"}},
    {"47.4.23", kImpeditivo, {.mesDe = 2, .anoAte = 2017, .mcasp = true}, Rotina::SomaContas,
     "'892110000','892210000'", "", Coluna::SaldoInicial, {"'111000000'"}},
    {"47.4.23", kImpeditivo, {.mesAte = 0, .anoAte = 2017, .mcasp = true}, Rotina::SomaContas,
     "'892110000','892210000'", "", Coluna::SaldoInicial, {"'111000000'"}},
    {"47.4.24", kImpeditivo, {.anoAte = 2017, .mcasp = true}, Rotina::SomaContas, "'892110000','892210000'", "",
     Coluna::SaldoFinal, {"'111000000'"}},

    {"47.4.26 (IMPEDITIVO)", "", kMCASP, Rotina::SaldosIdenticos, "'522100000','822110100'"},
    {"47.4.28 (IMPEDITIVO)", "", {.anoDe = 2015, .mcasp = true}, Rotina::SaldosIdenticos, "'522920000','822110104'"},
    {"47.4.28 (IMPEDITIVO)", "", {.anoAte = 2014, .mcasp = true}, Rotina::SaldosIdenticos, "'522910000','822110104'"},
    {"47.4.30 (IMPEDITIVO)", "", {.anoAte = 2017, .mcasp = true}, Rotina::SaldosIdenticos, "'630000000','891200000'"},
    {"47.4.32 (IMPEDITIVO)", "", {.anoAte = 2017, .mcasp = true}, Rotina::SaldosIdenticos, "'631900000','891220400'"},
    {"47.4.34 (IMPEDITIVO)", "", {.anoAte = 2017, .mcasp = true}, Rotina::SaldosIdenticos, "'632900000','891210300'"},
    {"47.4.30 (IMPEDITIVO)", "", {.anoDe = 2018, .mcasp = true}, Rotina::SaldosIdenticos, "'630000000','896200000'"},
    {"47.4.32 (IMPEDITIVO)", "", {.anoDe = 2018, .mcasp = true}, Rotina::SaldosIdenticos, "'631900000','896220400'"},
    {"47.4.34 (IMPEDITIVO)", "", {.anoDe = 2018, .mcasp = true}, Rotina::SaldosIdenticos, "'632900000','896210300'"},

    {"47.4.40", kImpeditivo, {.mesDe = 1, .mesAte = 1}, Rotina::ColunaNaoZerada, "'522100000','622100000'",
     "O SALDO FINAL DAS SEGUINTES CONTAS NÃO PODE SER ZERO NO MES DE JANEIRO"},
    {"47.4.42", kImpeditivo, {}, Rotina::SomaContas, "'632100000','632200000','632700000','632900000'", "",
     Coluna::SaldoFinal, {"'532100000','532200000','532700000'"}},
    {"47.4.44", kImpeditivo, {}, Rotina::SomaContas,
     "'631100000','631200000','631300000','631400000','631700000','631900000'", "", Coluna::SaldoFinal,
     {"'531100000','531200000','531700000'"}},
    {"47.4.45", kImpeditivo, {.mesDe = 12, .mesAte = 12, .tambem = NaoEhMTDesde2016}, Rotina::ColunaZerada,
     "'531100000','532100000'", "O SALDO FINAL DAS SEGUINTES CONTAS DEVE SER ZERO NO MES DE DEZEMBRO"},

    // Retentions paid through extra records
    {"47.4.52 (IMPEDITIVO)", "", {.uf = "SP", .tambem = RetencoesForaDe2019}, Rotina::SomaContas,
     "218810100,218820100", k4752, Coluna::SaldoFinal, {"895510000"}, "", Forma::Nua, k4752Obs},
    {"47.4.52 (IMPEDITIVO)", "", {.excetoUf = "SP", .tambem = RetencoesForaDe2019}, Rotina::SomaContas,
     "21881010000,21882010000", k4752, Coluna::SaldoFinal, {"89551000000"}, "", Forma::Nua, k4752Obs},
    {"47.4.52", "", {.mesDe = 1, .anoDe = 2019, .anoAte = 2019, .tambem = RetencoesDeSP}, Rotina::SomaContas,
     "218810100,218820100", k4752, Coluna::SaldoFinal, {"895510000"}, "", Forma::L, k4752Obs},
    {"APLIC: DES 36-05", "", {.mesDe = 1, .anoDe = 2020, .anoAte = 2020, .tambem = RetencoesDeMT},
     Rotina::SomaContas, "82113020000", "", Coluna::SaldoFinal, {"89551000000"}, "", Forma::MT},

    // Commitments to be paid
    {"47.4.56-a", "", {.mesAte = 13, .anoDe = 2020, .uf = "SP"}, Rotina::SomaContas, "622130300", "",
     Coluna::SaldoFinal, {"622920103"}, "", Forma::L},
    {"47.4.56-b", "", {.mesAte = 13, .anoDe = 2020, .anoAte = 2020, .uf = "SP"}, Rotina::SomaContas, "622130300",
     "", Coluna::SaldoFinal, {"896110000"}, "", Forma::L},
    {"47.4.56-b", "", {.mesDe = 2, .mesAte = 13, .anoDe = 2021, .uf = "SP"}, Rotina::SomaContas, "622130300", "",
     Coluna::SaldoFinal, {"896110000", "896120000,896190000"}, "", Forma::L},
    {"47.4.56-b", "", {.mesAte = 0, .anoDe = 2021, .uf = "SP"}, Rotina::SomaContas, "622130300", "",
     Coluna::SaldoFinal, {"896110000", "896120000,896190000"}, "", Forma::L},
    {"47.4.60-b", "", {.mesDe = 1, .mesAte = 1, .anoDe = 2021, .uf = "SP"}, Rotina::SomaContas, "622130300", "",
     Coluna::SaldoFinal, {"896110000", "896120000,896190000"}, "", Forma::L},
    {"47.4.56-c", "", {.mesDe = 13, .mesAte = 13, .anoDe = 2020, .uf = "SP"}, Rotina::SomaContas, "821120000", "",
     Coluna::SaldoFinal, {"631100000,631200000"}, "", Forma::L},
    {"47.4.56-c", "", {.mesAte = 12, .anoDe = 2020, .uf = "SP"}, Rotina::SomaContas, "821120000", "",
     Coluna::SaldoFinal, {"631100000,631200000,622130100,622130200"}, "", Forma::L},
    {"47.4.56-d", "", {.mesDe = 13, .mesAte = 13, .anoDe = 2020, .uf = "SP"}, Rotina::SomaContas, "821130100", "",
     Coluna::SaldoFinal, {"632100000,631300000"}, "", Forma::L},
    {"47.4.56-d", "", {.mesAte = 12, .anoDe = 2020, .uf = "SP"}, Rotina::SomaContas, "821130100", "",
     Coluna::SaldoFinal, {"632100000,631300000,622130300"}, "", Forma::L},
    {"47.4.57", "", {.mesAte = 13, .anoDe = 2020, .uf = "SP"}, Rotina::SomaContas, "821130200,821130300", "",
     Coluna::SaldoFinal, {"218810000,218820000,218830000,218840000,218850000"}, "", Forma::L},
    {"47.4.58 (IMPEDITIVO)", "", {.mesDe = 13, .mesAte = 13, .anoDe = 2020, .uf = "SP"}, Rotina::SaldosIdenticos,
     "'532700000','622130300'"},
    // Read as three balances that must all be equal: each of the two accounts matches 531700000.
    {"47.4.59 (IMPEDITIVO)", "", {.mesDe = 13, .mesAte = 13, .anoDe = 2020, .uf = "SP"}, Rotina::SaldosIdenticos,
     "'531700000','622130100','622130200'"},
};
// clang-format on

QString Cabecalho(const Regra& regra) {
    switch (regra.forma) {
    case Forma::S: return CabecalhoS(regra.codigo, regra.tipo);
    case Forma::L: return CabecalhoL(regra.codigo);
    case Forma::MT: return Repete('*', 24) + " VALIDAÇÃO " + regra.codigo + " (IMPEDITIVO) " + Repete('*', 26);
    case Forma::Nua: break;
    }
    return regra.codigo;
}

void Aplica(Caso& caso, const Regra& regra) {
    if (!regra.quando.Vale(caso))
        return;
    switch (regra.rotina) {
    case Rotina::SaldosIdenticos: ValidaSaldosIdenticos(caso, regra.contas, regra.codigo, regra.texto); break;
    case Rotina::ColunaZerada:
        ValidaColunaZerada(caso, regra.contas, Cabecalho(regra), regra.texto, regra.coluna);
        break;
    case Rotina::ColunaNaoZerada:
        ValidaColunaNaoZerada(caso, regra.contas, Cabecalho(regra), regra.texto, regra.coluna);
        break;
    case Rotina::SomaContas:
        ValidaSomaContas(caso, {regra.contas, regra.menos}, regra.coluna, regra.b, regra.coluna, Cabecalho(regra),
                         regra.texto, regra.obs);
        break;
    }
}

// Commitment entries of other years' commitments, whatever the period: the accounts up to 2014 and after, and the
// text before each document.
struct EmpenhoDeOutroAno {
    const char* codigo;
    QStringList ate2014;
    QStringList apos2014;
    const char* linhaAte2014;
    const char* linhaApos2014;
};

const EmpenhoDeOutroAno kEmpenhosDeOutrosAnos[] = {
    {"47.4.21",
     {"522910100"},
     {"522920101"},
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522910100-EMISSÃO DE EMPENHO: EMP N.",
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO DE EMPENHO: EMP N."},
    // The account named twice up to 2014 is as the court's program prints it.
    {"47.4.22",
     {"622910100", "622910200"},
     {"622920101", "622920102"},
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622910100 E 622910100 -EMPENHO "
     "EMITIDO: EMP N.",
     "ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622920101 E 622920102 -EMPENHO "
     "EMITIDO: EMP N."},
};

struct LancamentoDeOutroAno {
    QString conta;
    QString documento;
    QString anoDoDocumento;
};

void EmpenhosDeOutrosAnos(Caso& caso) {
    if (!caso.mcasp)
        return;
    const bool apos2014 = caso.ano > 2014;
    const auto contasDa = [&](const EmpenhoDeOutroAno& regra) -> const QStringList& {
        return apos2014 ? regra.apos2014 : regra.ate2014;
    };
    // One read for the accounts of both rules. Each account with the entity is a term of its own, so that the
    // ledger's index on entity and account finds an entity's rows: the index serves no term that joins two accounts.
    db::Condition contas = db::Condition::Never();
    for (const EmpenhoDeOutroAno& regra : kEmpenhosDeOutrosAnos) {
        for (const QString& conta : contasDa(regra))
            contas |= db::Condition("A.BALCO = :conta", {{"conta", conta}}) && caso.filtroUg.Em("A.UG");
    }
    const std::vector<LancamentoDeOutroAno> lancamentos = caso.livros.Load(
        R"(
            SELECT A.BALCO, A.NDOC, A.ANO_DOC FROM CONDIA_TCE A
            WHERE :contas AND A.ANO_DOC <> :ano
            ORDER BY A.DATAE, A.SEQUENCIA)",
        {{"contas", contas}, {"ano", caso.ano}}, [](const db::Row& row) {
            return LancamentoDeOutroAno{row.Text("BALCO").trimmed(), row.Text("NDOC"), row.Text("ANO_DOC")};
        });
    for (const EmpenhoDeOutroAno& regra : kEmpenhosDeOutrosAnos) {
        const QString texto = apos2014 ? regra.linhaApos2014 : regra.linhaAte2014;
        QStringList linhas;
        for (const LancamentoDeOutroAno& lancamento : lancamentos) {
            if (contasDa(regra).contains(lancamento.conta))
                linhas << texto + lancamento.documento + " ANO_DOC:" + lancamento.anoDoDocumento;
        }
        if (linhas.isEmpty())
            continue;
        caso.encontrou = true;
        caso.Escreve(CabecalhoD(regra.codigo, kImpeditivo));
        caso.relatorio << linhas;
    }
}

} // namespace

void RegrasNumeradas(Caso& caso) {
    for (const Regra& regra : kRegras)
        Aplica(caso, regra);
    EmpenhosDeOutrosAnos(caso);
    for (const Regra& regra : kRegrasDeControle)
        Aplica(caso, regra);
}

} // namespace statements::regras
