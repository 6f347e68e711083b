#include "statements/budget_balance/quadro_despesa.h"

#include "statements/budget_balance/linha_orcamento.h"

namespace statements {
namespace {

using CatalogoDespesa = Catalogo<LinhaOrcamento<FatoDespesa>>;

constexpr int kSubtotalComRefinanciamento = 80;
constexpr int kSuperavit = 90;

Filtro<FatoDespesa> Categoria(const QStringList& padroes) {
    return [=](const FatoDespesa& fato) { return fato.catec.Like(padroes); };
}

// Element 76 under subfunction 846 is left out here, and no refinancing line takes it.
bool AmortizacaoSemRefinanciamento(const FatoDespesa& fato) {
    return (fato.Executada() ? fato.catec : fato.catecDaFicha).Like({"4.6%"}) &&
           (fato.catecDaFicha.NotLike({"4.6.__.76%", "4.6.__.77%"}) ||
            fato.subfuncao.NotLike({"841", "842", "843", "844", "846"}));
}

Filtro<FatoDespesa> Refinanciamento(const QString& elemento, const QStringList& subfuncoes) {
    return [=](const FatoDespesa& fato) {
        return fato.catecDaFicha.Like({"4.6.__." + elemento + '%'}) && fato.subfuncao.Like(subfuncoes);
    };
}

bool ReservaDeContingencia(const FatoDespesa& fato) {
    return fato.catec.Like({"9.9%"}) && fato.subfuncao.Like({"999"});
}

bool ReservaDoRPPS(const FatoDespesa& fato) {
    return fato.catec.Like({"7%"}) || (!fato.Executada() && fato.catec.Like({"9%"}) && fato.subfuncao.Like({"997"}));
}

bool ReservaDeContingenciaAte2018(const FatoDespesa& fato) {
    return fato.catec.Like({"9.9%"}) && !fato.tipoDaFicha.Like({"PR"});
}

bool ReservaDoRPPSAte2018(const FatoDespesa& fato) {
    return fato.catec.Like({"7%"}) || (!fato.Executada() && fato.catec.Like({"9%"}) && fato.tipo.Like({"PR"}));
}

// It tests the element, not the modality.
Filtro<FatoDespesa> ReservaIntra(const QString& subfuncao) {
    return [=](const FatoDespesa& fato) { return fato.subfuncao.Like({subfuncao}) && fato.elemento.Like({"91"}); };
}

CatalogoDespesa LinhasDaDespesa(int exercicio) {
    CatalogoDespesa linhas{
        {1, 2, "0.0.00.00", "DESPESAS CORRENTES (VIII)", Formula("3+4+5+")},
        {1, 3, "3.1.00.00", "     PESSOAL E ENCARGOS SOCIAIS", Categoria({"3.1%"})},
        {1, 4, "3.2.00.00", "     JUROS E ENCARGOS DA DíVIDA", Categoria({"3.2%"})},
        {1, 5, "3.3.00.00", "     OUTRAS DESPESAS CORRENTES", Categoria({"3.3%"})},
        {1, 10, "4.0.00.00", "DESPESAS DE CAPITAL (IX)", Formula("11+12+13+")},
        {1, 11, "4.4.00.00", "     INVESTIMENTOS", Categoria({"4.4%"})},
        {1, 12, "4.5.00.00", "     INVERSÕES FINANCEIRAS", Categoria({"4.5%"})},
        {1, 13, "4.6.00.00", "     AMORTIZAÇÃO DA DÍVIDA", AmortizacaoSemRefinanciamento},
        {1, 20, "9.9.99.00", "RESERVA DE CONTINGÊNCIA(X)", ReservaDeContingencia},
        {2, 40, "0.0.00.00", "SUBTOTAL DAS DESPESAS (XI)=(VIII+IV+X)", Formula("2+10+20+30+")},
        {4, 60, "0.0.00.00", "AMORTIZAÇÃO DA DÍVIDA - REFINANCIAMENTO (XII)", Formula("61+70+")},
        {4, 61, "0.0.00.00", "   Amortização da Dívida Interna", Formula("62+63+")},
        {4, 62, "4.6.90.76", "     DÍVIDA MOBILIÁRIA", Refinanciamento("76", {"841", "843"})},
        {4, 63, "4.6.90.77", "     OUTRAS DÍVIDAS", Refinanciamento("77", {"841", "843"})},
        {4, 70, "0.0.00.00", "   Amortização da Dívida Externa", Formula("71+72+")},
        {4, 71, "4.6.90.76", "     DÍVIDA MOBILIÁRIA", Refinanciamento("76", {"842", "844"})},
        {4, 72, "4.6.90.77", "     OUTRAS DÍVIDAS", Refinanciamento("77", {"842", "844", "846"})},
        {5, 80, "0.0.00.00", "SUBTOTAL COM REFINANCIAMENTO (XIII)=(XI+XII)", Formula("40+60+")},
        {6, 90, "0.0.00.00", "SUPERÁVIT (XIV)"},
        {7, 100, "0.0.00.00", "TOTAL (XV)=(XIII + XIV)", Formula("80+90+")},
        {8, 101, "9.9.99.00", "RESERVA DO RPPS", ReservaDoRPPS},
    };
    if (exercicio <= 2018) {
        linhas[20].regra = ReservaDeContingenciaAte2018;
        linhas.Poe({{1, 30, "9.9.99.00", "RESERVA DO RPPS(X)", ReservaDoRPPSAte2018}});
        linhas.Retira({101});
    }
    return linhas;
}

CatalogoDespesa LinhasDaDespesaIntra() {
    return {
        {8, 1001, "9.9.99.99", "DESPESAS INTRA-ORÇAMENTÁRIAS", Formula("1002+1010+1020+1030+")},
        {8, 1002, "0.0.00.00", "DESPESAS CORRENTES", Formula("1003+1004+1005+")},
        {8, 1003, "3.1.91.00", "     PESSOAL E ENCARGOS SOCIAIS", Categoria({"3.1.91%"})},
        {8, 1004, "3.2.91.00", "     JUROS E ENCARGOS DA DíVIDA", Categoria({"3.2.91%"})},
        {8, 1005, "3.3.91.00", "     OUTRAS DESPESAS CORRENTES", Categoria({"3.3.91%"})},
        {8, 1010, "4.0.00.00", "DESPESAS DE CAPITAL", Formula("1011+1012+1013+")},
        {8, 1011, "4.4.91.00", "     INVESTIMENTOS", Categoria({"4.4.91%"})},
        {8, 1012, "4.5.00.00", "     INVERSÕES FINANCEIRAS", Categoria({"4.5.91%"})},
        {8, 1013, "4.6.00.00", "     AMORTIZAÇÃO DA DÍVIDA", Categoria({"4.6.91%", "4.6.90.76%", "4.6.90.77%"})},
        {8, 1020, "9.9.91.00", "RESERVA DE CONTINGÊNCIA", ReservaIntra("999")},
        {8, 1030, "7.9.91.00", "RESERVA DO RPPS", ReservaIntra("997")},
    };
}

Quadro MedeLinhas(const CatalogoDespesa& catalogo, const std::vector<FatoDespesa>& despesas, bool excluiIntra,
                  Progress& progress) {
    Quadro quadro =
        QuadroOrcamento({"DOT_INICIAL", "CRED_ADD", "DOT_ATUAL", "DEMP_ACUM", "DLIQ_ACUM", "DPAG_ACUM", "SALDOEMP"});
    progress.Begin("Apurando as despesas", catalogo.Tamanho());
    quadro.Inclui(catalogo, progress, [&](const Filtro<FatoDespesa>& filtro, Row& linha) {
        const auto conta = [&](const FatoDespesa& fato) {
            return filtro(fato) && (!excluiIntra || fato.ForaDoIntra());
        };
        Acumula(despesas, conta, linha);
        linha.Set("DOT_ATUAL", linha.Money("DOT_INICIAL") + linha.Money("CRED_ADD"));
        linha.Set("SALDOEMP", linha.Money("DOT_ATUAL") - linha.Money("DEMP_ACUM"));
    });
    return quadro;
}

void PreencheSuperavit(Quadro& quadro, Currency arrecadado) {
    const Currency superavit = arrecadado - quadro.Valor(kSubtotalComRefinanciamento, "DEMP_ACUM");
    quadro.Linha(kSuperavit).Set("DEMP_ACUM", std::max(superavit, Currency()).Rounded());
    Anula(quadro, kSuperavit, {"DOT_INICIAL", "CRED_ADD", "DOT_ATUAL", "DLIQ_ACUM", "DPAG_ACUM", "SALDOEMP"});
}

} // namespace

Table TRREO_ANX1_DESPESA::GeraQuadro(const Contexto& contexto, const ExecucaoOrcamentaria& execucao, TipoQuadro tipo) {
    const bool principal = tipo == TipoQuadro::Principal;
    Quadro quadro = MedeLinhas(principal ? LinhasDaDespesa(contexto.exercicio) : LinhasDaDespesaIntra(),
                               execucao.despesas, principal && contexto.excluiIntra, contexto.progress);
    if (principal)
        PreencheSuperavit(quadro, execucao.arrecadado);
    quadro.Totaliza();
    return std::move(quadro.Linhas());
}

} // namespace statements
