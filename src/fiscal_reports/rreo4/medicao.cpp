#include "fiscal_reports/rreo4/medicao.h"

#include "fiscal_reports/readers/movimentos.h"

namespace fiscal_reports::rreo4 {
namespace {

const Mascara kDeducao({"9%"});

// COALESCE(CATEC_STN, CATEC).
const Codigo& ElementoDaFicha(const FichaDeDespesa& ficha) {
    return ficha.catecStn.Like({"%"}) ? ficha.catecStn : ficha.catec;
}

// Each deduction sheet of the plan with the sheets that it reduces, which `aceita` takes.
template <typename Aceita, typename Soma>
void ParaCadaDeducao(const Receitas& receitas, const FiltroDoPlano& plano, Aceita aceita, Soma soma) {
    std::multimap<QString, const ParDeDeducao*> pares;
    for (const ParDeDeducao& par : receitas.deducoes) {
        if (par.codigoDaDeducao.Like({"%"}))
            pares.emplace(par.codigoDaDeducao.Texto(), &par);
    }
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (!ficha.orcamentaria || !plano.Aceita(ficha.origem) || !ficha.codre.Like({"%"}))
            continue;
        const auto [inicio, fim] = pares.equal_range(ficha.codre.Texto());
        for (auto par = inicio; par != fim; ++par) {
            const auto deduzida = receitas.fichas.find(par->second->ficha);
            if (deduzida != receitas.fichas.end() && aceita(ficha, deduzida->second))
                soma(ficha, *par->second);
        }
    }
}

} // namespace

ValoresDeReceita MedeReceita(const Receitas& receitas, const Mascara& mascara, const Mascara& mascaraDaDeducao,
                             const FiltroDoPlano& plano) {
    const Movimentos alteracoes = PorFicha(receitas.alteracoes);
    const Movimentos arrecadacoes = PorFicha(receitas.arrecadacoes);
    ValoresDeReceita valores;
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (!ficha.orcamentaria || !plano.Aceita(ficha.origem) || !mascara.Aceita(ficha.codre))
            continue;
        valores.previsto += ficha.previsto;
        valores.atualizado += ficha.previsto + DaFicha(alteracoes, numero);
        valores.arrecadado += DaFicha(arrecadacoes, numero);
    }
    ParaCadaDeducao(
        receitas, plano,
        [&](const FichaDeReceita& deducao, const FichaDeReceita& deduzida) {
            return kDeducao.Aceita(deducao.codre) && mascaraDaDeducao.Aceita(deduzida.codre);
        },
        [&](const FichaDeReceita& deducao, const ParDeDeducao& par) {
            valores.previsto += par.valor;
            valores.atualizado += par.valor + DoPar(alteracoes, deducao.ficha, par.ficha);
            valores.arrecadado += DoPar(arrecadacoes, deducao.ficha, par.ficha);
        });
    return valores;
}

ValoresDeDespesa MedeDespesa(const Despesas& despesas, const Mascara& orcamento, const Mascara& elemento,
                             const FiltroDoPlano& plano, const std::vector<DotacaoAuxiliar>* auxiliares,
                             QChar tipoPlano, int bimestre) {
    ValoresDeDespesa valores;
    const auto daFichaDoPlano = [&](int numero) -> const FichaDeDespesa* {
        const auto ficha = despesas.fichas.find(numero);
        return ficha != despesas.fichas.end() && ficha->second.orcamentaria && plano.Aceita(ficha->second.origem)
                   ? &ficha->second
                   : nullptr;
    };
    // A sheet counts its execution when one of the line's commitments on it falls in the period.
    std::map<int, ValoresDeDespesa> execucao;
    std::set<int> comEmpenho;
    for (const ExecucaoDeDespesa& grupo : despesas.execucao) {
        if (!elemento.Aceita(grupo.catecStn) || !daFichaDoPlano(grupo.ficha))
            continue;
        ValoresDeDespesa& daFicha = execucao[grupo.ficha];
        daFicha.empenhado += grupo.empenhado;
        daFicha.liquidado += grupo.liquidado;
        daFicha.pago += grupo.pago;
        if (grupo.empenhos > 0)
            comEmpenho.insert(grupo.ficha);
    }
    for (const int ficha : comEmpenho) {
        valores.empenhado += execucao[ficha].empenhado;
        valores.liquidado += execucao[ficha].liquidado;
        valores.pago += execucao[ficha].pago;
    }
    for (const auto& [numero, ficha] : despesas.fichas) {
        if (ficha.orcamentaria && plano.Aceita(ficha.origem) && orcamento.Aceita(ElementoDaFicha(ficha))) {
            valores.dotacaoInicial += ficha.dotacao;
            valores.dotacaoAtualizada += ficha.dotacao + ficha.alteracoes;
        }
    }
    if (!auxiliares)
        return valores;
    for (const DotacaoAuxiliar& auxiliar : *auxiliares) {
        if (!elemento.Aceita(auxiliar.desdobro) || !auxiliar.plano.Like({QString(tipoPlano)}))
            continue;
        valores.dotacaoInicial += auxiliar.valores[0].value_or(Currency());
        // As SQL adds them: a null among the terms leaves the row out of the sum.
        const auto termos = std::span(auxiliar.valores).first(static_cast<size_t>(bimestre) + 1);
        if (std::ranges::all_of(termos, [](const auto& valor) { return valor.has_value(); })) {
            for (const auto& valor : termos)
                valores.dotacaoAtualizada += *valor;
        }
    }
    return valores;
}

ValoresDeDespesa MedeDespesaPorFicha(const Despesas& despesas, const Mascara& elemento, const FiltroDoPlano& plano) {
    ValoresDeDespesa valores;
    std::set<int> fichas;
    for (const auto& [numero, ficha] : despesas.fichas) {
        if (!ficha.orcamentaria || !plano.Aceita(ficha.origem) || !elemento.Aceita(ficha.catec))
            continue;
        fichas.insert(numero);
        valores.dotacaoInicial += ficha.dotacao;
        valores.dotacaoAtualizada += ficha.dotacao + ficha.alteracoes;
    }
    for (const ExecucaoDeDespesa& grupo : despesas.execucao) {
        if (fichas.contains(grupo.ficha) && elemento.Aceita(grupo.catec)) {
            valores.empenhado += grupo.empenhado;
            valores.liquidado += grupo.liquidado;
            valores.pago += grupo.pago;
        }
    }
    return valores;
}

Currency MedeContas(const std::vector<MovimentoContabil>& razao, const Mascara& contas, const FiltroDoPlano& plano,
                    bool ateEncerramento, Saldo saldo) {
    Currency total;
    for (const MovimentoContabil& movimento : razao) {
        if (ateEncerramento && !(movimento.ie && *movimento.ie <= 32))
            continue;
        if (!plano.Aceita(movimento.origem) || !contas.Aceita(movimento.balco))
            continue;
        total += saldo == Saldo::CreditoMenosDebito ? movimento.credito - movimento.debito
                                                    : movimento.debito - movimento.credito;
    }
    return total;
}

std::optional<Currency> MedeAportesPeriodicos(const Receitas& receitas, const FiltroDoPlano& plano, bool comDeducoes) {
    static const Mascara kAportes({"1990.01.1%*"});
    std::optional<Currency> total;
    for (const MovimentoDeReceita& arrecadacao : receitas.arrecadacoes) {
        const auto ficha = receitas.fichas.find(arrecadacao.ficha);
        if (ficha == receitas.fichas.end() || !ficha->second.orcamentaria || !plano.Aceita(ficha->second.origem))
            continue;
        bool conta = kAportes.Aceita(ficha->second.codre);
        if (!conta && comDeducoes && arrecadacao.deduzida && kDeducao.Aceita(ficha->second.codre)) {
            const auto deduzida = receitas.fichas.find(*arrecadacao.deduzida);
            conta = deduzida != receitas.fichas.end() && kAportes.Aceita(deduzida->second.codre);
        }
        if (conta)
            total = total.value_or(Currency()) + arrecadacao.valor;
    }
    return total;
}

Currency MedeReservaDoRpps(const Despesas& despesas, const FiltroDoPlano& entidade) {
    Currency total;
    for (const auto& [numero, ficha] : despesas.fichas) {
        if (entidade.Aceita(ficha.origem) && ficha.funcao.Like({"99"}) && ficha.subfuncao.Like({"997"}) &&
            ElementoDaFicha(ficha).Like({"9.9.99%"}))
            total += ficha.dotacao;
    }
    return total;
}

Currency MedeRecursosDeAnosAnteriores(const Receitas& receitas, const FiltroDoPlano& entidade) {
    static const Mascara kAnteriores({"999%"});
    Currency total;
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (ficha.orcamentaria && entidade.Aceita(ficha.origem) && kAnteriores.Aceita(ficha.codre))
            total += ficha.previsto;
    }
    ParaCadaDeducao(
        receitas, entidade,
        [&](const FichaDeReceita&, const FichaDeReceita& deduzida) { return kAnteriores.Aceita(deduzida.codre); },
        [&](const FichaDeReceita&, const ParDeDeducao& par) { total += par.valor; });
    return total;
}

} // namespace fiscal_reports::rreo4
