#include "demo/municipality/planning/laws.h"
#include "demo/municipality/planning/planning.h"

namespace demo {
namespace {

// Every figure is a share of the budget, so that the tables suit books of any size.
class Quadros {
public:
    explicit Quadros(Books& books)
        : books_(books), orcamento_(books.Database().Scalar("SELECT SUM(DOTAC) FROM DESORC").Money()) {}

    // So many ten-thousandths of the budget, in the money of `anos` years later, at 4% a year.
    Currency Parte(int fracao, int anos = 0) const {
        return (orcamento_.MulDiv(1, 10'000).Rounded() * fracao).MulDiv(100 + 4 * anos, 100).Rounded();
    }
    Currency Orcamento() const { return orcamento_; }
    Fields Trienio(int fracao, int primeiro, int passo) const {
        return {{"VANO1", Parte(fracao, primeiro)},
                {"VANO2", Parte(fracao, primeiro + passo)},
                {"VANO3", Parte(fracao, primeiro + 2 * passo)}};
    }
    // The three years that the law looks back on, the latest first.
    Fields Passado(int fracao) const { return Trienio(fracao, -2, -1); }

    int Ano() const { return books_.Ano(); }
    void Linha(const char* tabela, int codigo, const Fields& colunas) {
        books_.Insert(tabela, Fields{{"ANO", Ano()}, {"COD", codigo}} + colunas);
    }

private:
    Books& books_;
    Currency orcamento_;
};

struct Rubrica {
    int codigo;
    const char* nome;
    int fracao;
};

constexpr Rubrica kMetas[] = {
    {1, "Receita Total", 10'000},
    {2, "Receitas Primárias (I)", 9'750},
    {3, "Despesa Total", 10'000},
    {4, "Despesas Primárias (II)", 9'620},
    {5, "Resultado Primário (III) = (I - II)", 130},
    {6, "Resultado Nominal", 85},
    {7, "Dívida Pública Consolidada", 1'150},
    {8, "Dívida Consolidada Líquida", 420},
};

void FixarMetas(Quadros& quadros) {
    const double receitaLiquida = quadros.Parte(8'800).ToDouble();
    const auto daReceita = [&](Currency valor) { return 100 * valor.ToDouble() / receitaLiquida; };
    const auto doPib = [&](Currency valor) { return daReceita(valor) / 1'400; };
    for (const auto& [codigo, nome, fracao] : kMetas) {
        const Currency meta = fracao == 10'000 ? quadros.Orcamento() : quadros.Parte(fracao);
        Fields colunas{
            {"ESP", nome}, {"VCRRA", meta}, {"VCRRB", quadros.Parte(fracao, 1)}, {"VCRRC", quadros.Parte(fracao, 2)}};
        for (const auto& [constante, pib, receita] :
             {std::tuple{"VCSTA", "VPIBA", "VRCLA"}, {"VCSTB", "VPIBB", "VRCLB"}, {"VCSTC", "VPIBC", "VRCLC"}})
            colunas = colunas + Fields{{constante, meta}, {pib, doPib(meta)}, {receita, daReceita(meta)}};
        quadros.Linha("LDO_META", codigo, colunas);

        const Currency prevista = quadros.Parte(fracao, -2);
        const Currency realizada = prevista.MulDiv(97, 100).Rounded();
        quadros.Linha("LDO_AVALIACAO", codigo,
                      {{"ESP", nome},
                       {"VPREA", prevista},
                       {"VPIBA", doPib(prevista)},
                       {"VRCLA", daReceita(prevista)},
                       {"VMREB", realizada},
                       {"VPIBB", doPib(realizada)},
                       {"VRCLB", daReceita(realizada)},
                       {"VCBAC", realizada - prevista},
                       {"VCA1C", -3}});
    }
}

// At current prices, then at constant ones.
void CompararMetas(Quadros& quadros) {
    constexpr const char* kValores[] = {"VANO1", "VANO2", "VANO3", "VANO4", "VANO5", "VANO6"};
    constexpr const char* kVariacoes[] = {"VPER1", "VPER2", "VPER3", "VPER4", "VPER5"};
    for (const bool correntes : {true, false}) {
        for (const auto& [codigo, nome, fracao] : kMetas) {
            const auto valor = [&](int coluna) { return quadros.Parte(fracao, correntes ? coluna - 3 : 0); };
            Fields colunas{{"ESP", nome}, {kValores[0], valor(0)}};
            for (int coluna = 1; coluna < 6; ++coluna) {
                colunas.emplace_back(kValores[coluna], valor(coluna));
                colunas.emplace_back(kVariacoes[coluna - 1],
                                     100 * valor(coluna).ToDouble() / valor(coluna - 1).ToDouble() - 100);
            }
            quadros.Linha("LDO_COMPARADA", correntes ? codigo : codigo + 8, colunas);
        }
    }
}

void DemonstrarPatrimonio(Quadros& quadros) {
    constexpr Rubrica kLinhas[] = {
        {1, "Patrimônio/Capital", 1'600},
        {2, "Reservas", 400},
        {3, "Resultado Acumulado", 6'000},
        {4, "TOTAL", 8'000},
        {5, "Patrimônio", 300},
        {6, "Reservas", 150},
        {7, "Lucros ou Prejuízos Acumulados", 1'050},
        {8, "TOTAL", 1'500},
    };
    for (const auto& [codigo, nome, fracao] : kLinhas) {
        const double parte = 100.0 * fracao / kLinhas[codigo <= 4 ? 3 : 7].fracao;
        quadros.Linha(
            "LDO_PATRIMONIO", codigo,
            quadros.Passado(fracao) + Fields{{"ESP", nome}, {"VPER1", parte}, {"VPER2", parte}, {"VPER3", parte}});
    }
}

constexpr Rubrica kAlienacao[] = {
    {1, "RECEITAS DE CAPITAL - ALIENAÇÃO DE ATIVOS (I)", 42},
    {2, "Alienação de Bens Móveis", 25},
    {3, "Alienação de Bens Imóveis", 15},
    {4, "Alienação de Bens Intangíveis", 0},
    {5, "Rendimentos de Aplicações Financeiras", 2},
    {6, "APLICAÇÃO DOS RECURSOS DA ALIENAÇÃO (II)", 36},
    {7, "DESPESAS DE CAPITAL", 36},
    {8, "Investimentos", 30},
    {9, "Inversões Financeiras", 0},
    {10, "Amortização da Dívida", 6},
    {11, "DESPESAS CORRENTES DOS REGIMES DE PREVIDÊNCIA", 0},
    {12, "Regime Geral de Previdência Social", 0},
    {13, "Regime Próprio de Previdência dos Servidores", 0},
};

// The pension plan up to code 60, the financial plan after it.
constexpr Rubrica kPrevidencia[] = {
    {1, "RECEITAS CORRENTES (I)", 720},
    {2, "Receita de Contribuições dos Segurados", 240},
    {11, "Receita de Contribuições Patronais", 350},
    {20, "Em Regime de Parcelamento de Débitos", 0},
    {21, "Receita Patrimonial", 130},
    {30, "RECEITAS DE CAPITAL (II)", 10},
    {34, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS (III)", 730},
    {35, "ADMINISTRAÇÃO (IV)", 0},
    {39, "Benefícios - Civil", 480},
    {40, "Aposentadorias", 390},
    {41, "Pensões", 90},
    {43, "Benefícios - Militar", 0},
    {47, "Outras Despesas Previdenciárias", 20},
    {50, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS (VI)", 500},
    {51, "RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)", 230},
    {52, "Recursos Arrecadados em Exercícios Anteriores", 60},
    {53, "Reserva Orçamentária do RPPS", 190},
    {54, "Contribuição Patronal Suplementar", 35},
    {57, "Recursos para Cobertura de Déficit Financeiro", 5},
    {58, "Caixa e Equivalentes de Caixa", 45},
    {59, "Investimentos e Aplicações", 1'420},
    {60, "Outros Bens e Direitos", 35},
    {61, "RECEITAS CORRENTES (VIII)", 64},
    {62, "Receita de Contribuições dos Segurados", 64},
    {89, "RECEITAS DE CAPITAL (IX)", 1},
    {93, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS (X)", 65},
    {94, "ADMINISTRAÇÃO (XI)", 9},
    {95, "Despesas Correntes", 8},
    {96, "Despesas de Capital", 1},
    {97, "PREVIDÊNCIA (XII)", 81},
    {98, "Benefícios - Civil", 81},
    {109, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS (XIII)", 90},
    {110, "RESULTADO PREVIDENCIÁRIO (XIV) = (X - XIII)", -25},
    {111, "Cobertura de Insuficiências Financeiras", 25},
    {112, "Recursos para Formação de Reserva", 3},
};

void DemonstrarPassado(Quadros& quadros, const char* tabela, std::span<const Rubrica> linhas) {
    for (const auto& [codigo, nome, fracao] : linhas)
        quadros.Linha(tabela, codigo, quadros.Passado(fracao) + Fields{{"ESP", nome}});
}

// Some reports tell the two plans apart at code 75 and others at 1000, so the codes between stay unused.
void ProjetarPrevidencia(Quadros& quadros) {
    struct Plano {
        int tipo, primeiroCodigo, receita, despesa;
    };
    for (const Plano plano : {Plano{1, 1, 730, 500}, Plano{2, 1001, 65, 90}}) {
        Currency saldo;
        for (int anos = 0; anos < 35; ++anos) {
            const Currency receita = quadros.Parte(plano.receita, anos);
            const Currency despesa = quadros.Parte(plano.despesa, anos * 3 / 2);
            saldo += receita - despesa;
            quadros.Linha("LDO_PROJECAO", plano.primeiroCodigo + anos,
                          {{"TIPO", plano.tipo},
                           {"EXER", quadros.Ano() + anos},
                           {"REPRE", receita},
                           {"DEPRE", despesa},
                           {"RSPRE", receita - despesa},
                           {"RPPRE", saldo}});
        }
    }
}

void EstimarRenunciaEMargem(Quadros& quadros) {
    const auto renuncia = [&](int codigo, const char* tributo, const char* modalidade, const char* setor, int fracao) {
        quadros.Linha("LDO_RENUNCIA", codigo,
                      quadros.Trienio(fracao, 0, 1) + Fields{{"TRIBUTO", tributo},
                                                             {"MODALIDADE", modalidade},
                                                             {"SETOR", setor},
                                                             {"COMPE", "Atualização do cadastro imobiliário"}});
    };
    renuncia(1, "IPTU", "Isenção", "Aposentados e pensionistas de baixa renda", 14);
    renuncia(2, "ISSQN", "Redução de alíquota", "Empresas do distrito industrial", 9);

    constexpr Rubrica kMargem[] = {
        {1, "Aumento Permanente da Receita", 380},
        {2, "(-) Transferências Constitucionais", 0},
        {3, "(-) Transferências ao FUNDEB", 55},
        {4, "Saldo Final do Aumento Permanente de Receita (I)", 325},
        {5, "Redução Permanente de Despesa (II)", 40},
        {6, "Margem Bruta (III) = (I + II)", 365},
        {7, "Saldo Utilizado da Margem Bruta (IV)", 210},
        {8, "Novas DOCC", 210},
        {9, "Novas DOCC geradas por PPP", 0},
        {10, "Margem Líquida de Expansão de DOCC (V)", 155},
    };
    for (const auto& [codigo, nome, fracao] : kMargem)
        quadros.Linha("LDO_MARGEM", codigo, {{"EVENTO", nome}, {"VANO1", quadros.Parte(fracao)}});
}

void AvaliarRiscos(Quadros& quadros) {
    constexpr std::pair<Rubrica, const char*> kRiscos[] = {
        {{1, "PASSIVOS CONTINGENTES", 0}, ""},
        {{2, "Demandas Judiciais", 30}, "Uso da reserva de contingência"},
        {{3, "Dívidas em Processo de Reconhecimento", 8}, "Parcelamento"},
        {{4, "Avais e Garantias Concedidas", 0}, ""},
        {{6, "Assistências Diversas", 12}, "Abertura de créditos adicionais"},
        {{8, "SUBTOTAL", 50}, "SUBTOTAL"},
        {{9, "DEMAIS RISCOS FISCAIS PASSIVOS", 0}, ""},
        {{10, "Frustração de Arrecadação", 120}, "Limitação de empenho"},
        {{12, "Discrepância de Projeções", 25}, "Revisão das metas bimestrais"},
        {{14, "SUBTOTAL", 145}, "SUBTOTAL"},
        {{15, "TOTAL", 195}, "TOTAL"},
    };
    for (const auto& [risco, providencia] : kRiscos) {
        const Currency valor = quadros.Parte(risco.fracao);
        quadros.Linha("LDO_RISCOS", risco.codigo,
                      {{"DESC1", risco.nome}, {"VANO1", valor}, {"DESC2", providencia}, {"VANO2", valor}});
    }
}

} // namespace

void AprovarDiretrizes(Books& books) {
    PublicarLei(books, LeiDoPlano::Diretrizes, "LDO", "1386", QDate(books.Ano() - 1, 7, 9),
                {{"ANOINI", books.Ano()}, {"ANOFIM", books.Ano()}});
    Quadros quadros(books);
    FixarMetas(quadros);
    CompararMetas(quadros);
    DemonstrarPatrimonio(quadros);
    DemonstrarPassado(quadros, "LDO_ALIENACAO", kAlienacao);
    DemonstrarPassado(quadros, "LDO_RPPS", kPrevidencia);
    ProjetarPrevidencia(quadros);
    EstimarRenunciaEMargem(quadros);
    AvaliarRiscos(quadros);
}

} // namespace demo
