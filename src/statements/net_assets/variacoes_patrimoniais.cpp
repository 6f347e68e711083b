#include "statements/net_assets/variacoes_patrimoniais.h"

#include "statements/frame/impressao.h"
#include "statements/ledger/linhas.h"
#include "statements/ledger/razao.h"
#include "statements/notes/nota_sigla.h"

namespace statements {
namespace {

constexpr int kLarguraDaSigla = 10;

const QStringList kDespesaRealizada{"6221302%", "6221303%", "6221304%", "6312%", "6313%", "6314%"};
const QStringList kReceitaRealizada{"6212%"};

struct Lado {
    const char* classe;
    Medida medida;
    const char* total;
    const char* resultado;
    int sinalDoResultado; // The result shows on this side when it has this sign.
};

constexpr Lado kAumentativas{"4%", SaldoCredor, "TOTAL DAS VARIAÇÕES AUMENTATIVAS", "RESULTADO PATRIMONIAL (DÉFICIT)",
                             -1};
constexpr Lado kDiminutivas{"3%", SaldoDevedor, "TOTAL DAS VARIAÇÕES DIMINUTIVAS", "RESULTADO PATRIMONIAL (SUPERÁVIT)",
                            1};

// Each is an expense group or some origins of revenue.
struct Qualitativa {
    Nivel n1;
    Nivel n2;
    const char* chave;
    QStringList catec = {};
    QStringList codre = {};
};

const std::vector<Qualitativa> kQualitativas{
    {{"01", "INCORPORAÇÃO DE ATIVO"}, {"4.4", "INVESTIMENTOS"}, "999999999.01_4.4", {"4.4%"}},
    {{"01", "INCORPORAÇÃO DE ATIVO"}, {"4.5", "INVERSÕES FINANCEIRAS"}, "999999999.01_4.5", {"4.5%"}},
    {{"02", "DESINCORPORAÇÃO DE PASSIVO"}, {"4.6", "AMORTIZAÇÃO DA DÍVIDA"}, "999999999.02_4.6", {"4.6%"}},
    {{"03", "INCORPORAÇÃO DE PASSIVO"}, {"21", "OPERAÇÕES DE CRÉDITO"}, "999999999.03_2.1", {}, {"21%"}},
    {{"04", "DESINCORPORAÇÃO DE ATIVO"},
     {"22/23", "ALIENAÇÃO DE BENS/AMORTIZAÇÃO DE EMPRESTIMOS(RECEITAS)"},
     "999999999.04_2.2/2.3",
     {},
     {"22%", "23%"}},
};

class Apuracao {
public:
    explicit Apuracao(const Contexto& contexto)
        : contexto_(contexto),
          razao_(contexto, QStringList{"3%", "4%"} + kDespesaRealizada + kReceitaRealizada, {Detalhe::Classificacao}),
          guardados_(LeExercicioAnterior(contexto, kAnexo15)) {}

    Table Quantitativas(const Lado& lado) const;
    Table Qualitativas(InscricaoDeRestos restos) const;

private:
    Valores Resultado() const;
    Currency TotalGuardado(const std::function<bool(const Codigo&)>& daLinha) const;

    const Contexto& contexto_;
    Razao razao_;
    std::vector<ValorGuardado> guardados_;
};

// A stored description that differs from the chart's title makes a line of its own.
Table Apuracao::Quantitativas(const Lado& lado) const {
    const Plano& plano = razao_.Contas();
    const Selecao selecao{.contas = {lado.classe}, .tipos = Ate(33), .exigePlano = false};
    std::map<std::pair<Nivel, Nivel>, Valores> totais;
    for (const Movimento* movimento : razao_.Movimentos(selecao.SemIntra(contexto_.excluiIntra))) {
        const QString& conta = movimento->conta;
        const Conta* n2 = plano.Titulo(conta, 2);
        const Conta* n3 = plano.Titulo(conta, 3);
        if (n2 && n3)
            totais[{{CodigoDoNivel(conta, 2), n2->titulo}, {CodigoDoNivel(conta, 3), n3->titulo}}].exercicio +=
                lado.medida(*movimento);
    }
    for (const ValorGuardado& guardado : guardados_) {
        const QString conta = guardado.contabil.Texto();
        const Conta* n2 = plano.Titulo(conta, 2);
        if (n2 && guardado.contabil.Like(selecao.contas))
            totais[{{CodigoDoNivel(conta, 2), n2->titulo}, {CodigoDoNivel(conta, 3), guardado.descricao}}].anterior +=
                guardado.valor;
    }

    Table linhas = TabelaDeTresNiveis(kLarguraDaSigla);
    for (const auto& [niveis, valores] : totais)
        IncluiLinha(linhas, 1, {Nivel{"1", lado.total}, niveis.first, niveis.second}, valores);

    const Valores resultado = Resultado();
    const Valores doLado{std::max(resultado.exercicio * lado.sinalDoResultado, Currency()),
                         std::max(resultado.anterior * lado.sinalDoResultado, Currency())};
    if (!doLado.Zerados())
        IncluiLinha(linhas, 1, {Nivel{"2", lado.resultado}, {}, {}}, doLado);
    return linhas;
}

Table Apuracao::Qualitativas(InscricaoDeRestos restos) const {
    Table linhas = TabelaDeTresNiveis(kLarguraDaSigla);
    for (const Qualitativa& item : kQualitativas) {
        const bool despesa = !item.catec.isEmpty();
        const Selecao selecao{.contas = despesa ? kDespesaRealizada : kReceitaRealizada,
                              .tipos = Tipos{3, despesa && restos == InscricaoDeRestos::Fora ? 32 : 33},
                              .medida = SaldoCredor,
                              .exigePlano = false,
                              .condicao = [&](const Movimento& movimento) {
                                  return movimento.catec.Like(item.catec) || movimento.codre.Like(item.codre);
                              }};
        IncluiLinha(linhas, 1, {item.n1, item.n2, {}},
                    {razao_.Total(selecao.SemIntra(contexto_.excluiIntra)).value_or(Currency()),
                     TotalGuardado([&](const Codigo& chave) { return chave.Texto() == item.chave; })});
    }
    return linhas;
}

Valores Apuracao::Resultado() const {
    const Selecao selecao{.contas = {"3%", "4%"}, .tipos = Ate(33), .medida = SaldoCredor};
    const auto daClasse = [this](const Lado& lado) {
        return TotalGuardado([&](const Codigo& chave) { return chave.Like({lado.classe}); });
    };
    return {razao_.Total(selecao.SemIntra(contexto_.excluiIntra)).value_or(Currency()),
            daClasse(kAumentativas) - daClasse(kDiminutivas)};
}

Currency Apuracao::TotalGuardado(const std::function<bool(const Codigo&)>& daLinha) const {
    return Sum(guardados_,
               [&](const ValorGuardado& linha) { return daLinha(linha.contabil) ? linha.valor : Currency(); });
}

} // namespace

VariacoesPatrimoniais TdmPCASPVarPatr::Carregar() const {
    const Contexto contexto = MontaContexto(ambiente_, parametros_);
    const Apuracao apuracao(contexto);
    VariacoesPatrimoniais variacoes{apuracao.Quantitativas(kAumentativas), apuracao.Quantitativas(kDiminutivas),
                                    apuracao.Qualitativas(restos_)};
    PreencheSiglas(ambiente_, parametros_, Demonstrativo::VariacoesPatrimoniais,
                   {{"CDSATIVO", variacoes.aumentativas},
                    {"CDSPASSIVO", variacoes.diminutivas},
                    {"CDSQUALIT", variacoes.qualitativas}});
    return variacoes;
}

void TdmPCASPVarPatr::Imprimir(const VariacoesPatrimoniais& variacoes) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::VariacoesPatrimoniais,
                                                   ":/src/statements/net_assets/variacoes_patrimoniais.layout");
    relatorio.Add("Aumentativas", variacoes.aumentativas);
    relatorio.Add("Diminutivas", variacoes.diminutivas);
    relatorio.Add("Qualitativas", variacoes.qualitativas);
    CarregarLayoutPadrao(ambiente_.dm, "dmPCASPVarPatr", relatorio);
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
