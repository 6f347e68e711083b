// Annex 13: revenue and expense by economic category, with the deficit or surplus that balances each side.
#include "op_fr/anexos/escritores.h"

namespace op_fr {
namespace {

struct Item {
    QString nome;
    Currency valor;
};
using Itens = std::vector<Item>;

Currency Total(const Itens& itens) {
    return Sum(itens, &Item::valor);
}

// Revenue or expense.
struct Lado {
    Currency Corrente() const { return Total(correntes) + Total(correntesIntra); }
    Currency Capital() const { return Total(capital) + Total(capitalIntra); }
    Currency Geral() const { return Corrente() + Capital(); }

    Itens correntes;
    Itens correntesIntra;
    Itens capital;
    Itens capitalIntra;
};

// What `valor` lacks to reach `outro`.
Currency Falta(Currency valor, Currency outro) {
    return std::max(outro - valor, Currency());
}

Lado ApuraReceita(const ReceitaOrcada& receita) {
    const SomaPorPrefixo previsoes = receita.SomaPrevisoes();
    Lado lado;
    Itens outrasIntra;
    for (const auto& [codigo, natureza] : receita.naturezas) {
        if (!codigo.endsWith("00.00.0.0.00") || natureza.Nivel() != 2)
            continue;
        const Item origem{natureza.nome, previsoes.De(PrefixoDoNivel(codigo, 2))};
        switch (codigo.front().unicode()) {
        case u'1': lado.correntes.push_back(origem); break;
        case u'2': lado.capital.push_back(origem); break;
        case u'7': (codigo.startsWith("72") ? lado.correntesIntra : outrasIntra).push_back(origem); break;
        case u'8': lado.capitalIntra.push_back(origem); break;
        }
    }
    lado.correntes.push_back({"(-) DEDUÇÕES DA RECEITA CORRENTE", receita.SomaDeducoes().Total()});
    if (!outrasIntra.empty())
        lado.correntesIntra.push_back({"OUTRAS RECEITAS INTRAORÇAMENTÁRIAS", Total(outrasIntra)});
    return lado;
}

// The reserves are in no line, nor is any current intra-budget expense but that on personnel.
Lado ApuraDespesa(const DespesaFixada& despesa) {
    const SomaPorPrefixo dotacoes = despesa.SomaPorNatureza();
    std::map<std::pair<QString, QString>, Currency> porGrupo;
    Currency correnteIntra;
    Currency capitalIntra;
    for (const ClassificacaoDeDespesa& classificacao : despesa.classificacoes) {
        const NaturezaDeDespesa& natureza = classificacao.natureza;
        const Currency valor = dotacoes.De(natureza.Codigo());
        if (natureza.grupo == "0")
            continue;
        if (natureza.modalidade != "91")
            porGrupo[{natureza.categoria, natureza.grupo}] += valor;
        else if (natureza.categoria == "4")
            capitalIntra += valor;
        else if (classificacao.codigo.startsWith("3.1.91") && natureza.elemento != "41")
            correnteIntra += valor;
    }

    Lado lado;
    for (const auto& [chave, valor] : porGrupo) {
        const auto& [categoria, grupo] = chave;
        if (categoria == "3" || categoria == "4")
            (categoria == "3" ? lado.correntes : lado.capital).push_back({despesa.grupos[grupo], valor});
    }
    if (!despesa.classificacoes.empty())
        lado.correntesIntra.push_back({"DESPESAS DE CONTRIBUIÇÕES", {}});
    lado.correntesIntra.push_back({"OUTRAS DESPESAS INTRAORÇAMENTÁRIAS", correnteIntra});
    lado.capitalIntra.push_back({"DESPESAS DE CAPITAL INTRAORÇAMENTÁRIAS", capitalIntra});
    return lado;
}

void Escreve(Anexo& anexo, const Itens& itens) {
    for (const Item& item : itens)
        anexo.CriaLinha(item.nome, {TextoValor(item.valor)});
}

// A section's total keeps the signs of its items, which are written without them.
void EscreveReceitas(Anexo& anexo, const QString& titulo, const Itens& itens) {
    Escreve(anexo, {{titulo, Total(itens)}});
    for (const Item& item : itens)
        Escreve(anexo, {{item.nome, item.valor.Abs()}});
}

void EscreveDespesas(Anexo& anexo, const QString& titulo, const Itens& itens) {
    Escreve(anexo, {{titulo, Total(itens)}});
    Escreve(anexo, itens);
}

void Equilibra(Anexo& anexo, Currency subtotal, const QString& diferenca, Currency outroLado) {
    Escreve(
        anexo,
        {{"SUBTOTAL", subtotal}, {diferenca, Falta(subtotal, outroLado)}, {"TOTAL", std::max(subtotal, outroLado)}});
}

void EscreveLadoDaReceita(Anexo& anexo, const Lado& receita, const Lado& despesa) {
    const Item deficit{"DÉFICIT ORÇAMENTÁRIO DO EXERCÍCIO", Falta(receita.Geral(), despesa.Geral())};
    const Item capitalIntra{"RECEITAS DE CAPITAL INTRAORÇAMENTÁRIAS", Total(receita.capitalIntra)};
    const Currency total = receita.Geral() + deficit.valor;

    anexo.NovoGrupo(Tag::Coluna);
    EscreveReceitas(anexo, "RECEITAS CORRENTES", receita.correntes);
    EscreveReceitas(anexo, "RECEITAS CORRENTES INTRAORÇAMENTÁRIAS", receita.correntesIntra);
    Equilibra(anexo, receita.Corrente(), "DÉFICIT CORRENTE", despesa.Corrente());
    EscreveReceitas(anexo, "RECEITAS DE CAPITAL", receita.capital);
    Escreve(anexo, {capitalIntra, capitalIntra}); // The court's layout has a heading and one item here.
    Equilibra(anexo, receita.Capital(), "DÉFICIT DE CAPITAL", despesa.Capital());
    Escreve(anexo, {deficit, {"TOTAL GERAL", total}});

    anexo.NovoGrupo(Tag::Coluna);
    Escreve(anexo, {{"RECEITAS CORRENTES", receita.Corrente()}, {"RECEITAS DE CAPITAL", receita.Capital()}});
    Escreve(anexo, {deficit, {"TOTAL", total}});
}

void EscreveLadoDaDespesa(Anexo& anexo, const Lado& receita, const Lado& despesa) {
    const Currency superavit = Falta(despesa.Geral(), receita.Geral());
    const Currency total = despesa.Geral() + superavit;

    anexo.NovoGrupo(Tag::Coluna);
    EscreveDespesas(anexo, "DESPESAS CORRENTES", despesa.correntes);
    EscreveDespesas(anexo, "DESPESAS CORRENTES INTRAORÇAMENTÁRIAS", despesa.correntesIntra);
    Equilibra(anexo, despesa.Corrente(), "SUPERÁVIT CORRENTE", receita.Corrente());
    EscreveDespesas(anexo, "DESPESAS DE CAPITAL", despesa.capital);
    EscreveDespesas(anexo, "OUTRAS DESPESAS DE CAPITAL", {});
    EscreveDespesas(anexo, "DESPESAS DE CAPITAL", despesa.capitalIntra);
    Equilibra(anexo, despesa.Capital(), "SUPERÁVIT DE CAPITAL", receita.Capital());
    Escreve(anexo, {{"SUPERÁVIT ORÇAMENTARIO DO EXERCICIO", superavit}, {"TOTAL GERAL", total}});

    anexo.NovoGrupo(Tag::Coluna);
    Escreve(anexo, {{"DESPESAS CORRENTES", despesa.Corrente()}, {"DESPESAS DE CAPITAL", despesa.Capital()}});
    Escreve(anexo, {{"SUPERÁVIT ORÇAMENTÁRIO DO EXERCÍCIO", superavit}, {"TOTAL", total}});
}

} // namespace

void GeraXML13(const Redacao& redacao) {
    const Lado receita = ApuraReceita(redacao.orcamento.receita);
    const Lado despesa = ApuraDespesa(redacao.orcamento.despesa);
    Anexo& anexo = redacao.NovoAnexo();
    EscreveLadoDaReceita(anexo, receita, despesa);
    EscreveLadoDaDespesa(anexo, receita, despesa);
}

} // namespace op_fr
