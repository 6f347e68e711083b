// Annex 26, the actions of the municipality to collect its outstanding debt, with the laws behind them, and the debt's
// movement and make-up in the year. Each group is a document of its own; the validator reads the first.
#include "general_balance/anexos/anexo_26.h"

#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

#define LINHA                                   \
    {"LINHA_NUMERO", FieldType::Integer}, {     \
        "LINHA_DESCRICAO", FieldType::Text, 100 \
    }
constexpr CampoDoAnexo kCamposG1[] = {LINHA,
                                      {"LINHA_DATALEI", FieldType::Text, 10},
                                      {"LINHA_NROLEI", FieldType::Text, 20},
                                      {"LINHA_VALOR1", FieldType::Money},
                                      {"LINHA_VALOR2", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}};
constexpr CampoDoAnexo kCamposG2[] = {LINHA, {"LINHA_VALOR1", FieldType::Money}, {"FILTRO", FieldType::Text, 5}};
constexpr CampoDoAnexo kCamposG3[] = {LINHA,
                                      {"LINHA_VALOR1", FieldType::Money},
                                      {"LINHA_VALOR2", FieldType::Money},
                                      {"LINHA_VALOR3", FieldType::Money},
                                      {"LINHA_VALOR4", FieldType::Money},
                                      {"LINHA_VALOR5", FieldType::Money},
                                      {"LINHA_VALOR6", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}};
#undef LINHA
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};

constexpr CelulaDoAnexo kCelulasG1[] = {{"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                        {"LINHA_DATALEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                        {"LINHA_NROLEI", lrf::Tag::ColunaDado, FormaDaCelula::SeVazio},
                                        {"LINHA_VALOR1", lrf::Tag::Coluna},
                                        {"LINHA_VALOR2", lrf::Tag::Coluna}};
// The groups differ only in their fields and cells.
constexpr DescritorDoAnexo Grupo(std::span<const CampoDoAnexo> campos, std::span<const CelulaDoAnexo> celulas) {
    return {.numero = "26",
            .numeroXml = 26,
            .campos = campos,
            .ordem = kOrdem,
            .grupos = RegraDeGrupo::GrupoUnico,
            .celulas = celulas};
}
constexpr DescritorDoAnexo kGrupo1 = Grupo(kCamposG1, kCelulasG1);
constexpr DescritorDoAnexo kGrupo2 = Grupo(kCamposG2, TituloEValores(1));
constexpr DescritorDoAnexo kGrupo3 = Grupo(kCamposG3, TituloEValores(6));
constexpr const DescritorDoAnexo* kGrupos[] = {&kGrupo1, &kGrupo2, &kGrupo3};

constexpr LinhaFixa kAcoes[] = {
    {1, "SQL", "Cobrança Administrativa"},
    {2, "SQL", "Protesto de Certidões de Dívida Ativa"},
    {3, "SQL", "Execução Fiscal"},
    {4, "SQL", "Parcelamento e Programas de Recuperação Fiscal"},
    {5, "SQL", "Outras Ações"},
    {6, "SOMA", "Total"},
};
constexpr LinhaFixa kMovimentacao[] = {
    {1, "SQL", "Saldo do Exercício Anterior"},      {2, "SQL", "Inscrições no Exercício"},
    {3, "SQL", "Recebimentos no Exercício", -1},    {4, "SQL", "Cancelamentos no Exercício", -1},
    {5, "SOMA", "Saldo para o Exercício Seguinte"},
};
constexpr LinhaFixa kComposicao[] = {
    {1, "SQL", "Dívida Ativa Tributária"},
    {2, "SQL", "Dívida Ativa Não Tributária"},
    {3, "SOMA", "Total"},
};

constexpr const char* kColunasG1[] = {"LINHA_VALOR1", "LINHA_VALOR2"};
constexpr const char* kColunasG2[] = {"LINHA_VALOR1"};
constexpr const char* kPartesG3[] = {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3", "LINHA_VALOR4"};
constexpr const char* kColunasG3[] = {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3", "LINHA_VALOR4", "LINHA_VALOR5"};

void Conteudo(Table& documento, int entidade, int grupo, std::span<const LinhaFixa> linhas,
              std::span<const char* const> colunas) {
    NamedValues valores{
        {"ENTIDADE", entidade}, {"ANEXO_NUMERO", 26},    {"ANEXO_DESCRICAO", "Anexo 26 - BG"},
        {"ANEXO_TIPO", 3},      {"GRUPO_NUMERO", grupo}, {"GRUPO_DESCRICAO", QString("Grupo %1").arg(grupo)}};
    for (const char* coluna : colunas)
        valores.push_back({coluna, Currency()});
    IncluiLinhasFixas(documento, linhas, "LINHA_NUMERO", "LINHA_DESCRICAO", valores);
}

std::optional<lrf::Anexo> BG_XML_26(Execucao& execucao, const Documentos& documentos) {
    return EscreveGrupos(kGrupos, documentos, execucao.chaves.Entidade());
}

bool BG_XML_26_Validar(Execucao& execucao, const Documentos& documentos) {
    return ValidaDocumento(execucao, kGrupo1, documentos.nomes.value(0), documentos.Primeiro(),
                           execucao.chaves.Entidade(), [](const Table&) { return QStringList(); });
}

} // namespace

Table Cria_Tabela_XML26(int grupo) {
    return DocumentoVazio(*kGrupos[std::clamp(grupo, 1, 3) - 1]);
}

void Conteudo_Anexo20_G1(Table& documento, int entidade) {
    Conteudo(documento, entidade, 1, kAcoes, kColunasG1);
}

void Conteudo_Anexo20_G2(Table& documento, int entidade) {
    Conteudo(documento, entidade, 2, kMovimentacao, kColunasG2);
}

void Conteudo_Anexo20_G3(Table& documento, int entidade) {
    constexpr const char* kTodas[] = {"LINHA_VALOR1", "LINHA_VALOR2", "LINHA_VALOR3",
                                      "LINHA_VALOR4", "LINHA_VALOR5", "LINHA_VALOR6"};
    Conteudo(documento, entidade, 3, kComposicao, kTodas);
}

void Calcular_Colunas(Table& grupo1, Table& grupo2, Table& grupo3) {
    SomaLinhasFixas(grupo1, kAcoes, "LINHA_NUMERO", kColunasG1);
    SomaLinhasFixas(grupo2, kMovimentacao, "LINHA_NUMERO", kColunasG2);
    for (Row& linha : grupo3) {
        Currency total;
        for (const char* parte : kPartesG3)
            total += linha.Money(parte);
        linha.Set("LINHA_VALOR5", total);
    }
    SomaLinhasFixas(grupo3, kComposicao, "LINHA_NUMERO", kColunasG3);
    const Row* totalGeral = grupo3.Find({{"LINHA_NUMERO", kComposicao[std::size(kComposicao) - 1].numero}});
    const Currency total = totalGeral ? totalGeral->Money("LINHA_VALOR5") : Currency();
    // A share of nothing is nothing.
    for (Row& linha : grupo3)
        linha.Set("LINHA_VALOR6", total.IsZero()
                                      ? Currency()
                                      : linha.Money("LINHA_VALOR5").MulDiv(100 * 10'000, total.ToScaled(4)).Rounded());
}

void ImprimirXML26(Execucao& execucao) {
    try {
        const QStringList nomes = NomesDosDocumentos(*AnexoPorNumero(Anexos(), u"26"), execucao.chaves.entidadePadrao);
        std::vector<std::pair<QString, Table>> tabelas;
        for (int grupo = 1; grupo <= 3; ++grupo) {
            Table linhas = Cria_Tabela_XML26(grupo);
            CopiaDocumento(execucao, nomes[grupo - 1], linhas, {"LINHA_NUMERO"});
            tabelas.emplace_back(QString("G%1").arg(grupo), std::move(linhas));
        }
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_26.layout", std::move(tabelas));
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML26", erro);
    }
}

const Ganchos kGanchosAnexo26{.escreve = BG_XML_26, .valida = BG_XML_26_Validar};

} // namespace general_balance
