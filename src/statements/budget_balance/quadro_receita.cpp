#include "statements/budget_balance/quadro_receita.h"

#include "statements/budget_balance/catalogo_receita.h"

namespace statements {
namespace {

enum Ordem {
    kSubtotalComRefinanciamento = 900,
    kDeficit = 910,
    kTotal = 920,
    kSaldosAnteriores = 930,
    kLegendaDosSaldos = 940,
    kArrecadadoEmAnosAnteriores = 945,
    kSuperavitFinanceiro = 950,
    kCreditosReabertos = 960,
};

Quadro MedeLinhas(const CatalogoReceita& catalogo, const std::vector<FatoReceita>& receitas, bool excluiIntra,
                  Progress& progress) {
    Quadro quadro = QuadroOrcamento({"PREV_INICIAL", "PREV_ATUAL", "ACUMULADA", "AREALIZAR"});
    progress.Begin("Apurando as receitas", catalogo.Tamanho());
    quadro.Inclui(catalogo, progress, [&](const Filtro<FatoReceita>& filtro, Row& linha) {
        const auto conta = [&](const FatoReceita& fato) {
            return filtro(fato) && (!excluiIntra || fato.ForaDoIntra());
        };
        Acumula(receitas, conta, linha);
        linha.Set("PREV_ATUAL", linha.Money("PREV_INICIAL") + linha.Money("PREV_ATUAL"));
        linha.Set("AREALIZAR", linha.Money("ACUMULADA") - linha.Money("PREV_ATUAL"));
    });
    return quadro;
}

void PreencheDeficitESaldos(Quadro& quadro, const Contexto& contexto, const ExecucaoOrcamentaria& execucao,
                            int divisor) {
    const auto dividido = [divisor](Currency valor) { return valor.MulDiv(1, divisor, 2); };
    const Currency deficit = execucao.empenhado - quadro.Valor(kSubtotalComRefinanciamento, "ACUMULADA");
    quadro.Linha(kDeficit).Set("ACUMULADA", dividido(std::max(deficit, Currency())));

    for (const auto& [ordem, saldo] : {std::pair(kSuperavitFinanceiro, execucao.creditosPorSuperavit),
                                       std::pair(kCreditosReabertos, execucao.creditosReabertos)}) {
        quadro.Linha(ordem).Set("PREV_ATUAL", dividido(saldo));
        if (contexto.dm.EstadoEh("RO"))
            quadro.Linha(ordem).Set("ACUMULADA", dividido(saldo));
    }
}

void AnulaOQueNaoSeAplica(Quadro& quadro, int exercicio) {
    Anula(quadro, kDeficit, {"PREV_INICIAL", "PREV_ATUAL", "AREALIZAR"});
    for (const int ordem : {kLegendaDosSaldos, kSuperavitFinanceiro, kCreditosReabertos})
        Anula(quadro, ordem, {"PREV_INICIAL", "AREALIZAR"});
    Anula(quadro, kTotal, {"AREALIZAR"});
    Anula(quadro, kSaldosAnteriores, {"AREALIZAR"});
    if (exercicio < 2019)
        Anula(quadro, kSaldosAnteriores, {"PREV_INICIAL"});
    else
        Anula(quadro, kArrecadadoEmAnosAnteriores, {"AREALIZAR"});
}

// The two headings of current and capital revenue always stay.
bool EhReceitaSemValores(const Row& linha) {
    const QString codigo = linha.Text("CODIGO");
    return linha.Int("GRUPO") == 1 && codigo != u"1000.00.00" && codigo != u"2000.00.00" &&
           linha.Money("PREV_INICIAL").IsZero() && linha.Money("PREV_ATUAL").IsZero() &&
           linha.Money("ACUMULADA").IsZero();
}

// The blocks that a page break must not split.
int Pagina(TipoQuadro tipo, int grupo) {
    if (tipo == TipoQuadro::Intra)
        return 5;
    return grupo == 1 ? 1 : grupo == 3 ? 2 : 3;
}

Table Conclui(Quadro& quadro, TipoQuadro tipo) {
    Table linhas = std::move(quadro.Linhas());
    linhas.RemoveIf(EhReceitaSemValores);
    linhas.AddField({"PAGINA", FieldType::Integer});
    for (Row& linha : linhas)
        linha.Set("PAGINA", Pagina(tipo, linha.Int("GRUPO")));
    return linhas;
}

} // namespace

Table TRREO_ANX1_RECEITA::GeraQuadro(const Contexto& contexto, const ExecucaoOrcamentaria& execucao, TipoQuadro tipo,
                                     int divisor) {
    if (tipo == TipoQuadro::Intra) {
        Quadro quadro = MedeLinhas(LinhasDaReceitaIntra(), execucao.receitas, false, contexto.progress);
        quadro.Totaliza();
        return Conclui(quadro, tipo);
    }
    Quadro quadro = MedeLinhas(LinhasDaReceita(contexto.exercicio, contexto.UtilizaRegras2018()), execucao.receitas,
                               contexto.excluiIntra, contexto.progress);
    PreencheDeficitESaldos(quadro, contexto, execucao, divisor);
    quadro.Totaliza();
    AnulaOQueNaoSeAplica(quadro, contexto.exercicio);
    return Conclui(quadro, tipo);
}

} // namespace statements
