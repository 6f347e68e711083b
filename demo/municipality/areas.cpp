#include "demo/municipality/areas.h"

namespace demo {
namespace {

constexpr Area kAreas[] = {
    {.name = "people", .add = AddPeople, .years = Years::Both, .sameEachYear = true},
    {.name = "entities", .add = AddEntities, .years = Years::Both, .sameEachYear = true},
    {"printing", AddPrinting},
    {"classifications", AddClassifications, Years::Both},
    {"chart", AddChart, Years::Both},
    {"own chart", AddOwnChart, Years::Both},
    {"court tables", AddCourtTables},
    {"court bodies", AddCourtBodies},
    {"accounts", AddAccounts, Years::Both},
    {"opening", AddOpening, Years::Both},
    {"budget", AddBudget, Years::Both},
    {"health", AddHealth, Years::Both},
    {"education", AddEducation, Years::Both},
    {"planning", AddPlanning},
    {"amendments", AddAmendments, Years::Both},
    {"additional credits", AddAdditionalCredits},
    {"pension fund", AddPensionFund, Years::Both},
    {"revenue", AddRevenue, Years::Both},
    {"current net revenue cases", AddCurrentNetRevenueCases, Years::Both},
    {"spending", AddSpending, Years::Both},
    {"expense cases", AddExpenseCases, Years::Both},
    {"personnel expense cases", AddPersonnelExpenseCases, Years::Both},
    {"annulled commitments", AddAnnulledCommitments},
    {"carried commitments", AddCarriedCommitments, Years::Both},
    {"treasury", AddTreasury, Years::Both},
    {"patrimony", AddPatrimony, Years::Both},
    {"statement notes", AddStatementNotes},
    {"contracts", AddContracts},
    {"fleet", AddFleet},
    {"bidding", AddBidding},
    {"resolution 88", AddResolution88, Years::Both},
    {"budget reserves", AddBudgetReserves},
    {"fiscal registers", AddFiscalRegisters},
    {"general balance", AddGeneralBalance},
    {"computed annexes", AddComputedAnnexes},
    {"typed annexes 12 to 31", AddTypedAnnexes12To31, Years::Both},
    {"health report", AddHealthReport, Years::Both},
    {"banks and carried payments", AddBanksAndCarriedPayments, Years::Both},
    {"accountability forms", AddAccountabilityForms},
    {"travel allowances", AddTravelAllowances, Years::Both},
};

} // namespace

std::span<const Area> Areas() {
    return kAreas;
}

} // namespace demo
