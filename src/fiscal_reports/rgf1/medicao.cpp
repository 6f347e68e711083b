#include "fiscal_reports/rgf1/medicao.h"

namespace fiscal_reports::rgf1 {
namespace {

enum class Parte { Liquidado, Restos };

// The source that the line tests.
const Codigo* FonteTestada(const FatoMensal& fato, Fonte fonte, const Janela& janela, Parte parte) {
    if (fonte == Fonte::Nenhuma)
        return nullptr;
    if (parte == Parte::Restos && janela.fonteDoEmpenhoNosRestos)
        return &fato.fonteDoEmpenho;
    switch (fonte) {
    case Fonte::DaFicha: return &fato.fonteDaFicha;
    case Fonte::DoEmpenho: return &fato.fonteDoEmpenho;
    case Fonte::DaFichaEmDezembro: return janela.mes == 12 ? &fato.fonteDaFicha : &fato.fonteDoEmpenho;
    case Fonte::Nenhuma: break;
    }
    return nullptr;
}

bool Aceita(const FatoMensal& fato, const Condicao& condicao, const Janela& janela, Parte parte) {
    if (!condicao.elemento.Aceita(fato.elemento) && !condicao.catec.Aceita(fato.catec) &&
        !condicao.catecOuAnterior.Aceita(fato.catecOuAnterior) && !condicao.comSubdesdobro.Aceita(fato.comSubdesdobro))
        return false;
    if (!condicao.codTce.isEmpty() && !fato.codTceDaUnidade.Like(condicao.codTce))
        return false;
    if (!condicao.excetoElemento.isEmpty() && !fato.elemento.NotLike(condicao.excetoElemento))
        return false;
    if (!condicao.excetoCatec.isEmpty() && !fato.catec.NotLike(condicao.excetoCatec))
        return false;
    if (!condicao.fonCodigoDaFicha.Vazia() && !condicao.fonCodigoDaFicha.Aceita(fato.fonCodigoDaFicha))
        return false;
    if (!condicao.fonrosDaFicha.empty() && !Entre(condicao.fonrosDaFicha, fato.fonroDaFicha))
        return false;
    if (condicao.vinculoDaFicha && !condicao.vinculoDaFicha->Aceita(fato.vinculoDaFicha))
        return false;
    if (condicao.vinculoDoEmpenho && !condicao.vinculoDoEmpenho->Aceita(fato.vinculoDoEmpenho))
        return false;
    if (const Codigo* fonte = FonteTestada(fato, condicao.fonte, janela, parte);
        fonte && !fonte->Like(kFontesVinculadas))
        return false;
    return condicao.daPrevidencia ? fato.tipoDaEmpresa == 8 : janela.selecao.Aceita(fato.empresa, fato.tipoDaEmpresa);
}

bool DoFundo(const FundoDaReceita& fundo, const CondicaoDeReceita& condicao) {
    return (condicao.codre.Vazia() || condicao.codre.Aceita(fundo.codre)) &&
           (condicao.fonCodigo.Vazia() || condicao.fonCodigo.Aceita(fundo.fonCodigo)) &&
           (condicao.fonros.empty() || Entre(condicao.fonros, fundo.fonro)) &&
           (!condicao.vinculo || condicao.vinculo->Aceita(fundo.vinculo));
}

// The revenue form of the states' layouts has no restos: its "RE" row is 0.
MesesDaLinha MedeReceita(const DespesaMensal& livros, const CondicaoDeReceita& condicao, const Janela& janela) {
    MesesDaLinha meses{.restos = Currency()};
    for (const ReceitaMensal& receita : livros.receitas) {
        if (receita.mes < 1 || receita.mes > 12 || !receita.orcamentaria ||
            !janela.selecao.Aceita(receita.empresa.value_or(0), receita.tipoDaEmpresa))
            continue;
        const bool daFicha = DoFundo(receita.ficha, condicao);
        const bool daDeducao = !condicao.semDeducoes && kOutrasDeducoes.Aceita(receita.ficha.codre) &&
                               receita.deduzida && DoFundo(*receita.deduzida, condicao);
        if (daFicha || daDeducao)
            meses.liquidado[static_cast<size_t>(receita.mes - 1)] += receita.valor;
    }
    return meses;
}

} // namespace

bool Selecao::Aceita(int empresa, std::optional<int> tipoDaEmpresa) const {
    switch (tipo) {
    case Tipo::Todas: return true;
    case Tipo::Entidade: return empresa == entidade;
    // "NOT IN (the chambers)": an entity without a type is no chamber.
    case Tipo::SemCamaras: return tipoDaEmpresa != 2;
    case Tipo::Camaras: return tipoDaEmpresa == 2;
    }
    return false;
}

MesesDaLinha Mede(const DespesaMensal& despesa, const Condicao& condicao, bool apuracao, const Janela& janela) {
    if (condicao.receita)
        return MedeReceita(despesa, *condicao.receita, janela);
    MesesDaLinha meses;
    std::array<bool, 12> liquidados{};
    for (const FatoMensal& fato : despesa.liquidacoes) {
        if (fato.mes < 1 || fato.mes > 12 || fato.extra != u"N" || !Aceita(fato, condicao, janela, Parte::Liquidado))
            continue;
        // An earlier exercise's expense counts only when it was assessed before the window opened.
        if (apuracao && (!fato.apuracao || *fato.apuracao >= janela.apuradoAntesDe))
            continue;
        meses.liquidado[static_cast<size_t>(fato.mes - 1)] += fato.valor;
        liquidados[static_cast<size_t>(fato.mes - 1)] = true;
    }
    if (condicao.razao) {
        for (const RazaoMensal& razao : despesa.razao) {
            const bool doMes = razao.mes >= 1 && razao.mes <= 12 &&
                               (!condicao.razaoNosMesesLiquidados || liquidados[static_cast<size_t>(razao.mes - 1)]);
            if (doMes && razao.ie && *razao.ie != 14 && *razao.ie != 34 && razao.tipoDaEmpresa == 8 &&
                condicao.razao->Aceita(razao.balco))
                meses.liquidado[static_cast<size_t>(razao.mes - 1)] -= razao.creditoMenosDebito;
        }
    }
    const auto dosRestos = [&](const FatoMensal& fato) {
        const QString& extra = condicao.restosNasExtras ? QStringLiteral("S") : janela.extraDosRestos;
        return fato.ano == janela.anoDosRestos && fato.extra == extra && Aceita(fato, condicao, janela, Parte::Restos);
    };
    for (const FatoMensal& fato : despesa.empenhos) {
        if (dosRestos(fato))
            meses.restos = meses.restos.value_or(Currency()) + fato.valor;
    }
    if (meses.restos) {
        for (const FatoMensal& fato : despesa.liquidacoes) {
            if (dosRestos(fato))
                *meses.restos -= fato.valor;
        }
    }
    return meses;
}

MesesDaLinha MedePropria(const DespesaMensal& despesa, Propria propria, const Janela& janela, int deMes, int ateMes,
                         bool semLiquidadoDosRestos) {
    MesesDaLinha meses;
    const auto noMes = [](int mes) { return mes >= 1 && mes <= 12; };
    switch (propria) {
    case Propria::OutrosBeneficios: {
        // The benefits of the entities but the chambers, less (when positive) those of the units whose court code is
        // not 05 or 07.
        const Mascara beneficios({"3.1.90.05.00.01%"});
        std::array<Currency, 12> foraDoRegime;
        for (const FatoMensal& fato : despesa.liquidacoes) {
            if (!noMes(fato.mes) || fato.extra != u"N" || !beneficios.Aceita(fato.comSubdesdobro) ||
                fato.tipoDaEmpresa == 2 || !janela.selecao.Aceita(fato.empresa, fato.tipoDaEmpresa))
                continue;
            meses.liquidado[static_cast<size_t>(fato.mes - 1)] += fato.valor;
            if (fato.codTceDaUnidade.NotLike({"05", "07"}))
                foraDoRegime[static_cast<size_t>(fato.mes - 1)] += fato.valor;
        }
        for (size_t mes = 0; mes < 12; ++mes) {
            if (foraDoRegime[mes].IsPositive())
                meses.liquidado[mes] -= foraDoRegime[mes];
        }
        break;
    }
    case Propria::Restos: {
        // The open personnel commitments by the month of commitment, but the sub-elements that the layout deducts
        // on lines of their own; from 2020 less what was liquidated of them in the window's months.
        static const Mascara kDeduzidos(
            {"3.1.90.03.00.00.00.00%", "3.1.90.05.00.03.00.00%", "3.1.90.08.00.00.00.00%", "3.1.90.11.07.00.00.00%",
             "3.1.90.11.48.00.00.00%", "3.1.90.11.75.00.00.00%", "3.1.90.13.02.05.00.00%", "3.1.90.16.04.00.00.00%",
             "3.1.90.16.99.01.00.00%", "3.1.90.16.99.02.00.00%", "3.1.90.47.00.00.00.00%", "3.1.90.91.36.00.00.00%",
             "3.1.90.92.12.00.00.00%", "3.1.90.92.25.00.00.00%", "3.1.90.94.00.00.00.00%", "3.1.91.13.03.03.00.00%",
             "3.1.91.13.08.00.00.00%", "3.1.91.13.10.00.00.00%", "3.1.91.13.12.00.00.00%", "3.1.91.13.15.02.00.00%",
             "3.1.91.13.17.02.00.00%", "3.1.91.13.99.01.00.00%"});
        const Mascara pessoal({"3.1%"});
        for (const FatoMensal& fato : despesa.empenhos) {
            if (!noMes(fato.mes) || !fato.aberto || !janela.selecao.Aceita(fato.empresa, fato.tipoDaEmpresa))
                continue;
            if (pessoal.Aceita(fato.comSubdesdobroOuAnterior))
                meses.liquidado[static_cast<size_t>(fato.mes - 1)] += fato.valor;
            if (kDeduzidos.Aceita(fato.comSubdesdobroOuAnterior))
                meses.liquidado[static_cast<size_t>(fato.mes - 1)] -= fato.valor;
        }
        if (semLiquidadoDosRestos)
            break;
        for (const FatoMensal& fato : despesa.liquidacoes) {
            if (noMes(fato.mesDoEmpenho) && fato.mes >= deMes && fato.mes <= ateMes && fato.aberto &&
                pessoal.Aceita(fato.comSubdesdobroOuAnterior) &&
                janela.selecao.Aceita(fato.empresa, fato.tipoDaEmpresa))
                meses.liquidado[static_cast<size_t>(fato.mesDoEmpenho - 1)] -= fato.valor;
        }
        break;
    }
    case Propria::Consorcio:
        meses.restos = Currency();
        for (const BalanceteMensal& balancete : despesa.balancete) {
            if (noMes(balancete.mes))
                meses.liquidado[static_cast<size_t>(balancete.mes - 1)] += balancete.creditoMenosDebito;
        }
        break;
    case Propria::Nenhuma: break;
    }
    return meses;
}

} // namespace fiscal_reports::rgf1
