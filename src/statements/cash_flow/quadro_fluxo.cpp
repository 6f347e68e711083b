#include "statements/cash_flow/quadro_fluxo.h"

#include "statements/cash_flow/catalogo_fluxo.h"
#include "statements/catalogue/quadro.h"

namespace statements {
namespace {

constexpr int kPessoalEDemaisDespesas = 80;
constexpr int kPrimeiraFuncao = 81;

// A row of the previous-year store. Its key is PAG_SUBPAG_GRUPO_ORDEM, followed by the code on a function's line.
struct ValorAnterior {
    QString chave;
    QString descricao;
    Currency valor;

    bool DeFuncao() const { return chave.startsWith(u"1_2_3_0081"); }
    QString Funcao() const { return chave.mid(11, 2); }
    int Ordem() const { return chave.section(u'_', 3, 3).toInt(); }
    int Grupo() const;
};

// Some lines were stored under another kind than the one they have now.
int ValorAnterior::Grupo() const {
    static const QStringList kCredoras{"1_2_5_0182", "1_2_5_0183", "1_2_5_0184", "1_2_5_0190", "1_2_5_0191"};
    static const QStringList kReceitas{"1_2_5_0185", "1_2_5_0188", "2_4_3_0310", "2_4_3_0320",
                                       "3_6_4_0420", "3_6_4_0425", "3_6_4_0430"};
    if (kCredoras.contains(chave.left(10)))
        return static_cast<int>(TipoDeLinha::Credora);
    if (kReceitas.contains(chave.left(10)))
        return static_cast<int>(TipoDeLinha::Receita);
    return chave.section(u'_', 2, 2).toInt();
}

std::vector<ValorAnterior> LeAnoAnterior(const Contexto& contexto) {
    const db::Sql sql(R"(
        SELECT CONTABIL, DESCRICAOCONTABIL, VALOR
        FROM BALANCOANTERIOR
        WHERE BALANCO = 'ANEXO 18' AND EXERCICIO = :ano AND TOTALIZADOR = 'N' AND :entidades
        ORDER BY EMPRESA, CONTABIL)",
                      {{"ano", contexto.exercicio - 1}, {"entidades", contexto.entidades.Condicao("EMPRESA")}});
    return contexto.dm.Conexao().Load(sql, [](const db::Row& row) {
        return ValorAnterior{row.Text("CONTABIL"), row.Text("DESCRICAOCONTABIL"), row.Money("VALOR")};
    });
}

struct DespesaDaFuncao {
    QString nome;
    Currency exercicio;
    Currency anterior;
};

// By code: the functions with payments in the period, and those with a figure in the previous year.
std::map<QString, DespesaDaFuncao> DespesasPorFuncao(const MovimentoDeCaixa& movimento,
                                                     const FiltroDeLancamento& filtro,
                                                     const std::vector<ValorAnterior>& anteriores) {
    std::map<QString, DespesaDaFuncao> funcoes;
    for (const LancamentoDeCaixa& lancamento : movimento.lancamentos) {
        if (!filtro(lancamento))
            continue;
        DespesaDaFuncao& funcao = funcoes[lancamento.funcao.Texto()];
        funcao.nome = lancamento.nomeDaFuncao;
        funcao.exercicio += lancamento.credor;
    }
    for (const ValorAnterior& anterior : anteriores) {
        if (anterior.DeFuncao() && !anterior.valor.IsZero())
            funcoes.try_emplace(anterior.Funcao(), DespesaDaFuncao{anterior.descricao}).first->second.anterior +=
                anterior.valor;
    }
    return funcoes;
}

void IncluiFuncoes(Quadro& quadro, const std::map<QString, DespesaDaFuncao>& funcoes) {
    const QString nota = quadro.Linha(kPessoalEDemaisDespesas).Text("Nota");
    for (int ordem = kPrimeiraFuncao; const auto& [codigo, funcao] : funcoes) {
        const LinhaFluxo linha{ordem++, 1, 2, TipoDeLinha::Credora, Destaque::Detalhe, "     " + funcao.nome, {}, nota};
        quadro.Inclui(linha.Campos())
            .Set({{"CODIGO", codigo}, {"EXERCICIO", funcao.exercicio.Rounded()}, {"ANTERIOR", funcao.anterior}});
    }
}

// A stored line that the layout no longer has is ignored.
void SomaAnoAnterior(Quadro& quadro, const std::vector<ValorAnterior>& anteriores) {
    for (const ValorAnterior& anterior : anteriores) {
        if (Row* linha = quadro.Linhas().Find({{"GRUPO", anterior.Grupo()}, {"ORDEM", anterior.Ordem()}}))
            linha->Set("ANTERIOR", linha->Money("ANTERIOR") + anterior.valor);
    }
}

} // namespace

Table TPCASP_FLUXO_CAIXA::GeraQuadro(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    const MovimentoDeCaixa movimento = LeMovimentoDeCaixa(contexto, retiraAplicacaoRPPS);
    const std::vector<ValorAnterior> anteriores = LeAnoAnterior(contexto);
    const LayoutFluxo layout = LayoutDoFluxoDeCaixa(contexto, retiraAplicacaoRPPS);

    using enum FieldType;
    Quadro quadro({{"PAG", Integer},
                   {"SUBPAG", Integer},
                   {"ORDEM", Integer},
                   {"GRUPO", Integer},
                   {"CODIGO", Text, 25},
                   {"NOME", Text, 80},
                   {"EXERCICIO", Money},
                   {"ANTERIOR", Money},
                   {"FILTRO", Text, 1024},
                   {"Nota", Text, 100},
                   {"Principal", Text, 1},
                   {"SIGLA", Text, 4}});
    contexto.progress.Begin("Apurando os fluxos de caixa", layout.linhas.Tamanho());
    quadro.Inclui(layout.linhas, contexto.progress, [&](const MedidaDeCaixa& medida, Row& linha) {
        linha.Set("EXERCICIO", medida(movimento).Rounded());
    });
    SomaAnoAnterior(quadro, anteriores);
    IncluiFuncoes(quadro, DespesasPorFuncao(movimento, layout.porFuncao, anteriores));
    quadro.Totaliza();

    quadro.Linhas().Sort({"PAG", "SUBPAG", "ORDEM"});
    return std::move(quadro.Linhas());
}

} // namespace statements
