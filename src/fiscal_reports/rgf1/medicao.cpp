#include "fiscal_reports/rgf1/medicao.h"

namespace fiscal_reports::rgf1 {
namespace {

// The pension fund's sources: its plans' own resources.
const QStringList kFontesVinculadas{"_.410%", "_.420%"};

enum class Parte { Liquidado, Restos };

const Mascara kDeducoes({"9%"}, {"999%", "95%", "97%"});

// "IN (…)": a null is in no list.
bool Entre(const std::vector<int>& valores, std::optional<int> valor) {
    return valor && std::ranges::find(valores, *valor) != valores.end();
}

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
    if (!condicao.elemento.Aceita(fato.elemento) && !condicao.catec.Aceita(fato.catec))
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
        const bool daDeducao =
            kDeducoes.Aceita(receita.ficha.codre) && receita.deduzida && DoFundo(*receita.deduzida, condicao);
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
        return fato.ano == janela.anoDosRestos && fato.extra == janela.extraDosRestos &&
               Aceita(fato, condicao, janela, Parte::Restos);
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

} // namespace fiscal_reports::rgf1
