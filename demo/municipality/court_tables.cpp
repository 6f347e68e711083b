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

} // namespace

void AddCourtTables(Year& year) {
    db::Transaction transaction(year.pcasp);
    InsertExpenseCodes(year);
    InsertDeductionCodes(year);
    // An account that the court renumbered. Neither year uses the old number, so both read alike with or without it.
    year.pcasp.Execute(
        "INSERT INTO CORRELACAO (UF, ANO, CONTAANTERIOR, CONTAATUAL) VALUES ('MS', :ano, '218810199', '218810115')",
        {{"ano", QString::number(kOpenYear)}});
    transaction.Commit();
}

} // namespace demo
