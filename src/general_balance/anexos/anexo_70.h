// Annex 70, Lei 4.320 annex 2 of the consolidated balance: the year's committed expense summed on the court's lines
// of the classification by nature, each line in the column of its level.
#pragma once

#include <QString>

#include <vector>

namespace general_balance {

class Execucao;

struct LinhaDoAnexo70 {
    int numero;
    QString texto; // "3.1.90.11.00 - Vencimentos e Vantagens Fixas – Pessoal Civil"; "TOTAL DAS DESPESAS" last.
};

// The court's lines of an exercise, with their accents: none for a year without a catalogue.
std::vector<LinhaDoAnexo70> CatalogoDoAnexo70(int exercicio);

// The statement the annex sums, as the engine prints it: the commitments by classification under the headings of
// their levels, each heading's sum in its level's column, and the grand total "T O T A L".
void ImprimirXML70(Execucao& execucao);

// Checks the stored annex against a comparison document: capital and total lines and the four totals. The findings
// go to the report; false when there were any. The engine runs no check of this annex.
bool BG_XML_70_Validar(Execucao& execucao, const QString& arquivo, const QString& arquivo2);

} // namespace general_balance
