// Annex 12 as printed, also the table 27 of the multi-year plan: the budget's revenue by economic category and
// origin against its expense by function.
#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "op_fr/impressos/receita_e_despesa.h"
#include "op_fr/orcamento/orcamento.h"
#include "platform/db/connection.h"

namespace op_fr {
namespace {

// Current, intra-budget current, deductions, capital; any other category after them.
int OrdemDaCategoria(QChar digito) {
    static const QString kOrdem = "1792";
    const qsizetype ordem = kOrdem.indexOf(digito);
    return ordem < 0 ? static_cast<int>(kOrdem.size()) + 1 : static_cast<int>(ordem) + 1;
}

// Categories first, then the funds of earlier years, then each category's origins.
Table ReceitaPorFontes(TDM& dm, const ReceitaOrcada& receita) {
    const Receitas receitas(dm, receita);
    struct Categoria {
        QString nome;
        Currency valor;
    };
    std::map<std::pair<int, QString>, Categoria> categorias;
    for (const auto& [codigo, natureza] : receita.naturezas) {
        const int ordem = OrdemDaCategoria(codigo[0]);
        if (!receitas.Categoria(codigo))
            continue;
        if (const std::optional<Currency> soma = receitas.Soma(codigo.left(1), receitas.regras2018))
            categorias[{ordem, codigo}] = {codigo.startsWith('9') ? "DEDUÇÕES DA RECEITA CORRENTE" : natureza.nome,
                                           *soma};
    }
    Lado lado;
    // The court has always received the revenue side with an empty line on top.
    lado.Vazia();
    for (const auto& [chave, categoria] : categorias)
        lado.Titulo(categoria.nome, categoria.valor);
    for (const auto& [codigo, natureza] : receita.naturezas) {
        if (receitas.DeAnosAnteriores(codigo))
            if (const std::optional<Currency> soma = receitas.Soma(codigo, false))
                lado.Titulo("RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES", *soma);
    }

    static const std::pair<QChar, const char*> kCategorias[] = {{'1', "RECEITAS CORRENTES"},
                                                                {'2', "RECEITAS DE CAPITAL"},
                                                                {'7', "RECEITAS CORRENTES - INTRA-ORCAMENTARIAS"},
                                                                {'9', "DEDUÇÕES DA RECEITA CORRENTE"}};
    // Each category's heading stands over its origins, of which those that add up to nothing are not shown.
    for (const auto& [digito, titulo] : kCategorias) {
        if (std::ranges::none_of(categorias, [&](const auto& c) { return c.first.second[0] == digito; }))
            continue;
        std::vector<std::pair<QString, Currency>> origens;
        for (const auto& [codigo, natureza] : receita.naturezas) {
            if (codigo[0] != digito)
                continue;
            const bool linha = digito == '1' || digito == '2' ? receitas.Origem(codigo) : receitas.Categoria(codigo);
            const std::optional<Currency> soma = receitas.Soma(codigo.left(digito == '1' || digito == '2' ? 2 : 1));
            if (linha && soma)
                origens.emplace_back(natureza.nome, *soma);
        }
        if (!origens.empty())
            lado.Titulo(titulo);
        for (const auto& [nome, soma] : origens) {
            if (!soma.IsZero())
                lado.Linha(nome, soma);
        }
    }
    return std::move(lado).Linhas();
}

Table DespesaPorFuncao(const DespesaFixada& despesa) {
    std::map<QString, Currency> porFuncao;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        if (despesa.funcoes.contains(dotacao.funcao))
            porFuncao[dotacao.funcao] += dotacao.valor;
    }
    Lado lado;
    lado.Titulo({});
    for (const auto& [funcao, valor] : porFuncao) {
        if (!valor.IsZero())
            lado.Linha(despesa.funcoes.value(funcao), valor);
    }
    return std::move(lado).Linhas();
}

void PreencheReceitaPorFontes(Relatorio& relatorio, TDM& dm, const Orcamento& orcamento) {
    relatorio.Add("Receita", ReceitaPorFontes(dm, orcamento.receita));
    relatorio.Add("Despesa", DespesaPorFuncao(orcamento.despesa));
}

void PublicaReceitaPorFontes(TDM& dm, const Relatorio& relatorio) {
    if (PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "PPA_QDR27", "Quadro 27 - Receita por Fontes e Despesa por Função do Governo", relatorio,
                  "Demonstrativos Auxiliares");
}

} // namespace

void ImprimeReceitaPorFontes(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::NaoImprime, "FrmQuadro27"}, "receita_por_fontes");
    if (!relatorio)
        return;
    PreencheReceitaPorFontes(*relatorio, dm, Orcamento::Carrega(dm.Conexao()));
    relatorio->Set("Tipo", "");
    ImprimirRelatorioPadrao(dm, *relatorio);
    PublicaReceitaPorFontes(dm, *relatorio);
}

void ImprimeReceitaPorFontes(TDM& dm, const Recorte& recorte) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "FrmQuadro27", "receita_por_fontes");
    PreencheReceitaPorFontes(relatorio, dm, Orcamento::Carrega(dm.Conexao(), recorte.previsoes, recorte.dotacoes));
    relatorio.Set("Tipo", recorte.entidade);
    ImprimirRelatorioPadrao(dm, relatorio);
    if (recorte.consolidado)
        PublicaReceitaPorFontes(dm, relatorio);
}

} // namespace op_fr
