// What the education statements need beyond the budget's schools and the revenue shared with education: the court's
// marks of the sources and school levels, a withholding and an amount to recover in the FUNDEB's account, last year's
// FUNDEB spent before April, the salário-educação account, a pending reconciliation item and the annex's note and
// errata.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

// The court's marks: the school level of the budget's schools (secondary schooling has none), and at the year's end the
// education (function 12) and health (10) shares of the ordinary source on sheets, commitments and bank details.
void Marca(Year& year) {
    Books& books = year.books;
    books.Execute("UPDATE DESDIS SET TIPO_ZUVA = 'PE' WHERE CFPRO STARTING WITH '12.365' AND PROJATIV IN "
                  "(SELECT PROJATIV FROM TABPROJATIV WHERE NOME CONTAINING 'Pré-Escola')",
                  {});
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

// A school's cook is paid from the FUNDEB's account, which keeps the INSS withheld until it goes to the INSS.
void PagaComRetencao(Year& year) {
    Books& books = year.books;
    year.On(4, 15, [&books](QDate dia) {
        const FichaDespesa ficha = books.Despesa(kFundeb, "3.1.90.11", "118000");
        EmpenharEPagar(books, {.data = dia, .ficha = ficha, .valor = 2'450_brl, .credor = kFornecedor},
                       {{books.Extra(kFundeb, "218810102"), 269.50_brl}});
    });
}

// The FUNDEB pays its employees' salário-família from its account and recovers part of it from the INSS.
void AdiantaSalarioFamilia(Year& year) {
    Books& books = year.books;
    year.On(6, 5, [&books](QDate dia) {
        PagarExtra(books, {dia, books.Extra(kFundeb, "113810800"), 186.40_brl, books.Banco(kFundeb, "118000")});
    });
    year.On(8, 20, [&books](QDate dia) {
        ReceberExtra(books, {dia, books.Extra(kFundeb, "113810800"), 124.25_brl, books.Banco(kFundeb, "118000")});
    });
}

// Last year's FUNDEB balance goes to the detail of its previous-exercise source, which pays teachers' salaries
// before the end of March.
void GastaOSaldoAnterior(Year& year) {
    Books& books = year.books;
    year.On(1, 2, [&books](QDate dia) {
        Transferir(books, dia, books.Banco(kFundeb, "118000"), books.Banco(kFundeb, "218000"), 1'250_brl);
    });
    year.On(3, 20, [&books](QDate dia) {
        const Empenho empenho = Empenhar(books, {dia, books.Despesa(kFundeb, "3.1.90.11", "118000"), 980.60_brl});
        const Liquidacao liquidacao = Liquidar(books, empenho, dia, 980.60_brl);
        Pagar(books, liquidacao, {.data = dia, .saques = {{books.Banco(kFundeb, "218000"), 980.60_brl}}});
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
    PagaComRetencao(year);
    AdiantaSalarioFamilia(year);
    GastaOSaldoAnterior(year);
    Marca(year);
    Registra(year);
}

} // namespace demo
