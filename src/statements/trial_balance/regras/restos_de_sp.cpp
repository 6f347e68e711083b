// The rules that São Paulo's court applies to the carried commitments: inverted balances, the detail of their
// complementary information, and the commitments behind a difference with the accounting module.

#include "core/errors.h"
#include "platform/db/database_error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "statements/trial_balance/regras/caso.h"

#include <map>

namespace statements::regras {

void RestosInvertidosDeSP(Caso& caso) {
    if (!caso.Uf("SP") || caso.ano < 2012)
        return;
    std::vector<const LinhaDoMes*> linhas;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (linha.Analitica() && linha.ComecaCom({"5312", "5317", "5322", "5327", "6311", "6312", "6313", "6321"}) &&
            linha.Invertida())
            linhas.push_back(&linha);
    }
    if (linhas.empty())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "", "****************************** (IMPEDITIVO) ****************************",
                  "->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx/6311xx/6312xx/6313xx/6321xx NÃO PODEM "
                  "POSSUIR SALDOS INVERTIDOS! ",
                  kSolucaoDoRazao, Repete('*', 72)});
    for (const LinhaDoMes* linha : linhas)
        caso.Escreve({ContaComSaldo(*linha), Repete('-', 74)});
    caso.Escreve({kSolucaoDoRazao, " "});
}

namespace {

// The detail of the carried commitments by their complementary information, for the codes "(14)", "(15)" and "(27)".
struct Detalhamento {
    const char* codigo;
    std::vector<const char*> contas;
    bool invertido; // SALDO > 0 when true, SALDO < 0 otherwise.
    std::vector<const char*> cabecalho;
    const char* data; // "; VENCIMENTO: " and the like; null for the classification's columns.
};

const Detalhamento kDetalhamentos[] = {
    {"(14)",
     {"6311", "6312", "6313", "6321"},
     true,
     {"->O DETALHAMENTO DAS CONTAS 6311xx/6312xx/6313xx/6321xx (TAG: 14 - VENCIMENTO EMPENHO) NÃO PODEM POSSUIR SALDO "
      "INVERTIDO! ",
      "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES DE SALDOS "
      "<RESTOS A PAGAR 6311xx/6312xx/6313xx/6321xx>\" E EFETUE OS ACERTOS!"},
     "; VENCIMENTO: "},
    {"(15)",
     {"6311", "6312", "6313", "6321"},
     true,
     {"->O DETALHAMENTO DAS CONTAS 6311xx/6312xx/6313xx/6321xx (TAG: 15 - INSCRIÇÃO RP NAO PROCESSADO) NÃO PODEM "
      "POSSUIR SALDO INVERTIDO! ",
      "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES DE SALDOS "
      "<RESTOS A PAGAR 6311xx/6313xx/6321xx >\" E EFETUE OS ACERTOS!"},
     "; DATA INSCR.: "},
    {"(27)",
     {"5312", "5317", "5322", "5327"},
     false,
     {"->O DETALHAMENTO DAS CONTAS 5312xx/5317xx/5322xx/5327xx (TAG: 27 - DOTACAO UTILIZADA) NÃO PODEM POSSUIR SALDO "
      "INVERTIDO! ",
      "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO > CLIQUE NO MENU \"LANÇAMENTO DE ROTINA > VERIFICAÇÃO E AJUSTES DE SALDOS "
      "<RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx>\" E EFETUE OS ACERTOS!"},
     nullptr},
};

db::Condition ComecaCom(const QString& coluna, const std::vector<const char*>& prefixos) {
    db::Condition condicao = db::Condition::Never();
    for (const char* prefixo : prefixos)
        condicao |= db::Condition(db::Sql::Name(coluna) + " STARTING WITH " + db::Sql::Bound(QString(prefixo)));
    return condicao;
}

// The diary's balance per unit, account and the detail that the code names, of the accounts that the chart marks
// with that code.
void Detalha(Caso& caso, const Detalhamento& detalhamento) {
    const bool classificacao = detalhamento.data == nullptr;
    const QString colunas = classificacao ? "C.UO, C.UE, C.CDFUNCAO, C.CDSUBFUNCAO, C.CDPROGRAMA, C.CDPROJATIV, "
                                            "C.CDCATEC, C.FONGRUPO, C.VINGRUPO, C.VINCODIGO"
                                          : "C.UO, C.UE, C.DATA_XML, C.ANO_DOC, C.NDOC";
    const db::Condition tipos =
        caso.mes == 0 ? db::Condition("C.IE = 1")
                      : db::Condition("EXTRACT(MONTH FROM C.DATAE) <= :mes AND C.IE < 30", {{"mes", caso.mes}});
    const db::Sql consulta(QString(R"(
        SELECT C.UG, C.BALCO, %1, CAST(SUM(C.DEBIT - C.CREDI) AS NUMERIC(14,2)) AS SALDO
        FROM CONDIA_TCE C
        INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
        WHERE P.ESPECIFIC CONTAINING :codigo AND :contas AND :tipos AND :entidade
        GROUP BY C.UG, C.BALCO, %1
        ORDER BY C.UG, C.BALCO, %1)")
                               .arg(colunas),
                           {{"codigo", QString(detalhamento.codigo)},
                            {"contas", ComecaCom("C.BALCO", detalhamento.contas)},
                            {"tipos", tipos},
                            {"entidade", caso.filtroUg.Em("C.UG")}});
    QStringList linhas;
    for (const db::Row& row : caso.livros.Query(consulta)) {
        const Currency saldo = row.Money("SALDO");
        if (detalhamento.invertido ? !saldo.IsPositive() : !saldo.IsNegative())
            continue;
        QString linha = "->CONTA: " + row.Text("BALCO") + "; UG: " + row.Text("UG") + "; UO: " + row.Text("UO") +
                        "; UE: " + row.Text("UE");
        if (classificacao)
            linha += "; FUNÇÃO: " + row.Text("CDFUNCAO") + "; SUBFUNÇÃO: " + row.Text("CDSUBFUNCAO") +
                     "; PROGRAMA: " + row.Text("CDPROGRAMA") + "; PROJATIV: " + row.Text("CDPROJATIV") +
                     "; CATEC: " + row.Text("CDCATEC") + "; FONGRUPO: " + row.Text("FONGRUPO") +
                     "; VINGRUPO: " + row.Text("VINGRUPO") + '.' + row.Text("VINCODIGO");
        else
            linha += detalhamento.data + FormatDate(row.Date("DATA_XML")) + "; EMP: " + row.Text("NDOC") + '/' +
                     row.Text("ANO_DOC");
        linha += " COM SALDO FINAL:" + Valor(saldo);
        linhas << linha << Repete('-', 74);
        if (classificacao)
            caso.erros.Insere("47.4.1.a",
                              "O DETALHAMENTO DAS CONTAS 5312xx/5317xx/5322xx/5327xx (TAG: 27 - DOTACAO UTILIZADA) "
                              "NÃO PODEM POSSUIR SALDO INVERTIDO!",
                              linha, "IMPEDITIVO");
    }
    if (linhas.isEmpty())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "", "****************************** (IMPEDITIVO) ****************************"});
    for (const char* texto : detalhamento.cabecalho)
        caso.Escreve(texto);
    caso.Escreve(Repete('*', 72));
    caso.relatorio << linhas;
    caso.Escreve({kSolucaoDoRazao, " "});
}

} // namespace

void DetalhesDosRestosDeSP(Caso& caso) {
    if (!caso.Uf("SP") || caso.ano < 2012 || caso.mes > 1)
        return;
    for (const Detalhamento& detalhamento : kDetalhamentos)
        Detalha(caso, detalhamento);
}

namespace {

using Empenho = std::pair<qint64, int>; // Number and year.

// What a list runs through: the module's commitments or the diary's documents.
enum class Chave { Empenho, Documento };
// The diary's amount: credits less debits, or the other way round.
enum class Sinal { Credor, Devedor };
enum class Restos { Processados, NaoProcessados, Todos };

// A list of the commitments, or of the diary's documents, whose two amounts differ.
struct Lista {
    Chave chave;
    std::vector<const char*> contas;
    Sinal sinal;
    Restos restos;
    int desde;          // The first year that has it.
    int asteriscos;     // Of the lines around the header.
    const char* alerta; // %1 is 1 January.
    const char* diferente;
    const char* empenho; // Before the commitment's number.
    const char* valores; // Before the diary's amount.
    const char* modulo;  // Before the module's amount.
    int tracos;
};

constexpr char kProcessado[] = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM %1";
constexpr char kNaoProcessado[] = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR NÃO PROCESSADO EM %1";
constexpr char kTotal[] = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM %1";
constexpr char kValoresProcessados[] = "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": ";
constexpr char kValoresNaoProcessados[] = "  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": ";
constexpr char kEmpenhoProcessado[] = "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:";
constexpr char kDiferente63210000[] = "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*";
const std::vector<const char*> k6321{"6321"};
const std::vector<const char*> k631{"6311", "6312", "6313", "6317"};
const std::vector<const char*> k53{"5312", "5317", "5322", "5327"};

// In the order of the report.
// clang-format off
const Lista kListas[] = {
    {Chave::Empenho, k6321, Sinal::Credor, Restos::Processados, 0, 67, kProcessado, kDiferente63210000,
     kEmpenhoProcessado, kValoresProcessados, " NO \"CONTAS\"-> PROC: ", 74},
    {Chave::Documento, k6321, Sinal::Credor, Restos::Processados, 2010, 67, kProcessado, kDiferente63210000,
     kEmpenhoProcessado, kValoresProcessados, " NO \"CONTAS\"-> PROC: ", 74},
    {Chave::Empenho, k631, Sinal::Credor, Restos::NaoProcessados, 0, 94, kNaoProcessado,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000/63170000!*",
     "->CONTA \"63130000/63110000/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:", kValoresNaoProcessados,
     " NO \"CONTAS\"-> NÃO PROC: ", 94},
    {Chave::Documento, k631, Sinal::Credor, Restos::NaoProcessados, 2010, 67, kNaoProcessado,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000!*",
     "->CONTA \"631100000/63130000\"/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:", kValoresNaoProcessados,
     " NO \"CONTAS\"-> PROC: ", 74},
    {Chave::Documento, k53, Sinal::Devedor, Restos::Todos, 0, 67, kTotal,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*", "->RESTOS A PAGAR EMPENHO:",
     "  SALDO A PAGAR NO \"DIARIO\": ", " NO \"CONTAS\"-> : ", 74},
    {Chave::Empenho, k53, Sinal::Devedor, Restos::Todos, 0, 67, kTotal,
     "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*", "->RESTOS A PAGAR EMPENHO:",
     "  SALDO A PAGAR NO \"DIARIO\": ", " NO \"CONTAS\"-> : ", 74},
};
// clang-format on

void RestosPorEmpenho(Caso& caso, const Lista& lista, const QString& forma) {
    const QDate corte(caso.ano, 1, 1);
    // Before 2010 the unprocessed lists take the processed ones.
    const bool processados = lista.restos != Restos::NaoProcessados || caso.ano < 2010;
    const db::Condition tipo = lista.restos == Restos::Todos ? db::Condition()
                               : processados                 ? db::Condition("DESDIS.RPROC = 'S'")
                                                             : db::Condition("DESDIS.RPROC = 'N'");
    std::map<Empenho, Currency> modulo;
    for (const db::Row& row :
         caso.livros.Query(R"(
            SELECT E.NEMPG, E.ANO_RESTO, SUM(E.VADEM) AS VALOR FROM DESPES E
            INNER JOIN DESDIS ON DESDIS.FICHA = E.FICHA
            WHERE DESDIS.BALCO STARTING WITH '3211' AND :tipo AND E.DATAE <= :corte AND :entidade
            GROUP BY 1, 2)",
                           {{"tipo", tipo}, {"corte", corte}, {"entidade", caso.filtroEmpresa.Em("DESDIS.EMPRESA")}}))
        modulo[{row.Int64("NEMPG"), row.Int("ANO_RESTO")}] += row.Money("VALOR");
    std::map<Empenho, Currency> diario;
    for (const db::Row& row : caso.livros.Query(QString(R"(
            SELECT %1 AS NUMERO, A.ANO_DOC, SUM(A.CREDI - A.DEBIT) AS VALOR FROM CONDIA_TCE A
            WHERE :contas AND A.DATAE <= :corte AND :entidade
            GROUP BY 1, 2)")
                                                    .arg(forma),
                                                {{"contas", ComecaCom("A.BALCO", lista.contas)},
                                                 {"corte", corte},
                                                 {"entidade", caso.filtroUg.Em("A.UG")}})) {
        bool numero = false;
        const qint64 empenho = row.Text("NUMERO").trimmed().toLongLong(&numero);
        if (numero)
            diario[{empenho, row.Int("ANO_DOC")}] +=
                lista.sinal == Sinal::Devedor ? -row.Money("VALOR") : row.Money("VALOR");
    }
    const std::map<Empenho, Currency>& chaves = lista.chave == Chave::Documento ? diario : modulo;
    QStringList linhas;
    for (const auto& [empenho, valor] : chaves) {
        const Currency doDiario =
            lista.chave == Chave::Documento ? valor : (diario.contains(empenho) ? diario.at(empenho) : Currency());
        const Currency doModulo =
            lista.chave == Chave::Documento ? (modulo.contains(empenho) ? modulo.at(empenho) : Currency()) : valor;
        if (doDiario.Rounded() == doModulo.Rounded())
            continue;
        const QString numero = QString::number(empenho.first) + '/' + QString::number(empenho.second);
        linhas << lista.empenho + numero
               << lista.valores + FormatNumber(doDiario, "#,##0.00 ") + lista.modulo +
                      FormatNumber(doModulo, "#,##0.00 ")
               << Repete('-', lista.tracos);
    }
    if (linhas.isEmpty())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "", Repete('*', lista.asteriscos),
                  QString(lista.alerta).arg("01.01." + QString::number(caso.ano)), lista.diferente,
                  Repete('*', lista.asteriscos)});
    caso.relatorio << linhas;
}

void ListasPorEmpenho(Caso& caso) {
    const Value letra = caso.livros.Scalar(
        QString("SELECT FIRST 1 A.NDOC FROM CONDIA_TCE A WHERE A.IE = 1 AND SUBSTRING(A.NDOC FROM 7 FOR 1) IN "
                "('A', 'B', 'C', 'D', 'E') AND (A.BALCO STARTING WITH '53' OR A.BALCO STARTING WITH '%1')")
            .arg(caso.ano >= 2018 ? "8962" : "8912"),
        {});
    const QString forma = letra.IsNull() ? "A.NDOC" : "SUBSTRING(A.NDOC FROM 1 FOR 6)";
    const bool daEntidade = caso.pedido.painelEntidadeVisivel && caso.pedido.entidade;
    caso.filtroUg = daEntidade ? FiltroDeEntidade::Igual(*caso.pedido.entidade) : FiltroDeEntidade();
    caso.filtroEmpresa = caso.filtroUg;
    for (const Lista& lista : kListas) {
        if (caso.ano >= lista.desde)
            RestosPorEmpenho(caso, lista, forma);
    }
}

} // namespace

void RestosPorEmpenhoDeSP(Caso& caso) {
    if (!caso.Uf("SP") || caso.mes > 1 || !caso.erroSaldoRestos)
        return;
    // Of all the rules only these tell the user of their own failure, before it ends the run.
    try {
        ListasPorEmpenho(caso);
    } catch (const db::DatabaseError& erro) {
        caso.dm.Mensagem("O seguinte erro ocorreu:" + TraduzErro(erro).texto, MessageKind::Error);
        throw;
    }
}

} // namespace statements::regras
