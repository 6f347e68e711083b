// The court's consistency rules between the cells of the general balance's annexes, one table of rows, each as the
// court writes it: the cell it is about, its sentence, its formula, the other cells that its message shows, and the
// test. A check reads its cells (celulas.h) and asks for the findings of its annex's rules; every finding has the same
// form:
//
//     <sentence>\rChave : @A11L20C3 \rValidação : $V == @A7L267C2 \r
//     <line text of A11L20C3>\rA11L20C3: 1.234,56\r<line text of A7L267C2>\rA7L267C2 : 1.234,56
//
// (annex 10's messages set their own cell apart as the others: "A10L2C1 : 1.234,56").
//
// Comparisons are exact, at the four decimals that the documents keep.
#pragma once

#include "general_balance/regras/celulas.h"

#include <QStringList>

#include <span>

namespace general_balance {
class Execucao;
}

namespace general_balance::regras {

// When a rule is evaluated.
enum class Alcance {
    Sempre,
    SoConsolidado, // For the consolidated balance only (entity type "00").
};

struct RegraDeConsistencia {
    const char* chave; // The cell the rule is about, $V of its formula; its annex is the check that runs it.
    // The court's sentence, naming each cell, and whatever stands before "\rChave" in its message: a blank, as a rule.
    const char* texto;
    const char* formula;
    const char* termos; // The other cells that its message shows, in order, between blanks.
    bool (*vale)(const Celulas& c);
    Alcance alcance = Alcance::Sempre;
    const char* separador = ": "; // Between the rule's own cell and its value in the message.
    // A message that is not the blocks of the rule's cells; null for the blocks.
    QString (*mensagem)(const RegraDeConsistencia& regra, const Celulas& celulas) = nullptr;
};

std::span<const RegraDeConsistencia> RegrasDeConsistencia();

// The annex of a key: 11 for "A11L3C3".
int AnexoDaChave(const char* chave);

// A rule's message on these cells.
QString Mensagem(const RegraDeConsistencia& regra, const Celulas& celulas);
// Its first part: the sentence, the key and the formula, each line ended by "\r".
QString CabecalhoDaMensagem(const RegraDeConsistencia& regra);
// A cell's block: its line text, "\r", and its key with `separador` (or its label) before its value.
QString BlocoDaCelula(const Celulas& celulas, const QString& chave, const char* separador);

// The messages of the rules of `anexo` that fail on these cells, in the table's order.
QStringList Verifica(int anexo, const Celulas& celulas, bool consolidado);

// A check's end: the findings of the annex's rules on these cells go to the report under `arquivo`, the consolidated
// balance being the run of entity type "00"; true when there were none.
bool Relata(Execucao& execucao, const QString& arquivo, int anexo, const Celulas& celulas);

// A line's share of a base, in per cent at four decimals; 0 when the base is not above 0.
Currency Percentual(Currency valor, Currency base);

} // namespace general_balance::regras
