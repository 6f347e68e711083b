// The statement of changes in net assets (Anexo 15), beside the year before.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/modulo.h"

namespace statements {

// All have the fields of TabelaDeTresNiveis. The result, N1 "2", balances the two sides: a deficit stands among the
// increases, a surplus among the decreases.
struct VariacoesPatrimoniais {
    Table aumentativas;
    Table diminutivas;
    Table qualitativas; // Those that arise from the execution of the budget.
};

// Whether the qualitative changes count the year-end entries that inscribe unpaid commitments.
enum class InscricaoDeRestos { Fora, Incluida };

class TdmPCASPVarPatr : public ModuloDoDemonstrativo {
public:
    TdmPCASPVarPatr(const Ambiente& ambiente, Parametros parametros, InscricaoDeRestos restos = InscricaoDeRestos::Fora)
        : ModuloDoDemonstrativo(ambiente, std::move(parametros)), restos_(restos) {}

    VariacoesPatrimoniais Carregar() const;
    void Imprimir(const VariacoesPatrimoniais& variacoes) const;

private:
    InscricaoDeRestos restos_;
};

} // namespace statements
