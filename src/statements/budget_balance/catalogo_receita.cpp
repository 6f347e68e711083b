#include "statements/budget_balance/catalogo_receita.h"

namespace statements {
namespace {

// Revenue 1 and 2 is coded 7 and 8 when another entity of the municipality pays it.
QStringList ComIntra(const QString& prefixo) {
    return {prefixo + '%', (prefixo.startsWith(u'1') ? '7' : '8') + prefixo.mid(1) + '%'};
}

Filtro<FatoReceita> Codigos(const QStringList& padroes, const QStringList& exceto = {}) {
    return [=](const FatoReceita& fato) {
        return fato.noPeriodo && fato.codre.Like(padroes) && fato.codre.NotLike(exceto);
    };
}

Filtro<FatoReceita> Natureza(const QString& prefixo) {
    return Codigos(ComIntra(prefixo));
}

bool Delegacao(const FatoReceita& fato) {
    return fato.deduzDelegacao || Natureza("133")(fato);
}

Filtro<FatoReceita> DemaisDeCapital(const QString& prefixo) {
    return Codigos(ComIntra(prefixo) << "29%", {"291%"});
}

// Whatever its date.
bool DeExerciciosAnteriores(const FatoReceita& fato) {
    return fato.codre.Like({"9990.%"});
}

const QStringList kRefinanciamento{"2111.00.2%", "2118.01.6%", "2121.00.2%", "2128.01.6%",
                                   "8111.00.2%", "8118.01.6%", "8121.00.2%", "8128.01.6%"};

// Some codes differ from the prefixes that fill their lines; the general balance stores them as they are.
// Lines 910, 950 and 960 do not come from revenue, so the builder fills them.
CatalogoReceita LinhasDesde2019() {
    return {
        {1, 1, "1000.00.00", "RECEITAS CORRENTES(I)", Formula("10+50+90+170+210+260+270+340+")},
        {1, 10, "1100.00.00", "  Impostos, Taxas e Contribuições de Melhoria", Formula("20+30+40+")},
        {1, 20, "1111.02.00", "    Impostos", Natureza("111")},
        {1, 30, "1120.00.00", "    Taxas", Natureza("112")},
        {1, 40, "1130.00.00", "    Contribuição de Melhoria", Natureza("113")},
        {1, 50, "1200.00.00", "  RECEITA DE CONTRIBUIÇÕES", Formula("60+70+75+80+")},
        {1, 60, "1210.00.00", "    Contribuições Sociais", Natureza("121")},
        {1, 70, "1220.00.00", "    Contribuições Econômicas", Natureza("122")},
        {1, 75, "1230.00.00", "    Contribuições para Entidades Privadas de Serviço Social e de Formação Profissional",
         Natureza("123")},
        {1, 80, "1240.00.00", "    Contribuição para o Custeio do Serviço de Iluminação Pública", Natureza("124")},
        {1, 90, "1300.00.00", "  RECEITA PATRIMONIAL", Formula("100+110+120+130+140+150+160+")},
        {1, 100, "1310.00.00", "    Exploração do Patrimônio Imobiliário do Estado", Natureza("131")},
        {1, 110, "1320.00.00", "   Valores Mobiliários", Natureza("132")},
        {1, 120, "1330.00.00",
         "    Delegação de Serviços Públicos Mediante Concessão, Permissão, Autorização ou Licença", Delegacao},
        {1, 130, "1340.00.00", "    Exploração de Recursos Naturais", Natureza("134")},
        {1, 140, "1350.00.00", "    Exploração do Patrimônio Intangível", Natureza("135")},
        {1, 150, "1360.00.00", "    Receita Cessão de Direitos", Natureza("136")},
        {1, 160, "1390.00.00", "    Outras Receitas Patrimoniais", Natureza("139")},
        {1, 170, "1400.00.00", "  RECEITA AGROPECUARIA", Formula("180+190+200+")},
        {1, 180, "1410.00.00", "    Receita Agropecuária", Natureza("14")},
        {1, 210, "1500.00.00", "  RECEITA INDUSTRIAL", Formula("220+230+240+250+")},
        {1, 220, "1510.00.00", "    Receita Industrial", Natureza("15")},
        {1, 260, "1600.00.00", "  RECEITA DE SERVIÇOS", Formula("261+262+263+264+269+")},
        {1, 261, "1610.00.00", "  Serviços Administrativos e Comerciais Gerais", Natureza("161")},
        {1, 262, "1620.00.00", "  Serviços e Atividades Referentes à Navegação e ao Transporte", Natureza("162")},
        {1, 263, "1630.00.00", "  Serviços e Atividades referentes à Saúde", Natureza("163")},
        {1, 264, "1640.00.00", "  Serviços e Atividades Financeiras", Natureza("164")},
        {1, 269, "1690.00.00", "  Outros Serviços", Natureza("169")},
        {1, 270, "1700.00.00", "  TRANSFERENCIAS CORRENTES", Formula("279+280+290+300+310+320+330+335+")},
        {1, 279, "1710.00.00", "    Transferências da União e de suas Entidades", Natureza("171")},
        {1, 280, "1720.00.00", "    Transferências do Estado e de suas Entidades", Natureza("172")},
        {1, 290, "1730.00.00", "    Transferências do Municipio e suas Entidades", Natureza("173")},
        {1, 300, "1740.00.00", "    Transferências de Instituições Privadas", Natureza("174")},
        {1, 310, "1750.00.00", "    Transferências de Outras Instituições Públicas", Natureza("175")},
        {1, 320, "1760.00.00", "    Transferências do Exterior", Natureza("176")},
        {1, 330, "1770.00.00", "    Transferências de pessoas físicas", Natureza("177")},
        {1, 335, "1780.00.00", "    Transferências provenientes de depósitos não identificados", Natureza("178")},
        {1, 340, "1900.00.00", "  OUTRAS RECEITAS CORRENTES", Formula("350+360+370+380+390+400+")},
        {1, 350, "1910.00.00", "    Multas administrativas, contratuais e judiciais", Natureza("191")},
        {1, 360, "1920.00.00", "    Indenizações, Restituições e ressarcimentos", Natureza("192")},
        {1, 370, "1930.00.00", "    Bens de direitos e valores incorporados ao patrimônio Público", Natureza("193")},
        {1, 400, "1990.00.00", "    Demais Receitas Correntes", Natureza("199")},
        {1, 410, "2000.00.00", "RECEITAS DE CAPITAL (II)", Formula("420+450+480+490+570+")},
        {1, 420, "2100.00.00", "  OPERAÇÕES DE CRÉDITO", Formula("430+440+")},
        {1, 430, "2110.00.00", "    Operações de Crédito", Codigos({"21%", "81%"}, kRefinanciamento)},
        {1, 450, "2200.00.00", "  ALIENAÇÃO DE BENS", Formula("460+470+475+")},
        {1, 460, "2210.00.00", "    Alienação de Bens Móveis", Natureza("221")},
        {1, 470, "2220.00.00", "    Alienação de Bens Imóveis", Natureza("222")},
        {1, 475, "2230.00.00", "    Alienação de Bens Intangíveis", Natureza("223")},
        {1, 480, "2300.00.00", "  AMORTIZAÇÃO DE EMPRÉSTIMOS", Natureza("23")},
        {1, 490, "2400.00.00", "  TRANSFERENCIAS DE CAPITAL", Formula("499+500+510+520+530+540+550+560+")},
        {1, 499, "2410.00.00", "    Transferências da União e suas Entidades", Natureza("241")},
        {1, 500, "2420.00.00", "    Transferências dos Estados e do Distrito Federal e de suas Entidades",
         Natureza("242")},
        {1, 510, "2430.00.00", "    Transferências dos Municípios e de suas Entidades", Natureza("243")},
        {1, 520, "2440.00.00", "    Transferências de Instituições Privadas", Natureza("244")},
        {1, 530, "2450.00.00", "    Transferências de Outras Instituições Públicas", Natureza("245")},
        {1, 540, "2460.00.00", "    Transferência do Exterior", Natureza("246")},
        {1, 550, "2470.00.00", "    Transferências de Pessoas Físicas", Natureza("247")},
        {1, 560, "2480.00.00", "    Transferências provenientes de depósitos não identificados", Natureza("248")},
        {1, 570, "2900.00.00", "  OUTRAS RECEITAS DE CAPITAL", Formula("580+590+600+610+")},
        {1, 580, "2910.00.00", "    Integralização do Capital Social", Natureza("291")},
        {1, 610, "2990.00.00", "    Demais Receitas de Capital", DemaisDeCapital("299")},
        {3, 700, "0000.00.00", "SUBTOTAL DAS RECEITAS (III)=(I+II)", Formula("1+410+")},
        {4, 800, "2110.00.00", "REFINANCIAMENTO (IV)", Formula("810+840+")},
        {4, 810, "2110.00.00", "   Operações de Crédito Internas", Formula("820+830+")},
        {4, 820, "2111.00.00", "      Mobiliária", Natureza("2111.00.2")},
        {4, 830, "2114.00.00", "      Contratual", Natureza("2118.01.6")},
        {4, 840, "2120.00.00", "   Operações de Crédito Externas", Formula("850+860+")},
        {4, 850, "2120.00.00", "      Mobiliária", Natureza("2121.00.2")},
        {4, 860, "2115.00.00", "      Contratual", Natureza("2128.01.6")},
        {5, 900, "0000.00.00", "SUBTOTAL COM REFINANCIAMENTO (V) = (III+IV)", Formula("700+800+")},
        {6, 910, "0000.00.00", "DÉFICIT (VI)"},
        {7, 920, "0000.00.00", "TOTAL (VII) = (V+VI)", Formula("900+910+")},
        {8, 930, "0000.00.00", "SALDOS DE EXERCÍCIOS ANTERIORES", Formula("945+950+960+")},
        {8, 940, "0000.00.00", "(UTILIZADOS PARA CRÉDITO ADICIONAIS)"},
        {8, 945, "0000.00.00", "   Recursos Arrecadados em Exercícios Anteriores", DeExerciciosAnteriores},
        {8, 950, "0000.00.00", "   Superávit Financeiro"},
        {8, 960, "0000.00.00", "   Reabertura de Créditos Adicionais"},
    };
}

void ReceitasCorrentesAte2017(CatalogoReceita& linhas) {
    linhas.Retira({75, 261, 262, 263, 264, 269, 279, 335});
    linhas.Renomeia({
        {70, "    Contribuição de Intervenção no Domínio Econômico"},
        {100, "    Receitas Imobiliárias"},
        {110, "    Receitas de Valores Mobiliários"},
        {120, "    Receitas de Concessões e Permissões"},
        {130, "    Compensação Financeiras"},
        {140, "    Receita Decorrente Direito Expl Bens Púb. Áreas Domínio Público"},
        {280, "    Transferências Intergovernamentais"},
        {290, "    Transferências de Instituições Privadas"},
        {300, "    Transferências do Exterior"},
        {310, "    Transferências de Pessoas"},
        {320, "    Transferências de Convênios"},
        {330, "    Transferências para o Combate à Fome"},
        {350, "    Multas e Juros de Mora"},
        {360, "    Indenizações e Restituições"},
        {370, "    Receita da Dívida Ativa"},
        {400, "    Receitas Correntes Diversas"},
    });
    linhas.Poe({
        {1, 80, "1230.00.00", "    Contribuição de Iluminação Pública", Natureza("123")},
        {1, 180, "1410.00.00", "    Receita da Produção Vegetal", Natureza("141")},
        {1, 190, "1420.00.00", "    Receita da Produção Animal e Derivados", Natureza("142")},
        {1, 200, "1490.00.00", "    Outras Receitas Agropecuárias", Natureza("149")},
        {1, 220, "1510.00.00", "    Receita da Indústria Extrativa Mineral", Natureza("151")},
        {1, 230, "1520.00.00", "    Receita da Indústria de Transformação", Natureza("152")},
        {1, 240, "1530.00.00", "    Receita da Indústria de Construção", Natureza("153")},
        {1, 250, "1590.00.00", "    Outras Receitas da Indústria", Natureza("159")},
        {1, 260, "1600.00.00", "  RECEITA DE SERVIÇOS", Natureza("16")},
        {1, 380, "1940.00.00", "    Receitas Decorrentes Aportes Per. Amort. Déficit Atuarial do RPPS",
         Natureza("194")},
    });
}

// Only the forecast takes the intra-budget code.
bool CreditoExternoAte2017(const FatoReceita& fato) {
    const QStringList padroes = fato.fase == FatoReceita::Fase::Previsao ? ComIntra("212") : QStringList{"212%"};
    return Codigos(padroes, ComIntra("2122") + ComIntra("2123"))(fato);
}

void ReceitasDeCapitalAte2017(CatalogoReceita& linhas) {
    linhas.Retira({475, 499});
    linhas.Renomeia({
        {500, "    Transferências Intergovernamentais"},
        {510, "    Transferências de Instituições Privadas"},
        {520, "    Transferências do Exterior"},
        {530, "    Transferências de Pessoas"},
        {540, "    Transferência de Outras Instit. Públicas"},
        {550, "    Transferências de Convênios"},
        {560, "    Transferência para o Combate à Fome"},
    });
    linhas.Poe({
        {1, 430, "2110.00.00", "    Operações de Crédito Internas",
         Codigos(ComIntra("211"), ComIntra("2111") + ComIntra("2114.06"))},
        {1, 440, "2120.00.00", "    Operações de Crédito Externas", CreditoExternoAte2017},
        {1, 580, "2520.00.00", "    Integralização do Capital Social", Natureza("252")},
        {1, 590, "2530.00.00", "    Dív. Ativa Prov. da Amortiz. Emp e Financ.", Natureza("255")},
        {1, 600, "2540.00.00", "    Restituições", Codigos({"254%", "291%", "854%"})},
        {1, 610, "2590.00.00", "    Receitas de Capital Diversas", DemaisDeCapital("259")},
    });
    linhas[570].codigo = "2500.00.00";
    linhas[820].regra = Natureza("2111");
    linhas[830].regra = Natureza("2114.06");
    linhas[850].regra = Codigos(ComIntra("2122") + ComIntra("2123"));
    linhas[860].regra = Titulo();
}

} // namespace

CatalogoReceita LinhasDaReceita(int exercicio, bool regras2018) {
    CatalogoReceita linhas = LinhasDesde2019();
    if (exercicio <= 2018) {
        linhas[10].nome = "  RECEITA TRIBUTÁRIA";
        linhas.Retira({945});
    }
    if (!regras2018) {
        ReceitasCorrentesAte2017(linhas);
        ReceitasDeCapitalAte2017(linhas);
    }
    return linhas;
}

CatalogoReceita LinhasDaReceitaIntra() {
    const QStringList contribuicoes{"721%", "722%"};
    const QStringList patrimonial{"731%", "732%", "733%", "734%", "739%"};
    const QStringList servicos{"76%"};
    return {
        {1, 130, "7000.00.00", "RECEITAS INTRA-ORÇAMENTÁRIAS", Formula("131+132+133+134+")},
        {1, 131, "7200.00.00", "  Receita de Contribuições", Codigos(contribuicoes)},
        {1, 132, "7300.00.00", "  Receita Patrimonial", Codigos(patrimonial)},
        {1, 133, "7500.00.00", "  Receita de Serviços", Codigos(servicos)},
        {1, 134, "7600.00.00", "  Outras Receitas Correntes",
         Codigos({"7%", "8%"}, contribuicoes + patrimonial + servicos)},
    };
}

} // namespace statements
