// The sub-annexes of the accountability list that the books hold: each is a row of a table (title, query, the entity
// column that the scope narrows, what an empty month does, layout), printed on the frame of annexes/frame.
#pragma once

#include "annexes/contexto.h"
#include "platform/table/table.h"

namespace annexes {

enum class Subanexo {
    I,      // the entity's responsibles
    IV,     // transfers granted, paid in the month
    V,      // transfers received in the month
    VI,     // the period's movement of the extra-budget accounts
    IX,     // advances paid in the month
    X,      // daily allowances committed in the month
    XVIII,  // contracts signed and amended in the month
    XIX,    // contract amendments of the month
    XX,     // agreements signed in the month
    XXI,    // agreement amendments of the month
    XXII,   // agreement transfers granted and received in the month
    XXVI,   // assets acquired in the month
    XXVII,  // assets written off in the month
    XXVIII, // the bank accounts' balances at the period end
    XXIV,   // fiscal-benefit laws of the month, as typed
    XXV,    // their beneficiaries
    XXIX,   // special audits opened in the month
    XXX,    // special audits concluded in the month
    XXXI,   // where the pension scheme's money came from
    XXXII,  // what it was spent on
    XXXIII, // the payroll on which contributions are due
    XXXIV,  // the contribution rates, a page for each entity
};

// The rows of one sub-annex, as its report prints them.
Table CarregaSubanexo(TDM& dm, const Contexto& contexto, Subanexo subanexo);
// Prints it, or says that the month holds nothing where the sub-annex does so.
void ImprimeSubanexo(TDM& dm, const Contexto& contexto, Subanexo subanexo);

} // namespace annexes
