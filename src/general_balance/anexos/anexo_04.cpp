// Annex 04, the work programme: one line of the stored document per key of the programme, written as eleven data
// cells in the order of function and subfunction.
#include "general_balance/anexos/anexo_04.h"

#include "core/entities.h"
#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"

namespace general_balance {
namespace {

// This document has neither line number nor description: its lines are the query's rows, in the query's order.
constexpr CampoDoAnexo kCampos[] = {
    {"LINHA_TIPOFUNCAO", FieldType::Integer}, {"LINHA_FUNCAO", FieldType::Integer},
    {"LINHA_SUBFUNCAO", FieldType::Integer},  {"LINHA_PROGRAMA", FieldType::Integer},
    {"LINHA_PROJATIV", FieldType::Integer},   {"LINHA_DESC_PROJATIV", FieldType::Text, 150},
    {"LINHA_CATEC", FieldType::Text, 20},     {"LINHA_FONCODIGO", FieldType::Text, 2},
    {"LINHA_VINGRUPO", FieldType::Text, 3},   {"LINHA_VALOR1", FieldType::Money},
    {"LINHA_VALOR2", FieldType::Money},       {"LINHA_VALOR3", FieldType::Money},
    {"LINHA_VALOR4", FieldType::Money},
};
constexpr const char* kOrdem[] = {"LINHA_FUNCAO", "LINHA_SUBFUNCAO"};
constexpr DescritorDoAnexo kAnexo04{.numero = "04", .numeroXml = 4, .campos = kCampos, .ordem = kOrdem};

// The commitments of the year that are not themselves reinforcements, on budget sheets, with what was done to each in
// the year: reinforcements and annulments are further commitment rows that name it in PKEMPA, and the liquidations
// and payments count both its own and those of the rows that name it.
constexpr auto kProgramaDeTrabalho = R"(
    WITH ALTERACOES AS (
        SELECT Z.PKEMPA,
               SUM(CASE WHEN Z.REFORCO = 'S' THEN Z.VADEM ELSE 0 END) AS REFORCO,
               SUM(CASE WHEN Z.VADEM < 0 THEN Z.VADEM ELSE 0 END) * -1 AS ANULADO
        FROM DESPES Z
        WHERE EXTRACT(YEAR FROM Z.DATAE) = :ano AND (Z.REFORCO = 'S' OR Z.VADEM < 0)
        GROUP BY Z.PKEMPA),
    LIQUIDACOES AS (
        SELECT Y.PKEMP, Y.PKEMPA, SUM(Z.VADEM) AS VALOR
        FROM VIEWLIQ Z INNER JOIN DESPES Y ON Y.PKEMP = Z.PKEMP
        WHERE EXTRACT(YEAR FROM Z.DATAE) = :ano
        GROUP BY Y.PKEMP, Y.PKEMPA),
    PAGAMENTOS AS (
        SELECT Y.PKEMP, Y.PKEMPA, SUM(Z.VALOR) AS VALOR
        FROM RATEIO_PAGAMENTO Z INNER JOIN DESPES Y ON Y.PKEMP = Z.PKEMP
        WHERE EXTRACT(YEAR FROM Z.DTLAN) = :ano
        GROUP BY Y.PKEMP, Y.PKEMPA),
    EMPENHOS AS (
        SELECT B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA, B.PROJATIV, C.NOME AS DESCRICAO,
               SUBSTRING(B.CATEC FROM 1 FOR 9) || '.00' AS CATEC, B.FONCODIGO, B.VINGRUPO,
               COALESCE(A.VADEM, 0) AS VALEMPENHADO,
               COALESCE(R.REFORCO, 0) AS VALREFORCO,
               COALESCE(R.ANULADO, 0) AS VALANULADO,
               COALESCE(LP.VALOR, 0) + COALESCE(LR.VALOR, 0) AS VALLIQUIDADO,
               COALESCE(PP.VALOR, 0) + COALESCE(PR.VALOR, 0) AS VALPAGO
        FROM DESPES A
        INNER JOIN DESDIS B ON B.FICHA = A.FICHA
        INNER JOIN TABPROJATIV C ON C.PROJATIV = B.PROJATIV
        LEFT JOIN ALTERACOES R ON R.PKEMPA = A.PKEMP
        LEFT JOIN (SELECT PKEMP, SUM(VALOR) AS VALOR FROM LIQUIDACOES GROUP BY PKEMP) LP ON LP.PKEMP = A.PKEMP
        LEFT JOIN (SELECT PKEMPA, SUM(VALOR) AS VALOR FROM LIQUIDACOES GROUP BY PKEMPA) LR ON LR.PKEMPA = A.PKEMP
        LEFT JOIN (SELECT PKEMP, SUM(VALOR) AS VALOR FROM PAGAMENTOS GROUP BY PKEMP) PP ON PP.PKEMP = A.PKEMP
        LEFT JOIN (SELECT PKEMPA, SUM(VALOR) AS VALOR FROM PAGAMENTOS GROUP BY PKEMPA) PR ON PR.PKEMPA = A.PKEMP
        WHERE A.REFORCO IS NULL AND :entidade AND EXTRACT(YEAR FROM A.DATAE) = :ano
          AND A.TPEM NOT IN ('AN', 'DA') AND A.VADEM >= 0 AND B.EXTRA = 'N')
    SELECT FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, DESCRICAO, CATEC, FONCODIGO, VINGRUPO,
           SUM(VALEMPENHADO) + SUM(VALREFORCO) - SUM(VALANULADO) AS DESPESAEMPENHADA,
           SUM(VALLIQUIDADO) AS DESPESALIQUIDADA,
           SUM(VALPAGO) AS DESPESAPAGA,
           SUM(VALEMPENHADO) + SUM(VALREFORCO) - SUM(VALANULADO) - SUM(VALLIQUIDADO) AS INSCRITOEMRESTOS
    FROM EMPENHOS
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8
    ORDER BY 1, 2, 3, 4, 5, 6, 7, 8)";

Table MontaLinhasXML04(Execucao& execucao) {
    Table linhas = DocumentoVazio(kAnexo04);
    const int entidade = execucao.chaves.Entidade();
    for (const LinhaDoProgramaDeTrabalho& linha : ProgramaDeTrabalho(execucao)) {
        // The field keeps two characters of the source, as the court's validator reads it: "0100" is "01".
        linhas.Append({{"ENTIDADE", entidade},
                       {"ANEXO_NUMERO", 4},
                       {"ANEXO_DESCRICAO", "Anexo 4 - BG"},
                       {"ANEXO_TIPO", 3},
                       {"GRUPO_NUMERO", 1},
                       {"GRUPO_DESCRICAO", "Grupo 1"},
                       {"LINHA_FUNCAO", linha.funcao.toInt()},
                       {"LINHA_SUBFUNCAO", linha.subfuncao.toInt()},
                       {"LINHA_PROGRAMA", linha.programa.toInt()},
                       {"LINHA_PROJATIV", linha.projativ.toInt()},
                       {"LINHA_DESC_PROJATIV", RemoveAcentos(linha.descricao).left(150)},
                       {"LINHA_CATEC", linha.catec.left(20)},
                       {"LINHA_FONCODIGO", linha.foncodigo.left(2)},
                       {"LINHA_VINGRUPO", linha.vingrupo.left(3)},
                       {"LINHA_VALOR1", linha.empenhada},
                       {"LINHA_VALOR2", linha.liquidada},
                       {"LINHA_VALOR3", linha.paga},
                       {"LINHA_VALOR4", linha.inscritoEmRestos}});
    }
    return linhas;
}

bool Cria_Xml04(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo04, arquivo, [&] { return MontaLinhasXML04(execucao); });
}

// The lines in order of function and subfunction, those of one subfunction as stored, numbered as written; eleven
// data cells each, the amounts too, and the action's number left out.
std::optional<lrf::Anexo> BG_XML_04(Execucao& execucao, const Documentos& documentos) {
    const Table* documento = documentos.Primeiro();
    if (!documento)
        return std::nullopt;
    const Table linhas = LinhasDaEntidade(kAnexo04, *documento, execucao.chaves.Entidade());
    if (linhas.IsEmpty())
        return std::nullopt;
    lrf::Anexo escrito({.numero = 4,
                        .descricao = kAnexo04.Descricao(),
                        .tipo = 3,
                        .informacaoAdicional = QString(),
                        .notaExplicativa = documentos.nota});
    escrito.NovoGrupo(1, "Grupo 1");
    int numero = 0;
    for (const Row& linha : linhas) {
        const auto dado = [](const QString& texto) { return lrf::Celula{lrf::Tag::ColunaDado, texto}; };
        escrito.CriaLinha(
            ++numero,
            {dado(QString::number(linha.Int("LINHA_FUNCAO"))), dado(QString::number(linha.Int("LINHA_SUBFUNCAO"))),
             dado(SoNumerosComZeros(linha.Text("LINHA_PROGRAMA"), 4)), dado(linha.Text("LINHA_DESC_PROJATIV")),
             dado(linha.Text("LINHA_CATEC")), dado(linha.Text("LINHA_FONCODIGO")), dado(linha.Text("LINHA_VINGRUPO")),
             dado(ValorZeroPontoZero(linha.Money("LINHA_VALOR1"))),
             dado(ValorZeroPontoZero(linha.Money("LINHA_VALOR2"))),
             dado(ValorZeroPontoZero(linha.Money("LINHA_VALOR3"))),
             dado(ValorZeroPontoZero(linha.Money("LINHA_VALOR4")))});
    }
    return escrito;
}

} // namespace

namespace {

// The read of ProgramaDeTrabalho, under a key of its year and entity. Of the annexes before it in the list, none
// writes to the tables it reads, so that stage 1 may start it at once.
QString ChaveDoPrograma(const Execucao& execucao) {
    return QString("ProgramaDeTrabalho %1 %2").arg(execucao.chaves.exercicio).arg(execucao.chaves.Entidade());
}

std::function<std::vector<LinhaDoProgramaDeTrabalho>(db::Connection&)> LeituraDoPrograma(const Execucao& execucao) {
    return [ano = execucao.chaves.exercicio, entidade = execucao.chaves.Entidade()](db::Connection& livros) {
        const db::Sql sql(kProgramaDeTrabalho,
                          {{"ano", ano}, {"entidade", Entidades::Uma(entidade).Condicao("B.EMPRESA")}});
        return livros.Load(sql, [](const db::Row& row) {
            return LinhaDoProgramaDeTrabalho{.funcao = row.Text("FUNCAO").trimmed(),
                                             .subfuncao = row.Text("SUBFUNCAO").trimmed(),
                                             .programa = row.Text("PROGRAMA").trimmed(),
                                             .projativ = row.Text("PROJATIV").trimmed(),
                                             .descricao = row.Text("DESCRICAO").trimmed(),
                                             .catec = row.Text("CATEC").trimmed(),
                                             .foncodigo = row.Text("FONCODIGO").trimmed(),
                                             .vingrupo = row.Text("VINGRUPO").trimmed(),
                                             .empenhada = row.Money("DESPESAEMPENHADA"),
                                             .liquidada = row.Money("DESPESALIQUIDADA"),
                                             .paga = row.Money("DESPESAPAGA"),
                                             .inscritoEmRestos = row.Money("INSCRITOEMRESTOS")};
        });
    };
}

void AntecipaXml04(Execucao& execucao) {
    execucao.Antecipa(ChaveDoPrograma(execucao), LeituraDoPrograma(execucao));
}

} // namespace

std::vector<LinhaDoProgramaDeTrabalho> ProgramaDeTrabalho(Execucao& execucao) {
    return execucao.Antecipada(ChaveDoPrograma(execucao), LeituraDoPrograma(execucao));
}

void ImprimirXML04(Execucao& execucao) {
    try {
        Table linhas({{"FUNCAO", FieldType::Text, 2},
                      {"SUBFUNCAO", FieldType::Text, 3},
                      {"PROGRAMA", FieldType::Text, 4},
                      {"DESCRICAO", FieldType::Text, 120},
                      {"CATEC", FieldType::Text, 15},
                      {"FONCODIGO", FieldType::Text, 4},
                      {"VINGRUPO", FieldType::Text, 3},
                      {"DESPESAEMPENHADA", FieldType::Money},
                      {"DESPESALIQUIDADA", FieldType::Money},
                      {"DESPESAPAGA", FieldType::Money},
                      {"INSCRITOEMRESTOS", FieldType::Money}});
        for (const LinhaDoProgramaDeTrabalho& linha : ProgramaDeTrabalho(execucao))
            linhas.AppendValues({linha.funcao, linha.subfuncao, linha.programa, linha.descricao, linha.catec,
                                 linha.foncodigo, linha.vingrupo, linha.empenhada, linha.liquidada, linha.paga,
                                 linha.inscritoEmRestos});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_04.layout", {{"Linhas", std::move(linhas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML04", erro);
    }
}

const Ganchos kGanchosAnexo04{.calcula = Cria_Xml04, .escreve = BG_XML_04, .antecipa = AntecipaXml04};

} // namespace general_balance
