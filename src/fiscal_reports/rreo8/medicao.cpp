#include "fiscal_reports/rreo8/medicao.h"

#include "fiscal_reports/readers/movimentos.h"

namespace fiscal_reports::rreo8 {
namespace {

const CondicaoDeReceita kOutrasDeducoes = Codre({"9%"}, {"999%", "95%", "97%"});
const CondicaoDeReceita kDeducoesDoFundeb = Codre({"95%", "97%"});
// Any sheet whose code RECORC_DEDUCOES pairs with a sheet.
const CondicaoDeReceita kTodasAsDeducoes([](const FichaDeReceita&) { return true; });

const CondicaoDeReceita& DeducoesDoTipo(Deducoes deducoes) {
    switch (deducoes) {
    case Deducoes::Fundeb: return kDeducoesDoFundeb;
    case Deducoes::Todas: return kTodasAsDeducoes;
    case Deducoes::Outras:
    case Deducoes::Nenhuma: break;
    }
    return kOutrasDeducoes;
}

ValoresDeReceita ComSinal(ValoresDeReceita valores, int sinal) {
    return {valores.previsto * sinal, valores.atualizado * sinal, valores.arrecadado * sinal};
}

// NOT TPEM = 'RD', which a null fails too, and not reinforcing such a commitment.
bool ForaDoPessoalRd(const ExecucaoDeDespesa& execucao) {
    return execucao.tpem.NotLike({"RD"}) && !execucao.reforcaRd;
}

} // namespace

ValoresDeReceita MedeReceita(const Receitas& receitas, const Medida& medida) {
    const Movimentos alteracoes = PorFicha(receitas.alteracoesAteOFim);
    const Movimentos arrecadacoes = PorFicha(receitas.arrecadacoes);
    ValoresDeReceita valores;
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (!ficha.orcamentaria || !medida.receita(ficha))
            continue;
        valores.previsto += ficha.previsto;
        valores.atualizado += ficha.previsto + DaFicha(alteracoes, numero);
        valores.arrecadado += DaFicha(arrecadacoes, numero);
    }
    if (medida.deducoes == Deducoes::Nenhuma)
        return ComSinal(valores, medida.sinal);
    const CondicaoDeReceita& daDeducao = DeducoesDoTipo(medida.deducoes);
    const CondicaoDeReceita& deduzida = medida.deduzida ? medida.deduzida : medida.receita;
    std::multimap<QString, const ParDeDeducao*> pares;
    for (const ParDeDeducao& par : receitas.deducoes) {
        if (par.codigoDaDeducao.Like({"%"}))
            pares.emplace(par.codigoDaDeducao.Texto(), &par);
    }
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (!ficha.orcamentaria || !daDeducao(ficha))
            continue;
        const auto [inicio, fim] = pares.equal_range(ficha.codre.Texto());
        for (auto par = inicio; par != fim; ++par) {
            const auto reduzida = receitas.fichas.find(par->second->ficha);
            if (reduzida == receitas.fichas.end() || !deduzida(reduzida->second))
                continue;
            valores.previsto += par->second->valor;
            valores.atualizado += par->second->valor + DoPar(alteracoes, numero, par->second->ficha);
            valores.arrecadado += DoPar(arrecadacoes, numero, par->second->ficha);
        }
    }
    return ComSinal(valores, medida.sinal);
}

ValoresDeDespesa MedeDespesa(const Despesas& despesas, const CondicaoDeDespesa& condicao) {
    ValoresDeDespesa valores;
    const auto daLinha = [&](int numero) {
        const auto ficha = despesas.fichas.find(numero);
        return ficha != despesas.fichas.end() && ficha->second.orcamentaria && condicao(ficha->second);
    };
    for (const auto& [numero, ficha] : despesas.fichas) {
        if (daLinha(numero)) {
            valores.dotacaoInicial += ficha.dotacao;
            valores.dotacaoAtualizada += ficha.dotacao + ficha.alteracoes;
        }
    }
    for (const ExecucaoDeDespesa& execucao : despesas.execucao) {
        if (!daLinha(execucao.ficha))
            continue;
        if (ForaDoPessoalRd(execucao))
            valores.empenhado += execucao.empenhado;
        valores.liquidado += execucao.liquidado;
        valores.pago += execucao.pago;
    }
    return valores;
}

} // namespace fiscal_reports::rreo8
