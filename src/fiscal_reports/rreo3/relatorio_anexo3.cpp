// The print of RREO annex 3: the month's stored rows in the order of their levels, under the captions of the
// stored caption row.
#include "core/dm.h"
#include "core/print/print.h"
#include "fiscal_reports/frame/relatorio_fiscal.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "fiscal_reports/rreo3/catalogo.h"

namespace fiscal_reports::rreo3 {

void TDM_RREO_ANEXO3::IMPRIMIR() {
    const QString mes = QString::number(opcoes_.mes);
    const Table gravadas = LeLinhasGravadas(conexao_, DefinicaoDoAnexo3(), mes, QString::number(ano_));
    Table receita = gravadas.Where([&](const Row& linha) {
        const QString grupo = linha.Text("TIPO_RELATORIO");
        return linha.Text("LAYOUT_STN") == Layout() && linha.Text("FILTRO") != u"MES" && grupo != u"TRANSF" &&
               grupo != u"TRANSF_BANCADA";
    });
    receita.Sort({"NIVEL_1", "NIVEL_2", "NIVEL_3"});
    // Rondônia's IRRF and PACS/PSF lines are left out where its parameters switch them off.
    if (uf_ == u"RO" && Layout() == u"N") {
        const ParametrosDoEstado estado = LeEstado(false).value_or(ParametrosDoEstado());
        receita = receita.Where([&](const Row& linha) {
            const int codigo = linha.Int("CODIGO");
            return !(codigo == 29 && estado.irrfDesligado) && !(codigo == 30 && estado.pacsDesligado);
        });
    }
    NamedValues legendas;
    for (const Row& linha : gravadas) {
        if (linha.Text("FILTRO") != u"MES")
            continue;
        for (int coluna = 1; coluna <= 12; ++coluna)
            legendas.push_back({QString("Legenda%1").arg(coluna), LegendaImpressa(linha.Money(kMeses[coluna - 1]))});
        break;
    }
    const QString primeiro = legendas.empty() ? QString() : legendas.front().value.Text();
    const QString ultimo = legendas.empty() ? QString() : legendas.back().value.Text();
    const CabecalhoFiscal cabecalho{.nomeCliente = nomeCliente_,
                                    .periodo = primeiro + " A " + ultimo,
                                    .anexo = "RREO – ANEXO 3 (LRF, Art. 53, inciso I)",
                                    .divisor = opcoes_.divisor};
    const NotasFiscais notas{
        .nota = opcoes_.notaExplicativa, .errata = opcoes_.errata, .anexo = "ANEXO III -%", .periodo = mes};
    RelatorioFiscal relatorio(dm_, conexao_, ":/src/fiscal_reports/rreo3/anexo3.layout", parametros_, cabecalho, notas);
    relatorio.Add("Receita", std::move(receita));
    relatorio.Set(legendas);
    // São Paulo's own layout has no forecast column.
    relatorio.Set("SemPrevisao", uf_ == u"SP" && Layout() == u"N");
    ImprimirRelatorioPadrao(dm_, relatorio);
}

} // namespace fiscal_reports::rreo3
