// The commitments and liquidations of one year's books month by month, each read once and grouped by what the
// personnel-expense lines test: the element, the sources of the sheet and of the commitment, the kind of sheet, the
// entity and the date on which an expense of an earlier exercise was assessed. Every line then picks its facts in
// memory.
#pragma once

#include "fiscal_reports/model/mascara.h"
#include "fiscal_reports/readers/receitas_mensais.h"
#include "platform/values/currency.h"

#include <QDate>

#include <vector>

namespace db {
class Connection;
}

namespace fiscal_reports {

class MovimentosDaDespesa;

// The amount of the commitments (DESPES.VADEM) or of the liquidations (VIEWLIQ.VADEM) dated in one month.
struct FatoMensal {
    int ano = 0;
    int mes = 0;
    Codigo catec;          // DESPES.CATEC
    Codigo elemento;       // COALESCE(DESPES.CATEC_STN, DESPES.CATEC), the element in the court's chart
    Codigo fonteDoEmpenho; // DESPES.FONTE_STN
    Codigo fonteDaFicha;   // DESDIS.FONTE_STN
    QString extra;         // DESDIS.EXTRA: 'N' for the budget's own sheets
    int empresa = 0;       // DESDIS.EMPRESA, registered in TABEMPRESA
    std::optional<int> tipoDaEmpresa;
    std::optional<QDate> apuracao; // DESPES.DT_APURACAO
    Codigo fonCodigoDaFicha;       // DESDIS.FONCODIGO
    std::optional<int> fonroDaFicha;
    Codigo vinculoDaFicha;   // DESDIS.VINGRUPO || DESDIS.VINCODIGO, null when one is
    Codigo vinculoDoEmpenho; // DESPES.VINGRUPO || DESPES.VINCODIGO
    // What Rio Grande do Sul's layout tests: the element of the previous chart where CATEC is null (CATEC_ANT), the
    // code with its sub-element (CATEC || '.' || SUBDESDOBRO, and the same on the previous chart's), the court's
    // code of the unit (TABUNIDADE.CODTCE of CODLO_ANT or else the sheet's unit), whether the commitment still has
    // an open amount (VADEM - ANULA - SUBEMPENHADO > 0), and for a liquidation the month of its commitment.
    Codigo catecOuAnterior;
    Codigo comSubdesdobro;
    Codigo comSubdesdobroOuAnterior;
    Codigo codTceDaUnidade;
    bool aberto = false;
    int mesDoEmpenho = 0;
    Currency valor;
};

// A revenue sheet's fund, as the states' layouts test it: its code, its resource and its account link.
struct FundoDaReceita {
    Codigo codre;
    Codigo fonCodigo; // FONCODIGO
    std::optional<int> fonro;
    Codigo vinculo; // VINGRUPO || VINCODIGO
};

// The receipts of a month on a revenue sheet (RECEIT, by RECDIS), with the sheet that a deduction reduces: one that
// RECDIS lacks has every part null.
struct ReceitaMensal {
    int mes = 0;
    FundoDaReceita ficha;
    std::optional<FundoDaReceita> deduzida;
    bool orcamentaria = false; // EXTRA = 'N'
    std::optional<int> empresa;
    std::optional<int> tipoDaEmpresa;
    Currency valor;
};

// The personnel elements (group 3.1) and the outsourced labour and earlier exercises' expenses of group 3.3 that
// the personnel-expense report reads; nothing else is fetched.
// Credits less debits of a month on a ledger account of the court's chart, by entity and entry kind.
struct RazaoMensal {
    int mes = 0;
    Codigo balco;
    std::optional<int> ie;
    std::optional<int> tipoDaEmpresa;
    Currency creditoMenosDebito;
};

// What a layout reads beyond the expense: the ledger's accounts of the pension fund's result (4.5…), or the monthly
// balances of the analytic accounts.
struct LeiturasDaDespesa {
    bool razao = false;
    bool balancete = false;
};

// Credits less debits of a month on the analytic accounts (CONPLA_TCE_MES), for Rio Grande do Sul's consortium line.
struct BalanceteMensal {
    int mes = 0;
    Currency creditoMenosDebito;
};

struct DespesaMensal {
    std::vector<FatoMensal> empenhos;
    std::vector<FatoMensal> liquidacoes;
    std::vector<ReceitaMensal> receitas;
    std::vector<RazaoMensal> razao;
    std::vector<BalanceteMensal> balancete;

    // The revenue is left empty: a layout that reads it takes it from the monthly revenue with ReceitasPorFundo. The
    // commitments and liquidations are summed from `movimentos` when a shelf lends them.
    static DespesaMensal Le(db::Connection& conexao, LeiturasDaDespesa alem = {},
                            const MovimentosDaDespesa* movimentos = nullptr);
};

// The receipts of the monthly revenue by sheet and month, as the states' layouts test them.
std::vector<ReceitaMensal> ReceitasPorFundo(const ReceitasMensais& receitas);

} // namespace fiscal_reports
