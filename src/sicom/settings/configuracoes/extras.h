// The court's classification of extra-budget accounts filled in from their PCASP account.
#pragma once

#include "platform/table/table_model.h"

#include <vector>

class Classificacao;
class TDM;

namespace sicom {

// Classifies, in the order given (the grid's, as filtered and sorted), each account that has no type, subtype and
// breakdown yet. The withholding accounts 218810101, 218810102, 218810104 and 218810108 take the subtypes 002, 001,
// 003 and 004 with a breakdown that counts across the pass; every other 2188 account takes its entity's next free
// subtype from 005 on, every 1138 account its entity's next free subtype, and a 1149 account the type alone. Each
// account is written as it is classified, so a refusal stops the pass there with the earlier ones written; false when
// the database refused one, which has been shown. A refusal by the checks raises CampoRecusado.
bool ConfiguraAutomatico(Classificacao& extras, const std::vector<int>& linhas);

// Last year's classification of the accounts that the user marks (IMPORTA "S"), copied by their EXTRA_ANT. The copy
// stays in memory until it is confirmed, so that the user can look at it first.
class ImportacaoDeExtras {
public:
    // Reads this year's used accounts, none of them marked.
    explicit ImportacaoDeExtras(TDM& dm);

    TableModel& Linhas() { return linhas_; }
    void Alterna(int linha);
    void MarcaTodos(bool marca);

    // Copies into the marked rows what their account of last year holds, and gives how many there were. Rows without
    // a counterpart stay as they are. Nothing when last year's books are missing.
    int Importa();
    // Writes the copied classifications in one transaction. A refusal raises and writes nothing.
    void Confirma();

private:
    TDM& dm_;
    TableModel linhas_;
};

} // namespace sicom
