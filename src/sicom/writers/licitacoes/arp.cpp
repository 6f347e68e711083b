// ARP: the month's adhesions to another body's price registration, with what was quoted and who won it.

#include "core/util/text.h"
#include "platform/values/dates.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

namespace sicom {
namespace {

using namespace licitacoes;

const QString kProcesso = "Proc. Licitatório: %1/%2";
const QString kResponsavel = kProcesso + "\rResponsável: %3";
const QString kFaseDaAdesao = "Aprovação do pedido de adesão (Carona)";

// The court's validator reports them under this name, whatever the month.
Verificacao DaAdesao(QString codigo, QString descricao, QString problema, QString solucao) {
    return {std::move(codigo), std::move(descricao), std::move(problema), std::move(solucao), TipoErro::Erro, false,
            "ARP.TXT"};
}

const Verificacao kNumeroDaAdesao = DaAdesao(
    "M.ARP.0001", "Erro no número do processo de adesão",
    "O número do processo de adesão é inválido. Segundo o layout do TCE, o mesmo deve conter apenas 4 caracteres do "
    "tipo numérico. Verifique. \r" +
        kProcesso + "\rNº do processo de adesão: %4",
    "Abra o cadastro do processo licitatório no módulo COMPRAS e verifique se o nº do processo de adesão informado "
    "na aba \"Carona\" possui apenas 4 caracteres e que sejam apenas NÚMEROS.");
const Verificacao kSemResponsavel = DaAdesao(
    "M.ARP.0002", "Dados do responsável pela aprovação da Adesão incompletos ou não informados.",
    "Para os processos de Adesão (Carona), deve-se informar o responsável pela aprovação do pedido de adesão.",
    "Acesse o módulo COMPRAS e verifique se foi informado tal responsável no botão \"Fases >> Responsáveis das "
    "fases\". \rObs: O nome da fase deve ser \"" +
        kFaseDaAdesao + "\".\rObs 2: O responsável deve ser uma Pessoa Física.\r\r" + kProcesso);
const Verificacao kSemSetor = DaAdesao(
    "M.ARP.0003", "Setor do logradouro (Bairro) do responsável pelo pedido de adesão está vazio!",
    "Conforme layout do SICOM, é obrigatório informar o setor (bairro) do logradouro do responsável pelo pedido de "
    "adesão.",
    "Verifique o endereço no cadastro do fornecedor vinculado como responsável pela adesão e informe o bairro.\r\r" +
        kResponsavel);
const Verificacao kSemEmail = DaAdesao(
    "M.ARP.0004", "Email do responsável pelo pedido de adesão não foi informado!",
    "Conforme validação do SICOM, é obrigatório informar o email do responsável pelo pedido de adesão.",
    "Verifique o cadastro do fornecedor vinculado como responsável pela adesão e informe o email.\r\r" + kResponsavel);
const Verificacao kValidadeInvalida = DaAdesao(
    "M.ARP.0005", "Data de validade da ata de registro de preços inválida",
    "A data de validade \"%4\" não é uma data no formato dia/mês/ano.",
    "Abra o cadastro do processo licitatório no módulo COMPRAS e informe a data de validade da ata. \r\r" + kProcesso);

int CodigoDaModalidade(const QString& modalidade) {
    if (modalidade == "CON4" || modalidade == "CON7")
        return 1;
    return modalidade == "PP01" || modalidade == "PE01" ? 2 : 0;
}

// As typed: the court wants at most four digits, leading zeros included, and the check says so.
QString NumeroDaAdesao(const Processo& processo) {
    return processo.processoDeAdesao.trimmed();
}

const Pessoa* ResponsavelPelaAdesao(const Processo& processo) {
    for (const Responsavel& responsavel : processo.responsaveis)
        if (responsavel.fase == kFaseDaAdesao)
            return responsavel.pessoa->EhPessoaFisica() ? responsavel.pessoa : nullptr;
    return nullptr;
}

QDate Validade(Arquivo& arquivo, const Processo& processo, const QStringList& dados) {
    if (EmBranco(processo.validadeDaAta))
        return {};
    const std::optional<QDate> validade = ParseDate(processo.validadeDaAta.trimmed());
    if (!validade)
        arquivo.RegistraErro(kValidadeInvalida, dados);
    return validade.value_or(QDate());
}

void EscreveAdesao(Arquivo& arquivo, const Processo& processo, const QString& numero) {
    const Pessoa semResponsavel;
    const Pessoa* responsavel = ResponsavelPelaAdesao(processo);
    const Pessoa& pessoa = responsavel ? *responsavel : semResponsavel;
    const QStringList dados = {processo.numero, QString::number(processo.ano), pessoa.nome, processo.validadeDaAta};
    if (numero.size() > 4 || !EhInteiro(numero))
        arquivo.RegistraErro(kNumeroDaAdesao, {processo.numero, QString::number(processo.ano), {}, numero});
    if (EmBranco(pessoa.documento))
        arquivo.RegistraErro(kSemResponsavel, dados);
    if (!EmBranco(pessoa.endereco.logradouro) && EmBranco(pessoa.endereco.bairro))
        arquivo.RegistraErro(kSemSetor, dados);
    if (EmBranco(pessoa.endereco.email))
        arquivo.RegistraErro(kSemEmail, dados);
    const QDate validade = Validade(arquivo, processo, dados);
    arquivo.EscreveLinha(10, {
                                 N(2, processo.orgao),
                                 N(2, processo.unidade),
                                 N(4, numero),
                                 DSBarra(processo.edital),
                                 S(100, processo.orgaoGerenciador),
                                 N(4, processo.ano),
                                 N(12, processo.numero),
                                 N(1, CodigoDaModalidade(processo.modalidade)),
                                 N(10, processo.numeroDaModalidade),
                                 DSBarra(processo.ataDeRegistro),
                                 DSBarra(validade),
                                 N(1, 1),
                                 DSBarra(processo.primeiraPublicacao),
                                 S(250, processo.objeto),
                                 N(11, pessoa.documento),
                                 S(50, pessoa.nome),
                                 pessoa.endereco.Campos(),
                                 N(1, 1),
                             });
}

Campo Vencedor(const Proposta& proposta) {
    return Junta({S(100, proposta.licitante->pessoa->nome), Documento(*proposta.licitante->pessoa)});
}

void EscreveAderido(Arquivo& arquivo, const Campo& chave, const Proposta& proposta) {
    arquivo.EscreveLinha(12, {
                                 chave,
                                 Lote(proposta.lote),
                                 N(4, proposta.itemp),
                                 S(250, proposta.descricao),
                                 V(13, proposta.preco),
                                 V(13, proposta.quantidade),
                                 V(13, proposta.quantidade),
                                 N(2, proposta.unidadeDeMedida),
                                 Vencedor(proposta),
                                 Brancos(240),
                             });
}

void EscreveCotado(Arquivo& arquivo, const Processo& processo, const Campo& chave, const Cotado& cotado) {
    arquivo.EscreveLinha(11, {
                                 chave,
                                 Lote(cotado.lote),
                                 N(4, cotado.itemp),
                                 DSBarra(Ou(cotado.primeiro->cotacaoDetalhada, processo.edital)),
                                 S(250, cotado.descricao),
                                 V(13, cotado.valor),
                                 V(13, cotado.quantidade),
                                 N(2, cotado.unidadeDeMedida),
                                 Brancos(360),
                             });
    for (const Proposta& proposta : processo.propostas)
        if (proposta.vencedora && proposta.lote == cotado.lote && proposta.itemp == cotado.itemp)
            EscreveAderido(arquivo, chave, proposta);
}

void EscreveDesconto(Arquivo& arquivo, const Campo& chave, const Proposta& proposta) {
    arquivo.EscreveLinha(20, {
                                 chave,
                                 Lote(proposta.lote),
                                 N(4, proposta.itemp),
                                 S(250, proposta.descricao),
                                 V(13, proposta.desconto),
                                 Vencedor(proposta),
                                 Brancos(268),
                             });
}

void EscreveAta(Arquivo& arquivo, const Processo& processo) {
    const QString numero = NumeroDaAdesao(processo);
    EscreveAdesao(arquivo, processo, numero);
    const Campo chave = Junta({N(2, processo.orgao), N(2, processo.unidade), N(4, numero), DSBarra(processo.edital)});
    for (const Cotado& cotado : processo.cotados)
        EscreveCotado(arquivo, processo, chave, cotado);
    for (const Proposta& proposta : processo.propostas)
        if (proposta.vencedora)
            EscreveDesconto(arquivo, chave, proposta);
}

} // namespace

void GeraARP(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<const Processo*> adesoes = remessa.Compartilhado<Processos>().Escolhe(
        arquivo, &Processo::Adesao, [](const Processo& p) { return 1 + p.cotados.size() + 2 * p.propostas.size(); });
    for (const Processo* processo : adesoes)
        EscreveAta(arquivo, *processo);
}

} // namespace sicom
