// ANEXO_RREO_03 of December: the current net revenue of the twelve months, as the fiscal report of the national
// layout computes and stores it, from the receipts and forecasts of the year.
#include "demo/municipality/general_balance.h"

#include <array>
#include <map>

namespace demo {
namespace {

constexpr int kMeses = 12;
constexpr char kMesDeReferencia[] = "12";

enum class Tipo { Consulta, Soma, Meses };

struct Linha {
    int codigo;
    std::array<int, 3> niveis;
    const char* descricao;
    Tipo tipo = Tipo::Consulta;
    const char* receita = "";      // The condition on the revenue sheet Y.
    const char* deducao = nullptr; // On a deduction sheet Y and the deducted one X; null for the usual, "" for none.
    const char* juncao = "";
};

constexpr char kEntidadePrevidenciaria[] = "INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA ";

// clang-format off
constexpr Linha kLinhas[] = {
    {1, {1, 0, 0}, "RECEITAS CORRENTES (I) ", Tipo::Soma},
    {2, {1, 1, 0}, "  Impostos, Taxas e Contribuições de Melhoria", Tipo::Soma},
    {3, {1, 1, 10}, "    IPTU ", Tipo::Consulta, "AND (Y.CODRE LIKE '1118.01.1%') "},
    {4, {1, 1, 20}, "    ISS ", Tipo::Consulta, "AND ((Y.CODRE LIKE '1118.02.3%') OR (Y.CODRE LIKE '1118.02.4%')) ",
     " AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') AND (Y.CODRE NOT LIKE '97%')  "
     "AND (X.CODRE LIKE '1118.02.3%') AND (X.CODRE NOT LIKE '1118.02.4%') "},
    {5, {1, 1, 30}, "    ITBI ", Tipo::Consulta, "AND (Y.CODRE LIKE '1118.01.4%') "},
    {6, {1, 1, 30}, "    IRRF ", Tipo::Consulta, "AND ((Y.CODRE LIKE '1113.03.1%') OR (Y.CODRE LIKE '1113.03.4%'))"},
    {7, {1, 1, 40}, "    Outros Impostos, Taxas e Contribuições de Melhoria ", Tipo::Consulta,
     "AND (Y.CODRE LIKE '11%') AND (Y.CODRE NOT LIKE '1118.01.1%') AND (Y.CODRE NOT LIKE '1118.02.3%') "
     "AND (Y.CODRE NOT LIKE '1118.02.4%') AND (Y.CODRE NOT LIKE '1118.01.4%') AND (Y.CODRE NOT LIKE '1113.03.1%') "
     "AND (Y.CODRE NOT LIKE '1113.03.4%') "},
    {8, {1, 2, 0}, "  Contribuições ", Tipo::Consulta,
     "AND (Y.CODRE LIKE '12%') AND (Y.CODRE NOT LIKE '1218.03%') AND (Y.CODRE NOT LIKE '1218.04%') "},
    {9, {1, 3, 0}, "  Receita Patrimonial", Tipo::Soma},
    {10, {1, 3, 10}, "    Rendimentos de Aplicação Financeira ", Tipo::Consulta,
     " AND ((Y.CODRE LIKE '1321.00.1%') OR (Y.CODRE LIKE '1321.00.2%') OR (Y.CODRE LIKE '1321.00.3%')  "
     "OR (Y.CODRE LIKE '1321.00.4%') OR (Y.CODRE LIKE '1321.00.5%') OR (Y.CODRE LIKE '1329.00.1%')) "},
    {11, {1, 3, 20}, "    Outras Receitas Patrimoniais  ", Tipo::Consulta,
     "AND (Y.CODRE LIKE '13%') AND (Y.CODRE NOT LIKE '1321.00.1%') AND (Y.CODRE NOT LIKE '1321.00.2%') "
     "AND (Y.CODRE NOT LIKE '1321.00.3%')  AND (Y.CODRE NOT LIKE '1321.00.4%') AND (Y.CODRE NOT LIKE '1321.00.5%') "
     "AND (Y.CODRE NOT LIKE '1329.00.1%') "},
    {12, {1, 4, 0}, "  Receita Agropecuária ", Tipo::Consulta, "AND (Y.CODRE LIKE '14%') "},
    {13, {1, 5, 0}, "  Receita Industrial ", Tipo::Consulta, "AND (Y.CODRE LIKE '15%') "},
    {14, {1, 6, 0}, "  Receita de Serviços ", Tipo::Consulta, "AND (Y.CODRE LIKE '16%') "},
    {15, {1, 7, 0}, "  Transferências Correntes ", Tipo::Soma},
    {16, {1, 7, 10}, "    Cota Parte do FPM ", Tipo::Consulta,
     "AND ((Y.CODRE LIKE '1718.01.2%') OR (Y.CODRE LIKE '1718.01.3%') OR (Y.CODRE LIKE '1718.01.4%')) "},
    {17, {1, 7, 20}, "    Cota Parte do ICMS ", Tipo::Consulta, "AND (Y.CODRE LIKE '1728.01.1%') "},
    {18, {1, 7, 30}, "    Cota Parte do IPVA ", Tipo::Consulta, "AND (Y.CODRE LIKE '1728.01.2%') "},
    {19, {1, 7, 40}, "    Cota Parte do ITR ", Tipo::Consulta, "AND (Y.CODRE LIKE '1718.01.5%') ",
     " AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') AND (Y.CODRE NOT LIKE '97%')  "
     "AND (X.CODRE LIKE '1728.01.5%') "},
    {20, {1, 7, 50}, "    Transferências da LC 87/1996 ", Tipo::Consulta, "AND (Y.CODRE LIKE '1718.06.1%') "},
    {21, {1, 7, 60}, "    Transferências da LC 61/1989 ", Tipo::Consulta, "AND (Y.CODRE LIKE '1728.01.3%') "},
    {22, {1, 7, 70}, "    Transferencias do FUNDEB ", Tipo::Consulta,
     "AND ((Y.CODRE LIKE '1758.01.1%') OR (Y.CODRE LIKE '1718.09.1%'))"},
    {23, {1, 7, 80}, "    Outras Transferências Correntes ", Tipo::Consulta,
     "AND (Y.CODRE LIKE '17%') AND (Y.CODRE NOT LIKE '1718.01.2%') AND (Y.CODRE NOT LIKE '1718.01.3%') "
     "AND (Y.CODRE NOT LIKE '1718.01.4%') AND (Y.CODRE NOT LIKE '1728.01.1%') AND (Y.CODRE NOT LIKE '1728.01.2%') "
     "AND (Y.CODRE NOT LIKE '1718.01.5%') AND (Y.CODRE NOT LIKE '1718.06.1%') AND (Y.CODRE NOT LIKE '1728.01.3%') "
     "AND (Y.CODRE NOT LIKE '1758.01.1%') AND (Y.CODRE NOT LIKE '1718.09.1%') "},
    {24, {1, 8, 0}, "  Outras Receitas Correntes ", Tipo::Consulta,
     " AND ((Y.CODRE LIKE '19%') OR (Y.CODRE LIKE '2___.__._.2%') OR (Y.CODRE LIKE '2___.__._.4%') "
     "OR (Y.CODRE LIKE '2___.__._.5%')  OR (Y.CODRE LIKE '2___.__._.6%') OR (Y.CODRE LIKE '2___.__._.7%') "
     "OR (Y.CODRE LIKE '2___.__._.8%')) "},
    {25, {2, 0, 0}, "DEDUÇÕES (II) ", Tipo::Soma},
    {26, {2, 1, 0}, "  Contribuição do Servidor para o Plano de Previdência ", Tipo::Consulta,
     " AND ((Y.CODRE LIKE '1218.01%') OR (Y.CODRE LIKE '1218.02%')) AND T.TIPO = 8", nullptr, kEntidadePrevidenciaria},
    {27, {2, 2, 0}, "  Compensação Financeira entre Regimes de Previdência ", Tipo::Consulta,
     " AND (Y.CODRE LIKE '1990.03%') "},
    {28, {2, 3, 0}, "  Dedução de Receita para Formação do Fundeb ", Tipo::Consulta,
     "AND ((Y.CODRE LIKE '95%') OR (Y.CODRE LIKE '97%')) ", ""},
    {29, {3, 0, 0}, "RECEITA CORRENTE LÍQUIDA (I)-(II) ", Tipo::Soma},
    {30, {4, 0, 0}, "( - ) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, "
                    "da CF) (IV) ", Tipo::Consulta, "AND ((Y.CODRE LIKE '171%') AND (Y.COMPFR_STN LIKE '3110'))"},
    {31, {5, 0, 0}, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA PARA CÁLCULO DOS LIMITES DE ENDIVIDAMENTO (V) = "
                    "(III - IV) ", Tipo::Soma},
    {32, {6, 0, 0}, "( - ) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16, "
                    "da CF) (VI) ", Tipo::Consulta, "AND ((Y.CODRE LIKE '171%') AND (Y.COMPFR_STN LIKE '3120'))"},
    {33, {7, 0, 0}, "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = "
                    "(V - VI) ", Tipo::Soma},
    {0, {0, 0, 0}, "MESES", Tipo::Meses},
};
// clang-format on

// The deductions are stored with their sign turned, so that line 25 adds them up.
constexpr int kDeducaoDoFundeb = 28;

struct Parcela {
    int codigo;
    int sinal;
};

struct Soma {
    int codigo;
    std::vector<Parcela> parcelas;
};

// In this order: each total is complete before a later one reads it.
const Soma kSomas[] = {
    {2, {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
    {9, {{10, 1}, {11, 1}}},
    {15, {{16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}}},
    {1, {{2, 1}, {8, 1}, {9, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {24, 1}}},
    {25, {{26, 1}, {27, 1}, {28, 1}}},
    {29, {{1, 1}, {25, -1}}},
    {31, {{29, 1}, {30, -1}}},
    {33, {{31, 1}, {32, -1}}},
};

struct Valores {
    std::array<Currency, kMeses> meses; // January first.
    Currency previsao;
};

// Deductions from the line's own revenues, but those of 95, 97 and 999, which lines of their own take.
QString DeducaoUsual(const Linha& linha) {
    QString condicao = QString(linha.receita).trimmed().mid(3);
    condicao.replace("Y.", "X.");
    return " AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') "
           "AND (Y.CODRE NOT LIKE '97%')  AND " +
           condicao;
}

Valores Calcula(db::Connection& books, const Linha& linha) {
    const QString deducao = linha.deducao ? QString(linha.deducao) : DeducaoUsual(linha);
    QString meses = QString("SELECT EXTRACT(MONTH FROM Z.DTLAN), SUM(Z.VAREC) FROM RECEIT Z "
                            "INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA %1 WHERE Y.EXTRA = 'N' %2 GROUP BY 1")
                        .arg(linha.juncao, linha.receita);
    if (!deducao.isEmpty()) {
        meses += QString(" UNION ALL SELECT EXTRACT(MONTH FROM Z.DTLAN), SUM(Z.VAREC) FROM RECEIT Z "
                         "INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA INNER JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ %1 "
                         "WHERE Y.EXTRA = 'N' %2 GROUP BY 1")
                     .arg(linha.juncao, deducao);
    }
    const int sinal = linha.codigo == kDeducaoDoFundeb ? -1 : 1;
    Valores valores;
    for (const db::Row& row : books.Query(meses, {}))
        valores.meses[static_cast<size_t>(row.At(0).Int() - 1)] += row.At(1).Money() * sinal;
    const QString previsao =
        QString("SELECT COALESCE(SUM(COALESCE(Y.TOTOR, 0) + COALESCE((SELECT SUM(Z.VALOR) FROM RECALP Z "
                "WHERE Z.FICHA = Y.FICHA), 0)), 0) FROM RECDIS Y %1 WHERE Y.EXTRA = 'N' %2")
            .arg(linha.juncao, linha.receita);
    valores.previsao = books.Scalar(previsao, {}).Money() * sinal;
    return valores;
}

Valores Somado(const std::map<int, Valores>& linhas, const std::vector<Parcela>& parcelas) {
    Valores soma;
    for (const Parcela& parcela : parcelas) {
        const Valores& valores = linhas.at(parcela.codigo);
        for (int mes = 0; mes < kMeses; ++mes)
            soma.meses[static_cast<size_t>(mes)] += valores.meses[static_cast<size_t>(mes)] * parcela.sinal;
        soma.previsao += valores.previsao * parcela.sinal;
    }
    return soma;
}

// The report breaks its print on the last lines, one group each.
QString Impressao(const Linha& linha) {
    return linha.codigo >= 29 ? QString::number(linha.codigo - 27) : "1";
}

} // namespace

void GuardaReceitaCorrenteLiquida(Books& books) {
    std::map<int, Valores> valores;
    for (const Linha& linha : kLinhas) {
        if (linha.tipo == Tipo::Consulta)
            valores[linha.codigo] = Calcula(books.Database(), linha);
    }
    for (const Soma& soma : kSomas)
        valores[soma.codigo] = Somado(valores, soma.parcelas);

    for (const Linha& linha : kLinhas) {
        Fields fields{{"NIVEL_1", linha.niveis[0]},
                      {"NIVEL_2", linha.niveis[1]},
                      {"NIVEL_3", linha.niveis[2]},
                      {"CODIGO", linha.codigo},
                      {"MES", kMesDeReferencia},
                      {"DESCRICAO", QString::fromUtf8(linha.descricao)},
                      {"FILTRO", std::array{"SQL", "SOMA", "MES"}[static_cast<size_t>(linha.tipo)]},
                      {"TIPO_RELATORIO", "RECEITA"},
                      {"ANO", QString::number(books.Ano())},
                      {"LAYOUT_STN", "S"},
                      {"TIPO_IMPRESSAO", Impressao(linha)}};
        static constexpr const char* kColunas[kMeses] = {"MES1", "MES2", "MES3", "MES4",  "MES5",  "MES6",
                                                         "MES7", "MES8", "MES9", "MES10", "MES11", "MES12"};
        // The caption line holds each column's month and year: 122020 is December 2020, 12020 January.
        const bool legenda = linha.tipo == Tipo::Meses;
        const Valores linhaValores = legenda ? Valores{} : valores.at(linha.codigo);
        Currency total;
        for (int mes = 0; mes < kMeses; ++mes) {
            const Currency valor = legenda ? Currency::FromInteger((mes + 1) * 10'000 + books.Ano())
                                           : linhaValores.meses[static_cast<size_t>(mes)];
            fields.emplace_back(kColunas[mes], valor);
            total += legenda ? Currency() : valor;
        }
        fields.emplace_back("TOTAL", total);
        fields.emplace_back("DOT_ATUAL", linhaValores.previsao);
        books.Insert("ANEXO_RREO_03", fields);
    }
}

} // namespace demo
