// Annexes 17, 18, 19 and 21: the appropriations by function and subfunction of government.
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/programa_de_trabalho.h"

namespace op_fr {
namespace {

Anexo& NovoAnexoFuncional(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo(Tag::Coluna);
    return anexo;
}

// Projects, activities, special operations and their total. The line's detail is the function's name.
void EscreveAcao(Anexo& anexo, const DespesaFixada& despesa, const AcaoDeGoverno& acao, TipoDeAcao coluna) {
    std::array<Currency, 3> valores;
    valores[static_cast<size_t>(coluna)] = acao.valor;
    anexo.CriaLinhaFuncional(acao.codigo.funcao, acao.codigo.subfuncao, despesa.funcoes[acao.codigo.funcao],
                             TextosComTotal(valores));
}

QString CodigoENome(const QString& codigo, const QString& nome) {
    return codigo.trimmed() + " - " + nome.trimmed();
}

} // namespace

void GeraXML17(const Redacao& redacao) {
    const DespesaFixada& despesa = redacao.orcamento.despesa;
    const std::vector<AcaoDeGoverno> acoes = AcoesDeGoverno(despesa, redacao.empresa);
    Anexo& anexo = NovoAnexoFuncional(redacao);
    Contagem contagem(redacao.acompanhamento, acoes.size());
    for (const AcaoDeGoverno& acao : acoes) {
        EscreveAcao(anexo, despesa, acao, acao.tipo);
        contagem.Avanca();
    }
}

// Here the court has always received the special operations among the activities.
void GeraXML18(const Redacao& redacao) {
    const DespesaFixada& despesa = redacao.orcamento.despesa;
    Anexo& anexo = NovoAnexoFuncional(redacao);
    for (const AcaoDeGoverno& acao : AcoesDeGoverno(despesa))
        EscreveAcao(anexo, despesa, acao, acao.tipo == TipoDeAcao::Projeto ? acao.tipo : TipoDeAcao::Atividade);
}

// A subfunction has one line for ordinary resources and another for linked ones; codes lose their leading zeros.
void GeraXML19(const Redacao& redacao) {
    const Orcamento& orcamento = redacao.orcamento;
    std::map<std::tuple<QString, QString, bool>, Currency> porVinculo;
    for (const Dotacao& dotacao : orcamento.despesa.dotacoes) {
        if (orcamento.unidades.contains(dotacao.empresa))
            porVinculo[{dotacao.funcao, dotacao.subfuncao, dotacao.vinculada}] += dotacao.valor;
    }

    const auto semZeros = [](const QString& codigo) { return QString::number(codigo.toInt()); };
    Anexo& anexo = NovoAnexoFuncional(redacao);
    for (const auto& [chave, valor] : porVinculo) {
        const auto& [funcao, subfuncao, vinculada] = chave;
        anexo.CriaLinhaFuncional(semZeros(funcao), semZeros(subfuncao), orcamento.despesa.subfuncoes[subfuncao],
                                 vinculada ? TextosComTotal({Currency(), valor}) : TextosComTotal({valor, Currency()}));
    }
}

void GeraXML21(const Redacao& redacao) {
    const DespesaFixada& despesa = redacao.orcamento.despesa;
    Anexo& anexo = NovoAnexoFuncional(redacao);
    for (const auto& [codigo, valores] : ObrasEServicosPorProjeto(despesa)) {
        const QString detalhe = CodigoENome(codigo.programa, despesa.programas[codigo.programa]) + '/' +
                                CodigoENome(codigo.projativ, despesa.projetosAtividades[codigo.projativ].nome);
        anexo.CriaLinhaFuncional(codigo.funcao, codigo.subfuncao, detalhe, TextosComTotal(valores));
    }

    // The suite's budget does not list works one by one.
    anexo.NovoGrupo();
    anexo.CriaLinha({}, QStringList("Nao constam obras") + TextosValores(std::array<Currency, 8>()));
}

} // namespace op_fr
