// What the education statements need beyond the rest of the books: the taxes and transfers whose share goes to
// education and to the FUNDEB, the FUNDEB's creche and pre-school, secondary schooling and school transport (each
// source's forecast covering its appropriations), the court's marks of the sources and school levels, the
// salário-educação account, a pending reconciliation item and the annex's note and errata.
#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"

namespace demo {
namespace {

struct Receita {
    int empresa;
    const char* codlo;
    const char* codre;
    int thousands;
    const char* fonte;
    bool deduzidaAoFundeb = false;
};

// clang-format off
constexpr Receita kReceitas[] = {
    {kPrefeitura, "020201", "1118.01.1.2.00", 180, "101000"},          // IPTU fines, for the schools below
    {kPrefeitura, "020201", "1118.02.4.2.00", 90, kFonteOrdinaria}, // charges on the ISS
    {kPrefeitura, "020201", "1718.01.3.1.00", 320, kFonteOrdinaria},    // FPM of December
    {kPrefeitura, "020201", "1718.01.4.1.00", 300, kFonteOrdinaria},    // FPM of July
    {kPrefeitura, "020201", "1728.01.3.1.00", 60, kFonteOrdinaria, true},  // IPI on exports
    {kPrefeitura, "020201", "1718.01.5.1.00", 45, kFonteOrdinaria, true},  // ITR
    {kPrefeitura, "020201", "1718.06.1.1.00", 25, kFonteOrdinaria, true},  // ICMS relief
    {kPrefeitura, "020201", "1718.01.8.1.00", 6, kFonteOrdinaria},      // IOF-ouro
    {kFundeb, "020302", "1758.01.1.1.00", 320, "118000"},
    {kFundeb, "020302", "1758.01.1.1.00", 150, "119000"},
    {kFundeb, "020302", "1321.00.1.1.00", 12, "118000"},
    {kFundeb, "020302", "1321.00.1.1.00", 6, "119000"},
};
// clang-format on

struct Escola {
    int empresa;
    const char* codlo;
    const char* cfpro;
    const char* nome;
    const char* catec;
    int thousands;
    const char* fonte;
    const char* nivel; // TIPO_ZUVA
};

// Their actions are numbered past those of the budget and of its regional copies.
constexpr Escola kEscolas[] = {
    {kFundeb, "020302", "12.365.0003.2990", "Manutenção das Creches", "3.1.90.11", 332, "118000", "CR"},
    {kFundeb, "020302", "12.365.0003.2991", "Manutenção da Pré-Escola", "3.3.90.30", 156, "119000", "PE"},
    {kPrefeitura, "020301", "12.365.0003.2992", "Material da Pré-Escola", "3.3.90.30", 130, "101000", "PE"},
    {kPrefeitura, "020301", "12.362.0003.2993", "Apoio ao Ensino Médio", "3.3.90.39", 50, "101000", nullptr},
    {kPrefeitura, "020301", "12.361.0003.2994", "Transporte Escolar", "3.3.90.39", 820, kFonteOrdinaria, "EF"},
};

Currency Milhares(const Year& year, int thousands) {
    return Currency::FromInteger(qint64{thousands} * 1000 * year.Scale());
}

QString Acao(Books& books, const Escola& escola) {
    return InsereAcao(books, escola.cfpro, escola.nome);
}

// The law's forecasts and appropriations; the year's collections and spending come with every other sheet's.
void Orca(Year& year) {
    Books& books = year.books;
    for (const Receita& receita : kReceitas) {
        const FichaReceita ficha = Prever(
            books, {receita.empresa, receita.codlo, receita.codre, receita.fonte, Milhares(year, receita.thousands)});
        if (receita.deduzidaAoFundeb)
            PreverDeducao(books, ficha, ficha.previsao.MulDiv(1, 5).Rounded());
    }
    books.Insert("TABSUBFUNCAO", {{"SUBFUNCAO", "362"}, {"NOME", "Ensino Médio"}});
    for (const Escola& escola : kEscolas) {
        const FichaDespesa ficha =
            Orcar(books, {escola.empresa, escola.codlo, Acao(books, escola), escola.catec + QString(".00"),
                          escola.fonte, Milhares(year, escola.thousands)});
        if (escola.nivel)
            books.Execute("UPDATE DESDIS SET TIPO_ZUVA = ? WHERE FICHA = ?", {escola.nivel, ficha.numero});
    }
}

// The court's marks: the school level of the schools already in the budget, and at the year's end the education
// (function 12) and health (10) shares of the ordinary source on sheets, commitments and bank details.
void Marca(Year& year) {
    Books& books = year.books;
    books.Execute("UPDATE DESDIS SET TIPO_ZUVA = 'EF' WHERE CFPRO STARTING WITH '12.361' AND TIPO_ZUVA IS NULL", {});
    books.Execute("UPDATE DESDIS SET TIPO_ZUVA = 'CR' WHERE CFPRO STARTING WITH '12.365' AND TIPO_ZUVA IS NULL", {});
    year.On(12, 31, [&books](QDate) {
        books.Execute(R"(
            UPDATE DESDIS SET TIPO_MSC = CASE WHEN CFPRO STARTING WITH '12' THEN 'ED'
                                              WHEN CFPRO STARTING WITH '10' THEN 'SD' ELSE 'N' END
            WHERE FONTE_STN LIKE '_.001%')",
                      {});
        books.Execute(R"(
            UPDATE DESPES E SET TIPO_MSC = (
                SELECT CASE WHEN COALESCE(D.CFPRO, E.CFPRO_ANT) STARTING WITH '12' THEN 'ED'
                            WHEN COALESCE(D.CFPRO, E.CFPRO_ANT) STARTING WITH '10' THEN 'SD' ELSE 'N' END
                FROM DESDIS D WHERE D.FICHA = E.FICHA)
            WHERE E.FONTE_STN LIKE '_.001%')",
                      {});
        books.Execute("UPDATE DESCON_DETALHE SET TIPO_MSC = 'N' WHERE FONTE_STN LIKE '_.001%'", {});
    });
}

// A creche's cook is paid from the FUNDEB's account, which keeps the INSS withheld until it goes to the INSS.
void PagaComRetencao(Year& year) {
    Books& books = year.books;
    year.On(4, 15, [&books](QDate dia) {
        const FichaDespesa ficha = books.Despesa(kFundeb, "3.1.90.11", "118000");
        EmpenharEPagar(books, {.data = dia, .ficha = ficha, .valor = 2'450_brl, .credor = kFornecedor},
                       {{books.Extra(kFundeb, "218810102"), 269.50_brl}});
    });
}

void Registra(Year& year) {
    Books& books = year.books;
    // The salário-educação has its own account, and the FUNDEB's and its are told by their kind.
    books.Execute("UPDATE DESCON SET TIPO = 'QE' WHERE CONTA IN "
                  "(SELECT CONTA FROM DESCON_DETALHE WHERE FONTE_STN LIKE '_.120%')",
                  {});
    year.On(1, 2, [&books](QDate) { books.Execute("UPDATE PARAMSTN SET TIPO_CONTA = 'S'", {}); });
    // The bank took a fee from the FUNDEB's account that the books will only see in January.
    const ContaBancaria fundeb = books.Banco(kFundeb, "118000");
    books.Insert("CONCILIACAO_PENDENTE",
                 {{"CONTA", fundeb.conta}, {"GRUPO", 2}, {"DATA", books.Dia(12, 28)}, {"DEBIT", 38.40}});
    books.Insert("LC101_NOTA",
                 {{"TIPO", "RRE"},
                  {"ANEXO", "ANEXO VIII - Demonstrativo das Receitas e Despesas com Manutenção e "
                            "Desenvolvimento do Ensino"},
                  {"PERIODO", "6"},
                  {"NOTAEXPLICATIVA", "As creches e a pré-escola passaram a ser custeadas pelo FUNDEB."}});
    books.Insert("PPA_LDO_NOTA", {{"TIPO", "RRE"},
                                  {"ANEXO", "ANEXO VIII - Demonstrativo das Receitas e Despesas com Manutenção e "
                                            "Desenvolvimento do Ensino"},
                                  {"NOTAEXPLICATIVA", "Republicado para incluir o ensino médio."}});
}

} // namespace

void AddEducation(Year& year) {
    Orca(year);
    PagaComRetencao(year);
    Marca(year);
    Registra(year);
}

} // namespace demo
