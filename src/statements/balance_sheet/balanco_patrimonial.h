// The balance sheet (Anexo 14). Its previous column is the ledger up to and including 1 January.
#pragma once

#include "platform/table/table.h"
#include "statements/frame/modulo.h"

#include <optional>

namespace statements {

struct BalancoPatrimonial {
    // Quadro A: GRUPO (2 is net equity), ISF, N1 to N4 with NOME1 to NOME4, EXERCICIO, ANTERIOR and SIGLA.
    Table ativo;
    Table passivo;
    // Quadro B, one row: ORDEM, and _NOME, _ATUAL and _ANTERIOR of ATIVO_FIN, ATIVO_PER, PASSIVO_FIN, PASSIVO_PER and
    // SALDO_PAT.
    Table resumo;
    // Quadro C, with the fields of TabelaDeTresNiveis.
    Table atosAtivos;
    Table atosPassivos;
    // Quadro D, as TdmPCASPBalPatrAnexo gives it but without markers.
    std::optional<Table> destinacao;
};

enum class QuadroD { Sem, Com };

class TdmPCASPBalPatr : public ModuloDoDemonstrativo {
public:
    using ModuloDoDemonstrativo::ModuloDoDemonstrativo;

    BalancoPatrimonial Carregar(QuadroD quadroD = QuadroD::Sem) const;
    // Quadros A to C; D has a report of its own.
    void Imprimir(const BalancoPatrimonial& balanco) const;
};

} // namespace statements
