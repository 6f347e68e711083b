// The report frame of the fiscal reports: the blocks of frame/fiscal.layout filled from the report's period, its
// unit, the signers of ParametrosSTN, PARAMSTN's coat of arms, and its note and errata.
#pragma once

#include "core/print/relatorio.h"
#include "fiscal_reports/parameters/parametros_stn.h"
#include "platform/base/messages.h"

namespace fiscal_reports {

inline constexpr const char* kMolduraFiscal = ":/src/fiscal_reports/frame/fiscal.layout";

struct CabecalhoFiscal {
    QString nomeCliente;
    // Empty where a layout prints the client in its place.
    QString tituloDoRelatorio = "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA";
    QString periodo; // "PERIODO: Janeiro a Dezembro 2020/BIMESTRE …"
    QString anexo;   // "RREO – ANEXO 4 (LRF, art. 53, inciso II)"
    int divisor = 1; // 1 prints "R$ 1" with cents, any other "R$ Milhares" without
};

// Which stored note and errata the report prints: those of TIPO `tipo` ('RRE', or 'RGF') whose ANEXO is like `anexo`
// ("ANEXO IV -%"), the note of the period `periodo`, or of any period without one.
struct NotasFiscais {
    bool nota = false;
    bool errata = false;
    QString anexo;
    std::optional<QString> periodo;
    QString tipo = "RRE";
    // How a missing errata is told: annex 4 warns, the others only inform.
    MessageKind faltaDeErrata = MessageKind::Warning;
};

class RelatorioFiscal : public Relatorio {
public:
    // Reads PARAMSTN, the signers, the note and the errata on `conexao`. A note or errata asked for and missing is
    // told through `dm`, and the report prints without it.
    RelatorioFiscal(TDM& dm, db::Connection& conexao, const QString& layout, ParametrosSTN& parametros,
                    const CabecalhoFiscal& cabecalho, const NotasFiscais& notas);

    static QString FormatoDoDivisor(int divisor) { return divisor == 1 ? "#,0.00;-#,0.00" : "#,0;-#,0"; }
};

} // namespace fiscal_reports
