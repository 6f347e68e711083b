// The court's classification of extra-budget accounts filled in from their PCASP account.
#pragma once

#include <vector>

class Classificacao;

namespace sicom {

// Classifies, in the order given (the grid's, as filtered and sorted), each account that has no type, subtype and
// breakdown yet. The withholding accounts 218810101, 218810102, 218810104 and 218810108 take the subtypes 002, 001,
// 003 and 004 with a breakdown that counts across the pass; every other 2188 account takes its entity's next free
// subtype from 005 on, every 1138 account its entity's next free subtype, and a 1149 account the type alone. Each
// account is written as it is classified, so a refusal stops the pass there with the earlier ones written; false when
// the database refused one, which has been shown. A refusal by the checks raises CampoRecusado.
bool ConfiguraAutomatico(Classificacao& extras, const std::vector<int>& linhas);

} // namespace sicom
