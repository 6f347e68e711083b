// Annex 10, the budget margin (Lei 4.320/64 art. 43): the supplementary credits opened in the period by source, less
// those that the budget law leaves out of the margin, against the initial forecast and the margin it authorises.
//
//     group 1   1 = 2 + 3 + 4 + 5 credits     6 = 7 + 8 + 9 + 10 exclusions     11 = 1 - 6
//     group 2   12 = 13 + 14 + 15 forecast    16 margin    17 = 11    18 = 16 - 17, each also as a share of 12
//
// None of its queries looks at the entity, as the annex has always been delivered: the entity only names the
// document and its lines.
#include "general_balance/anexos/anexo_10.h"

#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/regras/regras.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"ENTIDADE", FieldType::Integer}, {"LINHA", FieldType::Integer},   {"DESCRICAO", FieldType::Text, 100},
    {"VALOR", FieldType::Money},      {"PERCENTUAL", FieldType::Real}, {"FILTRO", FieldType::Text, 5},
};
constexpr const char* kOrdem[] = {"LINHA"};
constexpr DescritorDoAnexo kAnexo10{.numero = "10",
                                    .numeroXml = 10,
                                    .cabecalho = {},
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico};

struct LinhaDoCatalogo {
    int linha;
    const char* texto; // Four blanks open the lines that make up a sum.
    const char* filtro;
};

// clang-format off
constexpr LinhaDoCatalogo kLinhas[] = {
    {1, "CRÉDITOS SUPLEMENTARES", "SOMA"},
    {2, "    Inciso I Superávit Financeiro", "SQL"},
    {3, "    Inciso II Excesso de Arrecadação", "SQL"},
    {4, "    Inciso III Anulação Total ou Parcial de Dotação", "SQL"},
    {5, "    Inciso IV Operações de Crédito", "SQL"},
    {6, "(-) EXCLUSÕES PARA O CÁLCULO DA MARGEM", "SOMA"},
    {7, "    Pessoal e Enc. Sociais", "SQL"},
    {8, "    Dívidas", "SQL"},
    {9, "    Precatórios", "SQL"},
    {10, "    Outras Exclusões", "SQL"},
    {11, "ABERTURA DE CRÉDITO UTILIZANDO A MARGEM ORÇAMENTÁRIA", "SOMA"},
    {12, "PREVISÃO INICIAL DE DESPESAS", "SOMA"},
    {13, "    Orçamento Fiscal", "SQL"},
    {14, "    Orçamento da Seguridade Social", "SQL"},
    {15, "    Orçamento de Investimentos", "SQL"},
    {16, "MARGEM ORÇAMENTÁRIA AUTORIZADA", "SOMA"},
    {17, "Abertura de Crédito", "SOMA"},
    {18, "SALDO DA MARGEM ORÇAMENTÁRIA UTILIZADA", "SOMA"},
};
// clang-format on

constexpr int kPrimeiraDoGrupo2 = 12;

// The period's changes of every sheet, in one pass, summed by the line they go to. A sheet of the budget (an initial
// appropriation, or kind "OR") or a special credit without one gives its credits by source (kinds 3 and 5 surplus, 2
// excess revenue, 4 credit operations), an annulment only on its supplemented side; a change of a budget sheet marked
// as an exception to the margin goes, whatever its kind, to the exclusion of its group (personnel) or element (91
// court orders; 71, 21 and 22 debts; the others); an extraordinary credit opened by excess revenue counts as a credit
// and as an exclusion.
constexpr auto kCreditos = R"(
    SELECT SUM(CASE WHEN POR_FONTE = 1 AND IE IN (3, 5) THEN VALOR END) AS SUPERAVIT,
           SUM(CASE WHEN POR_FONTE = 1 AND IE = 2 THEN VALOR END) AS EXCESSO,
           SUM(CASE WHEN POR_FONTE = 1 AND IE = 1 THEN VALOR END) AS ANULACAO,
           SUM(CASE WHEN POR_FONTE = 1 AND IE = 4 THEN VALOR END) AS OPERACAO,
           SUM(CASE WHEN EXCLUIDA = 1 AND EXCLUSAO = 7 THEN VALOR END) AS PESSOAL,
           SUM(CASE WHEN EXCLUIDA = 1 AND EXCLUSAO = 8 THEN VALOR END) AS DIVIDAS,
           SUM(CASE WHEN EXCLUIDA = 1 AND EXCLUSAO = 9 THEN VALOR END) AS PRECATORIOS,
           SUM(CASE WHEN EXCLUIDA = 1 AND EXCLUSAO = 10 THEN VALOR END) AS OUTRAS,
           SUM(CASE WHEN EXTRAORDINARIA = 1 AND IE = 2 THEN VALOR END) AS EXTRAORDINARIOS
    FROM (
        SELECT A.IE, COALESCE(A.VALOR, 0) AS VALOR,
               CASE WHEN ((COALESCE(D.DOTAC, 0) <> 0 OR D.CREDITO = 'OR')
                          OR (COALESCE(D.DOTAC, 0) = 0 AND D.CREDITO = 'ES')) AND A.IE <> 1 AND A.IE <= 5
                         OR (A.IE = 1 AND COALESCE(A.VALOR, 0) > 0) THEN 1 ELSE 0 END AS POR_FONTE,
               CASE WHEN (COALESCE(D.DOTAC, 0) <> 0 OR D.CREDITO = 'OR') AND A.EXCECAO = 'S' THEN 1 ELSE 0 END
                   AS EXCLUIDA,
               CASE WHEN D.GRUPO = '1' THEN 7 WHEN D.ELEMENTO = '91' THEN 9
                    WHEN D.ELEMENTO IN ('71', '21', '22') THEN 8 ELSE 10 END AS EXCLUSAO,
               CASE WHEN COALESCE(D.DOTAC, 0) = 0 AND D.CREDITO = 'EX' THEN 1 ELSE 0 END AS EXTRAORDINARIA
        FROM DESALD A
        INNER JOIN DESDIS D ON D.FICHA = A.FICHA
        WHERE A.DTLAN BETWEEN :inicio AND :fim))";

// The initial appropriations by sphere (none is fiscal), and the margin that the budget law's percentage gives.
constexpr auto kPrevisao = R"(
    SELECT SUM(CASE WHEN ESFERA = 10 OR ESFERA IS NULL THEN DOTAC END) AS FISCAL,
           SUM(CASE WHEN ESFERA = 20 THEN DOTAC END) AS SEGURIDADE,
           SUM(CASE WHEN ESFERA = 30 THEN DOTAC END) AS INVESTIMENTO,
           SUM(DOTAC) AS TOTAL,
           (SELECT FIRST 1 COALESCE(PERCE, 0) FROM PARAMORC) AS PERCE
    FROM DESORC)";

Table MontaLinhasXML10(Execucao& execucao) {
    Table documento = Cria_Tabela_XML10();
    Conteudo_Xml10(documento, execucao.chaves.Entidade());
    const auto define = [&](int linha, Currency valor) { documento.Find({{"LINHA", linha}})->Set("VALOR", valor); };
    db::Connection& conexao = execucao.dm.Conexao();
    db::Rows linhasDeCreditos = conexao.Query(
        db::Sql(kCreditos, {{"inicio", execucao.chaves.DataInicial()}, {"fim", execucao.chaves.DataFinal()}}));
    if (const db::Row* creditos = linhasDeCreditos.Next()) {
        const Currency extraordinarios = creditos->Money("EXTRAORDINARIOS");
        define(2, creditos->Money("SUPERAVIT"));
        define(3, creditos->Money("EXCESSO") + extraordinarios);
        define(4, creditos->Money("ANULACAO"));
        define(5, creditos->Money("OPERACAO"));
        define(7, creditos->Money("PESSOAL"));
        define(8, creditos->Money("DIVIDAS"));
        define(9, creditos->Money("PRECATORIOS"));
        define(10, creditos->Money("OUTRAS") + extraordinarios);
    }
    db::Rows linhasDaPrevisao = conexao.Query(db::Sql(kPrevisao));
    if (const db::Row* previsao = linhasDaPrevisao.Next()) {
        define(13, previsao->Money("FISCAL"));
        define(14, previsao->Money("SEGURIDADE"));
        define(15, previsao->Money("INVESTIMENTO"));
        define(16, previsao->Money("TOTAL").Share(previsao->Money("PERCE")));
    }
    Calcular_ColunasXML10(documento);
    return documento;
}

std::optional<lrf::Anexo> BG_XML_10(Execucao& execucao, const Documentos& documentos) {
    const Table* documento = documentos.Primeiro();
    if (!documento)
        return std::nullopt;
    const Table linhas = LinhasDaEntidade(kAnexo10, *documento, execucao.chaves.Entidade());
    Currency soma;
    for (const Row& linha : linhas)
        soma += linha.Money("VALOR");
    // An annex whose figures sum to nothing is not delivered.
    if (soma.IsZero())
        return std::nullopt;
    lrf::Anexo escrito = AnexoSemGrupos(kAnexo10, documentos.nota);
    for (const int grupo : {1, 2}) {
        escrito.NovoGrupo(grupo, QString("Grupo %1").arg(grupo));
        for (const Row& linha : linhas) {
            const int numero = linha.Int("LINHA");
            if (numero < 1 || numero > 18 || (grupo == 1) != (numero < kPrimeiraDoGrupo2))
                continue;
            std::vector<lrf::Celula> celulas{{lrf::Tag::Descricao, linha.Text("DESCRICAO")},
                                             {lrf::Tag::Coluna, ValorZeroPontoZero(linha.Money("VALOR"))}};
            if (grupo == 2)
                celulas.push_back(
                    {lrf::Tag::Coluna, ValorZeroPontoZero(Currency::FromDouble(linha.Real("PERCENTUAL")))});
            escrito.CriaLinha(numero, std::move(celulas));
        }
    }
    return escrito;
}

} // namespace

Table Cria_Tabela_XML10() {
    return DocumentoVazio(kAnexo10);
}

void Conteudo_Xml10(Table& conjunto, int entidade) {
    for (const LinhaDoCatalogo& linha : kLinhas)
        IncluiLinha(conjunto, {{"LINHA", linha.linha}},
                    {{"ENTIDADE", entidade},
                     {"DESCRICAO", RemoveAcentos(QString::fromUtf8(linha.texto))},
                     {"VALOR", Currency()},
                     {"PERCENTUAL", 0.0},
                     {"FILTRO", linha.filtro}});
}

bool Cria_Xml10(Execucao& execucao, const QString& arquivo) {
    try {
        execucao.GravaAnexo(MontaLinhasXML10(execucao), arquivo);
        return true;
    } catch (const Error& erro) {
        // This step's message has always lacked the full stop that the others' carry.
        execucao.dm.Mensagem("Ocorreu um problema no procedimento Gera_XMLAnexo29\n" + QString::fromUtf8(erro.what()),
                             MessageKind::Error);
        return false;
    }
}

void Calcular_ColunasXML10(Table& linhas) {
    std::map<int, Row*> porLinha;
    for (Row& linha : linhas)
        porLinha.try_emplace(linha.Int("LINHA"), &linha);
    const auto valor = [&](int linha) {
        const auto encontrada = porLinha.find(linha);
        return encontrada == porLinha.end() ? Currency() : encontrada->second->Money("VALOR");
    };
    const auto define = [&](int linha, Currency novo) {
        if (const auto encontrada = porLinha.find(linha); encontrada != porLinha.end())
            encontrada->second->Set("VALOR", novo);
    };
    define(1, valor(2) + valor(3) + valor(4) + valor(5));
    define(6, valor(7) + valor(8) + valor(9) + valor(10));
    define(11, valor(1) - valor(6));
    define(12, valor(13) + valor(14) + valor(15));
    define(17, valor(11));
    define(18, valor(16) - valor(17));
    const Currency base = valor(12);
    for (Row& linha : linhas)
        if (linha.Int("LINHA") >= kPrimeiraDoGrupo2)
            linha.Set("PERCENTUAL", regras::Percentual(linha.Money("VALOR"), base).ToDouble());
}

bool BG_XML_10_Validar(Execucao& execucao, const QString& arquivo) {
    const std::optional<Table> documento = execucao.AbreAnexo(arquivo);
    if (!documento)
        return true;
    db::Sql sql(R"(
        SELECT COALESCE(SUM(VLRINCISO1SUPERAVIT), 0) AS SUPERAVIT_FINANCEIRO,
               COALESCE(SUM(VLRINCISO2EXCESSO), 0) AS EXCESSO_DE_ARRECADACAO,
               COALESCE(SUM(VLRINCISO3ANULA), 0) AS ANULACAO_TOTAL_PARCIAL_DOTACAO,
               COALESCE(SUM(VLRINCISO4SUPL), 0) AS OPERACOES_DE_CREDITO
        FROM TCEMS_XML_009 WHERE EMPRESA = :empresa)",
                {{"empresa", execucao.chaves.Isolado() ? execucao.chaves.Entidade() : 0}});
    regras::Celulas celulas;
    db::Rows totais = execucao.dm.Conexao().Query(sql);
    if (const db::Row* total = totais.Next()) {
        const auto define = [&](const char* chave, const char* coluna, const char* descricao) {
            celulas.Define(chave, {Currency::FromDouble(total->Real(coluna)), QString::fromUtf8(descricao)});
        };
        define("A9G1C9", "SUPERAVIT_FINANCEIRO", "Abertura de Créditos Art. 43 - Inc.I Superávit Financeiro.");
        define("A9G1C10", "EXCESSO_DE_ARRECADACAO", "Abertura de Créditos Art. 43 - Inc.II Excesso de Arrecadação.");
        define("A9G1C12", "ANULACAO_TOTAL_PARCIAL_DOTACAO",
               "Abertura de Créditos Art. 43 - Inc.III Anulação Total ou Parcial de Dotação.");
        define("A9G1C13", "OPERACOES_DE_CREDITO", "Abertura de Créditos Art. 43 - Inc.IV Operações de Crédito.");
    }
    static constexpr regras::ColunaDoDocumento kColunas[] = {{1, "VALOR"}, {2, "PERCENTUAL", true}};
    celulas.LeLinhas(10, LinhasDaEntidade(kAnexo10, *documento, execucao.chaves.Entidade()), "LINHA", "DESCRICAO",
                     kColunas);
    return regras::Relata(execucao, arquivo, 10, celulas);
}

void ImprimirXML10(Execucao& execucao) {
    try {
        // A table of its own, so that a print without a stored document is blank and never shows other lines.
        Table linhas = Cria_Tabela_XML10();
        CopiaDocumento(execucao, NomeSimples(*AnexoPorNumero(Anexos(), u"10"), execucao.chaves.entidadePadrao), linhas,
                       {"LINHA"});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_10.layout", {{"Linhas", std::move(linhas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML10", erro);
    }
}

const Ganchos kGanchosAnexo10{.calcula = Cria_Xml10, .escreve = BG_XML_10};

} // namespace general_balance
