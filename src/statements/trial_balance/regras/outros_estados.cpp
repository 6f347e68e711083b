// Rules that only the courts of São Paulo, Mato Grosso and Tocantins apply.

#include "core/errors.h"
#include "platform/db/database_error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "statements/trial_balance/regras/caso.h"

#include <functional>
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
    const QString solucao = "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ SALDO "
                            "INICIAL E SE OS SEUS LANÇAMENTOS ESTÃO CORRETOS!";
    caso.Escreve({"", "", "****************************** (IMPEDITIVO) ****************************",
                  "->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx/6311xx/6312xx/6313xx/6321xx NÃO PODEM "
                  "POSSUIR SALDOS INVERTIDOS! ",
                  solucao, Repete('*', 72)});
    for (const LinhaDoMes* linha : linhas)
        caso.Escreve({"->CONTA \"" + linha->balco + '-' + linha->titulo + "\" NATUREZA ->" + linha->dc +
                          " SALDO FINAL:" + Valor(linha->saldo.saldoFinal),
                      Repete('-', 74)});
    caso.Escreve({solucao, " "});
}

void AtivoFinanceiroDeMTeTO(Caso& caso) {
    const bool mt = caso.Uf("MT");
    if (!mt && !caso.Uf("TO"))
        return;
    struct Forma {
        std::function<bool(const LinhaDoMes&)> controle;
        std::function<bool(const LinhaDoMes&)> empenhado;
        QString cabecalho;
        QStringList texto;
        QString formula;
        int asteriscos;
    };
    const auto de = [](QStringList contas) {
        return [contas](const LinhaDoMes& l) { return contas.contains(l.balco); };
    };
    const auto comeca = [](std::initializer_list<const char*> prefixos) {
        const std::vector<const char*> lista(prefixos);
        return [lista](const LinhaDoMes& l) {
            return std::ranges::any_of(lista, [&](const char* p) { return l.balco.startsWith(QLatin1String(p)); });
        };
    };
    const QString cabecalhoMT = "****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) "
                                "****************************";
    Forma forma;
    if (mt && caso.ano >= 2016)
        forma = {de({"72111000000", "72112000000", "72113000000"}),
                 comeca({"82114"}),
                 cabecalhoMT,
                 {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                  "CONTAS(72111000000 + 72112000000 +",
                  "72113000000) MENOS O SALDO DA CONTA (82114000000)!"},
                 "(72111000000 + 72112000000 + 72113000000) MENOS (82114000000)  = ",
                 108};
    else if (mt)
        forma = {de({"72111010000", "72111020000", "72111030000"}),
                 comeca({"82114"}),
                 cabecalhoMT,
                 {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                  "CONTAS(72111010000 + 72111020000 +",
                  "72111030000) MENOS O SALDO DA CONTA (82114000000)!"},
                 "(72111010000 + 72111020000 + 72111030000) MENOS (82114000000)  = ",
                 108};
    else
        forma = {comeca({"7211"}),
                 comeca({"82114", "82115"}),
                 "****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS) "
                 "****************************",
                 {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(7211XXXXXXX",
                  "MENOS O SALDO DA CONTA (82114XXXXXX + 82115XXXXXX)!"},
                 "(7211XXXXXX) MENOS (82114XXXXXX + 82115XXXXXX)  = ",
                 109};
    const Currency a = caso.saldos.Soma(forma.controle).saldoFinal;
    const Currency b = -caso.saldos.Soma(forma.empenhado).saldoFinal;
    const Currency c =
        caso.saldos.Soma([](const LinhaDoMes& l) { return l.Analitica() && l.ComecaCom({"1"}) && l.isf == u"F"; })
            .saldoFinal;
    if ((a - b).Rounded() == c.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve({"", forma.cabecalho});
    caso.relatorio << forma.texto;
    caso.Escreve({"SALDO FINAL", "ATIVO(1XXX \"F\") = " + Valor(c), forma.formula + Valor(a - b),
                  "DIFERENÇA = " + Valor(c - (a - b)), Repete('*', forma.asteriscos), " "});
}

} // namespace statements::regras

namespace statements::regras {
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

constexpr char kSolucaoDoRazao[] =
    "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ SALDO "
    "INICIAL E SE OS SEUS LANÇAMENTOS ESTÃO CORRETOS!";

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

} // namespace statements::regras

namespace statements::regras {
namespace {

using Empenho = std::pair<qint64, int>; // Number and year.

// A list of the commitments, or of the diary's documents, whose two amounts differ.
struct Lista {
    bool porDocumento;
    std::vector<const char*> contas;
    bool debitoMenosCredito;
    std::optional<bool> processados; // Nothing for both kinds.
    std::vector<QString> cabecalho;
    QString empenho; // Before the commitment's number.
    QString valores; // Before the diary's amount.
    QString modulo;  // Before the module's amount.
    int tracos;
};

QString Data(const Caso& caso) {
    return "01.01." + QString::number(caso.ano);
}

void RestosPorEmpenho(Caso& caso, const Lista& lista, const QString& forma) {
    const QDate corte(caso.ano, 1, 1);
    // Before 2010 the unprocessed lists take the processed ones.
    const bool processados = lista.processados.value_or(true) || caso.ano < 2010;
    const db::Condition tipo = !lista.processados ? db::Condition()
                               : processados      ? db::Condition("DESDIS.RPROC = 'S'")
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
                lista.debitoMenosCredito ? -row.Money("VALOR") : row.Money("VALOR");
    }
    const std::map<Empenho, Currency>& chaves = lista.porDocumento ? diario : modulo;
    QStringList linhas;
    for (const auto& [empenho, valor] : chaves) {
        const Currency doDiario =
            lista.porDocumento ? valor : (diario.contains(empenho) ? diario.at(empenho) : Currency());
        const Currency doModulo =
            lista.porDocumento ? (modulo.contains(empenho) ? modulo.at(empenho) : Currency()) : valor;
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
    caso.Escreve({"", ""});
    for (const QString& linha : lista.cabecalho)
        caso.Escreve(linha.contains(u"%1") ? linha.arg(Data(caso)) : linha);
    caso.relatorio << linhas;
}

void ListasPorEmpenho(Caso& caso) {
    const Value letra = caso.livros.Scalar(
        QString("SELECT FIRST 1 A.NDOC FROM CONDIA_TCE A WHERE A.IE = 1 AND SUBSTRING(A.NDOC FROM 7 FOR 1) IN "
                "('A', 'B', 'C', 'D', 'E') AND (A.BALCO STARTING WITH '53' OR A.BALCO STARTING WITH '%1')")
            .arg(caso.ano >= 2018 ? "8962" : "8912"),
        {});
    const QString forma = letra.IsNull() ? "A.NDOC" : "SUBSTRING(A.NDOC FROM 1 FOR 6)";

    const auto reconstroi = [&] {
        const bool daEntidade = caso.pedido.painelEntidadeVisivel && caso.pedido.entidade;
        caso.filtroUg = daEntidade ? FiltroDeEntidade::Igual(*caso.pedido.entidade) : FiltroDeEntidade();
        caso.filtroEmpresa = caso.filtroUg;
    };
    const QString asteriscos67 = Repete('*', 67);
    const QString asteriscos94 = Repete('*', 94);
    const QString processado = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM %1";
    const QString naoProcessado = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR NÃO PROCESSADO EM %1";
    const QString total = "*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM %1";
    const QString valoresProcessados = "  SALDO A PAGAR PROCESSADO NO \"DIARIO\": ";
    const QString valoresNaoProcessados = "  SALDO A PAGAR NÃO PROCESSADO NO \"DIARIO\": ";
    const std::vector<const char*> de6321{"6321"};
    const std::vector<const char*> de631{"6311", "6312", "6313", "6317"};
    const std::vector<const char*> de53{"5312", "5317", "5322", "5327"};

    reconstroi();
    RestosPorEmpenho(caso,
                     {false,
                      de6321,
                      false,
                      true,
                      {asteriscos67, processado,
                       "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*", asteriscos67},
                      "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:",
                      valoresProcessados,
                      " NO \"CONTAS\"-> PROC: ",
                      74},
                     forma);
    if (caso.ano >= 2010)
        RestosPorEmpenho(caso,
                         {true,
                          de6321,
                          false,
                          true,
                          {asteriscos67, processado,
                           "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63210000!*", asteriscos67},
                          "->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:",
                          valoresProcessados,
                          " NO \"CONTAS\"-> PROC: ",
                          74},
                         forma);
    reconstroi();
    RestosPorEmpenho(
        caso,
        {false,
         de631,
         false,
         false,
         {asteriscos94, naoProcessado,
          "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000/63170000!*",
          asteriscos94},
         "->CONTA \"63130000/63110000/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:",
         valoresNaoProcessados,
         " NO \"CONTAS\"-> NÃO PROC: ",
         94},
        forma);
    if (caso.ano >= 2010)
        RestosPorEmpenho(
            caso,
            {true,
             de631,
             false,
             false,
             {asteriscos67, naoProcessado,
              "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO NA CONTA 63110000/63120000/63130000!*", asteriscos67},
             "->CONTA \"631100000/63130000\"/63170000\"-RESTOS A PAGAR NÃO PROCESSADO\" EMPENHO:",
             valoresNaoProcessados,
             " NO \"CONTAS\"-> PROC: ",
             74},
            forma);
    const std::vector<QString> cabecalhoTotal{asteriscos67, total,
                                              "DIFERENTE ENTRE O MÓDULO CONTAS E O MÓDULO DIÁRIO !*", asteriscos67};
    RestosPorEmpenho(caso,
                     {true, de53, true, std::nullopt, cabecalhoTotal,
                      "->RESTOS A PAGAR EMPENHO:", "  SALDO A PAGAR NO \"DIARIO\": ", " NO \"CONTAS\"-> : ", 74},
                     forma);
    RestosPorEmpenho(caso,
                     {false, de53, true, std::nullopt, cabecalhoTotal,
                      "->RESTOS A PAGAR EMPENHO:", "  SALDO A PAGAR NO \"DIARIO\": ", " NO \"CONTAS\"-> : ", 74},
                     forma);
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

void OrigemDasExtrasDeSP(Caso& caso) {
    if (!caso.pedido.analiseOrigemExtra || !caso.Uf("SP"))
        return;
    const int mes = caso.mes == 0 ? 1 : std::min(caso.mes, 12);
    const QDate dia =
        caso.mes == 0 ? QDate(caso.ano, 1, 1) : QDate(caso.ano, mes, QDate(caso.ano, mes, 1).daysInMonth());
    const db::Condition entidade = caso.filtroUg.Em("A.EMPRESA");
    QStringList divergentes;
    for (const db::Row& row : caso.livros.Query(R"(
            SELECT A.EXTRA, A.EMPRESA, A.SALDO AS SALDO_FICHA,
                   COALESCE((SELECT SUM(Z.SALDO) FROM DESPES_SALDO_RETENCAO_EXTRA_F(:dia, A.EXTRA, A.EMPRESA) Z), 0)
                       AS SALDO_89
            FROM EXTRA A
            INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
            WHERE A.BALCO_TCE LIKE '2188_01%' AND :entidade AND COALESCE(B.INCORPORADO, 'N') <> 'S'
            ORDER BY A.EMPRESA, A.EXTRA)",
                                                {{"dia", dia}, {"entidade", entidade}})) {
        if (row.Money("SALDO_FICHA") != row.Money("SALDO_89"))
            divergentes << "A Ficha Extra " + row.Text("EXTRA") + '/' + row.Text("EMPRESA") +
                               " possui saldo final de " + Valor(row.Money("SALDO_FICHA")) +
                               " divegente do saldo da Origem Extra " + Valor(row.Money("SALDO_89"));
    }
    if (!divergentes.isEmpty()) {
        caso.encontrou = true;
        caso.Escreve({" ", Repete('*', 109), "Fichas Extras com divergências: "});
        caso.relatorio << divergentes;
        caso.Escreve({Repete('*', 109), " "});
    }
    QStringList negativas;
    for (const db::Row& row : caso.livros.Query(R"(
            SELECT A.EXTRA, A.EMPRESA FROM EXTRA A
            INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
            WHERE A.BALCO_TCE LIKE '2188_01%' AND :entidade AND COALESCE(B.INCORPORADO, 'N') <> 'S'
              AND EXISTS (SELECT 1 FROM DESPES_SALDO_RETENCAO_EXTRA_F(:dia, A.EXTRA, A.EMPRESA) Z WHERE Z.SALDO < 0)
            ORDER BY 2, 1)",
                                                {{"dia", dia}, {"entidade", entidade}}))
        negativas << "Ficha Extra " + row.Text("EXTRA") + " - Entidade: " + row.Text("EMPRESA");
    if (negativas.isEmpty())
        return;
    caso.encontrou = true;
    caso.Escreve({" ", Repete('*', 109), "Fichas Extras com Origem Extra negativa"});
    caso.relatorio << negativas;
    caso.Escreve({"Para verificar e corrigir entre no Menu Lançamento Final > Verificação e Ajuste de Extras "
                  "(LANÇAMENTO DE RETENÇÃO)",
                  Repete('*', 109), " "});
}

} // namespace statements::regras
