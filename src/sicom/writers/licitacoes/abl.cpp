// ABL: the opening of each bidding process homologated in the month, what it priced and the sheets that bear it.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

namespace sicom {
namespace {

using namespace licitacoes;

const Verificacao kSemEdital{
    "M.ABL.0010", "Data de publicação do edital no Diário Oficial inválida", "Campo \"Edital\" não foi selecionado!",
    "Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da Licitação e Localize a "
    "licitação de nº %1/%2 depois de localizada, clique no botão Fases > Publicações > Listagem, Seleciona a "
    "publicação e marque a opção Edital."};

int CodigoDaModalidade(const QString& modalidade) {
    static const std::pair<const char*, int> kCodigos[] = {
        {"CCO2", 1}, {"CCO5", 1}, {"TOM3", 2}, {"TOM6", 2}, {"CON4", 3},
        {"CON7", 3}, {"CS01", 4}, {"PP01", 5}, {"PE01", 6}, {"LEIL", 7},
    };
    for (const auto& [sigla, codigo] : kCodigos)
        if (modalidade == sigla)
            return codigo;
    return 0;
}

bool EhConvite(const Processo& processo) {
    return processo.modalidade == "CCO2" || processo.modalidade == "CCO5";
}

int TipoDeLicitacao(const QString& criterio) {
    static const std::pair<const char*, int> kTipos[] = {
        {"Menor Preco Unitario", 1},   {"Menor Preco Global", 1},    {"Melhor Tecnica", 2},
        {"Melhor Tecnica Global", 2},  {"Tecnica e Preco", 3},       {"Tecnica e Preco Global", 3},
        {"Maior Desconto", 4},         {"Maior Desconto Global", 4}, {"Menor Acrescimo", 4},
        {"Menor Acrescimo Global", 4}, {"Maior Preco Unitario", 4},  {"Maior Preco Global", 4},
    };
    for (const auto& [texto, tipo] : kTipos)
        if (criterio.trimmed().compare(texto, Qt::CaseInsensitive) == 0)
            return tipo;
    return 0;
}

int RegimeDeExecucao(const Processo& processo) {
    if (processo.itens.empty())
        return 0;
    static const std::pair<const char*, int> kRegimes[] = {
        {"Execução Direta", 5}, {"Empreitada por Preço Global", 1}, {"Empreitada por Preço Unitário", 2},
        {"Tarefa", 4},          {"Empreitada Integral", 3},
    };
    for (const auto& [texto, regime] : kRegimes)
        if (processo.itens.front().regimeDeExecucao == texto)
            return regime;
    return 0;
}

int NaturezaDoProcedimento(const Processo& processo) {
    if (processo.registroDePreco)
        return 2;
    return processo.chamadaPublica ? 3 : 1;
}

void EscreveAbertura(Arquivo& arquivo, const Processo& processo) {
    if (!processo.publicacaoDoEdital.isValid())
        arquivo.RegistraErro(kSemEdital, {processo.numero, QString::number(processo.ano)});
    arquivo.EscreveLinha(10, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 N(1, CodigoDaModalidade(processo.modalidade)),
                                 N(10, processo.numeroDaModalidade),
                                 N(1, NaturezaDoProcedimento(processo)),
                                 DSBarra(processo.abertura),
                                 DSBarra(processo.edital),
                                 DSBarra(processo.publicacaoDoEdital),
                                 DSBarra(processo.abertura),
                                 N(1, TipoDeLicitacao(processo.criterio)),
                                 N(1, processo.obra ? 1 : 2),
                                 S(500, RemoveAcentos(processo.objeto)),
                                 N(1, RegimeDeExecucao(processo)),
                                 N(3, EhConvite(processo) ? static_cast<int>(processo.licitantes.size()) : 0),
                                 S(250, "Nao"),
                                 N(1, processo.unidadeDoPrazo == "M" ? 2 : 1),
                                 N(4, processo.prazo),
                                 S(100, processo.formaDePagamento),
                                 S(100, processo.criterio),
                                 N(1, 1),
                             });
}

// Items of other units than the first one's go under the same key: the court knows the process by its unit.
void EscreveCotado(Arquivo& arquivo, const Processo& processo, const Cotado& cotado) {
    const Campo chave = Junta({processo.Chave(processo.unidadeDaEntidade), Lote(cotado.lote), N(4, cotado.itemp)});
    const QString descricao = RemoveAcentos(cotado.descricao);
    arquivo.EscreveLinha(11, {
                                 chave,
                                 DSBarra(Ou(cotado.primeiro->cotacao, processo.edital)),
                                 S(250, descricao),
                                 V(13, cotado.valor),
                                 V(13, cotado.quantidade),
                                 N(2, cotado.unidadeDeMedida),
                                 V(13, 0),
                                 Brancos(699),
                             });
    arquivo.EscreveLinha(12, {chave, S(250, descricao), V(13, cotado.valor), Brancos(735)});
}

void EscreveDotacao(Arquivo& arquivo, const Processo& processo, const Dotacao& dotacao) {
    arquivo.EscreveLinha(13, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 N(2, dotacao.funcao),
                                 N(3, dotacao.subfuncao),
                                 N(4, dotacao.programa),
                                 N(1, dotacao.projativ.left(1)),
                                 N(3, dotacao.projativ.mid(1, 3)),
                                 N(6, dotacao.elemento),
                                 N(2, dotacao.desdobro),
                                 N(6, dotacao.fonte),
                                 V(13, dotacao.valor),
                                 Brancos(966),
                             });
}

} // namespace

void GeraABL(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<const Processo*> abertos = remessa.Compartilhado<Processos>().Escolhe(
        arquivo, &Processo::LicitadoNaEntidade,
        [](const Processo& p) { return 1 + 2 * p.cotados.size() + p.dotacoes.size(); });
    for (const Processo* processo : abertos) {
        EscreveAbertura(arquivo, *processo);
        for (const Cotado& cotado : processo->cotados)
            if (cotado.daEntidade)
                EscreveCotado(arquivo, *processo, cotado);
        for (const Dotacao& dotacao : processo->dotacoes)
            EscreveDotacao(arquivo, *processo, dotacao);
    }
}

} // namespace sicom
