// The stand-alone reports of the "Balancetes Mensais" list: each opens a dialog of its own (or a choice), then prints.
// Each is a loader, which the tests and the benchmark call alone, and a print on the frame of annexes/frame.
#pragma once

#include "annexes/despacho.h"
#include "platform/table/table.h"

namespace annexes {

// What the dialog of the financial trial balance chooses, beyond the month, the scope and the link of `Contexto`.
struct OpcoesDoFinanceiro {
    bool reservas = true; // "Entra no Balancete": reserve commitments ('RD') count
    int cabecalho = 0;    // the entity whose name heads the report: the entity edit's, whatever the scope
    QString escopo;       // "CONSOLIDADO", the entity's or the group's name; empty when the header already names it
};

// OUTROS - Balancete Financeiro ZUVA: receipts and payments of the month and of the year to the month's end, each side
// a table of GRUPO, GRUPO2, GRUPO3, CODIGO, NOME, ANTERIOR, MES and TOTAL in printing order.
struct BalanceteFinanceiro {
    Table receitas;
    Table despesas;
};
// Its six steps, receipts first, each a stage of the progress whose steps are its reads of the books; `avanco` is how
// much of the whole is done at the step's end, in percent.
struct EtapaDoFinanceiro {
    const char* texto;
    int leituras;
    int avanco;
};
std::span<const EtapaDoFinanceiro> EtapasDoBalanceteFinanceiro();
BalanceteFinanceiro CarregaBalanceteFinanceiro(TDM& dm, const Contexto& contexto, const OpcoesDoFinanceiro& opcoes,
                                               Progress& progresso);
// The first-level revenue codes of budget lines without a title in the revenue table.
QStringList ReceitasSemTitulo(TDM& dm);
void ImprimeBalanceteFinanceiro(TDM& dm, const Contexto& contexto, const OpcoesDoFinanceiro& opcoes,
                                Progress& progresso);

// The dialog's choices as its fields name them: "Mes" (1 to 12), "Escopo" ("Consolidado", "Entidade", "Grupo"),
// "Empresa", "Grupo", "VinGrupo", "VinCodigo" and "Reservas" ("S" or "N"). Nothing, after telling the user, when the
// month, the entity or the group is missing.
struct Financeiro {
    Contexto contexto;
    OpcoesDoFinanceiro opcoes;
};
std::optional<Financeiro> FinanceiroDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);
void ImprimeBalanceteFinanceiroDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao,
                                         Progress& progresso);

// OUTROS - Balancete Analítico: per budget line, the year's collections or commitments up to the month, divided by
// the month and times twelve (VALOR), with the line's codes and entity.
enum class MediaDaFicha { Receita, Despesa };
Table CarregaMediaPorFicha(TDM& dm, const Contexto& contexto, MediaDaFicha tipo);
// Asks which of the two first.
void ImprimeMediaPorFicha(TDM& dm, const Contexto& contexto);
void ImprimeMedia(TDM& dm, const Contexto& contexto, MediaDaFicha tipo);

// OUTROS - Acompanhamento Orçamentário: every expense budget line of the scope (and of the unit, when one is given) at
// the date, in unit order: DOTAC, ALTERMAIS, ALTERMENOS, RESERVA, RESERVAEMP, EMPENHORD, EMPENHO, LIQUIDADO, PAGO and
// the computed SALDODOT, TOTRESERVA and SALDO.
Table CarregaAcompanhamento(TDM& dm, const QDate& dia, const QString& unidade, const Entidades& entidades);
void ImprimeAcompanhamento(TDM& dm, const Contexto& contexto, const QDate& dia, const QString& unidade);
// The dialog's choices: "Data" ("dd/mm/yyyy"), "Unidade" (a CODLO or blank), "Escopo", "Empresa" and "Grupo".
void ImprimeAcompanhamentoDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao);

// ORÇAMENTO - Análise da Execução para o Exercício Seguinte: the journal's trial balance of the month (ORDEM, BALCO as
// its short code, NOME_CONTA, D_C, DEVANT, CREANT, DEVMOV, CREMOV, DEVSAL, CRESAL) after the closing entries of the
// month, and in December of the year; TOTALIZA and the T_ fields say what enters the system's total.
Table CarregaAnaliseDaExecucao(TDM& dm, const Contexto& contexto);
// The closing entries that the trial balance adds to the journal, in memory only, in the order they are written:
// SEQUENCIA and SEQ (the running number from 1), IMP (the block: 700 and 701 monthly, from 800 at the year's end), IE
// (35 or 36), DATAE (the month's last day), TITCO (a block's title, on its first row, which holds no account), BALCO,
// HISTO (the history code, where the entry has one), DEBIT or CREDI, DISCRI and TIPO (the budget type of a payable).
Table CarregaFechamentoSimulado(TDM& dm, const Contexto& contexto);
void ImprimeAnaliseDaExecucao(TDM& dm, const Contexto& contexto);

} // namespace annexes
