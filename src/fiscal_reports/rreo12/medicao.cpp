#include "fiscal_reports/rreo12/medicao.h"

namespace fiscal_reports::rreo12 {
namespace {

bool AceitaReceita(const Medida& medida, const FichaDeReceita& ficha) {
    return std::ranges::any_of(medida.receita, [&](const AlternativaDeReceita& alternativa) {
        return (!alternativa.codigo || alternativa.codigo->Aceita(ficha.codre)) &&
               (!alternativa.fonte || alternativa.fonte->Aceita(ficha.origem.fonte));
    });
}

bool AceitaFonte(const Fontes& fontes, const FichaDeDespesa& ficha) {
    return std::ranges::any_of(fontes, [&](const Fonte& fonte) {
        return fonte.padroes.Aceita(ficha.origem.fonte) && (!fonte.tipoMsc || ficha.tipoMsc.Like({fonte.tipoMsc}));
    });
}

// COALESCE(CATEC_STN, CATEC).
const Codigo& ElementoDaFicha(const FichaDeDespesa& ficha) {
    return ficha.catecStn.Like({"%"}) ? ficha.catecStn : ficha.catec;
}

// A group of commitments' execution; `semRd` leaves the 'RD' commitments and their reinforcements, and the
// commitments of no kind, out of the committed column.
void Soma(ValoresDeDespesa& valores, const ExecucaoDeDespesa& grupo, bool semRd) {
    if (!semRd || (grupo.tpem.NotLike({"RD"}) && !grupo.reforcaRd))
        valores.empenhado += grupo.empenhado;
    valores.liquidado += grupo.liquidado;
    valores.pago += grupo.pago;
}

} // namespace

ValoresDeReceita MedeReceita(const Receitas& receitas, const Medida& medida) {
    ValoresDeReceita valores;
    // The sheets that count, and the deduction sheets with the sheet that each reduces (RECORC_DEDUCOES holds one
    // row per pair once grouped).
    std::set<int> fichas;
    std::set<std::pair<int, int>> pares;
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (!ficha.orcamentaria || !AceitaReceita(medida, ficha))
            continue;
        fichas.insert(numero);
        valores.previsto += ficha.previsto;
        valores.atualizado += ficha.previsto;
    }
    std::multimap<QString, const ParDeDeducao*> porCodigo;
    for (const ParDeDeducao& par : receitas.deducoes) {
        if (par.codigoDaDeducao.Like({"%"}))
            porCodigo.emplace(par.codigoDaDeducao.Texto(), &par);
    }
    for (const auto& [numero, ficha] : receitas.fichas) {
        if (!ficha.orcamentaria || !kOutrasDeducoes.Aceita(ficha.codre))
            continue;
        const auto [inicio, fim] = porCodigo.equal_range(ficha.codre.Texto());
        for (auto par = inicio; par != fim; ++par) {
            const auto deduzida = receitas.fichas.find(par->second->ficha);
            if (deduzida == receitas.fichas.end() || !AceitaReceita(medida, deduzida->second))
                continue;
            valores.previsto += par->second->valor;
            valores.atualizado += par->second->valor;
            pares.insert({numero, par->second->ficha});
        }
    }
    for (const auto& [movimentos, coluna] : {std::pair(&receitas.alteracoesAteOFim, &ValoresDeReceita::atualizado),
                                             std::pair(&receitas.arrecadacoes, &ValoresDeReceita::arrecadado)}) {
        for (const MovimentoDeReceita& movimento : *movimentos) {
            if (fichas.contains(movimento.ficha))
                valores.*coluna += movimento.valor;
            if (movimento.deduzida && pares.contains({movimento.ficha, *movimento.deduzida}))
                valores.*coluna += movimento.valor;
        }
    }
    return valores;
}

bool AceitaFicha(const Medida& medida, const FichaDeDespesa& ficha) {
    if (!medida.programa)
        return false;
    const Programa& programa = *medida.programa;
    if ((programa.cfpro && !programa.cfpro->Aceita(ficha.cfpro)) ||
        (programa.funcao && !programa.funcao->Aceita(ficha.funcao)))
        return false;
    if ((!programa.subfuncoesFora.isEmpty() && !ficha.subfuncao.NotLike(programa.subfuncoesFora)) ||
        (!programa.subfuncoes.isEmpty() && !ficha.subfuncao.Like(programa.subfuncoes)))
        return false;
    if ((!medida.modalidades.isEmpty() && !ficha.modalidade.Like(medida.modalidades)) ||
        (!medida.modalidadesFora.isEmpty() && !ficha.modalidade.NotLike(medida.modalidadesFora)))
        return false;
    if ((!medida.elementos.isEmpty() && !ficha.elemento.Like(medida.elementos)) ||
        (!medida.elementosFora.isEmpty() && !ficha.elemento.NotLike(medida.elementosFora)))
        return false;
    if ((medida.catecDaFicha && !medida.catecDaFicha->Aceita(ficha.catec)) ||
        (medida.grupoDeFonte && !medida.grupoDeFonte->Aceita(ficha.fundo)))
        return false;
    return medida.fontes.empty() || AceitaFonte(medida.fontes, ficha);
}

ValoresDeDespesa MedeDespesa(const Despesas& despesas, const Medida& medida) {
    ValoresDeDespesa valores;
    std::set<int> fichas;
    for (const auto& [numero, ficha] : despesas.fichas) {
        if (!ficha.orcamentaria || !AceitaFicha(medida, ficha) ||
            (medida.categoria && !medida.categoria->Aceita(ElementoDaFicha(ficha))))
            continue;
        fichas.insert(numero);
        valores.dotacaoInicial += ficha.dotacao;
        valores.dotacaoAtualizada += ficha.dotacao + ficha.alteracoes;
    }
    for (const ExecucaoDeDespesa& grupo : despesas.execucao) {
        if (!fichas.contains(grupo.ficha) || (medida.categoria && !medida.categoria->Aceita(grupo.catecStn)))
            continue;
        Soma(valores, grupo, true);
    }
    return valores;
}

ValoresDeDespesa MedeDespesaDeGoias(const Despesas& despesas, const Medida& medida) {
    ValoresDeDespesa valores;
    for (const auto& [numero, ficha] : despesas.fichas) {
        if (ficha.orcamentaria && AceitaFicha(medida, ficha) &&
            (!medida.categoria || medida.categoria->Aceita(ficha.catec))) {
            valores.dotacaoInicial += ficha.dotacao;
            valores.dotacaoAtualizada += ficha.dotacao + ficha.alteracoes;
        }
    }
    for (const ExecucaoDeDespesa& grupo : despesas.execucao) {
        const auto ficha = despesas.fichas.find(grupo.ficha);
        if (ficha == despesas.fichas.end() || !ficha->second.orcamentaria || !AceitaFicha(medida, ficha->second) ||
            (medida.categoria && !medida.categoria->Aceita(grupo.catec)))
            continue;
        Soma(valores, grupo, true);
    }
    return valores;
}

ValoresDeDespesa MedeControle(const Despesas& despesas, const Medida& medida, int ano) {
    const QString anterior = QString::number(ano - 1);
    const QString doisAntes = QString::number(ano - 2);
    const auto doAno = [&](const Codigo& anoRef) {
        if (!anoRef.Like({"%"}))
            return false;
        const QString texto = anoRef.Texto();
        return medida.anoDeReferencia == AnoDeReferencia::AnoAnterior ? texto == anterior
                                                                      : QString::compare(texto, doisAntes) <= 0;
    };
    ValoresDeDespesa valores;
    for (const ExecucaoDeDespesa& grupo : despesas.execucao) {
        const auto ficha = despesas.fichas.find(grupo.ficha);
        if (ficha == despesas.fichas.end() || !ficha->second.orcamentaria ||
            !ficha->second.modalidade.Like(medida.modalidades) || !doAno(grupo.anoRef))
            continue;
        Soma(valores, grupo, false);
    }
    return valores;
}

} // namespace fiscal_reports::rreo12
