// The mechanism of the annexes that are one query printed as a list or a card: a member is a row of its family's
// table, and this reads and prints it.
#pragma once

#include "annexes/contexto.h"
#include "core/print/relatorio.h"
#include "platform/db/sql.h"
#include "platform/table/table.h"

namespace annexes::lista {

// What a report does when its query finds nothing.
enum class SemDados { Branco, Avisa };

struct Membro {
    const char* titulo;
    const char* layout;
    // Binds :entidade, :vinculo and any of :inicio and :fim (the date edits) and :mesInicio and :mesFim (the month).
    // Also :fimEmTexto, the end date as "31.03.2020", and :mes and :ano, the month and the exercise as the typed
    // tables keep them ("03", "2020").
    const char* consulta;
    const char* colunaDaEntidade;
    SemDados semDados = SemDados::Branco;
    const char* mensagemSemDados = nullptr; // the shared one when none
    std::vector<Field> campos;              // copied by name from the query
    const char* aliasDoVinculo = nullptr;   // the resource link, for the monthly annexes
    void (*completa)(Row& linha) = nullptr;
    const char* consultaAntesDe2020 = nullptr; // where the books of earlier exercises keep the rows elsewhere
};

Table Carrega(TDM& dm, const Contexto& contexto, const Membro& membro);
// The rows of a query, copied by name into the fields that it has.
Table Le(TDM& dm, const char* consulta, const db::Parameters& parametros, const std::vector<Field>& campos,
         void (*completa)(Row& linha) = nullptr);
// "5/3/2020", as the contract sub-annexes write their dates; empty for none.
QString DataCurta(const QDate& data);
// The report of the member with its rows as "Linhas", ready for more tables or parameters.
Relatorio Abre(TDM& dm, const Contexto& contexto, const Membro& membro, Table linhas);
void Imprime(TDM& dm, const Contexto& contexto, const Membro& membro);

} // namespace annexes::lista
