// RREO annex 12 of 2020 and 2021, the layout whose codes and sections the general balance reads. Revenue masks are
// on the sheet's code (a deduction counts with the item that it reduces); expense lines name the sheet's programme,
// its sources and the category of the commitment.
#include "fiscal_reports/rreo12/catalogo.h"

#include "fiscal_reports/rreo12/percentual.h"

namespace fiscal_reports::rreo12 {
namespace {

// The subfunctions of health, and the rest of function 10.
const Programa k301{Mascara({"10.301%"})};
const Programa k302{Mascara({"10.302%"})};
const Programa k303{Mascara({"10.303%"})};
const Programa k304{Mascara({"10.304%"})};
const Programa k305{Mascara({"10.305%"})};
const Programa k306{Mascara({"10.306%"})};
const Programa kOutrasSubfuncoes{Mascara({"10%"}), {"301", "302", "303", "304", "305", "306"}};
const Programa kSaude{Mascara({"10%"})};

// Own sources (S1) and the other sources (S2); RO counts either first digit as its own and leaves the second-digit
// own sources out of the others.
const Fontes kProprias{{Mascara({"1.211%"})}, {Mascara({"1.001%"}), "SD"}};
const Fontes kPropriasRO{{Mascara({"_.211%"})}, {Mascara({"_.001%"}), "SD"}};
const Mascara kTransferencias({"_.212%", "_.213%", "_.214%", "_.215%", "_.220%", "_.230%", "_.240%", "_.250%", "_.290%",
                               "_.560%"});
const Fontes kOutras{{kTransferencias}, {Mascara({"2.211%"})}, {Mascara({"_.001%"}), "N"}, {Mascara({"2.001%"}), "SD"}};
const Fontes kOutrasRO{{kTransferencias}, {Mascara({"_.001%"}), "N"}};

const Mascara kCorrente({"3%"});
const Mascara kCapital({"4%"});
const Mascara kCorrenteOuCapital({"3%", "4%"});

const QStringList kAplicacaoDoMinimo{"36", "46", "76", "96"};
const QStringList kRestosCancelados{"35", "45", "75", "95"};

Medida Receita(Mascara codigo) {
    return {.receita = {{std::move(codigo), std::nullopt}}};
}
Medida ReceitaDe(Mascara codigo, Mascara fonte) {
    return {.receita = {{std::move(codigo), std::move(fonte)}}};
}
Medida Despesa(const Programa& programa, const Fontes& fontes, const Mascara& categoria) {
    return {.programa = programa, .fontes = fontes, .categoria = categoria};
}
Medida Modalidades(const QStringList& modalidades, const Fontes& fontes) {
    return {.programa = kSaude, .fontes = fontes, .modalidades = modalidades};
}
Medida Controle(const QStringList& modalidades, AnoDeReferencia ano) {
    return {.modalidades = modalidades, .anoDeReferencia = ano};
}

const AnoDeReferencia kAnoAnterior = AnoDeReferencia::AnoAnterior;
const AnoDeReferencia kAnosAnteriores = AnoDeReferencia::AteDoisAnosAntes;

} // namespace

const DefinicaoDoAnexo& DefinicaoDoAnexo12() {
    static const DefinicaoDoAnexo definicao{
        .tabela = "ANEXO_RREO_12",
        .periodo = "BIMESTRE",
        .discriminador = "LAYOUT_STN",
        .temImpressao = true,
        .valores = {{"DOT_INICIAL"},
                    {"DOT_ATUAL"},
                    {"ACUMULADA"},
                    {"PERC1"},
                    {"PERC2"},
                    {"PERC3"},
                    {"DEMP_ACUMULADA"},
                    {"DLIQ_ACUMULADA"},
                    {"DPAG_ACUMULADA"},
                    {"RP_NAO_PROCESSADO"},
                    {"VALOR"},
                    {"INSCRITOS"},
                    {"CANCELADOS"},
                    {"PAGOS"},
                    {"APAGAR"},
                    {"PARCELA"}},
        .niveis = 3,
    };
    return definicao;
}

Leiaute LeiauteDe(int ano, const QString& layoutStn, const QString& uf) {
    if (ano >= 2019 && ano <= 2021 && layoutStn != u"S" && uf == u"GO")
        return Leiaute::AntigoGoias;
    if (ano == 2019) {
        if (layoutStn == u"S")
            return Leiaute::Antigo;
        return uf == u"RO" ? Leiaute::AntigoRondonia : Leiaute::Nenhum;
    }
    if (ano != 2020 && ano != 2021)
        return Leiaute::Nenhum;
    if (layoutStn == u"S")
        return Leiaute::Nacional;
    return uf == u"RO" ? Leiaute::Rondonia : Leiaute::Nenhum;
}

QString DescricaoNoAno(const char* descricao, int ano) {
    QString texto = QString::fromUtf8(descricao);
    for (int anos = 4; anos >= 1; --anos)
        texto.replace(QString("{ano-%1}").arg(anos), QString::number(ano - anos));
    return texto.replace("{ano}", QString::number(ano));
}

Catalogo12 LinhasDoAnexo12(Leiaute leiaute, int ano) {
    if (leiaute != Leiaute::Nacional && leiaute != Leiaute::Rondonia)
        return {};
    const bool ro = leiaute == Leiaute::Rondonia;
    const Fontes& s1 = ro ? kPropriasRO : kProprias;
    const Fontes& s2 = ro ? kOutrasRO : kOutras;
    const char* linha54 = ano == 2021 && !ro ? "Diferença de limite não cumprido em {ano} (saldo inicial = XIXd)"
                                             : "Diferença de limite não cumprido em {ano} (saldo final = XIXd)";
    // clang-format off
    return {
        {"RECEITA_IMPOSTOS", 1, {1, 0, 0}, "RECEITA DE IMPOSTOS (I) ", SOMA, {}, "1"},
        {"RECEITA_IMPOSTOS", 2, {1, 1, 0}, "  Receita Resultante do Imposto Predial e Territorial Urbano - IPTU", SOMA, {}, "1"},
        {"RECEITA_IMPOSTOS", 3, {1, 1, 10}, "    IPTU", SQL, Receita({"1118.01.1.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 4, {1, 1, 20}, "    Multas, Juros de Mora, Divida Ativa e Outros Encargos do IPTU", SQL, Receita(Mascara({"1118.01.1%"}, {"1118.01.1.1%"})), "1"},
        {"RECEITA_IMPOSTOS", 5, {1, 2, 0}, "  Receita Resultante do Imposto sobre Transmissão Inter Vivos - ITBI", SOMA, {}, "1"},
        {"RECEITA_IMPOSTOS", 6, {1, 2, 10}, "    ITBI", SQL, Receita({"1118.01.4.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 7, {1, 2, 20}, "    Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ITBI", SQL, Receita(Mascara({"1118.01.4%"}, {"1118.01.4.1%"})), "1"},
        {"RECEITA_IMPOSTOS", 8, {1, 3, 0}, "  Receita Resultante do Imposto sobre Serviços de Qualquer Natureza - ISS", SOMA, {}, "1"},
        {"RECEITA_IMPOSTOS", 9, {1, 3, 10}, "    ISS", SQL, Receita({"1118.02.3.1%", "1118.02.4.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 10, {1, 3, 20}, "    Multas, Juros de Mora, Dívida Ativa e Outros Encargos do ISS", SQL, Receita(Mascara({"1118.02.3%", "1118.02.4%"}, {"1118.02.3.1%", "1118.02.4.1%"})), "1"},
        {"RECEITA_IMPOSTOS", 11, {1, 4, 0}, "  Receita Resultante do Imposto sobre a Renda e Proventos de Qualquer Natureza Retido na Fonte – IRRF", SQL, Receita({"1113.03%"}), "1"},
        {"RECEITA_IMPOSTOS", 12, {2, 0, 0}, "RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (II)", SOMA, {}, "1"},
        {"RECEITA_IMPOSTOS", 13, {2, 1, 0}, "  Cota-Parte FPM", SQL, Receita({"1718.01.2.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 14, {2, 2, 0}, "  Cota-Parte ITR", SQL, Receita({"1718.01.5.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 15, {2, 3, 0}, "  Cota-Parte IPVA", SQL, Receita({"1728.01.2.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 16, {2, 4, 0}, "  Cota-Parte ICMS", SQL, Receita({"1728.01.1.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 17, {2, 5, 0}, "  Cota-Parte IPI-Exportação", SQL, Receita({"1728.01.3.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 18, {2, 6, 0}, "  Compensações Financeiras Provenientes de Impostos e Transferências Constitucionais", SOMA, {}, "1"},
        {"RECEITA_IMPOSTOS", 19, {2, 6, 10}, "    Desoneração ICMS - LC 87/1996", SQL, Receita({"1718.06.1.1%"}), "1"},
        {"RECEITA_IMPOSTOS", 20, {2, 6, 20}, "    Outras", SQL, Receita({"-1"}), "1"},
        {"RECEITA_IMPOSTOS", 21, {3, 0, 0}, "TOTAL DAS RECEITAS RESULTANTES DE IMPOSTOS E TRANFERÊNCIAS CONSTITUCIONAIS E LEGAIS - (III) = (I) + (II)", SOMA, {}, "2"},

        {"DESPESAS_ACOES", 22, {1, 0, 0}, "ATENÇÃO BÁSICA (IV)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 23, {1, 1, 0}, "  Despesas Correntes", SQL, Despesa(k301, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 24, {1, 2, 0}, "  Despesas de Capital", SQL, Despesa(k301, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 25, {2, 0, 0}, "ASSISTÊNCIA HOSPITALAR E AMBULATORIAL (V)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 26, {2, 1, 0}, "  Despesas Correntes", SQL, Despesa(k302, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 27, {2, 2, 0}, "  Despesas de Capital", SQL, Despesa(k302, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 28, {3, 0, 0}, "SUPORTE PROFILÁTICO E TERAPÊUTICO (VI)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 29, {3, 1, 0}, "  Despesas Correntes", SQL, Despesa(k303, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 30, {3, 2, 0}, "  Despesas de Capital", SQL, Despesa(k303, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 31, {4, 0, 0}, "VIGILÂNCIA SANITÁRIA (VII)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 32, {4, 1, 0}, "  Despesas Correntes", SQL, Despesa(k304, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 33, {4, 2, 0}, "  Despesas de Capital", SQL, Despesa(k304, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 34, {5, 0, 0}, "VIGILÂNCIA EPIDEMIOLÓGICA (VIII)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 35, {5, 1, 0}, "  Despesas Correntes", SQL, Despesa(k305, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 36, {5, 2, 0}, "  Despesas de Capital", SQL, Despesa(k305, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 37, {6, 0, 0}, "ALIMENTAÇÃO E NUTRIÇÃO (IX)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 38, {6, 1, 0}, "  Despesas Correntes", SQL, Despesa(k306, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 39, {6, 2, 0}, "  Despesas de Capital", SQL, Despesa(k306, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 40, {7, 0, 0}, "OUTRAS SUBFUNÇÕES (X)", SOMA, {}, "1"},
        {"DESPESAS_ACOES", 41, {7, 1, 0}, "  Despesas Correntes", SQL, Despesa(kOutrasSubfuncoes, s1, kCorrente), "1"},
        {"DESPESAS_ACOES", 42, {7, 2, 0}, "  Despesas de Capital", SQL, Despesa(kOutrasSubfuncoes, s1, kCapital), "1"},
        {"DESPESAS_ACOES", 43, {8, 0, 0}, "TOTAL (XI) = (IV + V + VI + VII + VIII + IX + X)", SOMA, {}, "2"},

        {"APURACAO", 44, {1, 0, 0}, "Total das Despesas com ASPS (XII) = (XI)", SOMA, {}, "1"},
        {"APURACAO", 45, {2, 0, 0}, "(-) Restos a Pagar Não Processados Inscritos Indevidamente no Exercício sem Disponibilidade Financeira (XIII)", SOMA, {}, "1"},
        {"APURACAO", 46, {3, 0, 0}, "(-) Despesas Custeadas com Recursos Vinculados à Parcela do Percentual Mínimo que não foi Aplicada em ASPS em Exercícios Anteriores (XIV)", SQL, Modalidades(kAplicacaoDoMinimo, s1), "1"},
        {"APURACAO", 47, {4, 0, 0}, "(-) Despesas Custeadas com Disponibilidade de Caixa Vinculada aos Restos a Pagar Cancelados (XV)", SQL, Modalidades(kRestosCancelados, s1), "1"},
        {"APURACAO", 48, {5, 0, 0}, "(=) VALOR APLICADO EM ASPS (XVI) = (XII - XIII - XIV - XV)", SOMA, {}, "2"},
        {"APURACAO", 49, {6, 0, 0}, "Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x 15% (LC 141/2012)", SOMA, {}, "3"},
        {"APURACAO", 50, {7, 0, 0}, "Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x % (Lei Orgânica Municipal)", SOMA, {}, "4"},
        {"APURACAO", 51, {8, 0, 0}, "Diferença entre o Valor Aplicado e a Despesa Mínima a ser Aplicada (XVIII) = (XVI (d ou e) - XVII)", SOMA, {}, "5"},
        {"APURACAO", 52, {9, 0, 0}, "Limite não Cumprido (XIX) = (XVIII) (Quando valor for inferior a zero)", SOMA, {}, "6"},
        {"APURACAO", 53, {10, 0, 0}, "PERCENTUAL DA RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS APLICADO EM ASPS (XVI / III)*100 (mínimo de 15% conforme LC n° 141/2012 ou % da Lei Orgânica Municipal)", SOMA, {}, "7"},

        {"CONTROLE_PERCENTUAL", 54, {1, 0, 0}, linha54, SOMA, {}, "1"},
        {"CONTROLE_PERCENTUAL", 55, {2, 0, 0}, "Diferença de limite não cumprido em {ano-1} (saldo inicial igual ao saldo final do demonstrativo do exercício anterior)", SQL, Controle(kAplicacaoDoMinimo, kAnoAnterior), "1"},
        {"CONTROLE_PERCENTUAL", 56, {3, 0, 0}, "Diferença de limite não cumprido em Exercícios Anteriores (saldo inicial igual ao saldo final do demonstrativo do exercício anterior)", SQL, Controle(kAplicacaoDoMinimo, kAnosAnteriores), "1"},
        {"CONTROLE_PERCENTUAL", 57, {4, 0, 0}, "TOTAL DA DIFERENÇA DE LIMITE NÃO CUMPRIDO EM EXERCÍCIOS ANTERIORES (XX)", SOMA, {}, "2"},

        {kExecucaoRestos, 58, {1, 0, 0}, "Empenhos de {ano} ", SOMA, {}, "1"},
        {kExecucaoRestos, 59, {1, 0, 0}, "Empenhos de {ano-1} ", SOMA, {}, "1"},
        {kExecucaoRestos, 60, {1, 0, 0}, "Empenhos de {ano-2} ", SOMA, {}, "1"},
        {kExecucaoRestos, 61, {1, 0, 0}, "Empenhos de {ano-3} ", SOMA, {}, "1"},
        {kExecucaoRestos, 62, {1, 0, 0}, "Empenhos de {ano-4} e anteriores ", SOMA, {}, "1"},

        {"TOTAL_RESTOS", 63, {1, 0, 0}, "TOTAL DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS ATÉ O FINAL DO EXERCÍCIO ATUAL QUE AFETARAM O CUMPRIMENTO DO LIMITE (XXI) (soma dos saldos negativos da coluna \"v\")", SQL, {}, "1"},
        {"TOTAL_RESTOS", 64, {2, 0, 0}, "TOTAL DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS ATÉ O FINAL DO EXERCÍCIO ANTERIOR QUE AFETARAM O CUMPRIMENTO DO LIMITE (XXII) (valor informado no demonstrativo do exercício anterior)", SOMA, {}, "1"},
        {"TOTAL_RESTOS", 65, {3, 0, 0}, "TOTAL DOS RESTOS A PAGAR CANCELADOS OU PRESCRITOS NO EXERCÍCIO ATUAL QUE AFETARAM O CUMPRIMENTO DO LIMITE (XXIII) = (XXI - XXII) (Artigo 24 § 1º e 2º da LC 141/2012)", SOMA, {}, "1"},

        {"CONTROLE_RESTOS", 66, {1, 0, 0}, "Restos a pagar cancelados ou prescritos em {ano} a serem compensados (XXIV) (saldo inicial = XXIII)", SOMA, {}, "1"},
        {"CONTROLE_RESTOS", 67, {2, 0, 0}, "Restos a pagar cancelados ou prescritos em {ano-1} a serem compensados (XXV) (saldo inicial igual ao saldo final do demonstrativo do exercício anterior)", SQL, Controle(kRestosCancelados, kAnoAnterior), "1"},
        {"CONTROLE_RESTOS", 68, {3, 0, 0}, "Restos a pagar cancelados ou prescritos em exercícios anteriores a serem compensados (XXVI) (saldo inicial igual ao saldo final do demonstrativo do exercício anterior)", SQL, Controle(kRestosCancelados, kAnosAnteriores), "2"},
        {"CONTROLE_RESTOS", 69, {4, 0, 0}, "TOTAL DE RESTOS A PAGAR CANCELADOS OU PRESCRITOS A COMPENSAR (XXVII)", SOMA, {}, "3"},

        {"RECEITA_FINANCIAMENTO", 70, {1, 0, 0}, "RECEITAS DE TRANSFERÊNCIAS PARA A SAÚDE (XXVIII) ", SOMA, {}, "1"},
        {"RECEITA_FINANCIAMENTO", 71, {1, 1, 0}, "  Proveniente da União", SQL, ReceitaDe({"1718.03%", "1718.04%", "2418.03%", "2418.04%"}, {"1.214%", "1.215%"}), "1"},
        {"RECEITA_FINANCIAMENTO", 72, {1, 2, 0}, "  Proveniente dos Estados", SQL, ReceitaDe({"1728.03%", "2428.03%"}, {"1.213%"}), "1"},
        {"RECEITA_FINANCIAMENTO", 73, {1, 3, 0}, "  Proveniente de outros Municípios", SQL, ReceitaDe({"1738.01%"}, {"1.212%"}), "1"},
        {"RECEITA_FINANCIAMENTO", 74, {2, 0, 0}, "RECEITA DE OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS VINCULADAS A SAÚDE (XXIX)", SQL, ReceitaDe({"2118.01.2%", "2128.01.2%"}, {"1.230%"}), "1"},
        {"RECEITA_FINANCIAMENTO", 75, {3, 0, 0}, "OUTRAS RECEITAS (XXX)", SQL,
         {.receita = {{Mascara({"1718.10.1%", "2418.10.1%", "1728.10.1%", "2428.10.1%", "1738.10.1%", "2438.10.1%"}), Mascara({"1.220%"})},
                      {Mascara({"1321%"}), Mascara({"1.2%"})},
                      {std::nullopt, Mascara({"1.240%", "1.290%", "1.560%"})}}}, "1"},
        {"RECEITA_FINANCIAMENTO", 76, {4, 0, 0}, "TOTAL DE RECEITAS ADICIONAIS PARA FINANCIAMENTO DA SAÚDE (XXXI) = (XXVIII + XXIX + XXX)", SOMA, {}, "2"},

        {"DESPESAS_NAO_COMPUTADAS", 77, {1, 0, 0}, "ATENÇÃO BÁSICA (XXXII)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 78, {1, 1, 0}, "  Despesas Correntes", SQL, Despesa(k301, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 79, {1, 2, 0}, "  Despesas de Capital", SQL, Despesa(k301, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 80, {2, 0, 0}, "ASSISTÊNCIA HOSPITALAR E AMBULATORIAL (XXXIII)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 81, {2, 1, 0}, "  Despesas Correntes", SQL, Despesa(k302, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 82, {2, 2, 0}, "  Despesas de Capital", SQL, Despesa(k302, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 83, {3, 0, 0}, "SUPORTE PROFILÁTICO E TERAPÊUTICO (XXXIV)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 84, {3, 1, 0}, "  Despesas Correntes", SQL, Despesa(k303, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 85, {3, 2, 0}, "  Despesas de Capital", SQL, Despesa(k303, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 86, {4, 0, 0}, "VIGILÂNCIA SANITÁRIA (XXXV)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 87, {4, 1, 0}, "  Despesas Correntes", SQL, Despesa(k304, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 88, {4, 2, 0}, "  Despesas de Capital", SQL, Despesa(k304, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 89, {5, 0, 0}, "VIGILÂNCIA EPIDEMIOLÓGICA (XXXVI)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 90, {5, 1, 0}, "  Despesas Correntes", SQL, Despesa(k305, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 91, {5, 2, 0}, "  Despesas de Capital", SQL, Despesa(k305, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 92, {6, 0, 0}, "ALIMENTAÇÃO E NUTRIÇÃO (XXXVII)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 93, {6, 1, 0}, "  Despesas Correntes", SQL, Despesa(k306, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 94, {6, 2, 0}, "  Despesas de Capital", SQL, Despesa(k306, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 95, {7, 0, 0}, "OUTRAS SUBFUNÇÕES (XXXVIII)", SOMA, {}, "1"},
        {"DESPESAS_NAO_COMPUTADAS", 96, {7, 1, 0}, "  Despesas Correntes", SQL, Despesa(kOutrasSubfuncoes, s2, kCorrente), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 97, {7, 2, 0}, "  Despesas de Capital", SQL, Despesa(kOutrasSubfuncoes, s2, kCapital), "1"},
        {"DESPESAS_NAO_COMPUTADAS", 98, {8, 0, 0}, "TOTAL DAS DESPESAS NÃO COMPUTADAS NO CÁLCULO DO MÍNIMO (XXXIX) = (XXXII + XXXIII + XXXIV + XXXV + XXXVI + XXXVII + XXXVIII) ", SOMA, {}, "2"},

        // Lines 99 to 105 are "SQL" lines that the sums fill.
        {"DESPESA_TOTAIS", 99, {1, 0, 0}, "ATENÇÃO BÁSICA (XL) = (IV + XXXII)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 100, {2, 0, 0}, "ASSISTÊNCIA HOSPITALAR E AMBULATORIAL (XLI) = (V + XXXIII)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 101, {3, 0, 0}, "SUPORTE PROFILÁTICO E TERAPÊUTICO (XLII) = (VI + XXXIV)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 102, {4, 0, 0}, "VIGILÂNCIA SANITÁRIA (XLIII) = (VII + XXXV)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 103, {5, 0, 0}, "VIGILÂNCIA EPIDEMIOLÓGICA (XLIV) = (VIII + XXXVI)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 104, {6, 0, 0}, "ALIMENTAÇÃO E NUTRIÇÃO (XLV) = (XIX + XXXVII)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 105, {7, 0, 0}, "OUTRAS SUBFUNÇÕES (XLVI) = (X + XXXVIII)", SQL, {}, "1"},
        {"DESPESA_TOTAIS", 106, {8, 0, 0}, "TOTAL DAS DESPESAS COM SAÚDE (XLVII) = (XI + XXXIX)", SOMA, {}, "2"},
        {"DESPESA_TOTAIS", 107, {9, 0, 0}, "(-) Despesas executadas com recursos provenientes das transferências de recursos de outros entes)", SQL, Despesa(kSaude, {{kTransferencias}}, kCorrenteOuCapital), "3"},
        {"DESPESA_TOTAIS", 108, {10, 0, 0}, "TOTAL DAS DESPESAS EXECUTADAS COM RECURSOS PRÓPRIOS (XLVIII)", SOMA, {}, "4"},
    };
    // clang-format on
}

std::span<const Soma> SomasDoAnexo12() {
    // clang-format off
    static const Soma kSomas[] = {
        {1, "RECEITA_IMPOSTOS", 2, "3+4+"},
        {1, "RECEITA_IMPOSTOS", 5, "6+7+"},
        {1, "RECEITA_IMPOSTOS", 8, "9+10+"},
        {1, "RECEITA_IMPOSTOS", 1, "2+5+8+11+"},
        {1, "RECEITA_IMPOSTOS", 18, "19+20+"},
        {1, "RECEITA_IMPOSTOS", 12, "13+14+15+16+17+18+"},
        {1, "RECEITA_IMPOSTOS", 21, "1+12+"},
        {2, "DESPESAS_ACOES", 22, "23+24+"},
        {2, "DESPESAS_ACOES", 25, "26+27+"},
        {2, "DESPESAS_ACOES", 28, "29+30+"},
        {2, "DESPESAS_ACOES", 31, "32+33+"},
        {2, "DESPESAS_ACOES", 34, "35+36+"},
        {2, "DESPESAS_ACOES", 37, "38+39+"},
        {2, "DESPESAS_ACOES", 40, "41+42+"},
        {2, "DESPESAS_ACOES", 43, "22+25+28+31+34+37+40+"},
        {3, "APURACAO", 44, "43+"},
        {3, "APURACAO", 48, "44+45-46-47-"},
        {4, "CONTROLE_PERCENTUAL", 57, "54+55+56+"},
        {6, "CONTROLE_RESTOS", 69, "66+67+68+"},
        {7, "RECEITA_FINANCIAMENTO", 70, "71+72+73+"},
        {7, "RECEITA_FINANCIAMENTO", 76, "70+74+75+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 77, "78+79+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 80, "81+82+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 83, "84+85+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 86, "87+88+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 89, "90+91+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 92, "93+94+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 95, "96+97+"},
        {8, "DESPESAS_NAO_COMPUTADAS", 98, "77+80+83+86+89+92+95+"},
        {9, "DESPESA_TOTAIS", 99, "22+77+"},
        {9, "DESPESA_TOTAIS", 100, "25+80+"},
        {9, "DESPESA_TOTAIS", 101, "28+83+"},
        {9, "DESPESA_TOTAIS", 102, "31+86+"},
        {9, "DESPESA_TOTAIS", 103, "34+89+"},
        {9, "DESPESA_TOTAIS", 104, "37+92+"},
        {9, "DESPESA_TOTAIS", 105, "40+95+"},
        {9, "DESPESA_TOTAIS", 106, "43+98+"},
        {9, "DESPESA_TOTAIS", 108, "106+107-"},
    };
    // clang-format on
    return kSomas;
}

namespace {

// FAZ_SOMA: the revenue columns, PERC1 over the updated forecast.
const OperacaoDeSoma SomaDeReceita(const char* grupo) {
    return {grupo, {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA"}, Termos::NoAnexo, [](LinhasDoAnexo& linhas, int alvo) {
                Row& linha = *linhas.Acha(alvo);
                linha.Set("PERC1", Percentual(linha.Money("ACUMULADA"), linha.Money("DOT_ATUAL")));
            }};
}

// FAZ_SOMA_DESPESA: the expense columns, PERC1 to PERC3 over the updated appropriation.
const OperacaoDeSoma SomaDeDespesa(const char* grupo) {
    return {grupo,
            {"DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "RP_NAO_PROCESSADO", "DPAG_ACUMULADA"},
            Termos::NoAnexo,
            [](LinhasDoAnexo& linhas, int alvo) { PercentuaisDaDespesa(*linhas.Acha(alvo)); }};
}

// FAZ_SOMA_CONTROLES: the opening balance, the three execution columns and the closing balance.
const OperacaoDeSoma SomaDeControle(const char* grupo) {
    return {grupo, {"DOT_INICIAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "VALOR"}, Termos::NoAnexo};
}

} // namespace

std::span<const OperacaoDeSoma> OperacoesDoAnexo12() {
    static const OperacaoDeSoma kOperacoes[] = {
        SomaDeReceita("RECEITA_IMPOSTOS"),
        SomaDeDespesa("DESPESAS_ACOES"),
        SomaDeDespesa("APURACAO"),
        SomaDeControle("CONTROLE_PERCENTUAL"),
        SomaDeControle("CONTROLE_RESTOS"),
        SomaDeReceita("RECEITA_FINANCIAMENTO"),
        SomaDeDespesa("DESPESAS_NAO_COMPUTADAS"),
        SomaDeDespesa("DESPESA_TOTAIS"),
    };
    return kOperacoes;
}

} // namespace fiscal_reports::rreo12
