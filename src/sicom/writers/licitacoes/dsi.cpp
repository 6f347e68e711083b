// DSI: the month's purchases without bidding, by waiver or because bidding could not be required, with who answered
// for them, the prices quoted, the sheets that bear them, the winners and, in a public call, who was accredited.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

namespace sicom {
namespace {

using namespace licitacoes;

const QString kNasFases = "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO > ";
const QString kNoEnquadramento = "04.04.01.CADASTRO DE LICITAÇÃO > Na aba ENQUADRAMENTO insira um valor no campo "
                                 "\"Artigo/Inciso\" na a Licitação \"%1/%2\".";
const QString kNasPublicacoes = "04.04.10.PUBLICAÇÕES > Insira ";

const Verificacao kSemJustificativa{"L.DSI.0010", "Campo Justificativa Inválido",
                                    "Campo \"Justificativa\" não pode ser vazio", kNasFases + kNoEnquadramento};
const Verificacao kSemRazao{
    "L.DSI.0011", "Campo Razão Inválido", "Campo \"Razão\" não pode ser vazio",
    "Entre no Módulo COMPRAS > Menu 04.04.LICITAÇÃO > 04.FASES DA LICITAÇÃO > " + kNoEnquadramento};
const Verificacao kSemRatificacao{"L.DSI.0012", "Campo dtPublicacaoTermoRatificacao Inválido",
                                  "Campo \"dtPublicacaoTermoRatificacao\" não pode ser vazio",
                                  kNasFases + kNasPublicacoes + "a \"Data da Publicação\" para a Licitação \"%1/%2\"."};
// Users know the missing opening date under the same code as the missing vehicle.
const Verificacao kSemVeiculo{"L.DSI.0013", "Campo veiculoPublicacao Inválido",
                              "Campo \"veiculoPublicacao\" não pode ser vazio",
                              kNasFases + kNasPublicacoes + "o \"Tipo da Publicação\" para a Licitação \"%1/%2\"."};
const Verificacao kSemAbertura{
    "L.DSI.0013", "O campo \"dtAbertura\" está vazio - Campo obrigatório.",
    "O campo \"dtAbertura\", de acordo com o Layout do SICOM MS, refere-se à data de abertura do processo "
    "administrativo (vide Layout) e é obrigatório, porém a data não foi informada.",
    "Entre no módulo COMPRAS e informe a data do processo administrativo para o processo licitatório %1/%2"};

int TipoDeProcesso(const Processo& processo) {
    const bool dispensa = processo.modalidade == "DI01" || processo.modalidade == "DI02";
    if (processo.modalidade == "IN01")
        return processo.chamadaPublicaDaCompra ? 3 : 2;
    if (dispensa)
        return processo.chamadaPublicaDaCompra ? 4 : 1;
    return 0;
}

Campo Chave(const Processo& processo) {
    return Junta({N(2, processo.orgao), N(2, processo.unidade), N(12, processo.numero), N(4, processo.ano),
                  N(1, TipoDeProcesso(processo))});
}

void Verifica(Arquivo& arquivo, const Processo& processo) {
    const QStringList dados = {processo.numero, StrZero(processo.ano % 100, 2)};
    if (EmBranco(processo.artigoInciso)) {
        // Both fields come from the same column.
        arquivo.RegistraErro(kSemJustificativa, dados);
        arquivo.RegistraErro(kSemRazao, dados);
    }
    if (!processo.primeiraPublicacao.isValid())
        arquivo.RegistraErro(kSemRatificacao, dados);
    if (EmBranco(processo.veiculo))
        arquivo.RegistraErro(kSemVeiculo, dados);
    if (!processo.processoAdministrativo.isValid())
        arquivo.RegistraErro(kSemAbertura, dados);
}

void EscreveProcesso(Arquivo& arquivo, const Processo& processo) {
    Verifica(arquivo, processo);
    arquivo.EscreveLinha(10, {
                                 Chave(processo),
                                 DSBarra(processo.processoAdministrativo),
                                 N(1, processo.obra ? 1 : 2),
                                 S(250, processo.objeto),
                                 S(250, processo.artigoInciso),
                                 S(250, processo.artigoInciso),
                                 DSBarra(processo.primeiraPublicacao),
                                 S(250, processo.veiculo),
                             });
}

void EscreveResponsavel(Arquivo& arquivo, const Processo& processo, const Responsavel& responsavel) {
    const Pessoa& pessoa = *responsavel.pessoa;
    arquivo.EscreveLinha(11, {
                                 Chave(processo),
                                 N(1, responsavel.tipo),
                                 N(11, pessoa.documento),
                                 S(100, pessoa.nome),
                                 pessoa.endereco.Campos(),
                                 Brancos(715),
                             });
}

void EscreveCotado(Arquivo& arquivo, const Processo& processo, const Cotado& cotado) {
    arquivo.EscreveLinha(12, {
                                 Chave(processo),
                                 Lote(cotado.lote),
                                 N(4, cotado.itemp),
                                 S(250, cotado.descricao),
                                 V(13, cotado.valor),
                                 Brancos(746),
                             });
}

// Unlike ABL, the programme comes before the function.
void EscreveDotacao(Arquivo& arquivo, const Processo& processo, const Dotacao& dotacao) {
    arquivo.EscreveLinha(13, {
                                 Chave(processo),
                                 N(4, dotacao.programa),
                                 N(2, dotacao.funcao),
                                 N(3, dotacao.subfuncao),
                                 N(1, dotacao.projativ.left(1)),
                                 N(3, dotacao.projativ.mid(1, 3)),
                                 N(6, dotacao.elemento),
                                 N(2, dotacao.desdobro),
                                 N(6, dotacao.fonte),
                                 V(13, dotacao.valor),
                                 Brancos(977),
                             });
}

Campo DoFornecedor(const Pessoa& pessoa) {
    return Junta({S(100, pessoa.nome), N(15, pessoa.inscricaoEstadual), S(2, pessoa.endereco.uf)});
}

void EscreveVencedor(Arquivo& arquivo, const Processo& processo, const Proposta& proposta) {
    const Licitante& licitante = *proposta.licitante;
    arquivo.EscreveLinha(14, {
                                 Chave(processo),
                                 Documento(*licitante.pessoa),
                                 Lote(proposta.lote),
                                 N(4, proposta.itemp),
                                 DoFornecedor(*licitante.pessoa),
                                 licitante.porTipo.Campos(),
                                 V(13, proposta.quantidade),
                                 V(13, proposta.preco),
                                 Brancos(738),
                             });
}

void EscreveCredenciado(Arquivo& arquivo, const Processo& processo, const Proposta& proposta) {
    const Licitante& licitante = *proposta.licitante;
    arquivo.EscreveLinha(15, {
                                 Chave(processo),
                                 Documento(*licitante.pessoa),
                                 DSBarra(processo.abertura),
                                 Lote(proposta.lote),
                                 N(4, proposta.itemp),
                                 DoFornecedor(*licitante.pessoa),
                                 licitante.porTipo.Campos(),
                                 Brancos(756),
                             });
}

void EscreveContratacaoDireta(Arquivo& arquivo, const Processo& processo) {
    EscreveProcesso(arquivo, processo);
    for (const Responsavel& responsavel : processo.responsaveis)
        if (responsavel.pessoa->EhPessoaFisica())
            EscreveResponsavel(arquivo, processo, responsavel);
    for (const Cotado& cotado : processo.cotados)
        EscreveCotado(arquivo, processo, cotado);
    for (const Dotacao& dotacao : processo.dotacoes)
        EscreveDotacao(arquivo, processo, dotacao);
    for (const Proposta& proposta : processo.propostas)
        if (proposta.vencedora)
            EscreveVencedor(arquivo, processo, proposta);
    if (processo.chamadaPublicaDaCompra)
        for (const Proposta& proposta : processo.propostas)
            EscreveCredenciado(arquivo, processo, proposta);
}

} // namespace

void GeraDSI(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<const Processo*> diretos =
        remessa.Compartilhado<Processos>().Escolhe(arquivo, &Processo::Direto, [](const Processo& p) {
            return 1 + p.responsaveis.size() + p.cotados.size() + p.dotacoes.size() + 2 * p.propostas.size();
        });
    for (const Processo* processo : diretos)
        EscreveContratacaoDireta(arquivo, *processo);
}

} // namespace sicom
