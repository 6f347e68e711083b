// Annexes 20, 22, 23 and 24: the carried commitments paid in the year and the year's commitments left to pay, all of
// them and those of health and education (functions 10 and 12). Each is a row over one of the shared builders: its
// condition, title and number. A list of health and education is its general list's query narrowed in memory, so
// that a run reads each query once. Their prints rebuild and store the list first, so that what is printed is what
// goes.
#include "general_balance/anexos/restos_a_pagar.h"

#include "core/util/cpf_cnpj.h"
#include "core/util/text.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/restos/linhas_de_restos.h"
#include "general_balance/restos/relacao_de_restos.h"
#include "platform/base/error.h"

#include <array>

namespace general_balance {

db::Condition CondicaoDoBalanco(const char* texto, const ChavesDoBalanco& chaves) {
    return db::Condition(texto, {{"inicio", chaves.DataInicial()}, {"fim", chaves.DataFinal()}});
}

QStringList VerificaCredores(const Table& linhas) {
    QStringList achados;
    for (const Row& linha : linhas) {
        const QString credor = LimpaNumero(linha.Text("LINHA_CREDOR"));
        if ((credor.size() == 14 && ValidaCNPJ(credor)) || (credor.size() == 11 && ValidaCPF(credor)))
            continue;
        achados << QString("Linha %1: o documento do credor %2 (%3) não é um CNPJ nem um CPF válido.")
                       .arg(linha.Int("LINHA_NUMERO"))
                       .arg(linha.Text("LINHA_CREDORDESCR"), linha.Text("LINHA_CREDOR"));
    }
    return achados;
}

bool ValidaRestos(Execucao& execucao, const DescritorDoAnexo& anexo, const Documentos& documentos) {
    const Table* documento = documentos.Primeiro();
    if (documento && LinhasDaEntidade(anexo, *documento, execucao.chaves.Entidade()).IsEmpty())
        return true;
    return ValidaDocumento(execucao, anexo, documentos.nomes.value(0), documento, execucao.chaves.Entidade(),
                           VerificaCredores);
}

void ImprimeRestos(Execucao& execucao, const DescritorDoAnexo& anexo,
                   bool (*cria)(Execucao& execucao, const QString& arquivo), RelacaoDeRestos relacao) {
    const QString arquivo =
        NomeSimples(*AnexoPorNumero(Anexos(), QString::fromLatin1(anexo.numero)), execucao.chaves.entidadePadrao);
    try {
        if (!cria(execucao, arquivo))
            return;
        const std::optional<Table> linhas = execucao.AbreAnexo(arquivo);
        ImprimeRelacaoDeRestos(execucao.dm, execucao.chaves,
                               LinhasDaEntidade(anexo, linhas.value_or(Table()), execucao.chaves.Entidade()), relacao);
    } catch (const Error& erro) {
        execucao.Falha(QString("ImprimirBG XML") + anexo.numero, erro);
    }
}

namespace {

using Construtor = bool (*)(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo,
                            const SelecaoDeRestos& selecao, const QString& anexoDescricao, int anexoNumero,
                            LeiturasDeRestos* lidas);

struct ListaDeRestos {
    DescritorDoAnexo anexo; // Its fields are those of the builder's table.
    Construtor constroi;
    RelacaoDeRestos relacao;
    std::array<const char*, 2> condicoes; // Of the paid ones' query; all of them hold, the unused are null.
    RestricaoDosRestos restricao;         // Of the rows that the query gives, those kept; all when null.
    const char* titulo;                   // ANEXO_DESCRICAO
};

constexpr auto kPagosAteOFim = "VP.DTLAN <= :fim";

// Functions 10 and 12, as the query's COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH '10.' or '12.' chose
// them: a null function is neither.
bool DaSaudeOuDaEducacao(const EmpenhoDosRestos& empenho, const ChavesDoBalanco& /*chaves*/) {
    return empenho.funcaoEPrograma.startsWith(u"10.") || empenho.funcaoEPrograma.startsWith(u"12.");
}

constexpr DescritorDoAnexo Descritor(const char* numero, int numeroXml, std::span<const CelulaDoAnexo> celulas) {
    return {.numero = numero,
            .numeroXml = numeroXml,
            .ordem = kOrdemDosRestos,
            .grupos = RegraDeGrupo::GrupoUnico,
            .celulas = celulas};
}

const ListaDeRestos kListas[] = {
    {Descritor("20", 20, kCelulasDosPagos),
     Gera_XML_20_24,
     RelacaoDeRestos::Pagos,
     {kFichasDeRestos, kPagosAteOFim},
     nullptr,
     "Anexo 25 - Restos a Pagar - Pagos"},
    {Descritor("22", 22, kCelulasDosInscritos),
     Gera_XML_22_23,
     RelacaoDeRestos::Inscritos,
     {},
     nullptr,
     "Anexo 27 - Relação de Restos a Pagar Inscritos no Exercício"},
    {Descritor("23", 23, kCelulasDosInscritos),
     Gera_XML_22_23,
     RelacaoDeRestos::Inscritos,
     {},
     DaSaudeOuDaEducacao,
     "Relação dos Restos a Pagar da Saúde, Educação e FUNDEB Inscritos no Exercício"},
    {Descritor("24", 24, kCelulasDosPagos),
     Gera_XML_20_24,
     RelacaoDeRestos::Pagos,
     {kFichasDeRestos, kPagosAteOFim},
     DaSaudeOuDaEducacao,
     "Relação dos Restos a Pagar da Saúde, Educação e FUNDEB Pagos no Exercício"},
};

enum Lista { k20, k22, k23, k24 };

// The inscribed ones are the year's, as the floating debt reads them.
SelecaoDeRestos Selecao(const ListaDeRestos& lista, const ChavesDoBalanco& chaves) {
    if (lista.relacao == RelacaoDeRestos::Inscritos)
        return SelecaoDeRestos::InscritosNoExercicio(lista.restricao);
    db::Condition filtro;
    for (const char* condicao : lista.condicoes)
        if (condicao)
            filtro &= CondicaoDoBalanco(condicao, chaves);
    return {filtro, lista.restricao};
}

bool Constroi(const ListaDeRestos& lista, Execucao& execucao, const QString& arquivo) {
    return lista.constroi(execucao.dm, execucao.chaves, arquivo, Selecao(lista, execucao.chaves),
                          QString::fromUtf8(lista.titulo), lista.anexo.numeroXml, &execucao.RestosLidos());
}

template <Lista L>
bool Cria(Execucao& execucao, const QString& arquivo) {
    return Constroi(kListas[L], execucao, arquivo);
}

template <Lista L>
std::optional<lrf::Anexo> Escreve(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kListas[L].anexo, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

template <Lista L>
bool Valida(Execucao& execucao, const Documentos& documentos) {
    return ValidaRestos(execucao, kListas[L].anexo, documentos);
}

template <Lista L>
void Imprime(Execucao& execucao) {
    ImprimeRestos(execucao, kListas[L].anexo, Cria<L>, kListas[L].relacao);
}

} // namespace

const Ganchos kGanchosAnexo20{.calcula = Cria<k20>, .escreve = Escreve<k20>};
const Ganchos kGanchosAnexo22{.calcula = Cria<k22>, .escreve = Escreve<k22>, .valida = Valida<k22>};
const Ganchos kGanchosAnexo23{.calcula = Cria<k23>, .escreve = Escreve<k23>};
const Ganchos kGanchosAnexo24{.calcula = Cria<k24>, .escreve = Escreve<k24>};

void ImprimirXML20(Execucao& execucao) {
    Imprime<k20>(execucao);
}
void ImprimirXML22(Execucao& execucao) {
    Imprime<k22>(execucao);
}
void ImprimirXML23(Execucao& execucao) {
    Imprime<k23>(execucao);
}
void ImprimirXML24(Execucao& execucao) {
    Imprime<k24>(execucao);
}

} // namespace general_balance
