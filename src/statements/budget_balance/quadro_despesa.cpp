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

// The commitments' condition of each measured line, in the suite's own words: its query is what the line keeps in
// FILTRO, for whoever looks up the commitments behind a figure. It is text to store, whole, and no query that this
// program runs, so nothing in it can be bound: every value written into it is the program's own (a literal code, the
// period's last day, the entities' integer codes), never what a user typed.
std::map<int, QString> CondicoesDoEmpenho(int exercicio) {
    const auto categoria = [](const char* prefixo) { return QString("   AND (D.CATEC LIKE '%1%') ").arg(prefixo); };
    const auto refinanciamento = [](const char* elemento, const char* subfuncoes) {
        return QString("   AND ((DESDIS.CATEC LIKE '4.6.__.%1%') AND (DESDIS.SUBFUNCAO IN (%2)  ))  ")
            .arg(elemento, subfuncoes);
    };
    const auto intra = [](const char* subfuncao) {
        return QString("   AND (DESDIS.SUBFUNCAO='%1') AND (DESDIS.ELEMENTO = '91') ").arg(subfuncao);
    };
    std::map<int, QString> condicoes{
        {3, categoria("3.1")},
        {4, categoria("3.2")},
        {5, categoria("3.3")},
        {11, categoria("4.4")},
        {12, categoria("4.5")},
        {13, "   AND (DESDIS.CATEC LIKE '4.6%') AND NOT((DESDIS.CATEC LIKE '4.6.__.76%' OR DESDIS.CATEC LIKE "
             "'4.6.__.77%') AND (DESDIS.SUBFUNCAO IN ('841','842','843','844','846'))  ) "},
        {20, "   AND (D.CATEC LIKE '9.9%' AND DESDIS.SUBFUNCAO='999') "},
        {62, refinanciamento("76", "'841','843'")},
        {63, refinanciamento("77", "'841','843'")},
        {71, refinanciamento("76", "'842','844'")},
        {72, refinanciamento("77", "'842','844','846'")},
        {101, "   AND ((D.CATEC LIKE '7%')  OR ((D.CATEC LIKE '9%') AND (DESDIS.SUBFUNCAO='997')))  "},
        {1003, categoria("3.1.91")},
        {1004, categoria("3.2.91")},
        {1005, categoria("3.3.91")},
        {1011, categoria("4.4.91")},
        {1012, categoria("4.5.91")},
        {1013, "   AND (D.CATEC LIKE '4.6.91%' OR D.CATEC LIKE '4.6.90.76%' OR D.CATEC LIKE '4.6.90.77%') "},
        {1020, intra("999")},
        {1030, intra("997")},
    };
    if (exercicio <= 2018) {
        condicoes[20] = "   AND (D.CATEC LIKE '9.9%' AND COALESCE(DESDIS.TIPO,'') <>'PR') ";
        condicoes[30] = "   AND ((D.CATEC LIKE '7%') OR ((D.CATEC LIKE '9%') AND (D.TIPO ='PR')))  ";
        condicoes.erase(101);
    }
    return condicoes;
}

// The entities as the suite writes them into its queries, on the sheets' table.
QString CondicaoDaEntidade(const Entidades& entidades) {
    switch (entidades.GetTipo()) {
    case Entidades::Tipo::Todas: return {};
    case Entidades::Tipo::Uma: return QString("  AND DESDIS.EMPRESA=%1 ").arg(entidades.Codigo());
    case Entidades::Tipo::Grupo: break;
    }
    QStringList membros;
    for (const int membro : entidades.Membros())
        membros << QString::number(membro);
    return QString("  AND DESDIS.EMPRESA IN (%1) ").arg(membros.isEmpty() ? "NULL" : membros.join(u','));
}

QString ConsultaDoEmpenho(const Contexto& contexto, const QString& condicao, bool excluiIntra) {
    return QString("SELECT CAST(COALESCE(SUM(D.VADEM),0) AS DOUBLE PRECISION) AS \"DEMP_ACUM\" FROM DESPES D INNER "
                   "JOIN DESDIS ON DESDIS.FICHA= D.FICHA WHERE D.DATAE <= '%1' %2%3%4")
        .arg(contexto.periodo.last.toString("dd.MM.yyyy"), condicao, CondicaoDaEntidade(contexto.entidades),
             excluiIntra ? " AND DESDIS.MODALIDADE<>'91' " : "");
}

Quadro MedeLinhas(const Contexto& contexto, const CatalogoDespesa& catalogo, const std::vector<FatoDespesa>& despesas,
                  bool excluiIntra) {
    Progress& progress = contexto.progress;
    const std::map<int, QString> condicoes = CondicoesDoEmpenho(contexto.exercicio);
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
        if (const auto condicao = condicoes.find(linha.Int("ORDEM")); condicao != condicoes.end())
            linha.Set("FILTRO", ConsultaDoEmpenho(contexto, condicao->second, excluiIntra));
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
    Quadro quadro = MedeLinhas(contexto, principal ? LinhasDaDespesa(contexto.exercicio) : LinhasDaDespesaIntra(),
                               execucao.despesas, principal && contexto.excluiIntra);
    if (principal)
        PreencheSuperavit(quadro, execucao.arrecadado);
    quadro.Totaliza();
    return std::move(quadro.Linhas());
}

} // namespace statements
