#include "statements/trial_balance/consistencia.h"

#include "statements/trial_balance/mesmo_codigo.h"
#include "statements/trial_balance/regras/caso.h"

namespace statements {
namespace {

using regras::FiltroDeEntidade;

void IdentidadesDosTotais(const TotaisDoMes& totais, QStringList& relatorio, bool& encontrou) {
    const auto falha = [&](const QString& linha) {
        relatorio << linha;
        encontrou = true;
    };
    if (!totais.saldoInicial.IsZero())
        falha("SOMATÓRIA DOS SALDOS INICIAIS DEVEM SER ZERO O VALOR ATUAL É:" + regras::Valor(totais.saldoInicial));
    if (totais.credito.Rounded() != totais.debito.Rounded())
        falha("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM SER IGUAIS VALOR ATUAL É: C->" +
              regras::Valor(totais.credito) + " D->" + regras::Valor(totais.debito));
    if (!totais.saldoFinal.IsZero())
        falha("SOMATÓRIA DOS SALDOS FINAIS DEVEM SER ZERO O VALOR ATUAL É:" + regras::Valor(totais.saldoFinal));
}

struct Filtros {
    FiltroDeEntidade ug;
    FiltroDeEntidade empresa;
};

// Kept as the court's program has it: outside SP the consolidated run also puts entity 0 on the journal's queries,
// and the run of every entity apart sums the stored rows of entity 0 too.
Filtros FiltrosDoTipo(TDM& dm, int tipo, int entidade) {
    if (tipo == 0) {
        // SP's general balance takes every entity of the entity's court code.
        const std::optional<int> codigo = CodigoAudesp(dm.Conexao(), entidade);
        if (BalancoGeralDeSP(dm) && codigo)
            return {FiltroDeEntidade::DoCodigoAudesp(*codigo), FiltroDeEntidade::DoCodigoAudesp(*codigo)};
        return {FiltroDeEntidade::Igual(entidade), FiltroDeEntidade::Igual(entidade)};
    }
    if (dm.EstadoEh("SP"))
        return {FiltroDeEntidade::Diferente(0), FiltroDeEntidade::Diferente(0)};
    if (tipo == 2)
        return {FiltroDeEntidade::Igual(0), {}};
    return {};
}

} // namespace

void RegistroDeErros::Insere(const QString& nerro, const QString& lerro, const QString& erro, const QString& tipo) {
    erros_.push_back({++ordem_, nerro, lerro, erro, tipo});
}

bool Inconsistencias(TDM& dm, const PedidoDeConsistencia& pedido, const TotaisDoMes& totais, QStringList& relatorio,
                     RegistroDeErros& erros) {
    relatorio.clear();
    bool encontrou = false;
    IdentidadesDosTotais(totais, relatorio, encontrou);
    if (pedido.tipo == 0 && !pedido.entidade) {
        dm.Mensagem("Informe a Entidade!", MessageKind::Information);
        return false;
    }
    const Filtros filtros = FiltrosDoTipo(dm, pedido.tipo, pedido.entidade.value_or(0));
    db::Connection& livros = dm.Conexao();
    regras::Caso caso{.dm = dm,
                      .livros = livros,
                      .pedido = pedido,
                      .totais = totais,
                      .mes = pedido.mes,
                      .ano = dm.Exercicio(),
                      .mcasp = dm.UsaMCASP(),
                      .filtroUg = filtros.ug,
                      .filtroEmpresa = filtros.empresa,
                      .saldos = regras::SaldosDoMes(livros, pedido.mes, filtros.ug),
                      .contasDeDeposito = regras::ContasDeDeposito(livros),
                      .relatorio = relatorio,
                      .erros = erros,
                      .encontrou = encontrou};

    regras::RegrasNumeradas(caso);
    regras::DiarioContraContas(caso);
    regras::TotaisDosSistemas(caso);
    regras::RestosInvertidosDeSP(caso);
    regras::DetalhesDosRestosDeSP(caso);
    regras::SaldosInvertidos(caso);
    regras::IdentidadesDoPlano(caso);
    regras::AtivoFinanceiroDeMTeTO(caso);
    regras::AlertaDeCaixa(caso);
    regras::MovimentoNoDecimoQuarto(caso);
    regras::RestosPorEmpenhoDeSP(caso);
    regras::AlertaDeDotacao(caso);

    // Every caller leaves the entity panel off, so the opening of the extra records compares every entity.
    const bool soDaEntidade = pedido.painelEntidadeVisivel && pedido.entidade;
    caso.filtroUg = soDaEntidade ? FiltroDeEntidade::Igual(*pedido.entidade) : FiltroDeEntidade();
    caso.filtroEmpresa = caso.filtroUg;
    regras::SaldosIniciaisDasExtras(caso);
    regras::OrigemDasExtrasDeSP(caso);
    return caso.encontrou;
}

bool TemImpeditivo(const QStringList& relatorio) {
    return std::ranges::any_of(relatorio, [](const QString& linha) { return linha.contains(u"(IMPEDITIVO)"); });
}

} // namespace statements
