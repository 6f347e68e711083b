// Annex 51, the pension revenue against its forecast: the own pension scheme's initial and updated forecast and its
// collected revenue, line by line of the court's layout, pre-filled from the year's revenue and then corrected by
// the user, who types the credit recovery of columns 4 and 5.
#include "general_balance/anexos/anexo_51.h"

#include "core/util/like.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

#include <QHash>

#include <array>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"NUMERO", FieldType::Integer}, {"TITULO", FieldType::Text, 100}, {"VALOR1", FieldType::Money},
    {"VALOR2", FieldType::Money},   {"VALOR3", FieldType::Money},     {"VALOR4", FieldType::Money},
    {"VALOR5", FieldType::Money},
};
constexpr const char* kOrdem[] = {"NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"TITULO", lrf::Tag::Descricao, FormaDaCelula::Aparado}, {"VALOR1", lrf::Tag::Coluna, FormaDaCelula::Curto},
    {"VALOR2", lrf::Tag::Coluna, FormaDaCelula::Curto},      {"VALOR3", lrf::Tag::Coluna, FormaDaCelula::Curto},
    {"VALOR4", lrf::Tag::Coluna, FormaDaCelula::Curto},      {"VALOR5", lrf::Tag::Coluna, FormaDaCelula::Curto},
};
constexpr DescritorDoAnexo kAnexo51{.numero = "51",
                                    .numeroXml = 51,
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .campoNumero = "NUMERO",
                                    .celulas = kCelulas,
                                    .procedimentoDeCalculo = "DigitarXML51"};

constexpr auto kDescricaoPreenchida =
    "Anexo 51 - Avaliação do Desempenho da Receita Previdenciária em Relação à Previsão";

struct LinhaDoAnexo {
    int numero;
    const char* titulo; // Its leading blanks indent it in the print.
};
constexpr LinhaDoAnexo kLinhas[] = {
    {1, "RECEITAS PREVIDENCIÁRIAS - RPPS (EXCETO INTRA-ORÇAMENTÁRIAS) (I)"},
    {2, "   RECEITAS CORRENTES"},
    {3, "     Receita de Contribuições dos Segurados"},
    {4, "      Pessoal Civil"},
    {5, "         Ativo"},
    {6, "         Inativo"},
    {7, "         Pensionista"},
    {8, "      Pessoal Militar"},
    {9, "      Outras Receitas de Contribuições"},
    {10, "  RECEITA PATRIMONIAL"},
    {11, "    Receitas Imobiliárias"},
    {12, "    Receitas de Valores Mobiliários"},
    {13, "    Outras Receitas Patrimoniais"},
    {14, "  RECEITA DE SERVIÇOS"},
    {15, "  OUTRAS RECEITAS CORRENTES"},
    {16, "    Compensação Previdenciária do RGPS para o RPPS"},
    {17, "    Demais Receitas Correntes"},
    {18, "  RECEITAS DE CAPITAL"},
    {19, "    Alienação de Bens, Direitos e Ativos"},
    {20, "    Amortização de Empréstimos"},
    {21, "  OUTRAS RECEITAS DE CAPITAL"},
    {22, "(-) DEDUÇÕES DA RECEITA"},
    {23, "RECEITAS PREVIDENCIÁRIAS - RPPS (INTRA-ORÇAMENTÁRIAS) (II)"},
    {24, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS RPPS - (III) = (I + II)"},
};

// A revenue code that fits `codigo` and, when given, whose name fits `nome`.
struct Padrao {
    const char* codigo;
    const char* nome = nullptr;
};

// The revenue lines: a code counts in a line when it fits one of its patterns and none of the excluded ones.
struct ClasseDeReceita {
    int linha;
    std::span<const Padrao> padroes;
    std::span<const char* const> excluidos = {};
    bool absoluto = false; // Each amount taken without its sign.
};

constexpr Padrao kAtivo[] = {{"1210.29.07%"}};
constexpr Padrao kInativo[] = {{"1210.29.09%"}};
constexpr Padrao kPensionista[] = {{"1210.29.11%"}};
constexpr Padrao kMilitar[] = {{"1210.29.08%"}, {"1210.29.10%"}, {"1210.29.12%"}};
constexpr Padrao kContribuicoes[] = {{"12%"}};
constexpr const char* kDosSegurados[] = {"1210.29.07%", "1210.29.08%", "1210.29.09%",
                                         "1210.29.10%", "1210.29.11%", "1210.29.12%"};
constexpr Padrao kImobiliarias[] = {{"1311%"}, {"1319%"}, {"1314%"}};
constexpr Padrao kMobiliarias[] = {{"1322%"}, {"1325%"}, {"1329%"}, {"1321%"}, {"1328%"}};
constexpr Padrao kOutrasPatrimoniais[] = {{"1390%"}};
constexpr Padrao kServicos[] = {{"1600.02%"}, {"1600.13%"}, {"1600.99%"}};
constexpr Padrao kCompensacao[] = {{"1922.10%"}, {"7922.10%"}};
constexpr Padrao kDemaisCorrentes[] = {{"1914%"}, {"1912%"},    {"1915%"}, {"1918%"}, {"1919%"},
                                       {"1921%"}, {"1922.99%"}, {"1932%"}, {"1990%"}};
constexpr Padrao kAlienacao[] = {{"2219%"}, {"2229%"}};
constexpr Padrao kAmortizacao[] = {{"23%"}};
constexpr Padrao kCapital[] = {{"2%"}};
constexpr const char* kDaAlienacaoEAmortizacao[] = {"2219%", "2229%", "23%"};
constexpr Padrao kDeducoes[] = {{"9%"}};
// The name is matched in lower case only, as the suite's query has it: the court's names write "RPPS".
constexpr Padrao kIntraOrcamentarias[] = {{"7%", "%rpps%"}, {"7922.99%"}, {"7218.01%"}};

constexpr ClasseDeReceita kClasses[] = {
    {5, kAtivo},
    {6, kInativo},
    {7, kPensionista},
    {8, kMilitar},
    {9, kContribuicoes, kDosSegurados},
    {11, kImobiliarias},
    {12, kMobiliarias},
    {13, kOutrasPatrimoniais},
    {14, kServicos},
    {16, kCompensacao},
    {17, kDemaisCorrentes},
    {19, kAlienacao},
    {20, kAmortizacao},
    {21, kCapital, kDaAlienacaoEAmortizacao},
    {22, kDeducoes, {}, true},
    {23, kIntraOrcamentarias},
};

// A sum line: the lines it adds, a negative number one that it subtracts. In the order in which they are worked out.
struct Formula {
    int linha;
    std::array<int, 4> termos; // 0 ends them.
};
constexpr Formula kFormulas[] = {
    {4, {5, 6, 7}}, {10, {11, 12, 13}},   {15, {16, 17}},    {18, {19, 20, 21}},
    {3, {4, 8, 9}}, {2, {3, 10, 14, 15}}, {1, {2, 18, -22}}, {24, {1, 23}},
};

struct Valores {
    Currency previsaoInicial;
    Currency previsaoAtualizada;
    Currency realizada;

    // Adds `outros` once for `sinal` 1, takes it off for -1.
    void Acrescenta(const Valores& outros, int sinal = 1) {
        previsaoInicial += outros.previsaoInicial * sinal;
        previsaoAtualizada += outros.previsaoAtualizada * sinal;
        realizada += outros.realizada * sinal;
    }
};

bool Cabe(const ClasseDeReceita& classe, const QString& codigo, const QString& nome) {
    const auto cabe = [&](const Padrao& padrao) {
        return Like(codigo, QString::fromLatin1(padrao.codigo)) &&
               (!padrao.nome || Like(nome, QString::fromLatin1(padrao.nome)));
    };
    return std::ranges::any_of(classe.padroes, cabe) &&
           std::ranges::none_of(classe.excluidos, [&](const char* p) { return Like(codigo, QString::fromLatin1(p)); });
}

// The sheets of the pension entities (type 8), with the names of their revenue codes; of the run's entity alone for
// an isolated balance.
QHash<int, QString> FichasDoRegimeProprio(Execucao& execucao) {
    db::Sql sql(R"(
        SELECT R.FICHA, T.NOMRE
        FROM RECDIS R
        JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
        LEFT JOIN RECTAB T ON T.CODRE = R.CODRE
        WHERE E.TIPO = 8)");
    if (execucao.chaves.Isolado())
        sql += db::Sql(" AND R.EMPRESA = :empresa", {{"empresa", execucao.chaves.Entidade()}});
    QHash<int, QString> fichas;
    for (const db::Row& linha : execucao.dm.Conexao().Query(sql))
        fichas.insert(linha.Int("FICHA"), linha.Text("NOMRE"));
    return fichas;
}

std::map<int, Valores> ReceitaPorLinha(Execucao& execucao) {
    const ReceitaDoExercicio& receita = execucao.Receita();
    const QHash<int, QString> fichas = FichasDoRegimeProprio(execucao);
    std::map<int, Valores> porLinha;
    for (const LinhaDaReceita& linha : receita.receitas) {
        const auto nome = fichas.constFind(linha.ficha);
        const FichaDaReceita* ficha = receita.Ficha(linha.ficha, 0);
        if (nome == fichas.constEnd() || !ficha)
            continue;
        for (const ClasseDeReceita& classe : kClasses) {
            if (!Cabe(classe, ficha->codre, *nome))
                continue;
            porLinha[classe.linha].Acrescenta(
                classe.absoluto ? Valores{linha.orcadaInicial.Abs(), linha.orcadaAtual.Abs(), linha.atual.Abs()}
                                : Valores{linha.orcadaInicial, linha.orcadaAtual, linha.atual});
        }
    }
    for (const Formula& formula : kFormulas) {
        Valores soma;
        for (const int termo : formula.termos)
            if (termo != 0)
                soma.Acrescenta(porLinha[std::abs(termo)], termo > 0 ? 1 : -1);
        porLinha[formula.linha] = soma;
    }
    return porLinha;
}

Table MontaLinhasXML51(Execucao& execucao) {
    std::map<int, Valores> porLinha = ReceitaPorLinha(execucao);
    Table documento = DocumentoVazio(kAnexo51);
    for (const LinhaDoAnexo& linha : kLinhas) {
        const Valores& valores = porLinha[linha.numero];
        // Column 4 starts as the collected revenue too: the user types the credit recovery over it.
        documento.Append({{"ENTIDADE", execucao.chaves.Entidade()},
                          {"ANEXO_NUMERO", 51},
                          {"ANEXO_DESCRICAO", kDescricaoPreenchida},
                          {"ANEXO_TIPO", 3},
                          {"GRUPO_NUMERO", 1},
                          {"GRUPO_DESCRICAO", "Grupo 1"},
                          {"NUMERO", linha.numero},
                          {"TITULO", linha.titulo},
                          {"VALOR1", valores.previsaoInicial},
                          {"VALOR2", valores.previsaoAtualizada},
                          {"VALOR3", valores.realizada},
                          {"VALOR4", valores.realizada},
                          {"VALOR5", Currency()}});
    }
    return documento;
}

std::optional<lrf::Anexo> BG_XML_51(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo51, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

bool DigitarXML51(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo51, arquivo, [&] { return MontaLinhasXML51(execucao); });
}

Table Cria_Tabela_XML51() {
    return DocumentoVazio(kAnexo51);
}

void ImprimirXML51(Execucao& execucao) {
    try {
        Table linhas = DocumentoVazio(kAnexo51);
        CopiaDocumento(execucao, NomePrincipal(*AnexoPorNumero(Anexos(), u"51"), execucao.chaves.entidadePadrao),
                       linhas, {SortKey("NUMERO")});
        // This print names the entity by its code and the client, not by the entity's name as the others do.
        const ChavesDoBalanco& chaves = execucao.chaves;
        const QString tipo = chaves.Isolado() ? "ISOLADO: " + chaves.entidadePadrao + " - " + chaves.entidadePadraoNome
                                              : QString("CONSOLIDADO");
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_51.layout", {{"Linhas", std::move(linhas)}},
                     {{"Tipo", tipo}}, NotaDoAnexo(execucao, "51"));
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML51", erro);
    }
}

const Ganchos kGanchosAnexo51{.calcula = DigitarXML51, .escreve = BG_XML_51};

} // namespace general_balance
