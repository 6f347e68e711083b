// Annex 09: the alterations of the year's budget, up to kind 5, accumulated per legal act, classification, source and
// class of credit; one anexo element per act.
#include "general_balance/anexos/anexo_09.h"

#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/despesa_autorizada.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/table/load_table.h"
#include "platform/values/dates.h"

#include <QCryptographicHash>

namespace general_balance {
namespace {

// The alterations of the period with their sheet and their act, the decree already joined.
constexpr auto kMovimentos = R"(
    SELECT DESALD.NLANC, DESALD.FICHA, DESALD.VALOR, DESALD.IE, DESALD.DECRETO, DESALD.DTLAN,
           DESDIS.CODLO, DESDIS.CFPRO, DESDIS.CATEC, DESDIS.DOTAC, COALESCE(DESDIS.FONCODIGO, '00') AS FONCODIGO,
           CADDECRETO.LEI, CADDECRETO.DTLEI, CADDECRETO.DECRETONUM, CADDECRETO.DATAPUB,
           CADDECRETO.DTLAN AS DTLAN_DECRETO
    FROM DESALD
    INNER JOIN CADDECRETO ON CADDECRETO.DECRETO = DESALD.DECRETO
    INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA
    WHERE DESDIS.FICHA > 0 AND DESALD.DTLAN BETWEEN :inicio AND :fim AND DESALD.IE <= 5 AND :entidade
    ORDER BY DESALD.DECRETO, DESALD.DTLAN, DESALD.NLANC)";

// What every decree changed of each sheet, for the appropriation that a sheet had before a decree.
constexpr auto kAlteracoesPorDecreto = R"(
    SELECT DESALD.FICHA, DESALD.DECRETO, SUM(DESALD.VALOR) AS VALOR
    FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA
    WHERE DESALD.DECRETO IS NOT NULL AND :entidade
    GROUP BY DESALD.FICHA, DESALD.DECRETO)";

constexpr const char* kColunas[] = {"CHAVE",
                                    "EMPRESA",
                                    "EXERCICIO",
                                    "LEI",
                                    "DECRETO",
                                    "UNIDADEORC",
                                    "FUNCAO",
                                    "SUBFUNCAO",
                                    "PROGRAMA",
                                    "PROJATIV",
                                    "ELEMENTO",
                                    "FONTERECURSO",
                                    "CLASSIFICACAOCRED",
                                    "DTLEI",
                                    "DTDECRETO",
                                    "ATOLEGAL",
                                    "VLRDOTACAOINICIAL",
                                    "VLRINCISO1SUPERAVIT",
                                    "VLRINCISO2EXCESSO",
                                    "VLRINCISO3SUPL",
                                    "VLRINCISO3ANULA",
                                    "VLRINCISO4SUPL",
                                    "VLRDOTACAOFINAL"};

// The act a movement belongs to, with the budget law's number and date where the decree cites none.
struct Ato {
    QString lei;
    QDate dataDaLei;
    QString decreto;
    QDate dataDoDecreto;
    QString texto; // ATOLEGAL: empty before 2018.
};

struct LinhaDoAnexo09 {
    QString chave;
    Ato ato;
    QString unidade, funcao, subfuncao, programa, projativ, elemento, fonte, classificacao;
    Currency inicial, superavit, excesso, suplementacao, anulacao, operacaoDeCredito;

    Currency Final() const { return inicial + suplementacao + excesso + superavit + operacaoDeCredito - anulacao; }
};

Ato AtoDoMovimento(const db::Row& row, const Ato& padrao, int exercicio) {
    Ato ato;
    ato.lei = row.Text("LEI").trimmed();
    if (ato.lei.isEmpty())
        ato.lei = padrao.lei;
    ato.dataDaLei = row.IsNull("DTLEI") ? padrao.dataDaLei : row.Date("DTLEI");
    ato.decreto = row.Text("DECRETONUM").trimmed();
    ato.dataDoDecreto = row.IsNull("DATAPUB") ? row.Date("DTLAN_DECRETO") : row.Date("DATAPUB");
    if (exercicio >= 2018)
        ato.texto = "Lei nº:" + ato.lei + "@Data de Publicação da Lei:" + FormatDate(ato.dataDaLei) +
                    "@Decreto nº: " + ato.decreto + "@Data de Publicação do Decreto:" + FormatDate(ato.dataDoDecreto);
    return ato;
}

// The key holds the decree's date twice and no budget unit: two units of one classification share the first one's
// line, as the court's earlier deliveries have them. Longer than the column, it is kept as its SHA-256.
QString Chave(const QString& completa) {
    if (completa.size() <= 64)
        return completa;
    return QString::fromLatin1(QCryptographicHash::hash(completa.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Classes II and III follow the source, as the court's validator reads them.
QString ClasseDoCredito(int fonte) {
    if (fonte >= 5 && fonte <= 8)
        return "II";
    return fonte == 11 ? "III" : "I";
}

void Acumula(LinhaDoAnexo09& linha, int ie, Currency valor) {
    switch (ie) {
    case 1:
        if (valor.IsNegative())
            linha.anulacao += -valor;
        else
            linha.suplementacao += valor;
        break;
    case 2: linha.excesso += valor; break;
    case 3:
    case 5: linha.superavit += valor; break;
    case 4: linha.operacaoDeCredito += valor; break;
    default: break;
    }
}

// The appropriation of each sheet before each decree: its budget plus what earlier decrees changed.
class DotacaoAnterior {
public:
    DotacaoAnterior(db::Connection& conexao, const db::Condition& entidade) {
        for (const db::Row& row : conexao.Query(db::Sql(kAlteracoesPorDecreto, {{"entidade", entidade}})))
            porFicha_[row.Int("FICHA")][row.Int("DECRETO")] += row.Money("VALOR");
    }
    // A sheet without appropriation has none before any decree, as the database's sum of a null gives.
    Currency Antes(int ficha, const std::optional<Currency>& dotacao, int decreto) const {
        if (!dotacao)
            return {};
        Currency valor = *dotacao;
        if (const auto alteracoes = porFicha_.find(ficha); alteracoes != porFicha_.end())
            for (auto alteracao = alteracoes->second.begin();
                 alteracao != alteracoes->second.end() && alteracao->first < decreto; ++alteracao)
                valor += alteracao->second;
        return valor;
    }

private:
    std::map<int, std::map<int, Currency>> porFicha_;
};

Ato AtoPadrao(db::Connection& conexao) {
    Ato padrao;
    for (const db::Row& row : conexao.Query(db::Sql("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC"))) {
        padrao.lei = row.Text("LEI").trimmed();
        padrao.dataDaLei = row.Date("DTLEI");
    }
    return padrao;
}

// The lines of the period, accumulated by key in the order first met.
std::vector<LinhaDoAnexo09> LeCreditos(Execucao& execucao) {
    db::Connection& conexao = execucao.dm.Conexao();
    const ChavesDoBalanco& chaves = execucao.chaves;
    const db::Condition entidade = FichasDaEntidade(execucao);
    const Ato padrao = AtoPadrao(conexao);
    const DotacaoAnterior dotacaoAnterior(conexao, entidade);
    const QString ano = QString::number(chaves.exercicio);
    std::vector<LinhaDoAnexo09> linhas;
    std::map<QString, size_t> porChave;
    const db::Sql sql(kMovimentos,
                      {{"inicio", chaves.DataInicial()}, {"fim", chaves.DataFinal()}, {"entidade", entidade}});
    for (const db::Row& row : conexao.Query(sql)) {
        execucao.progress.ThrowIfCancelled();
        const Ato ato = AtoDoMovimento(row, padrao, chaves.exercicio);
        const QString cfpro = row.Text("CFPRO");
        const QString funcao = cfpro.mid(0, 2), subfuncao = cfpro.mid(3, 3), programa = cfpro.mid(7, 4),
                      projativ = cfpro.mid(12, 4);
        const QString elemento = row.Text("CATEC").trimmed().left(10) + "00";
        const int numeroDaFonte = row.Text("FONCODIGO").trimmed().toInt();
        const QString fonte = QString::number(numeroDaFonte);
        const QString classificacao = ClasseDoCredito(numeroDaFonte);
        const QString chave = Chave(chaves.entidadePadrao + ano + ato.lei + ato.decreto +
                                    FormatDate(ato.dataDoDecreto) + FormatDate(ato.dataDoDecreto) + funcao + subfuncao +
                                    programa + projativ + elemento + fonte + classificacao);
        auto [posicao, nova] = porChave.emplace(chave, linhas.size());
        if (nova)
            linhas.push_back(
                {.chave = chave,
                 .ato = ato,
                 .unidade = row.Text("CODLO").trimmed(),
                 .funcao = funcao,
                 .subfuncao = subfuncao,
                 .programa = programa,
                 .projativ = projativ,
                 .elemento = elemento,
                 .fonte = fonte,
                 .classificacao = classificacao,
                 .inicial = dotacaoAnterior.Antes(row.Int("FICHA"), row.OptionalMoney("DOTAC"), row.Int("DECRETO"))});
        Acumula(linhas[posicao->second], row.Int("IE"), row.Money("VALOR"));
    }
    return linhas;
}

db::Parameters Valores(const LinhaDoAnexo09& linha, const ChavesDoBalanco& chaves) {
    return {{"CHAVE", linha.chave},
            {"EMPRESA", chaves.Entidade()},
            {"EXERCICIO", QString::number(chaves.exercicio)},
            {"LEI", linha.ato.lei},
            {"DECRETO", linha.ato.decreto},
            {"UNIDADEORC", linha.unidade},
            {"FUNCAO", linha.funcao},
            {"SUBFUNCAO", linha.subfuncao},
            {"PROGRAMA", linha.programa},
            {"PROJATIV", linha.projativ},
            {"ELEMENTO", linha.elemento},
            {"FONTERECURSO", linha.fonte},
            {"CLASSIFICACAOCRED", linha.classificacao},
            {"DTLEI", linha.ato.dataDaLei.isValid() ? Value(linha.ato.dataDaLei) : Value()},
            {"DTDECRETO", linha.ato.dataDoDecreto.isValid() ? Value(linha.ato.dataDoDecreto) : Value()},
            {"ATOLEGAL", linha.ato.texto},
            {"VLRDOTACAOINICIAL", linha.inicial},
            {"VLRINCISO1SUPERAVIT", linha.superavit},
            {"VLRINCISO2EXCESSO", linha.excesso},
            {"VLRINCISO3SUPL", linha.suplementacao},
            {"VLRINCISO3ANULA", linha.anulacao},
            {"VLRINCISO4SUPL", linha.operacaoDeCredito},
            {"VLRDOTACAOFINAL", linha.Final()}};
}

db::Sql Insercao(const LinhaDoAnexo09& linha, const ChavesDoBalanco& chaves) {
    QStringList colunas;
    QStringList parametros;
    for (const char* coluna : kColunas) {
        colunas << coluna;
        parametros << QString(":") + coluna;
    }
    return db::Sql("INSERT INTO TCEMS_XML_009 (" + colunas.join(", ") + ") VALUES (" + parametros.join(", ") + ")",
                   Valores(linha, chaves));
}

db::Sql LinhasDaTabela(const ChavesDoBalanco& chaves) {
    return db::Sql("SELECT * FROM TCEMS_XML_009 WHERE EMPRESA = :empresa ORDER BY ATOLEGAL, UNIDADEORC, FUNCAO, "
                   "SUBFUNCAO, PROGRAMA, PROJATIV, ELEMENTO, FONTERECURSO, CLASSIFICACAOCRED",
                   {{"empresa", chaves.Entidade()}});
}

// The entity's rows are replaced, and the document with them, in one transaction: a row the table refuses leaves
// both as they were. A period without alterations leaves neither.
bool Cria_Xml09(Execucao& execucao, const QString& arquivo) {
    db::Connection& conexao = execucao.dm.Conexao();
    const ChavesDoBalanco& chaves = execucao.chaves;
    try {
        MarcaCreditosEspeciais(conexao);
        const std::vector<LinhaDoAnexo09> linhas = LeCreditos(execucao);
        db::Transaction transacao(conexao);
        try {
            conexao.Execute(
                db::Sql("DELETE FROM TCEMS_XML_009 WHERE EMPRESA = :empresa", {{"empresa", chaves.Entidade()}}));
        } catch (const Error& erro) {
            execucao.dm.Mensagem("Falha no procedimento Gera_XMLAnexo09 \n" + QString::fromUtf8(erro.what()),
                                 MessageKind::Warning);
            return false;
        }
        if (linhas.empty()) {
            XML_DB_DELETE(conexao, arquivo);
            for (const QString& anterior : NomesAnteriores(arquivo))
                XML_DB_DELETE(conexao, anterior);
        } else {
            for (const LinhaDoAnexo09& linha : linhas)
                conexao.Execute(Insercao(linha, chaves));
            GravaDocumento(conexao, LoadTable(conexao.Query(LinhasDaTabela(chaves))), arquivo);
        }
        transacao.Commit();
        return true;
    } catch (const Error& erro) {
        return execucao.Falha("Cria_Xml09", erro);
    }
}

QString Texto(const db::Row& row, const char* coluna) {
    return row.Text(coluna).trimmed();
}

// One anexo per act, numbered 900001 on in the order of the acts' texts; only the last carries the note.
std::vector<lrf::Anexo> BG_XML_09(Execucao& execucao, const Documentos& documentos) {
    std::vector<lrf::Anexo> atos;
    std::optional<QString> atoAnterior;
    int numero = 0;
    for (const db::Row& row : execucao.dm.Conexao().Query(LinhasDaTabela(execucao.chaves))) {
        const QString ato = row.Text("ATOLEGAL");
        if (!atoAnterior || ato != *atoAnterior) {
            atos.emplace_back(lrf::CabecalhoDoAnexo{.numero = 900000 + static_cast<int>(atos.size()) + 1,
                                                    .descricao = "Anexo 9 - BG",
                                                    .tipo = 3,
                                                    .informacaoAdicional = ato});
            atos.back().NovoGrupo(1, "Grupo 1");
            atoAnterior = ato;
            numero = 0;
        }
        const auto dado = [](const QString& texto) { return lrf::Celula{lrf::Tag::ColunaDado, texto}; };
        const auto valor = [&](const char* coluna) { return dado(ValorZeroPontoZero(row.Money(coluna))); };
        atos.back().CriaLinha(
            ++numero, {dado(Texto(row, "UNIDADEORC")), dado(Texto(row, "FUNCAO")), dado(Texto(row, "SUBFUNCAO")),
                       dado(Texto(row, "PROGRAMA")), dado(Texto(row, "PROJATIV")), dado(Texto(row, "ELEMENTO")),
                       dado(SoNumerosComZeros(Texto(row, "FONTERECURSO"), 2)), valor("VLRDOTACAOINICIAL"),
                       valor("VLRINCISO1SUPERAVIT"), valor("VLRINCISO2EXCESSO"), valor("VLRINCISO3SUPL"),
                       valor("VLRINCISO3ANULA"), valor("VLRINCISO4SUPL"), dado(Texto(row, "CLASSIFICACAOCRED")),
                       valor("VLRDOTACAOFINAL")});
    }
    if (!atos.empty())
        atos.back().Cabecalho().notaExplicativa = documentos.nota;
    return atos;
}

constexpr auto kCaminhoDaDespesa =
    "Contas -> Despesa -> 3 - Manutenção de dotação - 1 - Créditos adicionais (Suplementar/Especial/Extraordinário "
    "com origem de Recurso) CTRL + S";

QStringList LinhasSemLei(const Table& documento, int entidade) {
    QStringList achados;
    for (const Row& linha : documento) {
        if (linha.Int("EMPRESA") != entidade)
            continue;
        if (linha.Text("LEI").trimmed() != "0" && !linha.Text("DTLEI").trimmed().isEmpty())
            continue;
        const auto t = [&](const char* campo) { return linha.Text(campo).trimmed(); };
        achados << "Demonstrativo de Abertura de Créditos Adicionais : " + t("DECRETO") +
                       " - Unidade Orçamentária : " + t("UNIDADEORC") + " - Função : " + t("FUNCAO") +
                       " - SubFunção : " + t("SUBFUNCAO") + " - Programa : " + t("PROGRAMA") +
                       " - Projeto/Atividade : " + t("PROJATIV") + " - Elemento : " + t("ELEMENTO") +
                       " - Fonte : " + t("FONTERECURSO") +
                       ", Número da lei ou Data de Publicação da Lei não foram informados " + kCaminhoDaDespesa;
    }
    return achados;
}

bool Valida09(Execucao& execucao, const Documentos& documentos) {
    return BG_XML_09_Validar(execucao, documentos.nomes.value(0));
}

} // namespace

bool BG_XML_09_Validar(Execucao& execucao, const QString& arquivo) {
    const std::optional<Table> documento = execucao.AbreAnexo(arquivo);
    if (!documento)
        return true;
    const QStringList achados = LinhasSemLei(*documento, execucao.chaves.Entidade());
    for (const QString& achado : achados)
        execucao.GravaMemoValidacoes(arquivo, achado);
    return achados.isEmpty();
}

void ImprimirXML09(Execucao& execucao) {
    try {
        Table linhas({{"LEI", FieldType::Text, 10},
                      {"DECRETO", FieldType::Text, 10},
                      {"UNIDADEORC", FieldType::Text, 6},
                      {"FUNCAO", FieldType::Text, 2},
                      {"SUBFUNCAO", FieldType::Text, 3},
                      {"PROGRAMA", FieldType::Text, 4},
                      {"PROJATIV", FieldType::Text, 4},
                      {"ELEMENTO", FieldType::Text, 20},
                      {"FONTERECURSO", FieldType::Text, 2},
                      {"CLASSIFICACAOCRED", FieldType::Text, 3},
                      {"VLRDOTACAOINICIAL", FieldType::Money},
                      {"VLRINCISO1SUPERAVIT", FieldType::Money},
                      {"VLRINCISO2EXCESSO", FieldType::Money},
                      {"VLRINCISO3SUPL", FieldType::Money},
                      {"VLRINCISO3ANULA", FieldType::Money},
                      {"VLRINCISO4SUPL", FieldType::Money},
                      {"VLRDOTACAOFINAL", FieldType::Money}});
        const db::Sql sql("SELECT * FROM TCEMS_XML_009 WHERE EMPRESA = :empresa ORDER BY LEI, DECRETO, UNIDADEORC, "
                          "FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ELEMENTO, FONTERECURSO",
                          {{"empresa", execucao.chaves.Entidade()}});
        for (const db::Row& row : execucao.dm.Conexao().Query(sql)) {
            Row& linha = linhas.Append();
            for (const Field& campo : linhas.Fields())
                linha.Set(campo.name, campo.type == FieldType::Money ? Value(row.Money(campo.name.toStdString()))
                                                                     : Value(Texto(row, qPrintable(campo.name))));
        }
        Table periodo({{"TEXTO", FieldType::Text, 60}});
        periodo.AppendValues({"PERIODO DE " + FormatDate(execucao.chaves.DataInicial()) + " ATÉ " +
                              FormatDate(execucao.chaves.DataFinal())});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_09.layout",
                     {{"Creditos", std::move(linhas)}, {"Periodo", std::move(periodo)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML09", erro);
    }
}

const Ganchos kGanchosAnexo09{.calcula = Cria_Xml09, .escreveVarios = BG_XML_09, .valida = Valida09};

} // namespace general_balance
