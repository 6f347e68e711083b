// Annex 7: revenue, expense and actuarial projection of the municipality's own pension scheme (RPPS).
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/colunas.h"
#include "op_fr/orcamento/diretrizes.h"
#include "platform/db/connection.h"

#include <limits>
#include <set>

namespace op_fr {
namespace {

constexpr int kTotalDasReceitas = 34;
constexpr int kTotalDasDespesas = 50;
constexpr int kResultado = 51;
constexpr int kResultadoDoPlanoFinanceiro = 110;
constexpr int kUltimaProjecaoDoPlanoPrevidenciario = 75;

// The suite's table has lines that the court's layout lacks. Those of codes 35 to 38, 94 and 97 are in no group.
const std::set<int> kSemLinhaNoTribunal{20, 80};

// The court numbers the formulas differently from the suite.
const QMap<int, QString> kTextosDoTribunal{
    {50, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (V)"},
    {51, "RESULTADO PREVIDENCIÁRIO (VI) = (IV – V)"},
    {61, "RECEITAS CORRENTES (VII)"},
    {89, "RECEITAS DE CAPITAL (VIII)"},
    {93, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (IX) = (VII + VIII)"},
    {109, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (X)"},
    {110, "RESULTADO PREVIDENCIÁRIO (XI) = (IX – X)"},
};

struct LinhaRpps {
    QString descricao;
    Trienio valores;
};
using LinhasRpps = std::map<int, LinhaRpps>;

// The pension plan's expense total and result are worked out anew.
LinhasRpps CarregaLinhas(const Redacao& redacao) {
    const Table quadro = CarregaQuadroLdo(redacao.conexao, "LDO_RPPS", redacao.exercicio);
    LinhasRpps linhas;
    for (const Row& linha : quadro) {
        const int codigo = linha.Int("COD");
        if (!kSemLinhaNoTribunal.contains(codigo))
            linhas[codigo] = {kTextosDoTribunal.value(codigo, linha.Text("ESP").trimmed()), TrienioDe(linha)};
    }

    const Trienio despesas = Mais(Mais(TrienioDe(quadro, 39), TrienioDe(quadro, 43)), TrienioDe(quadro, 47));
    if (linhas.contains(kTotalDasDespesas))
        linhas[kTotalDasDespesas].valores = despesas;
    // Both result lines are written even when the suite has no row for them.
    linhas[kResultado].valores = Menos(TrienioDe(quadro, kTotalDasReceitas), despesas);
    linhas.try_emplace(kResultadoDoPlanoFinanceiro);
    return linhas;
}

// Gives the sum of the group's lines.
Trienio EscreveGrupo(Anexo& anexo, const LinhasRpps& linhas, int primeiro, int ultimo) {
    anexo.NovoGrupo();
    Trienio soma;
    for (auto linha = linhas.lower_bound(primeiro); linha != linhas.upper_bound(ultimo); ++linha) {
        anexo.CriaLinha(linha->second.descricao, TextosValores(linha->second.valores));
        soma = Mais(soma, linha->second.valores);
    }
    return soma;
}

// The suite keeps no revenue of the scheme's administration.
void EscreveAdministracao(Anexo& anexo, const LinhasRpps& linhas) {
    const Trienio receitas;
    anexo.NovoGrupo();
    anexo.CriaLinha("RECEITAS CORRENTES", TextosValores(receitas));
    anexo.CriaLinha("TOTAL DAS RECEITAS DA ADMINISTRAÇÃO RPPS - (XII)", TextosValores(receitas));

    const Trienio despesas = EscreveGrupo(anexo, linhas, 95, 96);
    anexo.CriaLinha("TOTAL DAS DESPESAS DA ADMINISTRAÇÃO RPPS (XV) = (XIII + XIV)", TextosValores(despesas));

    anexo.NovoGrupo();
    anexo.CriaLinha("RESULTADO DA ADMINISTRAÇÃO RPPS (XVI) = (XII – XV)", TextosValores(Menos(receitas, despesas)));
}

struct Projecao {
    bool planoFinanceiro;
    QStringList valores;
};

Projecao LeProjecao(const db::Row& row) {
    return {row.Int("COD") > kUltimaProjecaoDoPlanoPrevidenciario,
            QStringList(row.Text("EXER")) +
                TextosValores({row.Money("REPRE"), row.Money("DEPRE"), row.Money("RSPRE"), row.Money("RPPRE")})};
}

void EscreveProjecoes(Anexo& anexo, const Redacao& redacao) {
    const std::vector<Projecao> projecoes = redacao.conexao.Load(
        "SELECT COD, EXER, REPRE, DEPRE, RSPRE, RPPRE FROM LDO_PROJECAO WHERE ANO = :ano ORDER BY COD, TIPO, EXER",
        {{"ano", redacao.exercicio}}, LeProjecao);
    for (const bool planoFinanceiro : {false, true}) {
        anexo.NovoGrupo();
        for (const Projecao& projecao : projecoes) {
            if (projecao.planoFinanceiro == planoFinanceiro)
                anexo.CriaLinha({}, projecao.valores);
        }
    }
}

} // namespace

void GeraXML7(const Redacao& redacao) {
    // The first and last code of groups 1 to 7, the pension plan, and 8 to 11, the financial plan.
    constexpr int kDoInicio = std::numeric_limits<int>::min();
    constexpr std::pair<int, int> kGrupos[] = {
        {kDoInicio, 34}, {39, 50}, {51, 51},  {52, 52},   {53, 53},   {54, 57},
        {58, 60},        {61, 93}, {98, 109}, {110, 110}, {111, 112},
    };

    const LinhasRpps linhas = CarregaLinhas(redacao);
    Anexo& anexo = redacao.NovoAnexo();
    for (const auto& [primeiro, ultimo] : kGrupos)
        EscreveGrupo(anexo, linhas, primeiro, ultimo);
    EscreveAdministracao(anexo, linhas);
    EscreveProjecoes(anexo, redacao);
}

} // namespace op_fr
