#include "statements/financial_balance/blocos_financeiros.h"

namespace statements {
namespace {

const QStringList kResultadosDoRPPS{"361710701%", "36291%", "46191%"};
const Tipos kExtraOrcamentarios{2, 33, {10, 13, 32}};
const Tipos kInvestimentos{2, 33, {10, 32}};

bool NaConta(const Movimento& movimento, const QStringList& padroes) {
    return Codigo(movimento.conta).Like(padroes);
}

// The allowance for losses, 1149, counts by its balance.
Currency Perda(const Movimento& movimento) {
    return NaConta(movimento, {"1149%"}) ? SaldoDevedor(movimento) : Debitos(movimento);
}

} // namespace

BlocosFinanceiros::BlocosFinanceiros(const Contexto& contexto) : contexto_(contexto) {
    constexpr int kCamara = 2;
    constexpr int kPrevidencia = 8;
    for (const db::Row& row : contexto.livros.Query("SELECT EMPRESA, TIPO, CODAUDESP FROM TABEMPRESA")) {
        if (row.Int("TIPO") == kCamara && !row.IsNull("CODAUDESP"))
            camaras_.insert(row.Int("CODAUDESP"));
        if (row.Int("TIPO") == kPrevidencia)
            previdencias_.insert(row.Int("EMPRESA"));
    }
    for (const db::Row& row :
         contexto.livros.Query("SELECT BALCO_TCE, EMPRESA FROM EXTRA WHERE BALCO_TCE LIKE '1%' OR BALCO_TCE LIKE '2%'"))
        contasExtra_.emplace(row.Text("BALCO_TCE"), row.Int("EMPRESA"));

    const db::Sql contasBancarias(R"(
        SELECT DISTINCT D.BALCO_TCE
        FROM DESCON_DETALHE D
        JOIN DESCON C ON C.CONTA = D.CONTA
        WHERE D.CONTAD > 0 AND D.BALCO_TCE <> '' AND :entidades)",
                                  {{"entidades", contexto.entidades.Condicao("C.EMPRESA")}});
    for (const db::Row& row : contexto.livros.Query(contasBancarias))
        contasBancarias_ << row.Text("BALCO_TCE");
}

Razao BlocosFinanceiros::LeRazao() const {
    return {contexto_,
            Contas(),
            {Detalhe::Entidade, Detalhe::Orgaos, Detalhe::AjusteDePerda, Detalhe::Fonte, Detalhe::Classificacao}};
}

QStringList BlocosFinanceiros::Contas() const {
    // The extra-budget and the investment blocks narrow wide patterns by a condition, so their accounts are named here.
    QStringList contas = kResultadosDoRPPS + QStringList{"1138%", "2188%"};
    for (const auto& [conta, empresa] : contasExtra_)
        contas << conta;
    for (const Selecao& bloco : {Despesa(), TransferenciasRecebidas(), TransferenciasConcedidas(), RestosInscritos(),
                                 RestosPagos(), AjustesDoRPPSAte2016(), CaixaInicial()})
        contas << bloco.contas;
    return contas;
}

Selecao BlocosFinanceiros::Despesa() const {
    return {
        .contas = {"62213%"}, .tipos = Ate(32), .medida = SaldoCredor, .condicao = [this](const Movimento& movimento) {
            return !(contexto_.excluiIntra && movimento.catec.Like({"____91%"}));
        }};
}

Selecao BlocosFinanceiros::TransferenciasRecebidas() const {
    if (contexto_.exercicio <= 2014)
        return Transferencias({"4511%", "4512202%", "451220199%"}, SaldoCredor);
    QStringList contas{"4511%", "4512201%"};
    if (contexto_.exercicio <= 2019)
        contas << "451220299%";
    if (contexto_.exercicio >= 2016)
        contas << QStringList{"451320101%", "451320199%", "451320201%", "451320299%"};
    return Transferencias(contas, SaldoCredor);
}

Selecao BlocosFinanceiros::TransferenciasConcedidas() const {
    if (contexto_.exercicio <= 2014)
        return Transferencias({"3511%", "3512202%"}, SaldoDevedor);
    QStringList contas{"3511%", "3512201%", "351320101%", "351320201%", "351320299%"};
    if (contexto_.exercicio >= 2016)
        contas << "351320199%";
    return Transferencias(contas, SaldoDevedor);
}

Selecao BlocosFinanceiros::Transferencias(const QStringList& contas, Medida medida) const {
    return Selecao{.contas = contas, .tipos = Ate(33), .janela = Janela::AposAbertura, .medida = medida}.SemIntra(
        contexto_.excluiIntra && contexto_.exercicio >= 2016);
}

Selecao BlocosFinanceiros::RestosInscritos() const {
    return {.contas = {"5317%", "5327%"}, .tipos = Ate(33), .janela = Janela::Exercicio, .medida = SaldoDevedor};
}

Selecao BlocosFinanceiros::RestosPagos() const {
    return {.contas = {"6314%", "6322%"}, .tipos = Ate(32), .janela = Janela::Exercicio, .medida = SaldoCredor};
}

Selecao BlocosFinanceiros::Depositos(Medida medida) const {
    const Selecao depositos{.contas = {"2%"},
                            .isf = {"F"},
                            .tipos = kExtraOrcamentarios,
                            .janela = Janela::AposAbertura,
                            .medida = medida,
                            .condicao = [this](const Movimento& movimento) {
                                return NaConta(movimento, {"2188%"}) || TemFichaExtra(movimento);
                            }};
    return depositos.SemIntra(contexto_.excluiIntra);
}

Selecao BlocosFinanceiros::OutrosExtraOrcamentarios(Medida medida) const {
    return {.contas = {"1%"},
            .exceto = {"114%"},
            .tipos = kExtraOrcamentarios,
            .janela = Janela::AposAbertura,
            .medida = medida,
            .condicao = [this](const Movimento& movimento) {
                return (NaConta(movimento, {"1138%"}) && movimento.isf == u"F") || TemFichaExtra(movimento);
            }};
}

// The allowance for losses, 1149, stays out of the gains.
Selecao BlocosFinanceiros::GanhosDoRPPS() const {
    return AjustesDoRPPS({}, Creditos);
}

Selecao BlocosFinanceiros::PerdasDoRPPS() const {
    return AjustesDoRPPS({"1149%"}, Perda);
}

Selecao BlocosFinanceiros::AjustesDoRPPS(const QStringList& deQualquerEntidade, Medida medida) const {
    const Selecao ordinarios{.contas = deQualquerEntidade + kResultadosDoRPPS, .tipos = kInvestimentos};
    return {.contas = {"%"},
            .janela = Janela::AposAbertura,
            .medida = medida,
            .condicao = [this, ordinarios, deQualquerEntidade](const Movimento& movimento) {
                return movimento.ajusteDePerda ||
                       (ordinarios.Contem(movimento) &&
                        (NaConta(movimento, deQualquerEntidade) || previdencias_.contains(movimento.empresa)));
            }};
}

Selecao BlocosFinanceiros::AjustesDoRPPSAte2016() const {
    QStringList contas{"1149%", "4452%"};
    if (contexto_.exercicio <= 2015 && (contexto_.dm.EstadoEh("TO") || contexto_.dm.EstadoEh("RO")))
        contas << "3611%";
    return {.contas = contas, .tipos = kInvestimentos, .janela = Janela::AposAbertura, .medida = SaldoCredor};
}

Selecao BlocosFinanceiros::CaixaInicial() const {
    return {.contas = QStringList{"111%", "114%"} + contasBancarias_,
            .isf = {"F"},
            .janela = Janela::AteAbertura,
            .medida = SaldoDevedor};
}

Selecao BlocosFinanceiros::CaixaFinal() const {
    Selecao caixa = CaixaInicial().Em(Janela::Tudo);
    caixa.exceto = {"1149%"};
    caixa.tipos = Ate(33);
    return caixa;
}

bool BlocosFinanceiros::DaCamara(const Movimento& movimento) const {
    return camaras_.contains(movimento.concessor) || camaras_.contains(movimento.recebedor);
}

bool BlocosFinanceiros::TemFichaExtra(const Movimento& movimento) const {
    return contasExtra_.contains({movimento.conta, movimento.empresa});
}

} // namespace statements
