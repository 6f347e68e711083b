#include "statements/balance_sheet/balanco_patrimonial.h"

#include "platform/values/number_text.h"
#include "statements/balance_sheet/destinacao_recursos.h"
#include "statements/balance_sheet/quadro_principal.h"
#include "statements/frame/impressao.h"
#include "statements/ledger/linhas.h"
#include "statements/notes/nota_sigla.h"

namespace statements {
namespace {

const QStringList kContasDoBalanco{"1%", "2%", "6311%", "6317%", "811%", "812%", "8944201%", "8954201%"};

struct ParteDoResumo {
    QString campo;
    QString nome;
    Selecao selecao;
};

const std::vector<ParteDoResumo> kPartesDoResumo{
    {"ATIVO_FIN", "ATIVO FINANCEIRO", {.contas = {"1%"}, .isf = {"F"}, .tipos = Ate(34), .medida = SaldoDevedor}},
    {"ATIVO_PER", "ATIVO PERMANENTE", {.contas = {"1%"}, .isf = {"P"}, .tipos = Ate(34), .medida = SaldoDevedor}},
    {"PASSIVO_FIN", "PASSIVO FINANCEIRO", {.contas = {"2%"}, .isf = {"F"}, .tipos = Ate(34), .medida = SaldoCredor}},
    {"PASSIVO_PER",
     "PASSIVO PERMANENTE",
     {.contas = {"2%"}, .exceto = {"23%"}, .isf = {"P"}, .tipos = Ate(34), .medida = SaldoCredor}},
    {"SALDO_PAT",
     "SALDO PATRIMONIAL",
     {.contas = {"1%", "2%"}, .exceto = {"23%"}, .isf = {"F", "P"}, .tipos = Ate(34), .medida = SaldoDevedor}},
};

Valores Saldos(const Razao& razao, const Selecao& selecao) {
    return {razao.Total(selecao).value_or(Currency()),
            razao.Total(selecao.Em(Janela::AteAbertura)).value_or(Currency())};
}

// Commitments not yet liquidated are no liability in the ledger, but count as a financial one here.
Table QuadroResumo(const Contexto& contexto, const Razao& razao) {
    const Valores restos = Saldos(razao, {.contas = {"6311%", contexto.dm.EstadoEh("PR") ? "6317%" : "63171%"},
                                          .tipos = Ate(34),
                                          .medida = SaldoCredor,
                                          .exigePlano = false});
    std::vector<Field> campos{{"ORDEM", FieldType::Integer}};
    std::vector<Value> valores{1};
    for (const ParteDoResumo& parte : kPartesDoResumo) {
        const Selecao selecao = parte.selecao.SemIntra(contexto.excluiIntra);
        const bool temAtual = razao.Total(selecao).has_value();
        const bool temAnterior = razao.Total(selecao.Em(Janela::AteAbertura)).has_value();
        auto [atual, anterior] = Saldos(razao, selecao);
        QString nome = parte.nome;
        if (parte.campo == u"PASSIVO_FIN") {
            nome += (temAtual ? " (" + FormatMoney(atual) + ")+" : QString("(0,00) +")) + " Restos não Processado(" +
                    FormatMoney(restos.exercicio) + ')';
            atual += restos.exercicio;
            anterior += restos.anterior;
        } else if (parte.campo == u"SALDO_PAT") {
            nome = temAtual ? nome : QString();
            atual -= temAtual ? restos.exercicio : Currency();
            anterior -= temAnterior ? restos.anterior : Currency();
        }
        campos.insert(campos.end(), {{parte.campo + "_NOME", FieldType::Text, 100},
                                     {parte.campo + "_ATUAL", FieldType::Money},
                                     {parte.campo + "_ANTERIOR", FieldType::Money}});
        valores.insert(valores.end(), {nome, atual, anterior});
    }
    Table resumo(campos);
    resumo.AppendValues(valores);
    return resumo;
}

// By the heading of the first four digits. The intra-OFSS accounts always count.
Table QuadroDeCompensacao(const Razao& razao, const QStringList& contas, const QStringList& contasNaAbertura) {
    constexpr int kLarguraDaSigla = 30;
    const auto totais = [&](const QStringList& padroes, Janela janela) {
        return razao.Totais(
            {.contas = padroes, .tipos = Ate(34), .janela = janela, .medida = SaldoCredor, .exigePlano = false},
            [](const Movimento& movimento) { return CodigoDoNivel(movimento.conta, 4); });
    };
    auto anteriores = totais(contasNaAbertura, Janela::AteAbertura);
    Table linhas = TabelaDeTresNiveis(kLarguraDaSigla);
    for (const auto& [codigo, saldo] : totais(contas, Janela::Tudo)) {
        const Conta* titulo = razao.Contas().Primeira(codigo);
        if (titulo && razao.Contas().Titulo(codigo, 1))
            IncluiLinha(linhas, 1, {{{"1", "COMPENSAÇÕES"}, {codigo, titulo->titulo}, {}}},
                        {saldo, anteriores[codigo]});
    }
    return linhas;
}

Table AtosPotenciaisAtivos(const Contexto& contexto, const Razao& razao) {
    const TDM& dm = contexto.dm;
    QStringList contas{"811%"};
    QStringList contasNaAbertura = contas;
    if (dm.EstadoEhMS() || dm.UsaMCASP())
        contas << "8944201%";
    if (dm.EstadoEh("SP") && contexto.exercicio >= 2018)
        contasNaAbertura << "8954201%";
    else if (dm.EstadoEhMS() || dm.EstadoEh("SP"))
        contasNaAbertura << "8944201%";
    return QuadroDeCompensacao(razao, contas, contasNaAbertura);
}

// The tables have the financial lines before the permanent ones; on paper each heading must come once.
Table PorTitulos(Table linhas) {
    linhas.Sort({"GRUPO", "N1", "N2", "N3", "N4"});
    return linhas;
}

} // namespace

BalancoPatrimonial TdmPCASPBalPatr::Carregar(QuadroD quadroD) const {
    const Contexto contexto = MontaContexto(ambiente_, parametros_);
    const Razao razao(contexto, kContasDoBalanco);
    BalancoPatrimonial balanco{
        .ativo = QuadroDoAtivo(contexto, razao),
        .passivo = QuadroDoPassivo(contexto, razao),
        .resumo = QuadroResumo(contexto, razao),
        .atosAtivos = AtosPotenciaisAtivos(contexto, razao),
        .atosPassivos = QuadroDeCompensacao(razao, {"812%"}, {"812%"}),
        .destinacao = quadroD == QuadroD::Com ? std::optional(QuadroDeDestinacao(contexto)) : std::nullopt,
    };
    PreencheSiglas(ambiente_, parametros_, Demonstrativo::BalancoPatrimonial,
                   {{"CDSATIVO", balanco.ativo},
                    {"CDSPASSIVO", balanco.passivo},
                    {"CDS_CATIVO", balanco.atosAtivos},
                    {"CDS_CPASSIVO", balanco.atosPassivos}});
    return balanco;
}

void TdmPCASPBalPatr::Imprimir(const BalancoPatrimonial& balanco) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::BalancoPatrimonial,
                                                   ":/src/statements/balance_sheet/balanco_patrimonial.layout");
    relatorio.Add("Ativo", PorTitulos(balanco.ativo));
    relatorio.Add("Passivo", PorTitulos(balanco.passivo));
    relatorio.Add("Resumo", balanco.resumo);
    relatorio.Add("AtosAtivos", balanco.atosAtivos);
    relatorio.Add("AtosPassivos", balanco.atosPassivos);
    CarregarLayoutPadrao(ambiente_.dm, "dmPCASPBalPatr", relatorio);
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
