// Annexes 16, 20 to 25, 27 and 28 on the demo books: the floating debt, the unpaid commitments and the bank accounts
// agree with the floating-debt statement, with each other and with plain sums of the books.
#include "core/document_store.h"
#include "demo/events.h"
#include "general_balance/anexos/anexo_16.h"
#include "general_balance/anexos/anexo_247.h"
#include "general_balance/anexos/restos_a_pagar.h"
#include "general_balance/contas_bancarias.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/painel.h"
#include "general_balance/restos/linhas_de_restos.h"
#include "general_balance/tela/conferencia.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "general_balance/tela/telas.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/values/dates.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

#include <array>
#include <map>
#include <set>

namespace general_balance {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

const QString kConsolidado = "0000";
const QString kPrefeitura = "0001";

Currency Soma(const Table& linhas, const char* campo) {
    Currency soma;
    for (const Row& linha : linhas)
        soma += linha.Money(campo);
    return soma;
}

// A line as the court reads it: every cell but the line number.
QStringList Chaves(const Table& linhas, std::initializer_list<const char*> campos) {
    QStringList chaves;
    for (const Row& linha : linhas) {
        QStringList valores;
        for (const char* campo : campos)
            valores << linha.Text(campo);
        chaves << valores.join(u'|');
    }
    return chaves;
}

class RestosEBancos : public test::SmallBooksTest {
protected:
    RestosEBancos() { messages.AnswerEveryQuestion(true); }

    Execucao& Balanco(const QString& entidade) {
        chaves_ = *ChavesDaEntidade(Dm(), entidade == kConsolidado ? std::nullopt : std::optional(entidade));
        memo_.clear();
        execucao_.emplace(Dm(), progress, chaves_, memo_);
        return *execucao_;
    }

    // Computes the annex through its row's hook and reads back what was stored.
    Table Calcula(const char* numero) {
        const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), QString(numero));
        const QString nome = NomeSimples(anexo, chaves_.entidadePadrao);
        EXPECT_TRUE(anexo.ganchos.calcula(*execucao_, nome)) << numero << messages.Shown().join('\n').toStdString();
        return Guardado(nome);
    }

    Table Guardado(const QString& nome) { return LOAD_XML_DB(Dm().Conexao(), nome).value_or(Table()); }
    QByteArray Bytes(const QString& nome) {
        return Scalar("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = :n", {{"n", nome}}).Bytes();
    }

    ChavesDoBalanco chaves_;
    QStringList memo_;
    std::optional<Execucao> execucao_;
};

// The lines of annex 16 by the statement's group: each sum line opens a group, the last one ("TOTAL") all of them.
std::map<int, Table> GruposDo16(const Table& documento) {
    std::map<int, Table> grupos;
    int grupo = 0;
    for (const Row& linha : documento) {
        if (linha.Text("FILTRO") == u"SOMA")
            ++grupo;
        else
            grupos.try_emplace(grupo, Cria_Tabela_XML16()).first->second.AppendCopy(linha);
    }
    return grupos;
}

TEST_F(RestosEBancos, ADividaFlutuanteFechaComOsRestosEOsDepositos) {
    for (const QString& entidade : {kConsolidado, kPrefeitura}) {
        SCOPED_TRACE(entidade.toStdString());
        Execucao& execucao = Balanco(entidade);
        const Table anexo16 = Calcula("16");
        const Table pagos = Calcula("20");
        const Table cancelados = Calcula("21");
        const Table inscritos = Calcula("22");
        const Table depositos = Calcula("247");
        ASSERT_FALSE(pagos.IsEmpty());
        ASSERT_FALSE(cancelados.IsEmpty());
        ASSERT_FALSE(inscritos.IsEmpty());

        std::map<int, Table> grupos = GruposDo16(anexo16);
        const Table& processados = grupos[1];
        const Table& naoProcessados = grupos[2];
        EXPECT_EQ(Soma(processados, "INSCRICAO") + Soma(naoProcessados, "INSCRICAO"), Soma(inscritos, "LINHA_RPTOTAL"));
        EXPECT_EQ(Soma(processados, "BAIXAPGTO"), Soma(pagos, "LINHA_RPPROC"));
        EXPECT_EQ(Soma(naoProcessados, "BAIXAPGTO"), Soma(pagos, "LINHA_RPNPROC"));
        EXPECT_EQ(Soma(processados, "BAIXACANC"), Soma(cancelados, "LINHA_RPPROC"));
        EXPECT_EQ(Soma(naoProcessados, "BAIXACANC"), Soma(cancelados, "LINHA_RPNPROC"));
        EXPECT_TRUE(Soma(naoProcessados, "BAIXACANC").IsPositive());
        const Currency aPagar = Scalar("SELECT COALESCE(SUM(A.APAGAR), 0) FROM CALCULA_APAGAR(:fim) A "
                                       "JOIN DESPES E ON E.PKEMP = A.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA "
                                       "WHERE :empresa IN (0, F.EMPRESA)",
                                       {{"fim", test::Day(31, 12)}, {"empresa", entidade.toInt()}})
                                    .Money();
        EXPECT_EQ(Soma(processados, "TOTAL") + Soma(naoProcessados, "TOTAL"), aPagar);
        EXPECT_EQ(Chaves(grupos[4], {"TITULO", "SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"}),
                  Chaves(depositos, {"TITULO", "SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"}));

        // Every line closes at the statement's balance, and the sum lines hold what they sum.
        const statements::DividaFlutuante& divida = execucao.DividaFlutuante();
        Currency saldo;
        for (const Row& linha : divida.linhas)
            saldo += linha.Money("SALDO");
        const Row& total = anexo16[anexo16.RowCount() - 1];
        EXPECT_EQ(total.Text("TITULO"), "TOTAL");
        EXPECT_EQ(total.Money("TOTAL"), saldo);
        EXPECT_EQ(
            total.Money("INSCRICAO"),
            Soma(anexo16, "INSCRICAO") -
                Soma(anexo16.Where([](const Row& linha) { return linha.Text("FILTRO") == u"SOMA"; }), "INSCRICAO"));
        EXPECT_EQ(divida.linhas.RowCount() + 5, anexo16.RowCount());
    }
}

TEST_F(RestosEBancos, ASaudeEAEducacaoSaoLinhasDasListasGerais) {
    Balanco(kConsolidado);
    const auto chaves = [](const Table& linhas) {
        return Chaves(linhas, {"LINHA_EMPENHO", "LINHA_DATAEMISSAO", "LINHA_UNIDADEORC", "LINHA_PROGTRABALHO",
                               "LINHA_CREDOR", "LINHA_RPNPROC", "LINHA_RPPROC", "LINHA_RPTOTAL"});
    };
    const auto funcoes = [](const Table& linhas) {
        QSet<QString> funcoes;
        for (const Row& linha : linhas)
            funcoes.insert(linha.Text("LINHA_PROGTRABALHO").left(2));
        return funcoes;
    };
    for (const auto& [todos, saude] : {std::pair("22", "23"), std::pair("20", "24")}) {
        SCOPED_TRACE(saude);
        const Table gerais = Calcula(todos);
        const Table daSaude = Calcula(saude);
        ASSERT_FALSE(daSaude.IsEmpty());
        EXPECT_THAT(chaves(daSaude), IsSubsetOf(chaves(gerais)));
        EXPECT_EQ(funcoes(daSaude), (QSet<QString>{"10", "12"}));
        EXPECT_GT(funcoes(gerais).size(), 2);
    }
}

// Every cell of every line, in order.
QStringList Celulas(const Table& linhas) {
    QStringList todas;
    for (const Row& linha : linhas) {
        QStringList celulas;
        for (const Field& campo : linhas.Fields())
            celulas << linha.Text(campo.name);
        todas << celulas.join(u'|');
    }
    return todas;
}

// The commitments of a list's lines, by unit, number and date.
QSet<QString> Empenhos(const Table& linhas) {
    QSet<QString> empenhos;
    for (const Row& linha : linhas)
        empenhos.insert(
            QStringList{linha.Text("LINHA_UNIDADEORC"), linha.Text("LINHA_EMPENHO"), linha.Text("LINHA_DATAEMISSAO")}
                .join(u'|'));
    return empenhos;
}

// Annexes 23, 24 and 25 keep, of the rows that 22 and 20 read, those that their own queries would select: also a
// commitment whose sheet is of health but itself of another function, one of another sheet classified under education,
// an empty or a null function, a date on either side of 1 May and none at all.
TEST_F(RestosEBancos, AsListasEstreitasTemAsLinhasDeSuasPropriasConsultas) {
    const QDate fim = test::Day(31, 12);
    const QDate maio = test::Day(1, 5);
    std::vector<int> escolhidos;
    // The first commitment of the year's inscribed ones, or of the carried ones paid, not chosen yet.
    const auto escolhe = [&](const QString& de, const QString& condicao) {
        const int pkemp =
            Scalar(QString("SELECT MIN(DESPES.PKEMP) %1 AND NOT :escolhidos AND %2").arg(de, condicao),
                   {{"fim", fim}, {"maio", maio}, {"escolhidos", db::In(db::Sql("DESPES.PKEMP"), escolhidos)}})
                .Int();
        EXPECT_NE(pkemp, 0) << condicao.toStdString();
        escolhidos.push_back(pkemp);
        return pkemp;
    };
    const QString inscritos = QString("FROM CALCULA_APAGAR(:fim) A JOIN DESPES ON DESPES.PKEMP = A.PKEMP "
                                      "JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE %1")
                                  .arg(kInscritosNoExercicio);
    const QString pagos = QString("FROM DESPES JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA WHERE %1 AND DESPES.PKEMP IN "
                                  "(SELECT PKEMP FROM RATEIO_PAGAMENTO WHERE DTLAN <= :fim GROUP BY PKEMP "
                                  "HAVING SUM(VALOR) <> 0)")
                              .arg(kFichasDeRestos);
    const auto muda = [&](int pkemp, const char* atribuicao, const Value& valor) {
        Execute(QString("UPDATE DESPES SET %1 = :valor WHERE PKEMP = :pkemp").arg(atribuicao),
                {{"valor", valor}, {"pkemp", pkemp}});
    };

    const int daSaudeNoutraFuncao = escolhe(inscritos, "DESDIS.CFPRO STARTING WITH '10.'");
    const int doutraNaEducacao = escolhe(inscritos, "DESDIS.CFPRO STARTING WITH '04.'");
    const int daEducacaoSemFuncao = escolhe(inscritos, "DESDIS.CFPRO STARTING WITH '12.'");
    const int aPrimeiroDeMaio = escolhe(inscritos, "DESPES.DATAE > :maio");
    const int aTrintaDeAbril = escolhe(inscritos, "DESPES.DATAE >= :maio");
    const int semData = escolhe(inscritos, "EXISTS (SELECT 1 FROM VIEWVAPAG P WHERE P.PKEMP = DESPES.PKEMP)");
    const int pagoDaSaudeNoutraFuncao = escolhe(pagos, "COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH '10.'");
    const int pagoDoutraNaEducacao = escolhe(pagos, "COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH '04.'");
    const int pagoSemFuncao = escolhe(pagos, "DESDIS.CFPRO IS NULL AND DESPES.CFPRO_ANT IS NOT NULL");
    const int pagoNoUltimoDia = escolhe(pagos, "1 = 1");
    const int pagoNoDiaSeguinte = escolhe(pagos, "1 = 1");
    ASSERT_FALSE(HasFailure());
    muda(daSaudeNoutraFuncao, "CFPRO_ANT", "04.122.0001.2001");
    muda(doutraNaEducacao, "CFPRO_ANT", "12.361.0001.2001");
    muda(daEducacaoSemFuncao, "CFPRO_ANT", "");
    muda(aPrimeiroDeMaio, "DATAE", maio);
    muda(aTrintaDeAbril, "DATAE", test::Day(30, 4));
    muda(semData, "DATAE", Value());
    muda(pagoDaSaudeNoutraFuncao, "CFPRO_ANT", "04.122.0001.2001");
    muda(pagoDoutraNaEducacao, "CFPRO_ANT", "12.361.0001.2001");
    muda(pagoSemFuncao, "CFPRO_ANT", Value());
    const auto pagaEm = [&](int pkemp, QDate dia) {
        Execute("UPDATE RATEIO_PAGAMENTO SET DTLAN = :dia WHERE PKEMP = :pkemp", {{"dia", dia}, {"pkemp", pkemp}});
    };
    pagaEm(pagoNoUltimoDia, fim);
    pagaEm(pagoNoDiaSeguinte, fim.addDays(1));
    const auto empenho = [&](int pkemp) {
        return Lines("SELECT T.CODLO_TCE, E.NEMPG FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                     "JOIN TABEMPRESA T ON T.EMPRESA = F.EMPRESA WHERE E.PKEMP = :pkemp",
                     {{"pkemp", pkemp}})
                   .value(0) +
               "|" + FormatDate(Scalar("SELECT DATAE FROM DESPES WHERE PKEMP = :pkemp", {{"pkemp", pkemp}}).Date());
    };

    // One run, the general lists first.
    Balanco(kConsolidado);
    const Table gerais = Calcula("22");
    const Table daSaude = Calcula("23");
    const Table desdeMaio = Calcula("25");
    const Table pagosGerais = Calcula("20");
    const Table pagosDaSaude = Calcula("24");

    // The lists as their own queries select them, built apart.
    const QString saudeOuEducacao = "(COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH '10.' OR "
                                    "COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) STARTING WITH '12.')";
    const auto guardadoPor = [&](auto constroi, const char* numero, const db::Condition& filtro, const Table& lista) {
        const QString nome = NomeSimples(*AnexoPorNumero(Anexos(), QString(numero)), kConsolidado);
        EXPECT_TRUE(
            constroi(Dm(), chaves_, nome, filtro, lista[0].Text("ANEXO_DESCRICAO"), QString(numero).toInt(), nullptr));
        return Guardado(nome);
    };
    const db::Condition doExercicio = CondicaoDoBalanco(kInscritosNoExercicio, chaves_);
    EXPECT_EQ(Celulas(daSaude),
              Celulas(guardadoPor(Gera_XML_22_23, "23", doExercicio && db::Condition(saudeOuEducacao, {}), daSaude)));
    EXPECT_EQ(Celulas(pagosDaSaude), Celulas(guardadoPor(Gera_XML_20_24, "24",
                                                         CondicaoDoBalanco(kFichasDeRestos, chaves_) &&
                                                             db::Condition("VP.DTLAN <= :fim", {{"fim", fim}}) &&
                                                             db::Condition(saudeOuEducacao, {}),
                                                         pagosDaSaude)));
    EXPECT_EQ(
        Celulas(desdeMaio),
        Celulas(*LinhasInscritas(Dm(), chaves_, doExercicio && db::Condition("DESPES.DATAE >= :maio", {{"maio", maio}}),
                                 desdeMaio[0].Text("ANEXO_DESCRICAO"), 25, Cria_Tabela_XML_20_24(), true)));

    // And each edge falls where it should.
    const struct {
        const Table& geral;
        const Table& estreita;
        int pkemp;
        bool fica;
    } casos[] = {
        {gerais, daSaude, daSaudeNoutraFuncao, false},
        {gerais, daSaude, doutraNaEducacao, true},
        {gerais, daSaude, daEducacaoSemFuncao, false},
        {gerais, desdeMaio, aPrimeiroDeMaio, true},
        {gerais, desdeMaio, aTrintaDeAbril, false},
        {gerais, desdeMaio, semData, false},
        {pagosGerais, pagosDaSaude, pagoDaSaudeNoutraFuncao, false},
        {pagosGerais, pagosDaSaude, pagoDoutraNaEducacao, true},
        {pagosGerais, pagosDaSaude, pagoSemFuncao, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(empenho(caso.pkemp).toStdString());
        EXPECT_TRUE(Empenhos(caso.geral).contains(empenho(caso.pkemp)));
        EXPECT_EQ(Empenhos(caso.estreita).contains(empenho(caso.pkemp)), caso.fica);
    }
    EXPECT_TRUE(empenho(semData).endsWith(u'|'));
    EXPECT_TRUE(Empenhos(pagosGerais).contains(empenho(pagoNoUltimoDia)));
    EXPECT_FALSE(Empenhos(pagosGerais).contains(empenho(pagoNoDiaSeguinte)));
}

// Of one run's lists, 22 reads the inscribed commitments for 23 and 25 too, and 20 the paid ones and their parcels
// for 24; another run reads its own.
TEST_F(RestosEBancos, UmaExecucaoLeCadaFonteDasListasUmaVez) {
    const db::Counters& contagem = Dm().Conexao().Counts();
    const auto consultas = [&](std::initializer_list<const char*> numeros) {
        const qint64 antes = contagem.queries;
        for (const char* numero : numeros) {
            const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), QString(numero));
            EXPECT_TRUE(anexo.ganchos.calcula(*execucao_, NomeSimples(anexo, chaves_.entidadePadrao))) << numero;
        }
        return contagem.queries - antes;
    };
    Balanco(kConsolidado);
    EXPECT_EQ(consultas({"22"}), 1);
    EXPECT_EQ(consultas({"23", "25", "22"}), 0);
    EXPECT_EQ(consultas({"20"}), 2);
    EXPECT_EQ(consultas({"24", "20"}), 0);
    Balanco(kConsolidado);
    EXPECT_EQ(consultas({"25", "23"}), 1);
    EXPECT_EQ(consultas({"24"}), 2);
}

TEST_F(RestosEBancos, CanceladosEContraidosDesdeMaioSomamComoOsLivros) {
    // A cancellation on the year's last day counts; one of the day after does not.
    const QString deRestos = "FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                             "WHERE E.VADEM < 0 AND F.EXTRA = 'S' AND F.BALCO LIKE '3211%'";
    const QStringList cancelamentos = Lines("SELECT FIRST 2 E.PKEMP " + deRestos + " ORDER BY E.PKEMP");
    ASSERT_EQ(cancelamentos.size(), 2);
    Execute("UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :pkemp",
            {{"dia", test::Day(31, 12)}, {"pkemp", cancelamentos[0].toInt()}});
    Execute("UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :pkemp",
            {{"dia", test::Day(1, 1, demo::kOpenYear + 1)}, {"pkemp", cancelamentos[1].toInt()}});
    Balanco(kConsolidado);
    const Table cancelados = Calcula("21");
    const Currency ateOFim =
        Scalar("SELECT SUM(-E.VADEM) " + deRestos + " AND E.DATAE <= :fim", {{"fim", test::Day(31, 12)}}).Money();
    EXPECT_EQ(Soma(cancelados, "LINHA_RPTOTAL"), ateOFim);
    EXPECT_LT(ateOFim, Scalar("SELECT SUM(-E.VADEM) " + deRestos).Money());
    for (const Row& linha : cancelados) {
        EXPECT_EQ(linha.Text("LINHA_AMPAROTIPO"), "DECRETO");
        EXPECT_EQ(linha.Text("LINHA_AMPARONUMERO"), chaves_.anexo26AmparoLegal);
        EXPECT_EQ(linha.Money("LINHA_RPNPROC") + linha.Money("LINHA_RPPROC"), linha.Money("LINHA_RPTOTAL"));
    }

    const Table contraidos = Calcula("25");
    ASSERT_FALSE(contraidos.IsEmpty());
    EXPECT_EQ(Soma(contraidos, "LINHA_RPTOTAL"),
              Scalar("SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR(:fim) A JOIN DESPES E ON E.PKEMP = A.PKEMP "
                     "JOIN DESDIS F ON F.FICHA = E.FICHA WHERE F.EXTRA = 'N' AND E.TPEM <> 'RD' AND E.DATAE >= :maio "
                     "AND (A.PROCESSADO <> 0 OR A.NPROCESSADO <> 0)",
                     {{"fim", test::Day(31, 12)}, {"maio", test::Day(1, 5)}})
                  .Money());
    for (const Row& linha : contraidos) {
        EXPECT_GE(*ParseDate(linha.Text("LINHA_DATAEMISSAO")), test::Day(1, 5));
        EXPECT_TRUE(linha.Text("LINHA_TIPODOC").isEmpty() && linha.Text("LINHA_NRODOC").isEmpty());
    }
}

TEST_F(RestosEBancos, AsContasBancariasEAConciliacaoFechamComOCaixa) {
    for (const QString& entidade : {kConsolidado, kPrefeitura}) {
        SCOPED_TRACE(entidade.toStdString());
        Execucao& execucao = Balanco(entidade);
        const Table contas = Calcula("27");
        const Table conciliacao = Calcula("28");
        ASSERT_FALSE(contas.IsEmpty());

        // Each account's parts close at its book balance, which is the plain sum of its entries.
        std::map<QString, Currency> porConta;
        for (const Row& linha : contas)
            porConta[linha.Text("LINHA_CONTA")] += linha.Money("LINHA_SALDOATUAL");
        for (const Row& linha : conciliacao.Where([](const Row& linha) { return linha.Int("GRUPO_NUMERO") == 1; })) {
            const QString conta = linha.Text("LINHA_CONTA");
            EXPECT_EQ(linha.Money("LINHA_VALOR"), porConta[conta]) << conta.toStdString();
            EXPECT_EQ(linha.Money("LINHA_VALOR"),
                      Scalar("SELECT COALESCE(SUM(CREDI - DEBIT), 0) FROM ORDCAI WHERE CONTA = :c AND DTLAN <= :fim",
                             {{"c", conta}, {"fim", test::Day(31, 12)}})
                          .Money());
        }
        std::set<int> grupos;
        for (const Row& linha : conciliacao)
            grupos.insert(linha.Int("GRUPO_NUMERO"));
        EXPECT_EQ(grupos, (std::set<int>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(conciliacao.RowCount(), 6 * static_cast<int>(porConta.size()));

        // With the cash, the accounts hold what the ledger's accounts named by their parts hold on both days.
        const auto caixa = [&](const QDate& dia) {
            return Scalar("SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O JOIN DESCON C ON C.CONTA = O.CONTA "
                          "WHERE C.BALCO LIKE '3111%' AND O.DTLAN <= :dia AND :empresa IN (0, C.EMPRESA)",
                          {{"dia", dia}, {"empresa", entidade.toInt()}})
                .Money();
        };
        const auto razao = [&](const QDate& dia) {
            return Scalar("SELECT COALESCE(SUM(DEBIT - CREDI), 0) FROM CONDIA_TCE WHERE EXISTS (SELECT 1 FROM "
                          "DESCON_DETALHE D WHERE CONDIA_TCE.BALCO STARTING WITH D.BALCO_TCE) AND DATAE <= :dia "
                          "AND :empresa IN (0, UG)",
                          {{"dia", dia}, {"empresa", entidade.toInt()}})
                .Money();
        };
        EXPECT_EQ(Soma(contas, "LINHA_SALDOANTERIOR") + caixa(test::Day(1, 1)), razao(test::Day(1, 1)));
        EXPECT_EQ(Soma(contas, "LINHA_SALDOATUAL") + caixa(test::Day(31, 12)), razao(test::Day(31, 12)));

        const DefinicaoDoAnexo& anexo28 = *AnexoPorNumero(Anexos(), u"28");
        const Documentos documentos{{NomeSimples(anexo28, chaves_.entidadePadrao)}, {conciliacao}};
        EXPECT_TRUE(anexo28.ganchos.valida(execucao, documentos)) << memo_.join('\n').toStdString();
    }
}

// An account's parts hold the cash book's entries up to 1 January and up to 31 December; an entry dated later or
// undated counts in neither, and one of a part that the account lacks, or of none, in the account's book balance
// alone.
TEST_F(RestosEBancos, OsSaldosDasContasSaoOsDoCaixaAteCadaDia) {
    Insert("DESCON (CONTA, EMPRESA, BALCO, BANCO)", {{"T1", 1, "111", 1}});
    Insert("DESCON_DETALHE (CONTA, CONTAD, FONCODIGO, BALCO_TCE)",
           {{"T1", 9011, "100", "111111900"}, {"T1", 9012, "100", "111115002"}});
    Insert("ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT)",
           {{"T1", 9011, test::Day(1, 1), 1000_brl, 0_brl},
            {"T1", 9011, test::Day(15, 3), 300_brl, 0_brl},
            {"T1", 9011, test::Day(15, 3), 0_brl, 100_brl},
            {"T1", 9011, test::Day(31, 12), 0_brl, 100_brl},
            {"T1", 9011, QDate(demo::kOpenYear + 1, 1, 2), 70_brl, 0_brl},
            {"T1", 9011, std::nullopt, 5_brl, 0_brl},
            {"T1", 9012, test::Day(31, 12), 40_brl, 0_brl},
            {"T1", 9099, test::Day(1, 3), 999_brl, 0_brl},
            {"T1", std::nullopt, test::Day(1, 3), 8_brl, 0_brl}});
    Balanco(kConsolidado);
    fiscal_reports::Livros livros(Dm().Conexao(), chaves_.DataFinal());
    const std::vector<ContaBancaria> contas =
        LeContasBancarias(Dm().Conexao(), chaves_, livros.LeConciliacao(), livros.LeCaixa());
    const auto conta = std::ranges::find(contas, QString("T1"), &ContaBancaria::conta);
    ASSERT_NE(conta, contas.end());
    ASSERT_EQ(conta->detalhes.size(), 2u);
    EXPECT_EQ(conta->detalhes[0].contad, 9011);
    EXPECT_EQ(conta->detalhes[0].saldoAnterior, 1000_brl);
    EXPECT_EQ(conta->detalhes[0].saldoAtual, 1100_brl);
    EXPECT_EQ(conta->detalhes[1].saldoAnterior, Currency());
    EXPECT_EQ(conta->detalhes[1].saldoAtual, 40_brl);
    EXPECT_EQ(conta->saldoContabil, 1100_brl + 40_brl + 999_brl + 8_brl);
}

// The cash book names an account as SQL compares texts, trailing blanks aside, on either side: entries under "T1 "
// are T1's, and those under "T2" are those of the account "T2 ", whichever day they fall on.
TEST_F(RestosEBancos, OCaixaNomeiaAContaSemContarOsBrancosAoFim) {
    Insert("DESCON (CONTA, EMPRESA, BALCO, BANCO)", {{"T1", 1, "111", 1}, {"T2 ", 1, "111", 1}});
    Insert("DESCON_DETALHE (CONTA, CONTAD, FONCODIGO, BALCO_TCE)",
           {{"T1", 9011, "100", "111111900"}, {"T2 ", 9021, "100", "111111900"}});
    Insert("ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT)", {{"T1 ", 9011, test::Day(1, 1), 1000_brl, 0_brl},
                                                           {"T1", 9011, test::Day(15, 3), 300_brl, 0_brl},
                                                           {"T1 ", 9011, test::Day(31, 12), 0_brl, 100_brl},
                                                           {"T2", 9021, test::Day(1, 1), 50_brl, 0_brl},
                                                           {"T2 ", 9021, test::Day(10, 6), 25_brl, 0_brl}});
    Balanco(kConsolidado);
    fiscal_reports::Livros livros(Dm().Conexao(), chaves_.DataFinal());
    const std::vector<ContaBancaria> contas =
        LeContasBancarias(Dm().Conexao(), chaves_, livros.LeConciliacao(), livros.LeCaixa());
    const struct {
        const char* conta;
        Currency anterior;
        Currency atual;
    } casos[] = {{"T1", 1000_brl, 1200_brl}, {"T2 ", 50_brl, 75_brl}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conta);
        const auto conta = std::ranges::find(contas, QString(caso.conta), &ContaBancaria::conta);
        ASSERT_NE(conta, contas.end());
        ASSERT_EQ(conta->detalhes.size(), 1u);
        EXPECT_EQ(conta->detalhes[0].saldoAnterior, caso.anterior);
        EXPECT_EQ(conta->detalhes[0].saldoAtual, caso.atual);
        EXPECT_EQ(conta->saldoContabil, caso.atual);
    }
}

TEST_F(RestosEBancos, AsContasTrazemTiposFontesEDeixamDeFora_OCaixaEAsEncerradas) {
    // Closed on the year's first day, an account still belongs to it; closed the day before, it does not.
    const QStringList abertas =
        Lines("SELECT FIRST 2 CONTA FROM DESCON WHERE BALCO NOT LIKE '3111%' AND DATA_ENCERRA IS NULL ORDER BY CONTA");
    ASSERT_EQ(abertas.size(), 2);
    for (const int i : {0, 1})
        Execute("UPDATE DESCON SET DATA_ENCERRA = :dia WHERE CONTA = :conta",
                {{"dia", test::Day(1, 1).addDays(-i)}, {"conta", abertas[i]}});
    Balanco(kConsolidado);
    const Table contas = Calcula("27");
    QSet<QString> tipos;
    QSet<QString> codigos;
    for (const Row& linha : contas) {
        tipos.insert(linha.Text("LINHA_TIPOCONTA"));
        codigos.insert(linha.Text("LINHA_CONTA"));
        EXPECT_FALSE(linha.Text("LINHA_FONTEREC").isEmpty());
    }
    EXPECT_EQ(tipos, (QSet<QString>{"01 - CONTA CORRENTE", "02 - CONTA POUPANÇA", "03 - CONTA INVESTIMENTO"}));
    const QStringList deFora = Lines("SELECT CONTA FROM DESCON WHERE BALCO LIKE '3111%' OR DATA_ENCERRA < :inicio",
                                     {{"inicio", test::Day(1, 1)}});
    EXPECT_TRUE(deFora.contains(abertas[1]));
    EXPECT_TRUE(codigos.contains(abertas[0]));
    for (const QString& conta : deFora)
        EXPECT_FALSE(codigos.contains(conta)) << conta.toStdString();
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM DESCON WHERE DATA_ENCERRA < :inicio", {{"inicio", test::Day(1, 1)}}).Int(),
              0);
}

TEST_F(RestosEBancos, OsValidadoresApontamCredoresEConciliacoesQueNaoFecham) {
    struct Caso {
        const char* anexo;
        const char* campo; // What the user's typing or an old document spoils.
        Value valor;
        const char* inicio; // Of the finding.
        const char* fim;
    };
    for (const Caso& caso : {Caso{"21", "LINHA_CREDOR", "123", "Linha 1: o documento do credor ",
                                  "(123) não é um "
                                  "CNPJ nem um CPF "
                                  "válido."},
                             Caso{"22", "LINHA_CREDOR", "11111111111", "Linha 1: o documento do credor ",
                                  "(11111111111) não é um CNPJ nem um CPF válido."},
                             Caso{"28", "LINHA_VALOR", Value(), "Conta ", "difere do saldo bancário em 10,00."}}) {
        SCOPED_TRACE(caso.anexo);
        Execucao& execucao = Balanco(kConsolidado);
        const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), QString(caso.anexo));
        const QString nome = NomeSimples(anexo, "0000");
        Table documento = Calcula(caso.anexo);
        ASSERT_FALSE(documento.IsEmpty());
        EXPECT_TRUE(anexo.ganchos.valida(execucao, {{nome}, {documento}})) << memo_.join('\n').toStdString();
        // The lists may be empty; the reconciliation may not.
        const Table vazio = documento.Where([](const Row&) { return false; });
        EXPECT_EQ(anexo.ganchos.valida(execucao, {{nome}, {vazio}}), !caso.valor.IsNull());
        memo_.clear();

        // The first line of 28's group 3, whose pending items go into the bank balance with a plus.
        Row& linha = caso.valor.IsNull() ? *std::find_if(documento.begin(), documento.end(),
                                                         [](const Row& row) { return row.Int("GRUPO_NUMERO") == 3; })
                                         : documento[0];
        linha.Set(caso.campo,
                  caso.valor.IsNull() ? Value(linha.Money(caso.campo) + Currency::FromInteger(10)) : caso.valor);
        EXPECT_FALSE(anexo.ganchos.valida(execucao, {{nome}, {documento}}));
        ASSERT_EQ(memo_.size(), 5);
        EXPECT_EQ(memo_[1], nome);
        EXPECT_TRUE(memo_[3].startsWith(caso.inicio)) << memo_[3].toStdString();
        EXPECT_TRUE(memo_[3].endsWith(caso.fim)) << memo_[3].toStdString();
    }
}

// The conference tab shows the documents by position: each position that it names holds the field it means.
TEST_F(RestosEBancos, AConferenciaAchaCadaCampoNaSuaPosicao) {
    struct Caso {
        const char* anexo;
        std::vector<std::pair<int, const char*>> posicoes;
    };
    const Caso casos[] = {
        {"20", {{6, "LINHA_NUMERO"}, {10, "LINHA_UNIDADEDESCR"}, {17, "LINHA_RPNPROC"}, {22, "LINHA_DATADOC"}}},
        {"21", {{19, "LINHA_RPTOTAL"}, {20, "LINHA_AMPAROTIPO"}, {21, "LINHA_AMPARONUMERO"}}},
        {"25", {{18, "LINHA_RPPROC"}, {22, "LINHA_DATADOC"}}},
        {"27", {{7, "LINHA_CONTA"}, {12, "LINHA_TIPOCONTA"}, {15, "LINHA_SALDOANTERIOR"}, {16, "LINHA_SALDOATUAL"}}},
        {"28", {{6, "LINHA_CONTA"}, {7, "LINHA_CONTADESCR"}, {8, "LINHA_NUMERO"}, {10, "LINHA_VALOR"}}},
    };
    Balanco(kConsolidado);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.anexo);
        Calcula(caso.anexo);
        const tela::DocumentoDaConferencia documento =
            tela::CarregaConferencia(Dm().Conexao(), tela::Telas(), caso.anexo, "XML " + QString(caso.anexo), "0000");
        ASSERT_TRUE(documento.linhas);
        const FieldList& campos = documento.linhas->Fields();
        for (const tela::ColunaDeConferencia& coluna : documento.tela->conferencia.colunas)
            EXPECT_LT(coluna.posicao, campos.Count()) << coluna.titulo;
        for (const auto& [posicao, campo] : caso.posicoes)
            EXPECT_EQ(campos[posicao].name, campo);
        if (QString(caso.anexo) == u"28") {
            EXPECT_EQ(documento.gruposDoFiltro.size(), 6);
            const QString conta = documento.contasDoFiltro.value(0);
            EXPECT_EQ(documento.linhas->Where(tela::FiltroDaConferencia(documento, "", "6", conta)).RowCount(), 1);
        }
    }
}

TEST_F(RestosEBancos, Anexo16SomaAsLinhasDigitadas) {
    // A user's edits: a line's payments grow, a new line under the debt service, totals left stale.
    Table linhas = Cria_Tabela_XML16();
    const auto linha = [&](int numero, const char* filtro, int anterior, int inscricao, int pago, int cancelado) {
        linhas.Append({{"NUMERO", numero},
                       {"TITULO", QString("L%1").arg(numero)},
                       {"SALDO_ANTERIOR", Currency::FromCents(anterior * 100)},
                       {"INSCRICAO", Currency::FromCents(inscricao * 100)},
                       {"BAIXAPGTO", Currency::FromCents(pago * 100)},
                       {"BAIXACANC", Currency::FromCents(cancelado * 100)},
                       {"TOTAL", Currency::FromCents(99)},
                       {"FILTRO", filtro}});
    };
    linha(1, "SOMA", 0, 0, 0, 0);
    linha(2, "SQL", 100, 50, 30, 5);
    linha(5, "SOMA", 7, 7, 7, 7);
    linha(4, "SQL", 10, 1, 2, 3); // Typed with a lower number: it belongs to the first group.
    linha(6, "SQL", 200, 0, 20, 0);
    linha(7, "SOMA", 0, 0, 0, 0);
    Calcular_Colunas_XML16(linhas);
    const std::vector<std::array<int, 6>> esperadas{{1, 110, 51, 32, 8, 121}, {2, 100, 50, 30, 5, 115},
                                                    {5, 200, 0, 20, 0, 180},  {4, 10, 1, 2, 3, 6},
                                                    {6, 200, 0, 20, 0, 180},  {7, 310, 51, 52, 8, 301}};
    ASSERT_EQ(linhas.RowCount(), std::ssize(esperadas));
    for (int indice = 0; indice < linhas.RowCount(); ++indice) {
        const std::array<int, 6>& esperada = esperadas[indice];
        EXPECT_EQ(linhas[indice].Int("NUMERO"), esperada[0]);
        int coluna = 1;
        for (const char* valor : {"SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"})
            EXPECT_EQ(linhas[indice].Money(valor), Currency::FromInteger(esperada[coluna++]))
                << esperada[0] << " " << valor;
    }
}

// On the typing tab: computed when not stored, a typed payment, and the sums recomputed as it is saved.
TEST_F(RestosEBancos, Anexo16DigitadoEhCalculadoCorrigidoESomadoAoSalvar) {
    Balanco(kConsolidado);
    const tela::TelaDoAnexo& tela = *tela::TelaPorNumero(tela::Telas(), u"16");
    const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), u"16");
    tela::DigitacaoDoAnexo digitacao(Dm(), chaves_);
    EXPECT_EQ(digitacao.TextoDoCalculo(tela, anexo),
              "Aguarde calculando...Anexo 17 - Demonstrativo da Dívida Flutuante");
    ASSERT_TRUE(digitacao.Calcula(tela, anexo, progress));
    ASSERT_TRUE(digitacao.Abre(tela, anexo));
    TableModel& grade = digitacao.Conjuntos().Conjunto(1);
    ASSERT_EQ(grade.Rows()[0].Text("FILTRO"), "SOMA");
    ASSERT_EQ(grade.Rows()[1].Text("FILTRO"), "SQL");
    const Currency total = grade.Rows()[grade.Rows().RowCount() - 1].Money("BAIXAPGTO");
    const Currency primeiro = grade.Rows()[0].Money("BAIXAPGTO");
    grade.Set(1, "BAIXAPGTO", grade.Rows()[1].Money("BAIXAPGTO") + Currency::FromInteger(250));
    EXPECT_EQ(digitacao.Salva(progress), tela::ResultadoDoSalvar::Salvo);

    const Table guardado = Guardado("BG_XML_16_0000.XML");
    EXPECT_EQ(guardado[0].Money("BAIXAPGTO"), primeiro + Currency::FromInteger(250));
    EXPECT_EQ(guardado[guardado.RowCount() - 1].Money("BAIXAPGTO"), total + Currency::FromInteger(250));
    EXPECT_EQ(guardado[1].Money("TOTAL"), guardado[1].Money("SALDO_ANTERIOR") + guardado[1].Money("INSCRICAO") -
                                              guardado[1].Money("BAIXAPGTO") - guardado[1].Money("BAIXACANC"));
}

// Stage 1 over these annexes: a second run gives the same documents and the same file, byte for byte, and keeps a
// stored annex 16 as the user left it.
TEST_F(RestosEBancos, UmaSegundaGeracaoDaOsMesmosAnexos) {
    std::vector<DefinicaoDoAnexo> tabela;
    for (const char* numero : {"16", "20", "21", "22", "23", "24", "25", "27", "28"})
        tabela.push_back(*AnexoPorNumero(Anexos(), QString(numero)));
    MotorDoBalanco motor(Dm(), tabela);
    motor.chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    motor.CarregarAnexos();
    PainelGravado painel;
    ASSERT_TRUE(motor.GerarXML(painel, progress)) << messages.Shown().join('\n').toStdString();
    std::map<QString, QByteArray> primeiros;
    for (const DefinicaoDoAnexo& anexo : tabela)
        primeiros[NomeSimples(anexo, "0000")] = Bytes(NomeSimples(anexo, "0000"));
    Table digitado = Guardado("BG_XML_16_0000.XML");
    digitado[1].Set("TITULO", "Corrigido pelo contador");
    SAVE_XML_DB(Dm().Conexao(), digitado, "BG_XML_16_0000.XML");
    primeiros["BG_XML_16_0000.XML"] = Bytes("BG_XML_16_0000.XML");
    const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
    ASSERT_TRUE(xml);

    ASSERT_TRUE(motor.GerarXML(painel, progress));
    for (const auto& [nome, bytes] : primeiros)
        EXPECT_EQ(Bytes(nome), bytes) << nome.toStdString();
    EXPECT_EQ(motor.GerarXMLBG(painel, progress), xml);

    // In each line of 20, the unprocessed and processed amounts are its cells 9 and 10.
    QStringList primeiraLinha;
    const ArquivoLido arquivo = LeArquivoAnual(*xml);
    for (const ArquivoLido::Anexo* anexo : arquivo.DeNumero("20"))
        for (const ArquivoLido::Grupo& grupo : anexo->grupos)
            if (primeiraLinha.isEmpty() && !grupo.linhas.empty())
                primeiraLinha = grupo.linhas.front().Textos();
    const Table pagos = Guardado("BG_XML_20_0000.XML");
    const Row& linha = pagos[0];
    ASSERT_EQ(primeiraLinha.size(), 15);
    EXPECT_EQ(primeiraLinha[0], "1");
    EXPECT_EQ(primeiraLinha[9], ValorZeroPontoZero(linha.Money("LINHA_RPNPROC")));
    EXPECT_EQ(primeiraLinha[10], ValorZeroPontoZero(linha.Money("LINHA_RPPROC")));
    EXPECT_EQ(primeiraLinha[14], linha.Text("LINHA_DATADOC"));
}

TEST_F(RestosEBancos, UmCredorInvalidoParaAGeracaoEGuardaODocumentoAnterior) {
    Balanco(kConsolidado);
    std::map<QString, Table> anteriores;
    for (const char* numero : {"20", "21", "24", "25"})
        anteriores[numero] = Calcula(numero);
    Execute("UPDATE DESFOR SET INSMF = '11.111.111/1111-11'");
    // A run keeps what it read, the books standing still: the changed books are another run's.
    Balanco(kConsolidado);
    for (const auto& [numero, anterior] : anteriores) {
        SCOPED_TRACE(numero.toStdString());
        const qsizetype antes = messages.Shown(MessageKind::Error).size();
        const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), numero);
        const QString nome = NomeSimples(anexo, "0000");
        EXPECT_FALSE(anexo.ganchos.calcula(*execucao_, nome));
        ASSERT_EQ(messages.Shown(MessageKind::Error).size(), antes + 1);
        EXPECT_TRUE(
            messages.Shown(MessageKind::Error)
                .last()
                .startsWith(
                    "Documento do fornecedor é inválido! Corrija antes de contiunar a geração do XML.\n\nFornecedor: "));
        EXPECT_EQ(Guardado(nome).RowCount(), anterior.RowCount());
    }

    // Stage 1 stops at the first of them and marks it.
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"20"), *AnexoPorNumero(Anexos(), u"22")};
    MotorDoBalanco motor(Dm(), tabela);
    motor.chaves = chaves_;
    motor.CarregarAnexos();
    PainelGravado painel;
    EXPECT_FALSE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.Procura("BG_XML_20_0000.XML")->texto, kErroNaGeracao);
    EXPECT_EQ(painel.Procura("BG_XML_22_0000.XML"), nullptr);
}

TEST_F(RestosEBancos, Anexo21SemAmparoLegalNaoEhRecalculado) {
    Balanco(kConsolidado);
    const Table anterior = Calcula("21");
    std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"21")};
    for (const char* amparo : {"", "  ", "/"}) {
        const qsizetype antes = messages.Shown(MessageKind::Information).size();
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = chaves_;
        motor.chaves.anexo26AmparoLegal = amparo;
        motor.CarregarAnexos();
        PainelGravado painel;
        EXPECT_FALSE(motor.ReGerarXML("BG_XML_21_0000.XML", painel, progress).sucesso);
        ASSERT_EQ(messages.Shown(MessageKind::Information).size(), antes + 1);
        EXPECT_EQ(messages.Shown(MessageKind::Information).last(),
                  "Não foi informado o decreto de Amparo Legal para anulação dos restos à pagar. "
                  "Clique em \"Parâmetros\" e informe.");
        EXPECT_EQ(Guardado("BG_XML_21_0000.XML").RowCount(), anterior.RowCount());
    }
}

TEST_F(RestosEBancos, UmaLeituraQueFalhaDizPorQueEGuardaODocumentoAnterior) {
    struct Caso {
        const char* anexo;
        const char* quebra;
        const char* procedimento;
    };
    for (const Caso& caso : {Caso{"16", "ALTER TABLE CONPLA_TCE DROP TITCO", "Cria_Xml16"},
                             Caso{"27", "ALTER TABLE DESCON_DETALHE DROP BALCO_TCE", "Cria_Xml27"},
                             Caso{"21", "ALTER TABLE DESDIS DROP RPROC", "Cria_Xml21"},
                             Caso{"22", "ALTER TABLE DESFOR DROP CODTIP", "Gera_XML_22_23"}}) {
        SCOPED_TRACE(caso.anexo);
        Balanco(kConsolidado);
        const Table anterior = Calcula(caso.anexo);
        Execute(caso.quebra);
        Balanco(kConsolidado);
        const qsizetype antes = messages.Shown(MessageKind::Error).size();
        const DefinicaoDoAnexo& anexo = *AnexoPorNumero(Anexos(), QString(caso.anexo));
        const QString nome = NomeSimples(anexo, "0000");
        EXPECT_FALSE(anexo.ganchos.calcula(*execucao_, nome));
        ASSERT_EQ(messages.Shown(MessageKind::Error).size(), antes + 1);
        EXPECT_TRUE(messages.Shown(MessageKind::Error)
                        .last()
                        .startsWith(QString("Ocorreu um problema no procedimento %1.\n").arg(caso.procedimento)))
            << messages.Shown(MessageKind::Error).last().toStdString();
        EXPECT_EQ(Guardado(nome).RowCount(), anterior.RowCount());
    }
}

TEST_F(RestosEBancos, ImprimirAsListasAsRefazEGuarda) {
    Balanco(kPrefeitura);
    for (const char* numero : {"20", "21", "22", "23", "24", "27", "28", "16"}) {
        SCOPED_TRACE(numero);
        const QString nome = NomeSimples(*AnexoPorNumero(Anexos(), QString(numero)), "0001");
        const size_t antes = printed.documents.size();
        tela::TelaPorNumero(tela::Telas(), QString(numero))->ganchos.imprime(*execucao_);
        ASSERT_EQ(printed.documents.size(), antes + 1) << messages.Shown().join('\n').toStdString();
        if (QString(numero).toInt() <= 24 && QString(numero) != u"16") {
            const Table guardado = Guardado(nome);
            ASSERT_FALSE(guardado.IsEmpty());
            EXPECT_EQ(test::AmountsWith(printed.Last(), "T O T A L").back(), Soma(guardado, "LINHA_RPTOTAL"));
        }
    }
    // Annex 16 prints the statement itself, whatever its typed lines say.
    Currency saldo;
    for (const Row& linha : execucao_->DividaFlutuante().linhas)
        saldo += linha.Money("SALDO");
    EXPECT_EQ(test::AmountsWith(printed.Last(), "T O T A L").back(), saldo);
}

} // namespace
} // namespace general_balance
