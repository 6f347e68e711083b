#include "statements/previous_year/linhas_fixas.h"

#include "platform/base/error.h"

namespace statements {
namespace {

constexpr bool S = true;
constexpr bool N = false;

// The unaccented "EXTRA-ORÇAMENTARIA" and "TRANSFERENCIAS FINANCEIRAS" of the receipts are the statement's own.
const std::vector<LinhaGuardada> kLinhasFixas{
    {"A_1_", "RECEITA ORÇAMENTÁRIA", S},
    {"A_1_00_", "ORDINÁRIO", N, "1", "RECEITA ORÇAMENTÁRIA", "00", "ORDINÁRIO"},
    {"A_1_01_", "VINCULADO", N, "1", "RECEITA ORÇAMENTÁRIA", "01", "VINCULADO"},
    {"A_1_99999_", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA", N, "1", "RECEITA ORÇAMENTÁRIA", "99999",
     "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA", "", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA"},
    {"A_2_", "TRANSFERENCIAS FINANCEIRAS", S},
    {"A_2_001_", "TRANSFERÊNCIAS RECEBIDAS", N, "2", "TRANSFERENCIAS FINANCEIRAS", "001", "TRANSFERÊNCIAS RECEBIDAS",
     "", "TRANSFERÊNCIAS RECEBIDAS"},
    // Beside the council's row "A_2_001_REPASSE DUODÉ", which gets the value; this one stays at zero.
    {"A_2_001_" + kDuodecimo, "TRANSFERÊNCIAS RECEBIDAS", N, "2", "TRANSFERENCIAS FINANCEIRAS", "001",
     "TRANSFERÊNCIAS RECEBIDAS", kDuodecimo, kDuodecimoDaCamara},
    {"A_3_005_000", "RESTOS A PAGAR (INSCRIÇÃO)", S},
    {"A_3_005_", "RESTOS A PAGAR (INSCRIÇÃO)", N, "3", "EXTRA-ORÇAMENTARIA", "005", "RESTOS A PAGAR (INSCRIÇÃO)", "",
     "RESTOS A PAGAR (INSCRIÇÃO)"},
    {"A_3_010_000", kTituloDepositosRestituiveis, S},
    {"A_3_010_", kTituloDepositosRestituiveis, N, "3", "EXTRA-ORÇAMENTARIA", "010", kTituloDepositosRestituiveis, "",
     kTituloDepositosRestituiveis},
    {"A_3_020_000", kTituloOutrosRecebimentos, S},
    {"A_3_020_", kTituloOutrosRecebimentos, N, "3", "EXTRA-ORÇAMENTARIA", "020", kTituloOutrosRecebimentos, "",
     kTituloOutrosRecebimentos},
    {"A_4_030_000", "GANHOS DE INVESTIMENTOS DO RPPS", S},
    {"A_4_030_", "AJUSTE PARA GANHOS EM INVESTIMENTOS", N, "4", "GANHOS DE INVESTIMENTOS DO RPPS", "030",
     "AJUSTE PARA GANHOS EM INVESTIMENTOS", "", "AJUSTE PARA GANHOS EM INVESTIMENTOS"},
    {"A_5_", "SALDOS DO EXERC. ANTERIOR", S},
    // Without the trailing "_" of the block's lines, which the statements look up.
    {"A_5", "CAIXA", N, "5", "SALDOS DO EXERC. ANTERIOR", "", "CAIXA"},

    {"P_1_", "DESPESA ORÇAMENTÁRIA", S},
    {"P_1_00_", "ORDINÁRIO", N, "1", "DESPESA ORÇAMENTÁRIA", "00", "ORDINÁRIO", "", "ORDINÁRIO"},
    {"P_1_01_", "VINCULADO", N, "1", "DESPESA ORÇAMENTÁRIA", "01", "VINCULADO", "", "VINCULADO"},
    {"P_2_", "TRANSFERÊNCIAS FINANCEIRAS", S},
    {"P_2_001_", "TRANSFERÊNCIAS CONCEDIDAS", N, "2", "TRANSFERENCIAS FINANCEIRAS", "001", "TRANSFERÊNCIAS CONCEDIDAS",
     "", "TRANSFERÊNCIAS CONCEDIDAS"},
    {"P_2_001_" + kDuodecimo, "TRANSFERÊNCIAS CONCEDIDAS", N, "2", "TRANSFERENCIAS FINANCEIRAS", "001",
     "TRANSFERÊNCIAS CONCEDIDAS", kDuodecimo, kDuodecimoDaCamara},
    {"P_3_005_000", "RESTOS A PAGAR (PAGOS)", S},
    // Its level says 632000000 though its key says 632200000; the statement finds it by the key.
    {"P_3_005_632200000", "RP PROCESSADO PAGOS", N, "3", "EXTRA-ORÇAMENTÁRIA", "005", "RP PROCESSADO PAGO", "632000000",
     "RP PROCESSADO PAGO"},
    {"P_3_005_631400000", "RP NÃO PROCESSADO PAGOS", N, "3", "EXTRA-ORÇAMENTÁRIA", "005", "RP NÃO PROCESSADOS PAGOS",
     "631400000", "RP NÃO PROCESSADOS PAGOS"},
    {"P_3_005_", "RESTOS A PAGAR (PAGOS)", N, "3", "EXTRA-ORÇAMENTÁRIA", "005", "RESTOS A PAGAR (PAGOS)", "",
     "RESTOS A PAGAR (PAGOS)"},
    {"P_3_010_000", kTituloDepositosRestituiveis, S},
    {"P_3_010_", kTituloDepositosRestituiveis, N, "3", "EXTRA-ORÇAMENTÁRIA", "010", kTituloDepositosRestituiveis, "",
     kTituloDepositosRestituiveis},
    // The only heading with levels.
    {"P_3_020_000", kTituloOutrosPagamentos, S, "3", "EXTRA-ORÇAMENTÁRIA", "020", kTituloOutrosPagamentos, "",
     kTituloOutrosPagamentos},
    {"P_3_020_", kTituloOutrosPagamentos, N, "3", "EXTRA-ORÇAMENTÁRIA", "020", kTituloOutrosPagamentos, "",
     kTituloOutrosPagamentos},
    {"P_4_030_000", "PERDAS DE INVESTIMENTOS DO RPPS", S},
    {"P_4_030_", "AJUSTE PARA PERDAS EM INVESTIMENTOS", N, "4", "PERDAS DE INVESTIMENTOS DO RPPS", "030",
     "AJUSTE PARA PERDAS EM INVESTIMENTOS", "", "AJUSTE PARA PERDAS EM INVESTIMENTOS"},
    {"P_5_", "SALDOS P/O EXERC. SEGUINTE", S},
    {"P_5", "CAIXA", N, "5", "SALDOS P/O EXERC. SEGUINTE", "", "CAIXA"},
};

} // namespace

const LinhaGuardada& LinhaFixa(const QString& contabil) {
    for (const LinhaGuardada& linha : kLinhasFixas) {
        if (linha.contabil == contabil)
            return linha;
    }
    throw Error("Linha fixa desconhecida: " + contabil);
}

} // namespace statements
