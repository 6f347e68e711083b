#include "statements/financial_balance/balanco_financeiro.h"

#include "platform/db/transaction.h"
#include "statements/financial_balance/lados_financeiros.h"
#include "statements/frame/impressao.h"
#include "statements/notes/nota_sigla.h"

namespace statements {
namespace {

void NormalizaExercicioAnterior(db::Connection& conexao) {
    db::Transaction transacao(conexao);
    for (const char* coluna : {"N1", "N2", "N3", "NOME2", "NOME3"})
        conexao.Execute("UPDATE BALANCOANTERIOR SET :coluna = NULL WHERE :coluna = ''",
                        {{"coluna", db::Sql::Name(coluna)}});
    conexao.Execute("UPDATE BALANCOANTERIOR SET N1 = CAST(N1 AS BIGINT) WHERE TRIM(N1) SIMILAR TO '[0-9]+'");
    transacao.Commit();
}

} // namespace

BalancoFinanceiro TdmPCASPBalFin::Carregar(ApuracaoDoExercicioAnterior& apuracao) const {
    constexpr int kPrimeiroExercicioDoPCASP = 2013;
    TDM& dm = ambiente_.dm;
    const int anterior = ambiente_.exercicio - 1;
    const Contexto contexto = MontaContexto(ambiente_, parametros_);
    if (anterior >= kPrimeiroExercicioDoPCASP) {
        if (!dm.Conexao().Exists("SELECT 1 FROM BALANCOANTERIOR WHERE BALANCO = :balanco", {{"balanco", kAnexo13}})) {
            if (dm.PerguntaOuCancela({.text = "Informações do exercício anterior, não encontrados para este anexo! \n"
                                              "A apuração dos dados deve demorar alguns minutos.\n\n"
                                              "Deseja importar o fechamento do exercício anterior ?"}))
                apuracao.CalcularDados({.balanco = kAnexo13, .exercicioAnterior = anterior});
        } else {
            apuracao.ConfereSemAnoFechado(kAnexo13, anterior, contexto.entidades);
        }
    }
    return Apura(contexto);
}

BalancoFinanceiro TdmPCASPBalFin::Apura() const {
    return Apura(MontaContexto(ambiente_, parametros_));
}

BalancoFinanceiro TdmPCASPBalFin::Apura(const Contexto& contexto) const {
    NormalizaExercicioAnterior(ambiente_.dm.Conexao());
    BalancoFinanceiro balanco = MontaLadosFinanceiros(contexto, forma_);
    PreencheSiglas(ambiente_, parametros_, Demonstrativo::BalancoFinanceiro,
                   {{"CDSATIVO", balanco.ingressos}, {"CDSPASSIVO", balanco.dispendios}});
    return balanco;
}

void TdmPCASPBalFin::Imprimir(const BalancoFinanceiro& balanco) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::BalancoFinanceiro,
                                                   ":/src/statements/financial_balance/balanco_financeiro.layout");
    relatorio.Add("Ingressos", balanco.ingressos);
    relatorio.Add("Dispendios", balanco.dispendios);
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
