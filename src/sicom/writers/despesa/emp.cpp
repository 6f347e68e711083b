// EMP: the month's commitments, each with its source of funds, its public work and its contract.

#include "core/dm.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/comum/contratacao.h"
#include "sicom/writers/comum/contratos.h"
#include "sicom/writers/comum/credor.h"
#include "sicom/writers/comum/memo.h"
#include "sicom/writers/comum/obras.h"
#include "sicom/writers/comum/signatario.h"
#include "sicom/writers/escritores.h"
#include "verification/verificacoes_cadastro.h"

namespace sicom {
namespace {

const QString kNoEmpenho = "Entre no Módulo Contas > Despesa > 1 - Empenho e informe ";
const QString kNoFornecedor = "Entre no Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores e informe ";

const Verificacao kSemModalidade{"M.EMP.0001", "Modalidade de Licitação Inválida",
                                 "Campo \"Modalidade de Licitação\" não pode ser vazio",
                                 kNoEmpenho + "a Modalidade para o Empenho %1"};
const Verificacao kSemProcesso{
    "M.EMP.0002", "Número do Processo Licitatóro Inválido",
    "O número do Processo Licitatório deve ser informado quando a modalidade for inexigibilidade",
    kNoEmpenho + "o Processo Licitatório para o Empenho %1"};
const Verificacao kSemFundamento{
    "M.EMP.0003", "Fundamento Legal Inválido",
    "O Fundamento Legal deve ser informado quando a modalidade for Dispensa/Inexigibilidade",
    kNoEmpenho + "o Fundamento Legal para o Empenho %1"};
const Verificacao kGrupoInvalido{"M.EMP.0004", "Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido",
                                 "O Código da Destinação da Fonte de Recurso (Vingrupo) não existe na tabela do TCE",
                                 kNoEmpenho + "um Grupo do Código de Aplicação válido  para o Empenho %1"};
const Verificacao kSemObra{"M.EMP.0005", "Obra Inválida",
                           "Não foi informado o código da Obra quando o Elemento de despesa é igual a 51",
                           kNoEmpenho + "o n.º da Obra para o Empenho %1"};
const Verificacao kCredorSemTipo{"M.EMP.0006", "Tipo do Credor Inválido", "Tipo do Credor não pode ser vazio",
                                 kNoFornecedor + "o Tipo do Credor. (CPF/CNPJ %2) - Empenho: %1"};
const Verificacao kCredorSemDocumento{"M.EMP.0007", "Documento do Credor Inválido",
                                      "Documento do Credor não pode ser vazio",
                                      kNoFornecedor + "o Documento do Credor. - Empenho: %1"};
const Verificacao kProcessoLongo{"M.EMP.0008", "Nr. do Processo Inválido",
                                 "Número do Processo não pode ser maior que 8 digitos",
                                 "Entre no Módulo Contas > 1 - Empenho e efetue o acerto Empenho: %1"};
// Users know this one under the same code as the missing modality.
const Verificacao kContratoSemUnidade{
    "M.EMP.0001", "Campo Unidade do Contrato Inválido", "Campo \"Unidade do Contrato\" não pode ser vazio",
    "Entre no Módulo Contas > Cadastros Auxiliares > 11 - Contratos e informe a Unidade para o contrato %1"};

constexpr int kOutrosAssuntos = 99;

// How the purchase was made. A commitment under a contract leaves it all to CON, and reports these defaults.
struct Compra {
    std::optional<Modalidade> modalidade;
    QString fundamento;
    QString processo;
    QString anoDoProcesso;
    QString processoAdministrativo;
    Value assunto = kOutrosAssuntos;
};

struct Empenho {
    Classificacao classificacao;
    QString numero;
    QDate data;
    Currency valor;
    bool deDivida = false;
    QString fonte;
    QString vingrupo;
    QString especificacao;
    Credor credor;
    Compra compra;
    std::span<const Obra> obras;        // Of the latest year its number was registered in.
    const Contrato* contrato = nullptr; // Only when it is reported with this commitment.
};

constexpr char kEmpenhosDoMes[] = R"(
    SELECT :classificacao, :credor, :especificacao AS ESPECIFICACAO,
           E.NEMPG, E.DATAE, E.VADEM, E.ELEMENTO, E.LICIT, E.TIPO_FUNDMT, E.PROCLIC, E.PROC, E.CODOBRA, E.CONTRATO,
           E.REFORCO, H.OBRA, L.LICIT AS LICIT_DO_PROCESSO, L.ARTIGO_INCISO
    FROM DESPES E :dotacao
    JOIN DESFOR C ON C.CODIF = E.CODIF
    LEFT JOIN CADLICITACAO H ON H.NLICITACAO = E.NUMLIC
    LEFT JOIN CADLIC L ON L.NUMLIC = H.NUMLIC
    WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N' AND U.CODLO IS NOT NULL
      AND EXTRACT(MONTH FROM E.DATAE) = :mes AND E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM > 0
    ORDER BY E.NEMPG, E.PKEMP)";

Compra LeCompra(const db::Row& row, const Contrato* contrato) {
    const QString modalidade = row.Text("LICIT");
    const bool direta = CitaDispensaOuInexigibilidade(modalidade);
    const QString licitacao = row.Text("PROCLIC"); // 000012/19

    Compra compra{.modalidade = ModalidadeDe(modalidade, row.Text("OBRA") == "S")};
    compra.fundamento =
        direta && !row.IsNull("TIPO_FUNDMT")
            ? row.Text("TIPO_FUNDMT").trimmed()
            : QString::number(FundamentoLegalDoProcesso(row.Text("LICIT_DO_PROCESSO"), row.Text("ARTIGO_INCISO")));
    if (!EmBranco(licitacao.left(1))) {
        compra.processo = licitacao.left(6);
        compra.anoDoProcesso = "20" + licitacao.mid(7, 2);
    } else if (direta) {
        compra.processo = row.Text("PROC");
        compra.anoDoProcesso = QString::number(row.Date("DATAE").year());
    }
    compra.processoAdministrativo = row.OptionalText("PROC").value_or(licitacao);
    if (compra.modalidade != Modalidade::Outra && contrato && contrato->assunto)
        compra.assunto = *contrato->assunto;
    return compra;
}

// A contract signed later is tied to the commitment by EOC, in the month of its signing.
bool VaiComOEmpenho(const Contrato* contrato, const Remessa& remessa) {
    return contrato && contrato->enviado && contrato->assinatura.isValid() &&
           contrato->assinatura <= remessa.periodo.last;
}

std::vector<Empenho> CarregaEmpenhos(Remessa& remessa) {
    const auto& contratos = remessa.Compartilhado<Contratos>();
    const auto& obras = remessa.Compartilhado<Obras>();
    const db::Parameters colunas =
        ComClassificacao({{"credor", ColunasDoCredor()}, {"especificacao", InicioDoMemo("E.PRODU")}});
    return remessa.Carrega(kEmpenhosDoMes, colunas, [&](const db::Row& row) {
        const Contrato* contrato = contratos.Busca(row.Text("CONTRATO"));
        return Empenho{.classificacao = LeClassificacao(row),
                       .numero = row.Text("NEMPG"),
                       .data = row.Date("DATAE"),
                       .valor = row.Money("VADEM"),
                       .deDivida = ElementoDaDivida(row.Text("ELEMENTO")),
                       .fonte = LeFonteDoEmpenho(row),
                       .vingrupo = row.Text("VINGRUPO"),
                       .especificacao = row.Text("ESPECIFICACAO"),
                       .credor = LeCredor(row),
                       .compra = LeCompra(row, contrato),
                       .obras = obras.DoUltimoAno(row.OptionalInt("CODOBRA")),
                       .contrato = row.IsNull("REFORCO") && VaiComOEmpenho(contrato, remessa) ? contrato : nullptr};
    });
}

void Verifica(Arquivo& arquivo, const Empenho& empenho) {
    const Compra& compra = empenho.compra;
    if (!compra.modalidade)
        arquivo.RegistraErro(kSemModalidade, {empenho.numero});
    if (compra.modalidade == Modalidade::Inexigibilidade && (compra.processo == "0" || EmBranco(compra.processo)))
        arquivo.RegistraErro(kSemProcesso, {empenho.numero});
    if (SemLicitacao(compra.modalidade) && (compra.fundamento == "0" || !EhInteiro(compra.fundamento)))
        arquivo.RegistraErro(kSemFundamento, {empenho.numero});
    if (empenho.credor.tipo == TipoCredor::Desconhecido)
        arquivo.RegistraErro(kCredorSemTipo, {empenho.numero, empenho.credor.documento});
    if (EmBranco(empenho.credor.documento))
        arquivo.RegistraErro(kCredorSemDocumento, {empenho.numero});
    if (SoNumeros(compra.processo).size() > 8)
        arquivo.RegistraErro(kProcessoLongo, {empenho.numero});
}

Campo Chave(const Empenho& empenho) {
    return Junta({empenho.classificacao.Campos(), N(6, empenho.numero)});
}

void EscreveEmpenho(Arquivo& arquivo, const Empenho& empenho, const Signatario& responsavel) {
    Verifica(arquivo, empenho);
    const Compra compra = empenho.contrato ? Compra() : empenho.compra;
    const QString fundamento = SemLicitacao(compra.modalidade) ? TextoFundamentoLegal(compra.fundamento) : QString();
    arquivo.EscreveLinha(10, {
                                 Chave(empenho),
                                 N(2, static_cast<int>(compra.modalidade.value_or(Modalidade::Outra))),
                                 N(2, compra.fundamento),
                                 S(213, fundamento),
                                 S(282, fundamento), // The court has always received the same text twice.
                                 JaVerificado(N(8, compra.processo)),
                                 N(4, compra.anoDoProcesso),
                                 N(20, compra.processoAdministrativo),
                                 N(3, 0), // The contract's sequence.
                                 N(2, compra.assunto),
                                 N(2, empenho.deDivida ? 2 : 1),
                                 DSBarra(empenho.data),
                                 V(13, empenho.valor),
                                 S(50, empenho.credor.nome),
                                 N(1, empenho.credor.CodigoDoTipo()),
                                 N(14, empenho.credor.documento),
                                 N(1, empenho.credor.porte),
                                 S(254, empenho.especificacao),
                                 N(11, responsavel.cpf),
                                 S(50, responsavel.nome),
                             });
}

// A group that is no number is as unknown to the court as one that it does not list.
bool GrupoConhecido(const verification::TVerificacoesCadastro& cadastro, const QString& vingrupo) {
    try {
        return cadastro.VERIFICA_GRUPO_VINCULO(vingrupo.trimmed());
    } catch (const Error&) {
        return false;
    }
}

void EscreveFonte(Arquivo& arquivo, const Empenho& empenho, const verification::TVerificacoesCadastro& cadastro) {
    if (!GrupoConhecido(cadastro, empenho.vingrupo))
        arquivo.RegistraErro(kGrupoInvalido, {empenho.numero});
    arquivo.EscreveLinha(11, {Chave(empenho), N(6, empenho.fonte), V(13, empenho.valor), Brancos(921)});
}

// A work whose unit is not registered is left out; an element 51 left without a work is logged.
void EscreveObras(Arquivo& arquivo, const Empenho& empenho) {
    bool escrita = false;
    for (const Obra& obra : empenho.obras) {
        if (!obra.unidade)
            continue;
        arquivo.EscreveLinha(12, {Chave(empenho), obra.Campos(), V(13, empenho.valor), Brancos(917)});
        escrita = true;
    }
    if (!escrita && empenho.classificacao.elemento.mid(4, 2) == "51")
        arquivo.RegistraErro(kSemObra, {empenho.numero});
}

void EscreveContrato(Arquivo& arquivo, const Empenho& empenho) {
    if (!empenho.contrato)
        return;
    if (EmBranco(empenho.contrato->unidade))
        arquivo.RegistraErro(kContratoSemUnidade, {empenho.contrato->numero});
    arquivo.EscreveLinha(13, {
                                 empenho.classificacao.CamposDesmembrados(),
                                 N(6, empenho.numero),
                                 empenho.contrato->Campos(),
                                 V(13, empenho.valor),
                                 Brancos(900),
                             });
}

} // namespace

void GeraEMP(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<Empenho> empenhos = CarregaEmpenhos(remessa);
    const Signatario responsavel = SignatarioDoMes(remessa, Assina::Empenhos);
    const verification::TVerificacoesCadastro cadastro(remessa.dm);

    arquivo.Preve(2 * empenhos.size());
    for (const Empenho& empenho : empenhos) {
        EscreveEmpenho(arquivo, empenho, responsavel);
        EscreveFonte(arquivo, empenho, cadastro);
        EscreveObras(arquivo, empenho);
        EscreveContrato(arquivo, empenho);
    }
}

} // namespace sicom
