// The monthly reports of the "Balancetes Mensais" list that this library prints. Each is a loader, which the tests and
// the benchmark call alone, and a print on the frame of annexes/frame.
#pragma once

#include "annexes/contexto.h"
#include "platform/table/table.h"

namespace annexes {

// ANEXO VIII: every change of the budget's credits between the period's dates, by decree.
Table CarregaAlteracoesOrcamentarias(TDM& dm, const Contexto& contexto);
void ImprimeAlteracoesOrcamentarias(TDM& dm, const Contexto& contexto);

// QUADRO - Rendas Locais: the month's local revenues, by their most detailed code.
Table CarregaRendasLocais(TDM& dm, const Contexto& contexto);
void ImprimeRendasLocais(TDM& dm, const Contexto& contexto);

// TERMO: the cash held at the month's end.
Currency SaldoDeCaixa(TDM& dm, const Contexto& contexto);
// "R$1.234,56 (mil, duzentos e trinta e quatro reais e cinquenta e seis centavos)".
QString ValorDoTermo(Currency saldo);
// The term's text with <ano>, <mes> and <nome> put in; other names in angle brackets are dropped.
QString PreencheTermo(const QString& modelo, const QString& ano, const QString& mes, const QString& nome);
void ImprimeTermoDeCaixa(TDM& dm, const Contexto& contexto);

// SAÚDE, ENSINO and FUNDEF/FUNDEB: the lines that the suite's procedures compute for the month.
enum class Aplicacao { Saude, Ensino, Fundeb };
Table CarregaAplicacao(TDM& dm, const Contexto& contexto, Aplicacao aplicacao);
QString TituloDaAplicacao(Aplicacao aplicacao, int exercicio);
void ImprimeAplicacaoNaSaude(TDM& dm, const Contexto& contexto);
void ImprimeAplicacaoNoEnsino(TDM& dm, const Contexto& contexto);
void ImprimeAplicacaoDoFundeb(TDM& dm, const Contexto& contexto);

// OUTROS - Despesa por Elemento: committed, liquidated, paid and still to pay by classification, up to the end date.
Table CarregaDespesaPorElemento(TDM& dm, const Contexto& contexto);
void ImprimeDespesaPorElemento(TDM& dm, const Contexto& contexto);

// OUTROS - Disponibilidade por Codigo de Aplicação: each resource link's expense against its cash accounts.
struct Disponibilidade {
    Table vinculos; // VINGRUPO, VINCODIGO, names, EMP, VALIQ, VAPAG, APAGAR, APAGARLIQ, SALDO
    Table contas;   // VINGRUPO, VINCODIGO, COD, TIT, BANCO, CONTA, RECUR, SALDO
};
Disponibilidade CarregaDisponibilidade(TDM& dm, const Contexto& contexto);
void ImprimeDisponibilidadePorVinculo(TDM& dm, const Contexto& contexto);

} // namespace annexes
