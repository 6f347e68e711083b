// The sub-annexes of the court's resolution 88/2018 that are printed from the open exercise alone: each a loader of
// its key, which the tests and the benchmark call alone, and a print that says whether anything was found.
#pragma once

#include "annexes/despacho.h"
#include "platform/table/table.h"

namespace annexes {

// SUBANEXO I: the contracts that the filters name (any of code, detailed number and bidding process), over every
// exercise from the first (the "De" date's year, else the contracts' earliest year, never before 2000) to the open one.
struct FiltroDoSubanexoI {
    QString contrato;    // "0016/19"
    QString contratoNum; // the detailed number
    QString licitacao;   // "000101/20"
    QDate de;
    QDate ate; // the open exercise's cut-off; 31 December when blank
    Entidades entidades = Entidades::Todas();
    bool assinaFiscal = false; // "Mostrar assinatura do fiscal"
};
// A code as the books keep it: its number with `digitos` leading zeros and its year, the open exercise's when none was
// typed ("16/19" is "0016/19", "16" "0016/20" in 2020). Blank when nothing but the mask was typed.
QString CodigoDosLivros(const QString& digitado, int digitos, int exercicio);
int PrimeiroExercicioDoSubanexoI(TDM& dm, const FiltroDoSubanexoI& filtro);
// One row per commitment, invoice and payment, in printing order, with what prints (IMPRIME_EMPENHO, IMPRIME_NF,
// IMPRIME_OP) and what each row adds to the totals (T_EMPENHO, T_NF, T_OP, T_IRRF, T_ISS, T_INSS).
Table CarregaSubanexoI(TDM& dm, const FiltroDoSubanexoI& filtro);
void ImprimeSubanexoI(TDM& dm, const Contexto& contexto, const FiltroDoSubanexoI& filtro);
// The dialog's fields: "Contrato", "ContratoNum", "Licitacao", "De", "Ate" ("dd/mm/yyyy"), "Fiscal" ("S"), "Escopo",
// "Empresa", "Grupo". The messages of a missing filter, entity or group.
void ImprimeSubanexoIDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

// SUBANEXO II: an adhesion ("carona") contract and its amendments, each with the contract's value up to it.
struct SubanexoII {
    Table contrato; // EMPRESA, CONTRATO, ANO_CONTRATO, UG_ADERENTE, VALOR_INICIAL; empty when not an adhesion
    Table aditivos; // NUM_ADITIVO, DTINI, DTFIM, VALOR_ADITIVO, VALOR_CONTRATO, VALOR_ATUAL
};
SubanexoII CarregaSubanexoII(TDM& dm, const QString& contrato);
bool ImprimeSubanexoII(TDM& dm, const Contexto& contexto, const QString& contrato);

// SUBANEXO III-B: a public call for credentialing and the contracts made under it.
struct SubanexoIIIB {
    Table credenciamento; // EMPRESA, NUMLIC, PROCLIC, NUMERO, NUMERO_PROCESSO, VIGENCIA_INICIAL, VIGENCIA_FINAL
    Table credenciados;   // NUMERO_CONTRATO, CREDENCIADO, DOCUMENTO, VIG_INICIAL, VIG_FINAL, EXECUTADO
};
SubanexoIIIB CarregaSubanexoIIIB(TDM& dm, const QString& proclic);
bool ImprimeSubanexoIIIB(TDM& dm, const Contexto& contexto, const QString& proclic);

// SUBANEXO III-C: a price registration's commitments by supplier, from the process's year (never before 2000) to the
// open one; a later exercise's row replaces an earlier one of the same commitment, supplier and contract.
Table CarregaSubanexoIIIC(TDM& dm, const QString& proclic, int ano);
bool ImprimeSubanexoIIIC(TDM& dm, const Contexto& contexto, const QString& proclic, int ano);
// "EdLicitacaoDe" and "AnoLicit".
void ImprimeSubanexoIIICDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

// SUBANEXO IX: a public call's paid commitments with their invoices, payments and retentions, from the process's year
// ("000012/19" starts in 2019) to the open one; it prints also when nothing was found.
int PrimeiroExercicioDoProcesso(const QString& proclic);
Table CarregaSubanexoIX(TDM& dm, const QString& proclic);
void ImprimeSubanexoIX(TDM& dm, const Contexto& contexto, const QString& proclic);
void ImprimeSubanexoIXDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

// SUBANEXO IV: the credentialed of a public call (EMPRESA, NUMLIC, PROCLIC, COD_FORNECEDOR, NOME, DOCUMENTO, CONTRATO,
// VIG_INICIAL, VIG_FINAL), split into the former ones and the new ones, named by their contracts.
Table CarregaCredenciados(TDM& dm, int numlic);
bool ImprimeSubanexoIV(TDM& dm, const Contexto& contexto, const Table& credenciados, const QStringList& novos);
// "NUMLIC" and "Novos", the new ones' contracts separated by ";".
void ImprimeSubanexoIVDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

// SUBANEXO VIII: a paid advance ('AD'), or every one when no commitment is given, each with its first payment, and its
// liquidations' documents and cheques.
struct SubanexoVIII {
    Table adiantamento; // PKEMP, EMPRESA, SUPRIDOR, COD_SUPRIDO, SUPRIDO, DOC_SUPRIDO, NUM_ADIANTAMENTO, DTPAG, VALOR,
                        // ...: a row to an advance
    Table documentos;   // PKEMP, NEMPG, DTEMPENHO, VADEM, DOCUMENTO, DTDOCUMENTO, VALORDOCUMENTO, CHEQUE, VALOR_CHEQUE
};
SubanexoVIII CarregaSubanexoVIII(TDM& dm, std::optional<int> pkemp);
bool ImprimeSubanexoVIII(TDM& dm, const Contexto& contexto, std::optional<int> pkemp);
// The commitment of "PKEMP", every advance when it is blank; "Nada encontrado" when nothing is found.
void ImprimeSubanexoVIIIDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

// The dispatch's rows: the contract of "EdContratoDe", the process of "EdLicitacaoDe"; the message when none is found.
void ImprimeSubanexoIIDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);
void ImprimeSubanexoIIIBDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

} // namespace annexes
