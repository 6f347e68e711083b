// The print of RREO annex 4: the bimester's stored rows, one section for each group and plan.
#include "core/dm.h"
#include "core/print/print.h"
#include "core/util/months.h"
#include "fiscal_reports/frame/relatorio_fiscal.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "fiscal_reports/rreo4/catalogo.h"

namespace fiscal_reports::rreo4 {
namespace {

struct Secao {
    const char* tabela;
    const char* grupo;
    QChar plano;
    bool porNiveis; // the revenue and expense sections stand by their levels, the others by their codes
};

constexpr Secao kSecoes[] = {
    {"Receita", "RECEITA", u'P', true},
    {"Despesa", "DESPESA", u'P', true},
    {"RppsAnt", "RPPS_ANT", u'P', false},
    {"Rpps", "RPPS_ORC", u'P', false},
    {"Aportes", "APORTE", u'P', false},
    {"Direitos", "DIREITO_RPPS", u'P', false},
    {"ReceitaFin", "RECEITA", u'F', true},
    {"DespesaFin", "DESPESA", u'F', true},
    {"AportesFin", "APORTE", u'F', false},
    {"ReceitaAdm", "REC_ADM", u'F', false},
    {"DespesaAdm", "DESP_ADM", u'F', false},
    {"ReceitaTesouro", "REC_PREV_TES", u'P', false},
    {"DespesaTesouro", "DES_PREV_TES", u'P', false},
};

Table DaSecao(const Table& gravadas, const Secao& secao) {
    Table linhas = gravadas.Where([&](const Row& linha) {
        return linha.Text("TIPO_RELATORIO") == secao.grupo && linha.Text("TIPO_PLANO") == secao.plano;
    });
    if (secao.porNiveis)
        linhas.Sort({"NIVEL_1", "NIVEL_2", "NIVEL_3", "NIVEL_4", "CODIGO"});
    else
        linhas.Sort({"CODIGO"});
    return linhas;
}

} // namespace

void TDM_RREO_ANEXO4::IMPRIMIR() {
    const int mes = 2 * opcoes_.bimestre;
    const QString nomeDoMes = NomeMes(mes);
    const CabecalhoFiscal cabecalho{
        .nomeCliente = nomeCliente_,
        // Before 2021 the client's name takes the place of the report's.
        .tituloDoRelatorio = ano_ == 2021 ? "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA" : "",
        .periodo =
            QString("PERIODO: Janeiro a %1 %2/BIMESTRE %3").arg(nomeDoMes).arg(ano_).arg(opcoes_.bimestreReferencia),
        .anexo = "RREO – ANEXO 4 (LRF, art. 53, inciso II)",
        .divisor = opcoes_.divisor};
    const NotasFiscais notas{.nota = opcoes_.notaExplicativa,
                             .errata = opcoes_.errata,
                             .anexo = "ANEXO IV -%",
                             .periodo = QString::number(opcoes_.bimestre)};
    RelatorioFiscal relatorio(
        dm_, conexao_,
        ano_ == 2021 ? ":/src/fiscal_reports/rreo4/anexo4_2021.layout" : ":/src/fiscal_reports/rreo4/anexo4.layout",
        parametros_, cabecalho, notas);
    const Table gravadas = LeLinhasGravadas(conexao_, DefinicaoDoAnexo4(), QString::number(opcoes_.bimestre));
    for (const Secao& secao : kSecoes)
        relatorio.Add(secao.tabela, DaSecao(gravadas, secao));
    const QString ate = "Jan a " + nomeDoMes.left(3);
    relatorio.Set({{"Ate", QString("%1 %2").arg(ate).arg(ano_)},
                   {"AteAnterior", QString("%1 %2").arg(ate).arg(ano_ - 1)},
                   {"Em", QString("Em %1").arg(ano_)},
                   {"EmAnterior", QString("Em %1").arg(ano_ - 1)},
                   {"MostraAdministracao", dm_.Exercicio() >= 2020},
                   {"MostraTesouro", dm_.Exercicio() > 2020}});
    ImprimirRelatorioPadrao(dm_, relatorio);
}

} // namespace fiscal_reports::rreo4
