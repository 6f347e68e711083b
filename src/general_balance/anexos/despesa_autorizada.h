// Annex 11 of Lei 4.320/64, the expense authorised compared with the committed: per budget sheet, the initial
// appropriation with its supplementary credits, the special and extraordinary credits, the reallocations, the
// authorised total, the committed and the difference, by power (or by power and organ) and expense classification.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <map>
#include <vector>

namespace db {
class Connection;
}

namespace general_balance {

class Execucao;

struct FichaDoAnexo11 {
    QString org;   // The power's code, or the power's and the organ's joined.
    int ficha = 0; // DESDIS.FICHA
    QString catec; // "c.g.mm.ee.00", from the sheet's category, group, modality and element.
    Currency dotac;
    Currency suple;         // Supplementary credits and their reductions: on a sheet with an appropriation or ordinary.
    Currency especial;      // Special and extraordinary credits: on a sheet without appropriation, not ordinary.
    Currency remanejamento; // Reallocations and changes of the detailed budget (kinds above 5).
    Currency empenhada;

    Currency Orcada() const { return dotac + suple; }
    Currency Total() const { return Orcada() + especial + remanejamento; }
    Currency Diferenca() const { return Total() - empenhada; }
};

enum class Agrupamento { PorPoder, PorPoderEOrgao };

// The budget sheets of the run's entity (of all, for the consolidated balance), in order of power, classification and
// sheet, with the changes and commitments dated up to the year's last day. Each source is read once, grouped by
// sheet. First marks the special credits (see MarcaCreditosEspeciais).
std::vector<FichaDoAnexo11> CarregaAnexo11(Execucao& execucao, Agrupamento agrupamento = Agrupamento::PorPoder);

// Sets DESDIS.ESPECIAL from the kind of credit of every sheet of every entity: 'S' for a special credit ('ES'), 'N'
// for an ordinary one ('OR'), nothing where the kind is missing or the mark blank. Each statement is committed on its
// own, as the suite's own screens do.
void MarcaCreditosEspeciais(db::Connection& conexao);

// The print of annex 08: annex 11 computed afresh, one line per classification within each power.
void ImprimirXML08(Execucao& execucao);

} // namespace general_balance
