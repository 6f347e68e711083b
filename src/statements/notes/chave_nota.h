// The key under which a statement's explanatory note (DOCUMENTOS_RTF) and its markers (SIGLA_NOTAS) are stored.
#pragma once

#include "core/print/notes.h"
#include "statements/frame/parametros.h"

namespace statements {

// The statements, by the number of their note.
enum class Demonstrativo {
    BalancoOrcamentario = 12,
    BalancoFinanceiro = 13,
    BalancoFinanceiroPorFonte = 133,
    BalancoPatrimonial = 14,
    DestinacaoDeRecursos = 114,
    VariacoesPatrimoniais = 15,
    DividaFlutuante = 17,
    FluxoDeCaixa = 18,
};

class TPCASP_RTF {
public:
    enum class Escopo { Entidade = 1, Grupo = 2 };

    // December 2020, entity 3: "202012103", whether the code is "3", "03" or "0003". Only two characters of the code
    // count, so entities 15 and 150 share their notes; the stored keys rely on it.
    static ChaveNota GERA_CHAVE_RTF(int mes, int ano, Escopo escopo, const QString& codigo, int anexo);
};

ChaveNota ChaveDaNota(Demonstrativo demonstrativo, int exercicio, const Parametros& parametros);

} // namespace statements
