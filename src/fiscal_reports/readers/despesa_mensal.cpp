#include "fiscal_reports/readers/despesa_mensal.h"

#include "core/util/text.h"
#include "fiscal_reports/readers/movimentos_da_despesa.h"
#include "platform/db/connection.h"

#include <map>
#include <tuple>

namespace fiscal_reports {
namespace {

// What the personnel lines may take, on either code of the commitment.
constexpr auto kDePessoal = R"(
    (B.CATEC LIKE '3.1%' OR B.CATEC_STN LIKE '3.1%' OR B.CATEC_ANT LIKE '3.1%' OR B.CATEC LIKE '3.3.__.34%'
     OR B.CATEC_STN LIKE '3.3.__.34%'
     OR B.CATEC LIKE '3.3.90.92.34%' OR B.CATEC_STN LIKE '3.3.90.92.34%'))";

constexpr auto kChave = R"(
    B.CATEC, B.CATEC_STN, B.FONTE_STN AS FONTE_EMPENHO, C.FONTE_STN AS FONTE_FICHA, C.EXTRA, C.EMPRESA,
    D.TIPO AS TIPO_EMPRESA, B.DT_APURACAO, C.FONCODIGO, C.FONRO, C.VINGRUPO AS VINGRUPO_FICHA,
    C.VINCODIGO AS VINCODIGO_FICHA, B.VINGRUPO AS VINGRUPO_EMPENHO, B.VINCODIGO AS VINCODIGO_EMPENHO,
    B.CATEC_ANT, B.SUBDESDOBRO, U.CODTCE, IIF(B.VADEM - B.ANULA - B.SUBEMPENHADO > 0, 1, 0) AS ABERTO,
    EXTRACT(MONTH FROM B.DATAE) AS MES_EMPENHO)";

constexpr auto kLiquidacoes = R"(
    SELECT EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, :chave, SUM(A.VADEM) AS VALOR
    FROM VIEWLIQ A
    JOIN DESPES B ON B.PKEMP = A.PKEMP
    JOIN DESDIS C ON C.FICHA = B.FICHA
    JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = COALESCE(B.CODLO_ANT, C.CODLO)
    WHERE A.DATAE IS NOT NULL AND :dePessoal
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)";

constexpr auto kEmpenhos = R"(
    SELECT EXTRACT(YEAR FROM B.DATAE) AS ANO, EXTRACT(MONTH FROM B.DATAE) AS MES, :chave, SUM(B.VADEM) AS VALOR
    FROM DESPES B
    JOIN DESDIS C ON C.FICHA = B.FICHA
    JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA
    LEFT JOIN TABUNIDADE U ON U.CODLO = COALESCE(B.CODLO_ANT, C.CODLO)
    WHERE B.DATAE IS NOT NULL AND :dePessoal
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)";

// A code and its sub-element as SQL joins them, "code.sub": null when either is.
std::optional<QString> Junto(const std::optional<QString>& codigo, const std::optional<QString>& sub) {
    if (!codigo || !sub)
        return std::nullopt;
    return *codigo + "." + *sub;
}

using Texto = std::optional<QString>;

// What kEmpenhos and kLiquidacoes group by: the year and month, then kChave's columns in its order.
struct ChaveDoFato {
    int ano = 0;
    int mes = 0;
    Texto catec;
    Texto catecStn;
    Texto fonteDoEmpenho;
    Texto fonteDaFicha;
    Texto extra;
    int empresa = 0;
    std::optional<int> tipoDaEmpresa;
    QDate apuracao; // invalid when null
    Texto fonCodigo;
    std::optional<int> fonro;
    Texto vinGrupoDaFicha;
    Texto vinCodigoDaFicha;
    Texto vinGrupoDoEmpenho;
    Texto vinCodigoDoEmpenho;
    Texto catecAnt;
    Texto subdesdobro;
    Texto codTce;
    bool aberto = false;
    int mesDoEmpenho = 0;

    auto Campos() const {
        return std::tie(ano, mes, catec, catecStn, fonteDoEmpenho, fonteDaFicha, extra, empresa, tipoDaEmpresa,
                        apuracao, fonCodigo, fonro, vinGrupoDaFicha, vinCodigoDaFicha, vinGrupoDoEmpenho,
                        vinCodigoDoEmpenho, catecAnt, subdesdobro, codTce, aberto, mesDoEmpenho);
    }
    bool operator<(const ChaveDoFato& outra) const { return Campos() < outra.Campos(); }
};

// The parts joined as SQL's || joins them: null when either is.
Texto Concatenado(const Texto& a, const Texto& b) {
    return a && b ? Texto(*a + *b) : std::nullopt;
}

FatoMensal FatoDe(const ChaveDoFato& chave, Currency valor) {
    const Texto& catec = chave.catec;
    const Texto catecOuAnterior = catec ? catec : chave.catecAnt;
    return FatoMensal{.ano = chave.ano,
                      .mes = chave.mes,
                      .catec = catec,
                      .elemento = chave.catecStn ? chave.catecStn : catec,
                      .fonteDoEmpenho = chave.fonteDoEmpenho,
                      .fonteDaFicha = chave.fonteDaFicha,
                      .extra = chave.extra.value_or(QString()),
                      .empresa = chave.empresa,
                      .tipoDaEmpresa = chave.tipoDaEmpresa,
                      .apuracao = chave.apuracao.isValid() ? std::optional(chave.apuracao) : std::nullopt,
                      .fonCodigoDaFicha = chave.fonCodigo,
                      .fonroDaFicha = chave.fonro,
                      .vinculoDaFicha = Concatenado(chave.vinGrupoDaFicha, chave.vinCodigoDaFicha),
                      .vinculoDoEmpenho = Concatenado(chave.vinGrupoDoEmpenho, chave.vinCodigoDoEmpenho),
                      .catecOuAnterior = catecOuAnterior,
                      .comSubdesdobro = Junto(catec, chave.subdesdobro),
                      .comSubdesdobroOuAnterior = Junto(catecOuAnterior, chave.subdesdobro),
                      .codTceDaUnidade = chave.codTce,
                      .aberto = chave.aberto,
                      .mesDoEmpenho = chave.mesDoEmpenho,
                      .valor = valor};
}

std::vector<FatoMensal> LeFatos(db::Connection& conexao, const char* consulta) {
    return conexao.Load(db::Sql(consulta, {{"chave", db::Sql(kChave)}, {"dePessoal", db::Sql(kDePessoal)}}),
                        [](const db::Row& row) {
                            const ChaveDoFato chave{.ano = row.Int("ANO"),
                                                    .mes = row.Int("MES"),
                                                    .catec = row.OptionalText("CATEC"),
                                                    .catecStn = row.OptionalText("CATEC_STN"),
                                                    .fonteDoEmpenho = row.OptionalText("FONTE_EMPENHO"),
                                                    .fonteDaFicha = row.OptionalText("FONTE_FICHA"),
                                                    .extra = row.OptionalText("EXTRA"),
                                                    .empresa = row.Int("EMPRESA"),
                                                    .tipoDaEmpresa = row.OptionalInt("TIPO_EMPRESA"),
                                                    .apuracao = row.Date("DT_APURACAO"),
                                                    .fonCodigo = row.OptionalText("FONCODIGO"),
                                                    .fonro = row.OptionalInt("FONRO"),
                                                    .vinGrupoDaFicha = row.OptionalText("VINGRUPO_FICHA"),
                                                    .vinCodigoDaFicha = row.OptionalText("VINCODIGO_FICHA"),
                                                    .vinGrupoDoEmpenho = row.OptionalText("VINGRUPO_EMPENHO"),
                                                    .vinCodigoDoEmpenho = row.OptionalText("VINCODIGO_EMPENHO"),
                                                    .catecAnt = row.OptionalText("CATEC_ANT"),
                                                    .subdesdobro = row.OptionalText("SUBDESDOBRO"),
                                                    .codTce = row.OptionalText("CODTCE"),
                                                    .aberto = row.Int("ABERTO") == 1,
                                                    .mesDoEmpenho = row.Int("MES_EMPENHO")};
                            return FatoDe(chave, row.Money("VALOR"));
                        });
}

// What the facts' queries join to the commitments: the sheets with their entity's type, and the units.
constexpr auto kFichas = R"(
    SELECT C.FICHA, C.FONTE_STN, C.EXTRA, C.EMPRESA, D.TIPO AS TIPO_EMPRESA, C.FONCODIGO, C.FONRO, C.VINGRUPO,
           C.VINCODIGO, C.CODLO
    FROM DESDIS C
    JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA)";
constexpr auto kUnidades = "SELECT CODLO, CODTCE FROM TABUNIDADE";

struct FichaDoFato {
    Texto fonte;
    Texto extra;
    int empresa = 0;
    std::optional<int> tipoDaEmpresa;
    Texto fonCodigo;
    std::optional<int> fonro;
    Texto vinGrupo;
    Texto vinCodigo;
    Texto codlo;
};

// kEmpenhos and kLiquidacoes over the whole tables: each commitment of kDePessoal with its sheets (an inner join,
// and one of TABEMPRESA) and the units of COALESCE(CODLO_ANT, CODLO) (an outer one, text compared without trailing
// blanks), grouped alike.
std::pair<std::vector<FatoMensal>, std::vector<FatoMensal>> FatosDe(db::Connection& conexao,
                                                                    const MovimentosDaDespesa& movimentos) {
    std::multimap<int, FichaDoFato> fichas;
    for (const db::Row& row : conexao.Query(kFichas)) {
        if (const std::optional<int> ficha = row.OptionalInt("FICHA"))
            fichas.emplace(
                *ficha,
                FichaDoFato{row.OptionalText("FONTE_STN"), row.OptionalText("EXTRA"), row.Int("EMPRESA"),
                            row.OptionalInt("TIPO_EMPRESA"), row.OptionalText("FONCODIGO"), row.OptionalInt("FONRO"),
                            row.OptionalText("VINGRUPO"), row.OptionalText("VINCODIGO"), row.OptionalText("CODLO")});
    }
    std::multimap<QString, Texto> unidades;
    for (const db::Row& row : conexao.Query(kUnidades)) {
        if (const Texto codlo = row.OptionalText("CODLO"))
            unidades.emplace(TrimDireita(*codlo), row.OptionalText("CODTCE"));
    }
    // kDePessoal of each text once.
    enum : unsigned char { k31 = 1, k33_34 = 2, k3390_92_34 = 4, kVisto = 8 };
    std::vector<unsigned char> padroes;
    const auto padroesDe = [&](int numero) {
        if (static_cast<size_t>(numero) >= padroes.size())
            padroes.resize(static_cast<size_t>(numero) + 1);
        unsigned char& lidos = padroes[static_cast<size_t>(numero)];
        if (!(lidos & kVisto)) {
            const Codigo codigo(movimentos.Texto(numero));
            lidos = kVisto | (codigo.Like({"3.1%"}) ? k31 : 0) | (codigo.Like({"3.3.__.34%"}) ? k33_34 : 0) |
                    (codigo.Like({"3.3.90.92.34%"}) ? k3390_92_34 : 0);
        }
        return lidos;
    };
    const auto dePessoal = [&](const EmpenhoLido& empenho) {
        return (padroesDe(empenho.catec) & (k31 | k33_34 | k3390_92_34)) ||
               (padroesDe(empenho.catecStn) & (k31 | k33_34 | k3390_92_34)) || (padroesDe(empenho.catecAnt) & k31);
    };
    // GROUP BY tells texts apart without their trailing blanks.
    using Somas = std::map<ChaveDoFato, Currency>;
    const auto soma = [&](Somas& somas, const EmpenhoLido& empenho, QDate dia, Currency valor) {
        if (!dia.isValid() || !empenho.ficha || !dePessoal(empenho))
            return;
        for (auto [f, fim] = fichas.equal_range(*empenho.ficha); f != fim; ++f) {
            const FichaDoFato& ficha = f->second;
            const Texto& codloAnt = movimentos.Texto(empenho.codloAnt);
            const Texto& codlo = codloAnt ? codloAnt : ficha.codlo;
            std::vector<Texto> codTces;
            if (codlo) {
                for (auto [u, ate] = unidades.equal_range(TrimDireita(*codlo)); u != ate; ++u)
                    codTces.push_back(u->second);
            }
            if (codTces.empty())
                codTces.emplace_back();
            for (const Texto& codTce : codTces) {
                const ChaveDoFato chave{.ano = dia.year(),
                                        .mes = dia.month(),
                                        .catec = ComoChave(movimentos.Texto(empenho.catec)),
                                        .catecStn = ComoChave(movimentos.Texto(empenho.catecStn)),
                                        .fonteDoEmpenho = ComoChave(movimentos.Texto(empenho.fonte)),
                                        .fonteDaFicha = ComoChave(ficha.fonte),
                                        .extra = ComoChave(ficha.extra),
                                        .empresa = ficha.empresa,
                                        .tipoDaEmpresa = ficha.tipoDaEmpresa,
                                        .apuracao = empenho.apuracao,
                                        .fonCodigo = ComoChave(ficha.fonCodigo),
                                        .fonro = ficha.fonro,
                                        .vinGrupoDaFicha = ComoChave(ficha.vinGrupo),
                                        .vinCodigoDaFicha = ComoChave(ficha.vinCodigo),
                                        .vinGrupoDoEmpenho = ComoChave(movimentos.Texto(empenho.vingrupo)),
                                        .vinCodigoDoEmpenho = ComoChave(movimentos.Texto(empenho.vincodigo)),
                                        .catecAnt = ComoChave(movimentos.Texto(empenho.catecAnt)),
                                        .subdesdobro = ComoChave(movimentos.Texto(empenho.subdesdobro)),
                                        .codTce = ComoChave(codTce),
                                        .aberto = empenho.aberto,
                                        .mesDoEmpenho = empenho.data.isValid() ? empenho.data.month() : 0};
                somas[chave] += valor;
            }
        }
    };
    Somas empenhados;
    for (const EmpenhoLido& empenho : movimentos.Todos())
        soma(empenhados, empenho, empenho.data, empenho.valor);
    Somas liquidados;
    for (const MovimentoLido& liquidacao : movimentos.liquidacoes) {
        if (!liquidacao.data.isValid())
            continue;
        for (const EmpenhoLido& empenho : movimentos.Empenhos(liquidacao.pkemp))
            soma(liquidados, empenho, liquidacao.data, liquidacao.valor);
    }
    const auto fatos = [](const Somas& somas) {
        std::vector<FatoMensal> lidos;
        lidos.reserve(somas.size());
        for (const auto& [chave, valor] : somas)
            lidos.push_back(FatoDe(chave, valor));
        return lidos;
    };
    return {fatos(empenhados), fatos(liquidados)};
}

constexpr auto kRazao = R"(
    SELECT EXTRACT(MONTH FROM P.DATAE) AS MES, P.BALCO, P.IE, T.TIPO AS TIPO_EMPRESA,
           SUM(P.CREDI) - SUM(P.DEBIT) AS VALOR
    FROM CONDIA_TCE P
    JOIN TABEMPRESA T ON T.EMPRESA = P.UG
    WHERE P.DATAE IS NOT NULL AND P.BALCO LIKE '45%'
    GROUP BY 1, 2, 3, 4)";

std::vector<RazaoMensal> LeRazao(db::Connection& conexao) {
    return conexao.Load(kRazao, {}, [](const db::Row& row) {
        return RazaoMensal{.mes = row.Int("MES"),
                           .balco = row.OptionalText("BALCO"),
                           .ie = row.OptionalInt("IE"),
                           .tipoDaEmpresa = row.OptionalInt("TIPO_EMPRESA"),
                           .creditoMenosDebito = row.Money("VALOR")};
    });
}

constexpr auto kBalancete = R"(
    SELECT BAL.MES, SUM(BAL.CREDI - BAL.DEBIT) AS VALOR
    FROM CONPLA_TCE_MES BAL
    JOIN CONPLA_TCE CNT ON CNT.BALCO = BAL.BALCO
    WHERE CNT.TIPO = 'A'
    GROUP BY 1)";

} // namespace

DespesaMensal DespesaMensal::Le(db::Connection& conexao, LeiturasDaDespesa alem,
                                const MovimentosDaDespesa* movimentos) {
    auto [empenhos, liquidacoes] = movimentos ? FatosDe(conexao, *movimentos)
                                              : std::pair(LeFatos(conexao, kEmpenhos), LeFatos(conexao, kLiquidacoes));
    return {.empenhos = std::move(empenhos),
            .liquidacoes = std::move(liquidacoes),
            .razao = alem.razao ? LeRazao(conexao) : std::vector<RazaoMensal>(),
            .balancete = alem.balancete ? conexao.Load(kBalancete, {},
                                                       [](const db::Row& row) {
                                                           return BalanceteMensal{row.Int("MES"), row.Money("VALOR")};
                                                       })
                                        : std::vector<BalanceteMensal>()};
}

std::vector<ReceitaMensal> ReceitasPorFundo(const ReceitasMensais& receitas) {
    const auto fundo = [](const FichaMensal& ficha) {
        return FundoDaReceita{ficha.codre, ficha.fonCodigo, ficha.fonro, ficha.vinculo};
    };
    std::vector<ReceitaMensal> porFundo;
    for (const MovimentoMensal& arrecadacao : receitas.arrecadacoes) {
        const FichaMensal* ficha = receitas.Ficha(arrecadacao.ficha);
        if (!ficha)
            continue;
        ReceitaMensal receita{.mes = arrecadacao.mes,
                              .ficha = fundo(*ficha),
                              .orcamentaria = ficha->orcamentaria,
                              .empresa = ficha->empresa,
                              .tipoDaEmpresa = ficha->tipoDaEmpresa,
                              .valor = arrecadacao.valor};
        if (arrecadacao.deduzida) {
            const FichaMensal* deduzida = receitas.Ficha(arrecadacao.deduzida);
            receita.deduzida = deduzida ? fundo(*deduzida) : FundoDaReceita{};
        }
        porFundo.push_back(std::move(receita));
    }
    return porFundo;
}

} // namespace fiscal_reports
