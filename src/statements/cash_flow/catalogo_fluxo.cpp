#include "statements/cash_flow/catalogo_fluxo.h"

#include "statements/cash_flow/medidas.h"

namespace statements {
namespace {

using namespace fluxo;
using enum TipoDeLinha;
using enum Destaque;

using Lancamento = LancamentoDeCaixa;

// What the lines depend on besides their layout.
struct Variante {
    const Contexto& contexto;
    bool retiraAplicacaoRPPS;

    Receitas Receita() const { return {.deducoesAParte = contexto.exercicio <= 2016}; }
    Receitas Rendimento() const { return {Receita().deducoesAParte, retiraAplicacaoRPPS}; }

    // The modalities that the lines of granted transfers take. The investment lines do not leave 76 and 80 out, so
    // those count twice. Consortia (71 to 74) are transfers from 2020.
    QStringList TransferenciasDeCapital() const {
        const QStringList modalidades = Modalidades({20, 22, 30, 31, 40, 41, 42, 50, 60, 70, 91});
        return contexto.exercicio >= 2020 ? modalidades + Modalidades({71, 72, 73, 74}) : modalidades;
    }
    QStringList Transferencias() const { return TransferenciasDeCapital() + Modalidades({76, 80}); }

    // Transfers of anything but money are known by the account's title.
    bool EhFinanceira(const Lancamento& lancamento) const {
        return lancamento.titulo.NotLike({"%BENS%", "%TÍTULO%", "%NÃO FINANCEIRAS%"}) &&
               (contexto.exercicio < 2020 || lancamento.titulo.NotLike({"%ATUARIAL%"}));
    }
    bool ForaDoIntra(const Lancamento& lancamento) const {
        return !contexto.excluiIntra || lancamento.conta.NotLike({"____2%"});
    }
};

const QStringList kRendimentos{"1321.00.1.1%", "1321.00.2.1%", "1321.00.3.1%", "1321.00.4.1%",
                               "7321.00.1.1%", "7321.00.2.1%", "7321.00.3.1%", "7321.00.4.1%"};
const QStringList kIntragovernamentais{"771%", "772%", "773%", "841%", "842%", "843%"};
const QStringList kDividaInterna{"841", "843"};
const QStringList kDividaExterna{"842", "844"};
const QStringList kOutrasConcedidas = Modalidades({50, 60, 70, 76, 80});

bool EhDaDivida(const Lancamento& lancamento, const QStringList& subfuncoes) {
    return lancamento.funcao.Like({"28"}) && lancamento.subfuncao.Like(subfuncoes);
}

// An entry without these codes is neither of the debt nor outside it.
bool ForaDaDivida(const Lancamento& lancamento) {
    return lancamento.funcao.NotLike({"28"}) || lancamento.subfuncao.NotLike(kDividaInterna + kDividaExterna);
}

bool DaDividaInterna(const Lancamento& lancamento) {
    return EhDaDivida(lancamento, kDividaInterna);
}

bool DaDividaExterna(const Lancamento& lancamento) {
    return EhDaDivida(lancamento, kDividaExterna);
}

MedidaDeCaixa Juros(const Variante& variante, const FiltroDeLancamento& divida) {
    return Creditos(Pagos([divida, transferencias = variante.Transferencias()](const Lancamento& lancamento) {
        return lancamento.catec.Like({"3.2%"}) && lancamento.catec.NotLike(transferencias) && divida(lancamento);
    }));
}

MedidaDeCaixa Investimentos(const Variante& variante, const QStringList& padroes, const QStringList& exceto = {}) {
    const QStringList grupos = variante.contexto.exercicio >= 2017 ? QStringList{"4.4%", "4.5%"} : QStringList{"4%"};
    return Creditos(Pagos([=, fora = exceto + variante.TransferenciasDeCapital()](const Lancamento& lancamento) {
        return lancamento.catec.Like(grupos) && lancamento.catec.Like(padroes) && lancamento.catec.NotLike(fora);
    }));
}

// The principal of the debt (elements 71, 72, 76 and 77) goes to "OUTROS DESEMBOLSOS", not to "AMORTIZAÇÃO".
const QStringList kPrincipalDaDivida = ElementosDeCapital({71, 72, 76, 77});
const QStringList kCorrecaoDaDivida = ElementosDeCapital({73, 74, 75});

bool Amortizacao(const Lancamento& lancamento) {
    return lancamento.catec.Like({"4.6%"}) && lancamento.catec.NotLike(kPrincipalDaDivida) &&
           (lancamento.catec.NotLike(kCorrecaoDaDivida) || ForaDaDivida(lancamento));
}

bool OutrosDeFinanciamento(const Lancamento& lancamento) {
    return lancamento.catec.Like({"4.6%"}) &&
           (lancamento.catec.Like(kPrincipalDaDivida) ||
            (lancamento.catec.Like(kCorrecaoDaDivida) && EhDaDivida(lancamento, kDividaInterna + kDividaExterna)));
}

bool EhRepasse(const Variante& variante, const Lancamento& lancamento) {
    return variante.ForaDoIntra(lancamento) && variante.EhFinanceira(lancamento) && !lancamento.codre.Like({"79%"}) &&
           !lancamento.evento.Like({"15.R.001"});
}

MedidaDeCaixa RepassesRecebidos(const Variante& variante) {
    return Creditos([=](const Lancamento& lancamento) {
        return lancamento.conta.Like({"4511%", "4512201%", "45132%"}) && EhRepasse(variante, lancamento);
    });
}

MedidaDeCaixa RepassesConcedidos(const Variante& variante) {
    return Debitos([=](const Lancamento& lancamento) {
        return variante.ForaDoIntra(lancamento) &&
               (lancamento.conta.Like({"35112%"}) ||
                (lancamento.conta.Like({"35122%", "35132%"}) && variante.EhFinanceira(lancamento) &&
                 !lancamento.catec.Like({"3.3.91.97%"})));
    });
}

QString NomeDoCaixaInicial(const Period& periodo) {
    const QString nome = "CAIXA E EQUIVALENTE DE CAIXA INICIAL";
    return AbreOAno(periodo) ? nome : nome + " EM " + FormatDate(periodo.first.addDays(-1));
}

QString NomeDoCaixaFinal(const Period& periodo) {
    const QString nome = "(=)CAIXA E EQUIVALENTE DE CAIXA FINAL";
    return periodo.last.dayOfYear() == periodo.last.daysInYear() ? nome : nome + " EM " + FormatDate(periodo.last);
}

// The formulas also name lines that only other years have.
Catalogo<LinhaFluxo> LinhasDesde2020(const Variante& variante) {
    const Receitas receita = variante.Receita();
    const Period& periodo = variante.contexto.periodo;
    return {
        {10, 1, 1, Receita, Principal, "INGRESSOS", Formula("20+30+40+62+")},
        {20, 1, 1, Receita, Principal, "  RECEITAS DERIVADAS E ORIGINÁRIAS", Formula("21+22+23+31+32+33+34+35+36+")},
        {21, 1, 1, Receita, Detalhe, "     Impostos, Taxas e Contribuições de Melhoria", receita({"11%", "71%"})},
        {22, 1, 1, Receita, Detalhe, "     Receita de Contribuições", receita({"12%", "72%"})},
        {31, 1, 1, Receita, Detalhe, "     Receita Patrimonial", receita({"13%", "73%"}, kRendimentos)},
        {32, 1, 1, Receita, Detalhe, "     Receita Agropecuária", receita({"14%", "74%"})},
        {33, 1, 1, Receita, Detalhe, "     Receita Industrial", receita({"15%", "75%"})},
        {34, 1, 1, Receita, Detalhe, "     Receita de Serviços", receita({"16%", "76%"})},
        {35, 1, 1, Receita, Detalhe, "     Outras Receitas Originárias",
         receita({"19%", "292%", "294%", "299%", "2212.04.1.3%", "79%", "892%", "8212.04.1.3%", "8940%", "8990%"})},
        {36, 1, 1, Receita, Detalhe, "     Remuneração das Disponibilidades", variante.Rendimento()(kRendimentos)},
        {40, 1, 1, Receita, Principal, "  TRANSFERÊNCIAS RECEBIDAS", Formula("50+60+61+"), "A"},
        {50, 1, 1, Receita, Detalhe, "     Intergovernamentais", Formula("51+52+53+")},
        {51, 1, 1, Receita, Detalhe, "        da União", receita({"171%", "241%"})},
        {52, 1, 1, Receita, Detalhe, "        de Estados e Distrito Federal", receita({"172%", "242%"})},
        {53, 1, 1, Receita, Detalhe, "        de Municípios", receita({"173%", "243%"})},
        {60, 1, 1, Receita, Detalhe, "        Intragovernamentais", receita(kIntragovernamentais)},
        {61, 1, 1, Receita, Detalhe, "     Outras Transferências Recebidas",
         receita({"174%", "175%", "176%", "177%", "178%", "244%", "245%", "246%", "247%", "248%", "77%", "84%"},
                 kIntragovernamentais)},
        {62, 1, 1, Receita, Principal, "  OUTROS INGRESSOS OPERACIONAIS", Formula("63+64+66+")},
        {63, 1, 1, IngressoExtra, Principal, "   Ingressos Extra-orçamentários", &MovimentoDeCaixa::ingressosExtra},
        {64, 1, 1, Credora, Principal, "   Transferências Financeiras Recebidas", RepassesRecebidos(variante)},
        {66, 1, 1, AplicacaoRPPS, Principal, "   Transferência de resgate de Aplicação RPPS",
         &MovimentoDeCaixa::resgatesDoRPPS},

        {70, 1, 2, Credora, Principal, "DESEMBOLSOS (Incluidos pagto de RP)", Formula("80+170+180+195+")},
        {80, 1, 2, Credora, Principal, "  PESSOAL E DEMAIS DESPESAS", Formula("SOMA(81:120)"), "B"},
        {170, 1, 2, Credora, Principal, "  JUROS E ENCARGOS DA DÍVIDA", Formula("171+172+173+"), "C"},
        {171, 1, 2, Credora, Detalhe, "     Juros e Correção Monetária da Dívida Interna",
         Juros(variante, DaDividaInterna)},
        {172, 1, 2, Credora, Detalhe, "     Juros e Correção Monetária da Dívida Externa",
         Juros(variante, DaDividaExterna)},
        {173, 1, 2, Credora, Detalhe, "     Outros Encargos da Dívida", Juros(variante, ForaDaDivida)},
        {180, 1, 2, Devedora, Principal, "  TRANSFERÊNCIAS CONCEDIDAS", Formula("181+185+188+190+191+"), "A"},
        {181, 1, 2, Devedora, Detalhe, "     Intergovernamentais", Formula("182+183+184+186+")},
        {182, 1, 2, Credora, Detalhe, "        a União", PagoEm(Modalidades({20, 22}))},
        {183, 1, 2, Credora, Detalhe, "        a Estados e Distrito Federal", PagoEm(Modalidades({30, 31}))},
        {184, 1, 2, Credora, Detalhe, "        a Municípios", PagoEm(Modalidades({40, 41, 42}))},
        {186, 1, 2, Credora, Detalhe, "        a Consórcios", PagoEm(Modalidades({71, 72, 73, 74}))},
        {190, 1, 2, Credora, Detalhe, "     Intragovernamentais", PagoEm(Modalidades({91}), {"4.6%"})},
        {191, 1, 2, Credora, Detalhe, "     Outras transferências concedidas", PagoEm(kOutrasConcedidas, {"4.6%"})},
        {195, 1, 2, Devedora, Principal, "  OUTROS DESEMBOLSOS OPERACIONAIS", Formula("196+197+199+")},
        {196, 1, 2, DesembolsoExtra, Principal, "    Desembolsos Extra-Orçamentários",
         &MovimentoDeCaixa::desembolsosExtra},
        {197, 1, 2, Devedora, Principal, "    Transferências Financeiras Concedidas", RepassesConcedidos(variante)},
        {199, 1, 2, AplicacaoRPPS, Principal, "    Transferência de Aplicação RPPS",
         &MovimentoDeCaixa::aplicacoesDoRPPS},
        {200, 1, 3, Credora, Principal, "FLUXO DE CAIXA LÍQUIDO DAS ATIVIDADES OPERACIONAIS (I)", Formula("10+70-")},

        {300, 2, 4, Credora, Principal, "INGRESSOS", Formula("310+320+")},
        {310, 2, 4, Receita, Principal, "  ALIENAÇÃO DE BENS", receita({"22%", "82%"})},
        {320, 2, 4, Receita, Principal, "  AMORTIZAÇÃO DE EMPRÉSTIMOS E FINANCIAMENTOS CONCEDIDOS",
         receita({"23%", "83%"})},
        {350, 2, 4, Credora, Principal, "DESEMBOLSOS", Formula("360+370+380+")},
        {360, 2, 4, Credora, Principal, "  AQUISIÇÃO DE ATIVO NÃO CIRCULANTE",
         Investimentos(variante, ElementosDeCapital({51, 52, 61, 62, 63, 64, 65}))},
        {370, 2, 4, Credora, Principal, "  CONCESSÃO DE EMPRÉSTIMOS E FINANCIAMENTOS",
         Investimentos(variante, ElementosDeCapital({66}))},
        {380, 2, 4, Credora, Principal, "  OUTROS DESEMBOLSOS DE INVESTIMENTOS",
         Investimentos(variante, {"4%"},
                       ElementosDeCapital({21, 22, 51, 52, 61, 62, 63, 64, 65, 66, 71, 72, 73, 74, 75, 76, 77}))},
        {390, 2, 5, Credora, Principal, "FLUXO DE CAIXA LÍQUIDO DAS ATIVIDADES DE INVESTIMENTO (II)",
         Formula("300+350-")},

        {410, 3, 6, Financiamento, Principal, "INGRESSOS", Formula("420+425+430+")},
        {420, 3, 6, Receita, Principal, "  OPERAÇÕES DE CRÉDITO", receita({"21%"})},
        {425, 3, 6, Receita, Principal, "  INTEGRALIZAÇÃO DO CAPITAL SOCIAL DE EMPRESAS DEPENDENTES",
         receita({"2910%", "8910%"})},
        {440, 3, 6, Financiamento, Principal, "DESEMBOLSOS", Formula("450+451+")},
        {450, 3, 6, Credora, Principal, "  AMORTIZAÇÃO/REFINANCIAMENTO DA DÍVIDA", Creditos(Pagos(Amortizacao))},
        {451, 3, 6, Credora, Principal, "  OUTROS DESEMBOLSOS DE FINANCIAMENTOS",
         Creditos(Pagos(OutrosDeFinanciamento))},
        {470, 3, 7, Credora, Principal, "FLUXO DE CAIXA LÍQUIDO DAS ATIVIDADES DE FINANCIAMENTO (III)",
         Formula("410+440-")},

        {510, 4, 7, Devedora, Principal, NomeDoCaixaInicial(periodo), &MovimentoDeCaixa::caixaInicial},
        {520, 4, 8, Devedora, Principal, "(+)GERAÇÃO LÍQUIDA DE CAIXA E EQUIVALENTE DE CAIXA (I+II+III)",
         Formula("200+390+470+")},
        {570, 4, 11, Devedora, Principal, NomeDoCaixaFinal(periodo), Formula("510+520+")},
    };
}

void Ate2019(Catalogo<LinhaFluxo>& linhas, const Variante& variante) {
    const Receitas receita = variante.Receita();
    linhas.Retira({66, 186, 199});
    linhas.Renomeia({
        {40, "  TRANSFERÊNCIAS CORRENTES RECEBIDAS"},
        {61, "     Outras Transferências"},
        {182, "        da União"},
        {183, "        de Estados e Distrito Federal"},
        {184, "        de Municípios"},
    });
    linhas.Poe({
        {185, 1, 2, Receita, Detalhe, "     FUNDEB (Retenções)"},
        {188, 1, 2, Receita, Detalhe, "     Outras Deduções de Receita(Renuncia,Rest,Desc)"},
        {430, 3, 6, Receita, Principal, "  TRANSFERENCIAS DE CAPITAL RECEBIDOS",
         receita({"2410%", "2418%", "2420%", "2428%", "2430%", "2438%", "2440%", "2448%", "2470%", "2478%", "84%"})},
    });
    const QStringList intragovernamentais{"7718%", "7728%", "7738%"};
    linhas[51].regra = receita({"1718%"});
    linhas[52].regra = receita({"1728%"});
    linhas[53].regra = receita({"1738%"});
    linhas[60].regra = receita(intragovernamentais);
    linhas[61].regra = receita({"174%", "175%", "176%", "177%", "178%", "77%"}, intragovernamentais);
    linhas[64].regra = Creditos([=](const Lancamento& lancamento) {
        return lancamento.conta.Like({"4511%", "451220200", "451220199%", "45132%"}) && lancamento.ie == 4 &&
               EhRepasse(variante, lancamento);
    });
}

void Ate2018(Catalogo<LinhaFluxo>& linhas) {
    linhas[21].nome = "     Receita Tributária";
    linhas.Poe({{23, 1, 1, Receita, Detalhe, "     Outras Receitas Derivadas"}});
    for (const auto& [ordem, nota] : {std::pair(20, "1FC"), {40, "2FC"}, {180, "2FC"}, {80, "3FC"}, {170, "4FC"}})
        linhas[ordem].nota = nota;
}

void AntesDasRegras2018(Catalogo<LinhaFluxo>& linhas, const Variante& variante) {
    const Receitas receita = variante.Receita();
    linhas.Poe({{23, 1, 1, Receita, Detalhe, "     Outras Receitas Derivadas",
                 receita({"191%", "193%", "791%", "793%", "794%"})}});
    linhas[31].regra = receita({"131%", "133%", "134%", "136%", "139%", "73%"});
    linhas[35].regra = receita({"192%", "199%", "792%", "799%"});
    linhas[36].regra = variante.Rendimento()({"132%", "732%"});
    linhas[51].regra = receita({"1721%", "1761%"});
    linhas[52].regra = receita({"1722%", "1762%"});
    linhas[53].regra = receita({"1723%", "1763%"});
    linhas[60].regra = Titulo();
    linhas[61].regra = receita({"1724%", "173%", "174%", "175%", "1764%"});
    linhas[64].regra = Creditos([=](const Lancamento& lancamento) {
        return lancamento.conta.Like({"4511%", "451220200", "451220199", "45132%"}) &&
               variante.EhFinanceira(lancamento) && !lancamento.codre.Like({"7940%"});
    });
    linhas[425].regra = receita({"25%", "85%"});
    linhas[430].regra = receita({"2421%", "2471%", "2422%", "2472%", "2423%", "2473%", "243%", "244%", "245%", "246%",
                                 "2474%", "2475%", "248%"});
}

void Ate2016(Catalogo<LinhaFluxo>& linhas, const Variante& variante) {
    linhas[185].regra = variante.Receita()({"95%", "97%"});
    linhas[188].regra = variante.Receita()({"91%", "92%", "93%", "94%"});
    linhas[190].regra = PagoEm(Modalidades({91}));
    linhas[191].regra = PagoEm(kOutrasConcedidas);
    linhas[450].regra = PagoEm(ElementosDeCapital({21, 22}) + kCorrecaoDaDivida, Modalidades({91}));
    linhas[451].regra = PagoEm(kPrincipalDaDivida, Modalidades({91}));
}

} // namespace

NamedValues LinhaFluxo::Campos() const {
    return {{"PAG", pag},    {"SUBPAG", subpag}, {"ORDEM", ordem}, {"GRUPO", static_cast<int>(tipo)},
            {"CODIGO", "0"}, {"NOME", nome},     {"Nota", nota},   {"Principal", destaque == Principal ? "S" : ""}};
}

LayoutFluxo LayoutDoFluxoDeCaixa(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    const Variante variante{contexto, retiraAplicacaoRPPS};
    Catalogo<LinhaFluxo> linhas = LinhasDesde2020(variante);
    if (!retiraAplicacaoRPPS)
        linhas.Retira({66, 199});
    // It holds the previous year's figure and nothing of its own.
    if (contexto.exercicio == 2020)
        linhas.Poe({{430, 3, 6, Receita, Principal, "TRANSFERENCIAS DE CAPITAL RECEBIDOS"}});
    if (contexto.exercicio <= 2019)
        Ate2019(linhas, variante);
    if (!A_partir_2019(contexto.exercicio))
        Ate2018(linhas);
    if (contexto.exercicio <= 2019 && !contexto.UtilizaRegras2018())
        AntesDasRegras2018(linhas, variante);
    if (contexto.exercicio <= 2016)
        Ate2016(linhas, variante);

    return {std::move(linhas), Pagos([fora = variante.Transferencias() << "3.2%"](const Lancamento& lancamento) {
                return lancamento.catec.Like({"3%"}) && lancamento.catec.NotLike(fora);
            })};
}

} // namespace statements
