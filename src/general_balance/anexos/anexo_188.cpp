#include "general_balance/anexos/anexo_188.h"

#include "core/lrf/documento.h"
#include "core/util/text.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/digitacao.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/values/number_text.h"

#include <set>

namespace general_balance {
namespace {

constexpr int kTamanhoDoDetalhe = 1000;

// The suite reads no entity here: the whole municipality's commitments fill every entity's group 1.
constexpr auto kCompromissos = R"(
    SELECT DESDIS.FUNCAO, DESDIS.SUBFUNCAO, DESDIS.PROGRAMA, DESDIS.PROJATIV, TABPROGRAMA.NOME AS NOME_PROGRAMA,
           TABPROJATIV.NOME AS NOME_PROJATIV,
           SUM(CASE WHEN DESDIS.FUNCAO <> 28 AND DESPES.CATEC LIKE '4.4.90.33%' THEN COALESCE(DESPES.VADEM, 0) ELSE 0 END)
               AS PASSAGEM,
           SUM(CASE WHEN DESDIS.FUNCAO <> 28 AND DESPES.CATEC LIKE '4.4.90.35%' THEN COALESCE(DESPES.VADEM, 0) ELSE 0 END)
               AS CONSULTORIA,
           SUM(CASE WHEN DESDIS.FUNCAO = 28 THEN DESPES.VADEM ELSE 0 END) AS OPERACAO_ESPECIAL,
           SUM(CASE WHEN DESDIS.FUNCAO <> 28 AND DESPES.CATEC LIKE '4.4.90.39%' THEN COALESCE(DESPES.VADEM, 0) ELSE 0 END)
               AS OUTROS_SERV_TERCEIROS,
           SUM(CASE WHEN DESDIS.FUNCAO <> 28 AND DESPES.CATEC LIKE '4.4.90.51%' THEN COALESCE(DESPES.VADEM, 0) ELSE 0 END)
               AS OBRAS_INSTALACOES,
           SUM(DESPES.VADEM) AS TOTAL
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    LEFT JOIN TABPROGRAMA ON TABPROGRAMA.PROGRAMA = DESDIS.PROGRAMA
    LEFT JOIN TABPROJATIV ON TABPROJATIV.PROJATIV = DESDIS.PROJATIV
    WHERE DESDIS.EXTRA = 'N'
      AND (DESDIS.FUNCAO = 28 OR (DESDIS.FUNCAO <> 28 AND DESPES.CATEC LIKE '4.4.90.33%'
           OR DESPES.CATEC LIKE '4.4.90.35%' OR DESPES.CATEC LIKE '4.4.90.39%' OR DESPES.CATEC LIKE '4.4.90.51%'))
    GROUP BY 1, 2, 3, 4, 5, 6
    ORDER BY 1, 2, 3, 4)";

const Table* DocumentoDoGrupo(const Documentos& documentos, int grupo) {
    return documentos.Grupo(grupo);
}

std::vector<lrf::Celula> ExemploDeObra() {
    std::vector<lrf::Celula> celulas(5, {lrf::Tag::ColunaDado, "Texto de Exemplo"});
    celulas.push_back({lrf::Tag::ColunaDado, "0.00"});
    celulas.insert(celulas.end(), 2, {lrf::Tag::ColunaDado, "Texto de Exemplo"});
    celulas.push_back({lrf::Tag::ColunaDado, "0.00"});
    return celulas;
}

std::optional<lrf::Anexo> BG_XML_188(Execucao& execucao, const Documentos& documentos) {
    const int entidade = execucao.chaves.Entidade();
    const auto daEntidade = [&](const Table* documento) {
        return documento ? documento->Where([&](const Row& row) { return row.Int("ENTIDADE") == entidade; }) : Table();
    };
    const Table grupo1 = daEntidade(DocumentoDoGrupo(documentos, 1));
    if (grupo1.IsEmpty())
        return std::nullopt;
    lrf::Anexo anexo({.numero = 188, .descricao = "Anexo 188 - BG", .tipo = 3});
    anexo.NovoGrupo(1, "Grupo 1");
    for (const Row& linha : grupo1) {
        // The codes and the specification as typed, blanks included.
        std::vector<lrf::Celula> celulas{{lrf::Tag::Funcao, linha.Text("FUNCAO")},
                                         {lrf::Tag::Subfuncao, linha.Text("SUBFUNCAO")},
                                         {lrf::Tag::Detalhe, RemoveAcentos(linha.Text("DETALHE"))}};
        double total = 0;
        for (int coluna = 1; coluna <= 5; ++coluna) {
            const Currency valor = linha.Money(QString("VALOR%1").arg(coluna));
            celulas.push_back({lrf::Tag::Coluna, ValorZeroPontoZero(valor)});
            total += valor.ToDouble();
        }
        // The sixth column is the five summed as the suite sums them, in floating point, and written as such.
        celulas.push_back({lrf::Tag::Coluna, ValorXML(ShortestText(total))});
        anexo.CriaLinha(std::move(celulas));
    }
    const Table grupo2 = daEntidade(DocumentoDoGrupo(documentos, 2));
    anexo.NovoGrupo(2, "Grupo 2");
    if (grupo2.IsEmpty()) {
        // Without works the court still wants the group: one sample line, and the annex goes without its note.
        anexo.CriaLinha(1, ExemploDeObra());
        return anexo;
    }
    int numero = 0;
    for (const Row& obra : grupo2) {
        std::vector<lrf::Celula> celulas;
        for (const char* campo : {"DESCRICAO", "DESCRICAO2", "DESCRICAO3", "DESCRICAO4", "DESCRICAO5"})
            celulas.push_back({lrf::Tag::ColunaDado, obra.Text(campo)});
        celulas.push_back({lrf::Tag::ColunaDado, ValorZeroPontoZero(Currency::FromDouble(obra.Real("PERCENTUAL")))});
        for (const char* campo : {"DESCRICAO6", "DESCRICAO7"})
            celulas.push_back({lrf::Tag::ColunaDado, obra.Text(campo)});
        celulas.push_back({lrf::Tag::ColunaDado, ValorZeroPontoZero(obra.Money("VALOR2"))});
        anexo.CriaLinha(++numero, std::move(celulas));
    }
    anexo.Cabecalho().notaExplicativa = documentos.nota;
    return anexo;
}

} // namespace

Table Cria_Tabela_XML188_G1() {
    std::vector<Field> campos = lrf::CamposDoDocumento();
    campos.insert(campos.end(), {{"FUNCAO", FieldType::Text, 2},
                                 {"SUBFUNCAO", FieldType::Text, 3},
                                 {"DETALHE", FieldType::Text, kTamanhoDoDetalhe}});
    for (int coluna = 1; coluna <= 6; ++coluna)
        campos.push_back({QString("VALOR%1").arg(coluna), FieldType::Money});
    return Table(std::move(campos));
}

Table Cria_Tabela_XML188_G2() {
    std::vector<Field> campos = lrf::CamposDoDocumento();
    for (const char* campo : {"DESCRICAO", "DESCRICAO2", "DESCRICAO3", "DESCRICAO4", "DESCRICAO5"})
        campos.push_back({campo, FieldType::Text, 1000});
    campos.push_back({"PERCENTUAL", FieldType::Real});
    campos.push_back({"DESCRICAO6", FieldType::Text, 1000});
    campos.push_back({"DESCRICAO7", FieldType::Text, 1000});
    campos.push_back({"VALOR2", FieldType::Money});
    return Table(std::move(campos));
}

bool Cria_Xml88(Execucao& execucao, const QString& arquivo) {
    try {
        Table grupo1 = Cria_Tabela_XML188_G1();
        for (const db::Row& linha : execucao.dm.Conexao().Query(db::Sql(kCompromissos))) {
            // As SQL joins them: a missing name leaves the description empty.
            const QString descricao = linha.IsNull("NOME_PROGRAMA") || linha.IsNull("NOME_PROJATIV")
                                          ? QString()
                                          : linha.Text("NOME_PROGRAMA") + "/ " + linha.Text("NOME_PROJATIV");
            const QString detalhe = "Programa : " + linha.Text("PROGRAMA") +
                                    " - Projeto/Atividade : " + linha.Text("PROJATIV") + " - " + descricao;
            grupo1.Append({{"ENTIDADE", execucao.chaves.Entidade()},
                           {"FUNCAO", linha.Text("FUNCAO")},
                           {"SUBFUNCAO", linha.Text("SUBFUNCAO")},
                           {"DETALHE", detalhe.left(kTamanhoDoDetalhe)},
                           {"VALOR1", linha.Money("PASSAGEM")},
                           {"VALOR2", linha.Money("CONSULTORIA")},
                           {"VALOR3", linha.Money("OPERACAO_ESPECIAL")},
                           {"VALOR4", linha.Money("OUTROS_SERV_TERCEIROS")},
                           {"VALOR5", linha.Money("OBRAS_INSTALACOES")},
                           {"VALOR6", linha.Money("TOTAL")}});
        }
        execucao.GravaAnexo(grupo1, arquivo);
        return true;
    } catch (const Error& erro) {
        return execucao.Falha("Cria_Xml88", erro);
    }
}

void DigitarXML188(const Execucao& execucao, ConjuntosDeDigitacao& conjuntos) {
    const QString entidade = execucao.chaves.entidadePadrao;
    conjuntos.Abre(1, execucao.AbreAnexo("BG_XML_188_G1_" + entidade + ".XML").value_or(Cria_Tabela_XML188_G1()));
    conjuntos.Abre(2, execucao.AbreAnexo("BG_XML_188_G2_" + entidade + ".XML").value_or(Cria_Tabela_XML188_G2()));
}

QStringList ValidarFuncaoSubFuncao(db::Connection& conexao, const Table& grupo1) {
    const auto codigos = [&](const char* sql) {
        std::set<QString> conhecidos;
        for (const db::Row& row : conexao.Query(db::Sql(sql)))
            conhecidos.insert(row.Text("CODIGO"));
        return conhecidos;
    };
    const std::set<QString> funcoes = codigos("SELECT FUNCAO AS CODIGO FROM TABFUNCAO");
    const std::set<QString> subfuncoes = codigos("SELECT SUBFUNCAO AS CODIGO FROM TABSUBFUNCAO");
    QStringList mensagens;
    for (const Row& linha : grupo1) {
        const QString inicio = "XML188 - G1 - Especificação : " + linha.Text("DETALHE");
        if (!funcoes.contains(linha.Text("FUNCAO")))
            mensagens << inicio + " - Função : " + linha.Text("FUNCAO") + ", inválida";
        if (!subfuncoes.contains(linha.Text("SUBFUNCAO")))
            mensagens << inicio + " - Subfunção : " + linha.Text("SUBFUNCAO") + ", inválida";
    }
    return mensagens;
}

void ImprimirXML188(Execucao& execucao) {
    try {
        const QStringList nomes = NomesDosDocumentos(*AnexoPorNumero(Anexos(), u"188"), execucao.chaves.entidadePadrao);
        Table especificacao = Cria_Tabela_XML188_G1();
        CopiaDocumento(execucao, nomes[0], especificacao);
        Table obras = Cria_Tabela_XML188_G2();
        CopiaDocumento(execucao, nomes[1], obras);
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_188.layout",
                     {{"Especificacao", std::move(especificacao)}, {"Obras", std::move(obras)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML188", erro);
    }
}

const Ganchos kGanchosAnexo188{.escreve = BG_XML_188};

} // namespace general_balance
