#include "op_fr/orcamento/programa_de_trabalho.h"

#include <QStringList>

namespace op_fr {
namespace {

bool EstaCadastrada(const Dotacao& dotacao, const DespesaFixada& despesa) {
    return despesa.funcoes.contains(dotacao.funcao) && despesa.subfuncoes.contains(dotacao.subfuncao) &&
           despesa.programas.contains(dotacao.programa) && despesa.projetosAtividades.contains(dotacao.projativ);
}

CodigoFuncional CodigoDe(const Dotacao& dotacao) {
    return {dotacao.funcao, dotacao.subfuncao, dotacao.programa, dotacao.projativ};
}

} // namespace

std::vector<AcaoDeGoverno> AcoesDeGoverno(const DespesaFixada& despesa, std::optional<int> empresa) {
    std::map<std::tuple<CodigoFuncional, QString, QString>, AcaoDeGoverno> porAcao;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        if ((empresa && dotacao.empresa != empresa) || !EstaCadastrada(dotacao, despesa))
            continue;
        const auto tipo = despesa.projetosAtividades[dotacao.projativ].tipo;
        const auto nome = despesa.acoes.find({dotacao.projativ, dotacao.acao});
        if (!tipo || nome == despesa.acoes.end())
            continue;
        const CodigoFuncional codigo = CodigoDe(dotacao);
        const auto acao = porAcao.try_emplace({codigo, dotacao.funcional, *nome}, AcaoDeGoverno{codigo, *tipo, {}});
        acao.first->second.valor += dotacao.valor;
    }
    const auto acoes = std::views::values(porAcao);
    return {acoes.begin(), acoes.end()};
}

std::map<CodigoFuncional, ObrasEServicos> ObrasEServicosPorProjeto(const DespesaFixada& despesa) {
    static const QStringList kElementos{"33", "35", "36", "39", "51"};
    std::map<CodigoFuncional, ObrasEServicos> porProjeto;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        if (!EstaCadastrada(dotacao, despesa))
            continue;
        ObrasEServicos& valores = porProjeto[CodigoDe(dotacao)];
        if (const qsizetype coluna = kElementos.indexOf(dotacao.natureza.elemento); coluna >= 0)
            valores[static_cast<size_t>(coluna)] += dotacao.valor;
    }
    return porProjeto;
}

} // namespace op_fr
