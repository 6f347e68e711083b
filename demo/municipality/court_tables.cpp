// TCE_PCASP.FDB: the tables that the suite distributes to all its clients.
#include "demo/codes/receitas.h"
#include "demo/municipality/areas.h"
#include "platform/db/transaction.h"

namespace demo {
namespace {

// The revenues that a deduction may be taken from, and their headings.
constexpr const char* kDeductible[] = {"1000", "11", "1700", "1710", "1718.00", "1718.01", "172"};

void InsertExpenseCodes(Year& year) {
    db::Statement insert(year.pcasp, "INSERT INTO TABCATEC (UF, ANO, CATEC, DESCRICAO) VALUES ('ZZ', ?, ?, ?)");
    for (const db::Row& row : year.books.Database().Query("SELECT CATEC, NOME FROM TABCATEC ORDER BY CATEC"))
        insert.Execute({kOpenYear, row.Text("CATEC").remove(u'.'), row["NOME"]});
}

void InsertDeductionCodes(Year& year) {
    db::Statement insert(year.pcasp,
                         "INSERT INTO TABRECEITA_DEPARA (UF, ANO, CODRE, DESCRICAO, TIPO) VALUES ('MS', ?, ?, ?, ?)");
    for (const NaturezaDeReceita& natureza : NaturezasDeReceita()) {
        QString codre = natureza.codre;
        if (std::ranges::any_of(kDeductible, [&](const char* prefix) { return codre.startsWith(prefix); })) {
            insert.Execute({kOpenYear, "9" + codre.remove(u'.').left(8), QString("Dedução - ") + natureza.nome,
                            natureza.variacao ? "A" : "S"});
        }
    }
}

// The sources that revenue codes admit in MG and GO, whose courts bind them; the books of MS never read them.
void InsertRevenueSources(Year& year) {
    db::Statement insert(year.pcasp, "INSERT INTO TABRECEITA_FONTE (EXERCICIO, UF, CODRE, FONTE_ORIGEM, FRG, FRC, "
                                     "VINGRUPO) VALUES (?, ?, ?, 'N', ?, ?, ?)");
    const std::tuple<const char*, const char*, const char*, const char*, const char*> rows[] = {
        {"MG", "1.1.1.2.50.0.1.00", "1", "00", "100"}, {"MG", "1.1.1.2.50.0.1.00", "1", "01", "101"},
        {"MG", "1.7.1.8.01.2.1.00", "1", "00", "100"}, {"GO", "1.1.1.2.50.0.1.00", "1", "00", "100"},
        {"GO", "1.1.1.2.50.0.1.00", "2", "00", "200"}, {"GO", "1.7.1.8.03.1.1.00", "1", "14", "114"},
    };
    for (const auto& [uf, codre, frg, frc, vingrupo] : rows)
        insert.Execute({kOpenYear, uf, codre, frg, frc, vingrupo});
}

} // namespace

void AddCourtTables(Year& year) {
    db::Transaction transaction(year.pcasp);
    InsertExpenseCodes(year);
    InsertDeductionCodes(year);
    InsertRevenueSources(year);
    // An account that the court renumbered. Neither year uses the old number, so both read alike with or without it.
    year.pcasp.Execute(
        "INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL) VALUES ('MS', :ano, '218810199', '218810115')",
        {{"ano", QString::number(kOpenYear)}});
    transaction.Commit();
}

} // namespace demo
