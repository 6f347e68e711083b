// The parameter documents of the Piauí and Rondônia layouts of the personnel expense and the current net revenue:
// which account links (group and code joined, ";"-separated prefixes in CONTAS) fund the family-health programmes.
#pragma once

#include "fiscal_reports/model/mascara.h"

class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports {

inline constexpr auto kVinculosDoPiaui = "DESPSA_PESSOAL_PI.XML";
inline constexpr auto kVinculosDeRondonia = "DESPSA_PESSOAL_RO.XML";

// Stores the Piauí document with its one row, "Receitas PSF e PACS" and no links, unless one is stored.
void CRIA_XML_PI(db::Connection& conexao);

// The links of a stored document as prefixes of the account link, as the layouts read them: "%" when it
// lists none; nothing when the document is missing. A document that cannot be read raises.
std::optional<Mascara> VinculosDoDocumento(db::Connection& conexao, const QString& documento);

// Piauí's health-programme links: the exercise's document, and for the previous chart the document of Rondônia in the
// previous year's store, as the layout reads it (`anterior` when that year answers). Without the exercise's
// document it says so through `dm`, the message ending in `fimDaMensagem`, and gives none.
struct VinculosDoPiaui {
    Mascara atual;
    Mascara anterior;
};
std::optional<VinculosDoPiaui> LeVinculosDoPiaui(TDM& dm, db::Connection& conexao, db::Connection* anterior,
                                                 const char* fimDaMensagem);
// Rondônia's PACS/PSF links of the previous year's store; nothing matches without the document.
Mascara VinculosPacsDeRondonia(db::Connection& anterior);

} // namespace fiscal_reports
