// The business areas of the invented municipality. To add one: a file beside this, a line here, a row in areas.cpp.
#pragma once

#include "demo/year.h"

#include <span>

namespace demo {

// TABEMPRESA.EMPRESA
inline constexpr int kPrefeitura = 1;
inline constexpr int kCamara = 2;
inline constexpr int kPrevidencia = 3;
inline constexpr int kFundoDeSaude = 4;
inline constexpr int kFundeb = 5;

// Each writes its registers at once and plans its movements on the year's agenda.
void AddPeople(Year& year);
void AddEntities(Year& year);
void AddPrinting(Year& year);
void AddClassifications(Year& year);
void AddChart(Year& year);
void AddOwnChart(Year& year);
void AddCourtTables(Year& year);
void AddCourtBodies(Year& year);
void AddAccounts(Year& year);
void AddOpening(Year& year);
void AddBudget(Year& year);
void AddPlanning(Year& year);
void AddAmendments(Year& year);
void AddAdditionalCredits(Year& year);
void AddPensionFund(Year& year);
void AddRevenue(Year& year);
void AddCurrentNetRevenueCases(Year& year);
void AddSpending(Year& year);
void AddExpenseCases(Year& year);
void AddPersonnelExpenseCases(Year& year);
void AddAnnulledCommitments(Year& year);
void AddCarriedCommitments(Year& year);
void AddTreasury(Year& year);
void AddPatrimony(Year& year);
void AddStatementNotes(Year& year);
void AddContracts(Year& year);
void AddFleet(Year& year);
void AddBidding(Year& year);
void AddResolution88(Year& year);
void AddBudgetReserves(Year& year);
void AddFiscalRegisters(Year& year);
void AddGeneralBalance(Year& year);
void AddComputedAnnexes(Year& year);
void AddHealth(Year& year);
void AddTypedAnnexes12To31(Year& year);
void AddHealthReport(Year& year);
void AddEducation(Year& year);
void AddBanksAndCarriedPayments(Year& year);
void AddAccountabilityForms(Year& year);
void AddTravelAllowances(Year& year);

enum class Years { Both, OpenOnly };

struct Area {
    const char* name; // Seeds its chance.
    void (*add)(Year&);
    Years years = Years::OpenOnly;
    bool sameEachYear = false;
};

// In the order in which they are added: each may read the registers of those before it.
std::span<const Area> Areas();

} // namespace demo
