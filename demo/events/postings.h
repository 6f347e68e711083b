// What each event debits and credits in the court's chart (PCASP), in the patrimonial, budget and control classes.
//
// A reversal is the same posting with its sides exchanged. "F" or "P" after an account that takes both indicators says
// which is meant.
#pragma once

#include <span>

namespace demo::postings {

struct Posting {
    const char* debit;
    const char* credit;
};

using Postings = std::span<const Posting>;

// Accounts that depend on the document. Each event says which they are.
inline constexpr char kBanco[] = "banco";
inline constexpr char kBancoDeDestino[] = "banco de destino";
inline constexpr char kVariacao[] = "variação"; // The income or cost; or the asset or debt that changes instead.
inline constexpr char kPassivo[] = "passivo";   // What is owed to the creditor.
inline constexpr char kExtra[] = "extra";       // The extra-budget account.

// clang-format off
//                                                  debit         credit
// The budget
inline constexpr Posting kPrevisao[] =            {{"521110000", "621100000"}}; // forecast / to be collected
inline constexpr Posting kPrevisaoDeDeducao[] =   {{"621100000", "521120101"}};
inline constexpr Posting kReestimativa[] =        {{"521210100", "621100000"}};
inline constexpr Posting kAnulacaoDePrevisao[] =  {{"621100000", "521290000"}};
inline constexpr Posting kDotacao[] =             {{"522110100", "622110000"}}; // appropriation / available credit
inline constexpr Posting kCreditoSuplementar[] =  {{"522120100", "622110000"}};
inline constexpr Posting kCreditoEspecial[] =     {{"522120201", "622110000"}};
inline constexpr Posting kCreditoReaberto[] =     {{"522120202", "622110000"}};
inline constexpr Posting kReducaoDeDotacao[] =    {{"622110000", "522190400"}};
inline constexpr Posting kCronograma[] =          {{"722110100", "822110101"}}; // disbursement schedule

// Revenue
inline constexpr Posting kArrecadacao[] =         {{kBanco,      kVariacao},
                                                   {"621100000", "621200000"},  // to be collected -> collected
                                                   {"721100000", "821110100"}}; // funds become available
inline constexpr Posting kDeducao[] =             {{kVariacao,   kBanco},
                                                   {"621310100", "621100000"},
                                                   {"821110100", "721100000"}};

// Expense of the year
inline constexpr Posting kEmissaoDeEmpenho[] =    {{"522920101", "622920101"}};
inline constexpr Posting kReforcoDeEmpenho[] =    {{"522920102", "622920101"}};
inline constexpr Posting kAnulacaoDeEmpenho[] =   {{"622920101", "522920103"}};
inline constexpr Posting kEmpenho[] =             {{"622110000", "622130100"},  // available -> to be liquidated
                                                   {"821110100", "821120100"},  // funds: free -> committed
                                                   {"822110101", "822110104"}};
inline constexpr Posting kObrigacao[] =           {{kVariacao,   kPassivo},
                                                   {"821120100", "821130100"}}; // funds: committed -> liquidated
inline constexpr Posting kLiquidacao[] =          {{"622130100", "622130300"},  // to be liquidated -> to be paid
                                                   {"622920101", "622920103"}};
inline constexpr Posting kDesembolso[] =          {{kPassivo,    kBanco},
                                                   {"821130100", "821140000"}}; // funds: liquidated -> used
inline constexpr Posting kRetencao[] =            {{kPassivo,    kExtra},
                                                   {"821130100", "821130200"}}; // funds: liquidated -> withheld
inline constexpr Posting kPagamento[] =           {{"622130300", "622130400"},  // to be paid -> paid
                                                   {"622920103", "622920104"}};
inline constexpr Posting kContrato[] =            {{"712310200", "812310201"}}; // signed, to be performed
inline constexpr Posting kExecucaoDeContrato[] =  {{"812310201", "812310202"}};

// Carried commitments: 531 and 631 unprocessed, 532 and 632 processed
inline constexpr Posting kInscricaoNaoProcessada[] =    {{"622130100", "622130500"}, {"531700000", "631710000"}};
inline constexpr Posting kInscricaoProcessada[] =       {{"622130300", "622130700"}, {"532700000", "632700000"}};
inline constexpr Posting kVigenciaNaoProcessada[] =     {{"531100000", "531700000"}, {"631710000", "631100000"}};
inline constexpr Posting kVigenciaProcessada[] =        {{"532100000", "532700000"}, {"632700000", "632100000"}};
inline constexpr Posting kLiquidacaoDeResto[] =         {{"631100000", "631300000"}};
inline constexpr Posting kPagamentoNaoProcessado[] =    {{"631300000", "631400000"}};
inline constexpr Posting kPagamentoProcessado[] =       {{"632100000", "632200000"}};
inline constexpr Posting kCancelamentoNaoProcessado[] = {{"631100000", "631990000"}, {"821120100", "821110100"}};
inline constexpr Posting kCancelamentoProcessado[] =    {{"632100000", "632990000"}, {"821130100", "821110100"},
                                                         {kPassivo,    "464010000"}};
inline constexpr Posting kRestoQueSeProcessou[] =       {{"631300000", "531200000"}, {"532200000", "632100000"}};

// Outside the budget
inline constexpr Posting kDepositoRecebido[] =      {{kBanco,      kExtra},      {"721100000", "821130200"}};
inline constexpr Posting kDepositoPago[] =          {{kExtra,      kBanco},      {"821130200", "821140000"}};
inline constexpr Posting kDepositoCancelado[] =     {{kExtra,      "464010000"}, {"821130200", "821110100"}};
inline constexpr Posting kRealizavelPago[] =        {{kExtra,      kBanco}};
inline constexpr Posting kRealizavelRecebido[] =    {{kBanco,      kExtra}};
inline constexpr Posting kGanhoDeInvestimento[] =   {{kBanco,      "461910000"}, {"721100000", "821110100"}};
inline constexpr Posting kPerdaDeInvestimento[] =   {{"361710701", kBanco},      {"821110100", "721100000"}};
inline constexpr Posting kRepasseRecebido[] =       {{kBanco,      "451220100"}, {"721100000", "821110100"}};
inline constexpr Posting kRepasseConcedido[] =      {{"351220100", kBanco},      {"821110100", "721100000"}};
inline constexpr Posting kAporteRecebido[] =        {{kBanco,      kVariacao},   {"721100000", "821110100"}};
inline constexpr Posting kTransferenciaBancaria[] = {{kBancoDeDestino, kBanco}};
inline constexpr Posting kIngressoNaFonte[] =       {{"721100000", "821110100"}};

// What the opening balances imply in the budget and control classes
inline constexpr Posting kAberturaDeRestoNaoProcessado[] =       {{"531700000", "631710000"}, {"821110100", "821120100"}};
inline constexpr Posting kAberturaDeRestoNaoProcessadoAntigo[] = {{"531200000", "631100000"}, {"821110100", "821120100"}};
inline constexpr Posting kAberturaDeRestoProcessado[] =          {{"532700000", "632700000"}, {"821110100", "821130100"}};
inline constexpr Posting kAberturaDeRestoProcessadoAntigo[] =    {{"532200000", "632100000"}, {"821110100", "821130100"}};
inline constexpr Posting kAberturaDeDeposito[] =                 {{"821110100", "821130200"}};
// clang-format on

} // namespace demo::postings
