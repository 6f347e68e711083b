#include "demo/municipality/entities.h"
#include "platform/db/transaction.h"
#include "platform/files/file_io.h"
#include "platform/files/zip.h"
#include "sicom/generation/pre_requisitos.h"
#include "sicom/generation/relatorio_erros.h"
#include "tests/sicom/entrega.h"
#include "tests/support/pasta.h"
#include "tests/support/raises.h"

#include <QRegularExpression>

namespace sicom {
namespace {

using test::Day;
using test::HasText;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

class Geracao : public test::SmallBooksTest {
protected:
    Geracao() { Execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL"); }

    Desfecho Gera() { return gerador.Gera_arquivos(pedido, progress, ninguem); }
    Value TravaDoDiario() { return Scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"); }
    // Its PKEMP.
    Value PrimeiroEmpenhoDeMarco() {
        return Scalar(R"(
            SELECT FIRST 1 E.PKEMP FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND E.TPEM = 'OR' AND E.VADEM > 0 AND E.DATAE BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY E.NEMPG)");
    }
    // Hidden ones too, where a temporary file left behind would show.
    QStringList Gravados() const { return QDir(Output()).entryList(QDir::Files | QDir::Hidden); }

    Pedido pedido{.entidade = 1, .mes = 3, .caminho = Output(), .arquivos = QStringList{"IDE", "EMP"}};
    TDmArqs_2020 gerador{Dm()};
    Acompanhamento ninguem;
};

TEST_F(Geracao, ACleanMonthIsPackedAndLocked) {
    pedido.arquivos.reset();
    const test::Entrega entrega(*this, pedido);
    EXPECT_EQ(entrega.Desfecho(), Desfecho::ComSucesso);
    EXPECT_THAT(messages.Shown(), Contains("Arquivos gerados com Sucesso!!!"));
    EXPECT_EQ(TravaDoDiario(), Day(31, 3));

    const ZipReader zip(Output("TCEMS_MENSAL_1_03.zip"));
    QStringList nomes;
    for (const ArquivoGerado& arquivo : entrega.Arquivos()) {
        const QByteArray bytes = ReadWholeFile(Output(arquivo.nome));
        EXPECT_TRUE(zip.Read(arquivo.nome) == bytes) << qPrintable(arquivo.nome);
        EXPECT_EQ(arquivo.linhas, bytes.count('\n'));
        EXPECT_EQ(arquivo.bytes, bytes.size());
        nomes.append(arquivo.nome);
    }
    EXPECT_EQ(zip.Names(), nomes);
    EXPECT_THAT(Gravados(), UnorderedElementsAreArray(nomes << "TCEMS_MENSAL_1_03.zip"));
}

// A run with nothing to write replaces nothing and locks nothing, whatever its kind.
TEST_F(Geracao, ARunOfNoFileSaysSoAndLeavesTheEarlierDeliveryAndTheLock) {
    pedido.arquivos.reset();
    ASSERT_EQ(Gera(), Desfecho::ComSucesso);
    const QByteArray arquivo = ReadWholeFile(Output("TCEMS_MENSAL_1_03.zip"));
    const auto anterior = test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos);
    Execute("UPDATE TABEMPRESA SET TRAVADIARIO = '2020-02-29' WHERE EMPRESA = 1");
    const qsizetype ditas = messages.Shown().size();

    for (const TipoArq tipo : {TipoArq::Mensal, TipoArq::LOA}) {
        pedido.tipo = tipo;
        for (const QStringList& escolhidos : {QStringList(), QStringList{"XYZ"}}) {
            pedido.arquivos = escolhidos;
            EXPECT_EQ(Gera(), Desfecho::Impedida);
            EXPECT_THAT(gerador.Log().Ocorrencias(), IsEmpty());
            EXPECT_THAT(gerador.Arquivos(), IsEmpty());
        }
    }
    EXPECT_EQ(messages.Shown().mid(ditas), QStringList(4, kNenhumArquivoEscolhido));
    EXPECT_EQ(ReadWholeFile(Output("TCEMS_MENSAL_1_03.zip")), arquivo);
    EXPECT_EQ(test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos), anterior);
    EXPECT_EQ(TravaDoDiario(), Day(29, 2));
}

TEST_F(Geracao, AnErrorIsLoggedOnItsLineAndLocksNothing) {
    Execute(R"(UPDATE DESFOR SET INSMF = '' WHERE CODIF = (
        SELECT FIRST 1 E.CODIF FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE F.EMPRESA = 1 AND E.TPEM = 'OR' AND E.DATAE >= '2020-03-01' ORDER BY E.DATAE))");
    const test::Entrega entrega(*this, pedido);

    ASSERT_THAT(entrega.Erros(), Not(IsEmpty()));
    for (const Ocorrencia& erro : entrega.Ocorrencias()) {
        EXPECT_EQ(erro.erro + ' ' + erro.arquivo, "M.EMP.0007 EMP0320.txt");
        EXPECT_EQ(entrega.Registros("EMP").at(erro.linha - 1).Texto(644, 14), "00000000000000");
    }
    EXPECT_THAT(messages.Shown(), ElementsAre("Arquivos gerados com Erro!!!"));
    EXPECT_THAT(Gravados(), Contains("TCEMS_MENSAL_1_03.zip"));
    EXPECT_TRUE(TravaDoDiario().IsNull());
}

// Money kept as DOUBLE PRECISION can hold an amount that no field can.
TEST(GeracaoComValorAbsurdo, EndsTheFileThatMeetsItWithAnEntryAndGoesOn) {
    test::Suite grosso(test::Books::SmallCoarse);
    grosso.Execute("UPDATE TABEMPRESA SET TRAVADIARIO = NULL");
    grosso.Execute(R"(UPDATE DESPES SET VADEM = 1e30 WHERE PKEMP = (
        SELECT FIRST 1 E.PKEMP FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE F.EMPRESA = 1 AND E.TPEM = 'OR' AND E.DATAE BETWEEN '2020-03-01' AND '2020-03-31'))");
    TDmArqs_2020 gerador(grosso.Dm());
    Acompanhamento ninguem;
    const Pedido pedido{.entidade = 1, .mes = 3, .caminho = grosso.Output(), .arquivos = QStringList{"EMP", "IDE"}};
    ASSERT_EQ(gerador.Gera_arquivos(pedido, grosso.progress, ninguem), Desfecho::ComErros)
        << grosso.messages.Shown().join(" | ").toStdString();
    ASSERT_EQ(gerador.Arquivos().size(), 2U);
    const auto situacao = [&](const QString& nome) {
        return std::ranges::find(gerador.Arquivos(), nome, &ArquivoGerado::nome)->situacao;
    };
    // EMP reads all its rows before its first line, so it ends with none: a trailer alone, which the list has always
    // shown as no information, errors or not.
    EXPECT_EQ(situacao("EMP0320.txt"), Situacao::NenhumaInformacao);
    EXPECT_EQ(situacao("IDE.TXT"), Situacao::ComSucesso) << "the other file is written";
    const auto estouros = std::ranges::count_if(gerador.Log().Ocorrencias(), [](const Ocorrencia& o) {
        return o.erro == "M.EMP.9999" && o.arquivo == "EMP0320.txt" && o.tipo == TipoErro::Erro &&
               o.problema.contains("VADEM");
    });
    EXPECT_EQ(estouros, 1);
    EXPECT_THAT(grosso.messages.Shown(), ElementsAre("Arquivos gerados com Erro!!!"));
}

TEST_F(Geracao, AGapInTheConfigurationStopsItBeforeAnyFile) {
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2", "Existem inconsistências", "I.0001"},
        {"UPDATE TABEMPRESA SET TIPO = NULL WHERE EMPRESA = 2", "Existem inconsistências", "I.0002"},
        {"UPDATE TABUNIDADE SET CODAUDESP = NULL WHERE CODLO = (SELECT MIN(CODLO) FROM DESDIS WHERE EXTRA = 'N')",
         "Existem inconsistências", "I.0003"},
        {"UPDATE RECORC_DEDUCOES SET COD_TCE = ''", "Existem inconsistências", "I.0004"},
        {"UPDATE CADCLI SET COD_MUNIC = NULL", "Código do Município não informado", nullptr},
        {"UPDATE TABEMPRESA SET TRAVA = '2020-02-29'", "lançamento do diário razão", nullptr},
        {"UPDATE CONDIA_TCE SET SEQ_SAGRES = NULL WHERE UG = 1 AND DATAE = (SELECT MAX(DATAE) FROM CONDIA_TCE "
         "WHERE UG = 1 AND DATAE BETWEEN '2020-03-01' AND '2020-03-31')",
         "acerto do sequencial", nullptr},
    };
    for (const auto& [estrago, mensagem, codigo] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(estrago);
        EXPECT_EQ(Gera(), Desfecho::Impedida) << estrago;
        EXPECT_THAT(messages.Shown().last(), HasText(mensagem));
        ASSERT_EQ(gerador.Log().ErrosGeral(), codigo ? 1 : 0) << estrago;
        if (codigo) {
            EXPECT_EQ(gerador.Log().Ocorrencias()[0].erro, codigo);
        }
    }
    EXPECT_THAT(Gravados(), IsEmpty());
}

// EMP reads a commitment through its sheet and its creditor, and ANL an annulment through its sheet: without them the
// month's files would leave it out, so the run names it and writes nothing. The other months' are not this run's.
TEST_F(Geracao, ACommitmentTheFilesWouldLeaveOutIsNamedBeforeAnyFile) {
    const db::Parameters empenho = {{"e", PrimeiroEmpenhoDeMarco()}};
    const QString numero = Scalar("SELECT NEMPG FROM DESPES WHERE PKEMP = :e", empenho).Text();
    const struct {
        const char* estrago;
        const char* data;
        const char* codigo; // None when the commitment is another month's.
    } casos[] = {
        {"FICHA = NULL", "2020-03-01", "I.0005"},
        {"FICHA = -1", "2020-03-31", "I.0005"},
        {"FICHA = NULL, TPEM = 'AN', VADEM = -VADEM", "2020-03-31", "I.0005"},
        {"CODIF = NULL", "2020-03-31", "I.0006"},
        {"CODIF = -1", "2020-03-01", "I.0006"},
        {"FICHA = NULL", "2020-02-29", nullptr},
        {"CODIF = NULL", "2020-04-01", nullptr},
    };
    for (const auto& [estrago, data, codigo] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(QString("UPDATE DESPES SET %1, DATAE = '%2' WHERE PKEMP = :e").arg(estrago, data),
                               empenho);
        const Desfecho desfecho = Gera();
        if (!codigo) {
            // What it lost may still leave out its liquidations and payments of the month, which are named so.
            for (const Ocorrencia& ocorrencia : gerador.Log().Ocorrencias())
                EXPECT_THAT(ocorrencia.erro, AnyOf("I.0008", "I.0010")) << estrago << ' ' << data;
            continue;
        }
        EXPECT_EQ(desfecho, Desfecho::Impedida) << estrago;
        EXPECT_EQ(messages.Shown().last(), "Existem inconsistências a serem corrigidas!!!");
        // Its liquidations and payments of the month besides, when it lost its sheet.
        std::vector<Ocorrencia> doEmpenho;
        for (const Ocorrencia& ocorrencia : gerador.Log().Ocorrencias()) {
            if (ocorrencia.erro == codigo)
                doEmpenho.push_back(ocorrencia);
            else
                EXPECT_THAT(ocorrencia.erro, AnyOf("I.0008", "I.0010")) << estrago;
        }
        ASSERT_EQ(doEmpenho.size(), 1U) << estrago;
        const Ocorrencia& ocorrencia = doEmpenho[0];
        EXPECT_EQ(ocorrencia.tipo, TipoErro::Inconsistencia);
        EXPECT_TRUE(ocorrencia.problema.endsWith("para o Empenho " + numero)) << qPrintable(ocorrencia.problema);
        EXPECT_TRUE(ocorrencia.solucao.endsWith("para o Empenho " + numero)) << qPrintable(ocorrencia.solucao);
        EXPECT_THAT(gerador.Arquivos(), IsEmpty());
    }
}

// EMP reads a commitment through its sheet's unit too: a sheet without one, or with one that is not registered, would
// leave its commitments out in silence.
TEST_F(Geracao, ACommitmentWhoseSheetHasNoUnitIsNamedBeforeAnyFile) {
    const db::Parameters empenho = {{"e", PrimeiroEmpenhoDeMarco()}};
    const QString numero = Scalar("SELECT NEMPG FROM DESPES WHERE PKEMP = :e", empenho).Text();
    for (const char* unidade : {"NULL", "'999999'"}) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(
            QString("UPDATE DESDIS SET CODLO = %1 WHERE FICHA = (SELECT FICHA FROM DESPES WHERE PKEMP = :e)")
                .arg(unidade),
            empenho);
        EXPECT_EQ(Gera(), Desfecho::Impedida) << unidade;
        EXPECT_EQ(messages.Shown().last(), "Existem inconsistências a serem corrigidas!!!");
        QStringList nomeados;
        for (const Ocorrencia& ocorrencia : gerador.Log().Ocorrencias()) {
            // The sheet's liquidations and amendments of the month too.
            EXPECT_THAT(ocorrencia.erro, AnyOf("I.0007", "I.0009", "I.0011")) << qPrintable(ocorrencia.problema);
            nomeados.append(ocorrencia.problema);
        }
        EXPECT_THAT(nomeados, Contains("Unidade da ficha da despesa não encontrada para o Empenho " + numero))
            << unidade;
        EXPECT_THAT(gerador.Arquivos(), IsEmpty());
    }
}

// Each file of the month reads its rows through others: a liquidation and a payment through their commitment's sheet,
// of an earlier month or carried, the sheet's unit where the court hears of it, a commitment or annulment its work by
// number. A row whose other row is missing is named, on the month's first and last days, and the run stops; on the
// days just outside it is another month's.
TEST_F(Geracao, EachRowOfTheMonthThatAFileWouldLeaveOutIsNamed) {
    const struct {
        const char* codigo;
        TipoArq tipo;
        const char* alvo;    // K and K2 find the row again, DADO and DADO2 name it.
        const char* estrago; // What it loses, in steps parted by ';'.
        const char* data;    // Moves it to :dia.
        const char* problema;
    } casos[] = {
        {"I.0007", TipoArq::Mensal, R"(
            SELECT FIRST 1 E.PKEMP AS K, E.NEMPG AS DADO FROM DESPES E
            JOIN DESPES G ON G.PKEMP = E.PKEMPA JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND E.VADEM < 0 AND G.TPEM = 'OR' AND G.DATAE < '2020-02-29'
            ORDER BY E.PKEMP)",
         "UPDATE DESDIS SET CODLO = NULL WHERE FICHA = (SELECT FICHA FROM DESPES WHERE PKEMP = :k)",
         "UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :k",
         "Unidade da ficha da despesa não encontrada para o Empenho %1"},
        {"I.0007", TipoArq::Folha, R"(
            SELECT FIRST 1 E.PKEMP AS K, E.NEMPG AS DADO FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.GRUPO = '1' AND E.VADEM > 0 AND E.DATAE BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY E.NEMPG)",
         "UPDATE DESDIS SET CODLO = '999999' WHERE FICHA = (SELECT FICHA FROM DESPES WHERE PKEMP = :k)",
         "UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :k",
         "Unidade da ficha da despesa não encontrada para o Empenho %1"},
        {"I.0008", TipoArq::Mensal, R"(
            SELECT FIRST 1 L.PKEMP AS K, L.NUMSUB AS K2, E.NEMPG AS DADO, L.NUMSUB AS DADO2 FROM LIQUIDACAO L
            JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.BALCO LIKE '3211%' AND L.VADEM > 0
              AND L.DATAE BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY L.PKEMP, L.NUMSUB)",
         "UPDATE DESPES SET FICHA = NULL WHERE PKEMP = :k",
         "UPDATE LIQUIDACAO SET DATAE = :dia WHERE PKEMP = :k AND NUMSUB = :k2",
         "Ficha da despesa não encontrada para a Liquidação %2 do Empenho %1"},
        {"I.0009", TipoArq::Mensal, R"(
            SELECT FIRST 1 L.PKEMP AS K, L.NUMSUB AS K2, E.NEMPG AS DADO, L.NUMSUB AS DADO2 FROM LIQUIDACAO L
            JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND E.DATAE < '2020-02-29' AND L.VADEM > 0
              AND L.DATAE BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY L.PKEMP, L.NUMSUB)",
         "UPDATE DESDIS SET CODLO = NULL WHERE FICHA = (SELECT FICHA FROM DESPES WHERE PKEMP = :k)",
         "UPDATE LIQUIDACAO SET DATAE = :dia WHERE PKEMP = :k AND NUMSUB = :k2",
         "Unidade da ficha da despesa não encontrada para a Liquidação %2 do Empenho %1"},
        {"I.0010", TipoArq::Mensal, R"(
            SELECT FIRST 1 R.PKEMP AS K, R.ORDPG AS K2, E.NEMPG AS DADO, R.ORDPG AS DADO2 FROM RATEIO_PAGAMENTO R
            JOIN DESPES E ON E.PKEMP = R.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE R.EMPRESA = 1 AND F.BALCO LIKE '3211%' AND R.DTLAN BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY R.ORDPG, R.PKEMP)",
         "UPDATE DESPES SET FICHA = -1 WHERE PKEMP = :k",
         "UPDATE RATEIO_PAGAMENTO SET DTLAN = :dia WHERE PKEMP = :k AND ORDPG = :k2",
         "Ficha da despesa não encontrada para a Ordem de Pagamento %2 do Empenho %1"},
        // An order whose value was withheld whole has no payment distribution.
        {"I.0010", TipoArq::Mensal, R"(
            SELECT FIRST 1 S.PKEMP AS K, P.ORDPG AS K2, E.NEMPG AS DADO, P.ORDPG AS DADO2 FROM ORDPAG P
            JOIN SUBORD S ON S.ORDPG = P.ORDPG JOIN DESPES E ON E.PKEMP = S.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND P.DTPAG BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY P.ORDPG)",
         "UPDATE DESPES SET FICHA = NULL WHERE PKEMP = :k; UPDATE ORDPAG SET VALOR = 0, DESCO = 1 WHERE ORDPG = :k2; "
         "DELETE FROM RATEIO_PAGAMENTO WHERE ORDPG = :k2",
         "UPDATE ORDPAG SET DTPAG = :dia WHERE ORDPG = :k2",
         "Ficha da despesa não encontrada para a Ordem de Pagamento %2 do Empenho %1"},
        {"I.0011", TipoArq::Mensal, R"(
            SELECT FIRST 1 A.NLANC AS K, A.FICHA AS DADO, A.NLANC AS DADO2 FROM DESALD A
            JOIN DESDIS F ON F.FICHA = A.FICHA
            WHERE F.EMPRESA = 1 AND A.DTLAN BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY A.NLANC)",
         "UPDATE DESDIS SET CODLO = NULL WHERE FICHA = (SELECT FICHA FROM DESALD WHERE NLANC = :k)",
         "UPDATE DESALD SET DTLAN = :dia WHERE NLANC = :k",
         "Unidade da ficha da despesa não encontrada para a Alteração Orçamentária %2 da Ficha %1"},
        {"I.0012", TipoArq::Mensal, R"(
            SELECT FIRST 1 A.NLANC AS K, A.FICHA AS DADO, A.NLANC AS DADO2 FROM RECEIT A
            JOIN RECDIS B ON B.FICHA = A.FICHA
            WHERE B.EMPRESA = 1 AND B.EXTRA = 'N' AND A.VAREC <> 0 AND A.DTLAN BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY A.NLANC)",
         "UPDATE RECDIS SET CODLOREC = '999999' WHERE FICHA = (SELECT FICHA FROM RECEIT WHERE NLANC = :k)",
         "UPDATE RECEIT SET DTLAN = :dia WHERE NLANC = :k",
         "Unidade da ficha da receita não encontrada para o Lançamento %2 da Ficha %1"},
        {"I.0020", TipoArq::Mensal, R"(
            SELECT FIRST 1 E.PKEMP AS K, E.NEMPG AS DADO, 9999 AS DADO2 FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND E.TPEM = 'OR' AND E.VADEM > 0
              AND E.DATAE BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY E.NEMPG)",
         "UPDATE DESPES SET CODOBRA = 9999 WHERE PKEMP = :k", "UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :k",
         "Obra %2 não encontrada para o Empenho %1"},
        {"I.0020", TipoArq::Mensal, R"(
            SELECT FIRST 1 E.PKEMP AS K, E.NEMPG AS DADO, 9999 AS DADO2 FROM DESPES E
            JOIN DESPES G ON G.PKEMP = E.PKEMPA JOIN DESDIS F ON F.FICHA = E.FICHA
            WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND E.VADEM < 0 AND G.TPEM = 'OR' AND G.DATAE < '2020-02-29'
            ORDER BY E.PKEMP)",
         "UPDATE DESPES SET CODOBRA = 9999 WHERE PKEMP = :k", "UPDATE DESPES SET DATAE = :dia WHERE PKEMP = :k",
         "Obra %2 não encontrada para o Empenho %1"},
    };
    const std::pair<QDate, bool> dias[] = {
        {Day(1, 3), true}, {Day(31, 3), true}, {Day(29, 2), false}, {Day(1, 4), false}};
    const Pedido mensal = pedido;
    for (const auto& [codigo, tipo, alvo, estrago, data, problema] : casos) {
        db::Rows rows = Dm().Conexao().Query(alvo);
        const db::Row* row = rows.Next();
        ASSERT_TRUE(row) << codigo;
        const db::Parameters chave = {{"k", (*row)["K"]}, {"k2", row->Has("K2") ? (*row)["K2"] : Value()}};
        QString esperado = QString(problema).arg(row->Text("DADO"));
        if (row->Has("DADO2"))
            esperado = esperado.arg(row->Text("DADO2"));
        pedido = tipo == TipoArq::Folha ? Pedido{.tipo = tipo, .entidade = 1, .mes = 3, .caminho = Output()} : mensal;
        for (const auto& [dia, nomeado] : dias) {
            const db::Transaction desfeita(Dm().Conexao());
            for (const QString& passo : QString(estrago).split(';'))
                Dm().Conexao().Execute(passo, chave);
            db::Parameters movido = chave;
            movido.emplace_back("dia", dia);
            Dm().Conexao().Execute(data, movido);
            const Desfecho desfecho = Gera();
            QStringList nomeados;
            for (const Ocorrencia& ocorrencia : gerador.Log().Ocorrencias())
                if (ocorrencia.erro == codigo)
                    nomeados.append(ocorrencia.problema);
            const QString caso = QString("%1 %2").arg(codigo, dia.toString(Qt::ISODate));
            if (!nomeado) {
                EXPECT_THAT(nomeados, Not(Contains(esperado))) << qPrintable(caso);
                continue;
            }
            EXPECT_THAT(nomeados, Contains(esperado)) << qPrintable(caso);
            EXPECT_EQ(desfecho, Desfecho::Impedida) << qPrintable(caso);
            EXPECT_THAT(gerador.Arquivos(), IsEmpty()) << qPrintable(caso);
        }
    }
}

// What is typed in a register reaches its file through a key that names another row: a complement its unit, a debt's
// movement its type, a debt its unit, a contract its creditor and works, a bidding its bidders' supplier, a fuel
// requisition its vehicle, a work its unit. A row whose key names nothing would be left out, or written with a unit of
// zeros, while the run said it succeeded; it is named, and the run stops. Moved out of what the month's files read, it
// is not this run's.
TEST_F(Geracao, ATypedRowThatAFileWouldLeaveOutIsNamed) {
    const struct {
        const char* codigo;
        const char* alvo;    // K and K2 find the row again, DADO to DADO4 name it once spoilt.
        const char* estrago; // What it loses.
        const char* fora;    // Where the month's files do not read it.
        const char* problema;
    } casos[] = {
        {"I.0013", R"(
            SELECT FIRST 1 A.PODER AS K, A.ORGAO AS K2, A.PODER AS DADO, A.ORGAO AS DADO2, '99' AS DADO3, '03' AS DADO4
            FROM TCMGO_DCL A WHERE A.EMPRESA = 1 AND A.MESREF = '03' ORDER BY A.PODER, A.ORGAO, A.UNIDADE)",
         "UPDATE TCMGO_DCL SET UNIDADE = '99' WHERE EMPRESA = 1 AND MESREF = '03' AND PODER = :k AND ORGAO = :k2",
         "UPDATE TCMGO_DCL SET EMPRESA = 2 WHERE EMPRESA = 1 AND MESREF = '03'",
         "Unidade Executora %1.%2.%3 não cadastrada, informada no Complemento LRF do mês %4"},
        {"I.0014", R"(
            SELECT FIRST 1 M.CODDIC AS K, M.CODDIC AS DADO, M.MESREF AS DADO2, '05' AS DADO3 FROM TCMGO_DIC_DETALHE M
            JOIN TCMGO_DIC A ON A.CODDIC = M.CODDIC WHERE A.EMPRESA = 1 AND M.MESREF = '03')",
         "UPDATE TCMGO_DIC_DETALHE SET TPDETALHE = '05' WHERE CODDIC = :k AND MESREF = '03'",
         "UPDATE TCMGO_DIC_DETALHE SET MESREF = '04' WHERE CODDIC = :k AND MESREF = '03'",
         "Tipo de Lançamento \"%3\" do mês %2 da Dívida %1 não é Amortização, Cancelamento, Encampação nem Atualização"},
        {"I.0021", R"(
            SELECT FIRST 1 A.CODDIC AS K, A.PODER AS DADO, A.ORGAO AS DADO2, '99' AS DADO3, A.CODDIC AS DADO4
            FROM TCMGO_DIC A WHERE A.EMPRESA = 1 ORDER BY A.CODDIC)",
         "UPDATE TCMGO_DIC SET UNIDADE = '99' WHERE CODDIC = :k", "UPDATE TCMGO_DIC SET EMPRESA = 2 WHERE CODDIC = :k",
         "Unidade Executora %1.%2.%3 não cadastrada, informada na Dívida %4"},
        {"I.0015", R"(
            SELECT FIRST 1 A.CODIGO AS K, A.CODIGO AS DADO FROM CONTRATOS A
            WHERE A.EMPRESA = 1 AND A.DTASSI BETWEEN '2020-03-01' AND '2020-03-31'
              AND NOT EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = A.CODIGO)
            ORDER BY A.CODIGO)",
         "UPDATE CONTRATOS SET CODIF = -1 WHERE CODIGO = :k",
         "UPDATE CONTRATOS SET DTASSI = '2020-04-01', DTENVIO_TCE = NULL WHERE CODIGO = :k",
         "Credor não encontrado para o Contrato %1"},
        {"I.0016", R"(
            SELECT FIRST 1 A.CODIGO AS K, A.CODIGO AS DADO, 999999 AS DADO2 FROM CONTRATOS_OBRA CO
            JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO
            WHERE A.EMPRESA = 1 AND A.DTASSI BETWEEN '2020-03-01' AND '2020-03-31'
              AND NOT EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = A.CODIGO)
            ORDER BY A.CODIGO)",
         "UPDATE CONTRATOS_OBRA SET CODOBRA = 999999 WHERE CONTRATO = :k",
         "UPDATE CONTRATOS SET DTASSI = '2020-04-01', DTENVIO_TCE = NULL WHERE CODIGO = :k",
         "Obra %2 não encontrada para o Contrato %1"},
        {"I.0017", R"(
            SELECT FIRST 1 LI.NUMLIC AS K, FL.CODIF AS K2, LI.NUMERO AS DADO, LI.ANO AS DADO2, 999999 AS DADO3
            FROM PROLICS FL JOIN CADLIC LI ON LI.NUMLIC = FL.NUMLIC
            WHERE LI.COMP = '3' AND LI.DTHOM BETWEEN '2020-03-01' AND '2020-03-31'
              AND EXISTS (SELECT 1 FROM CADLICITACAO LA WHERE LA.NUMLIC = LI.NUMLIC AND LA.EMPRESA = 1)
            ORDER BY LI.NUMLIC, FL.CODIF)",
         "UPDATE PROLICS SET CODIF = 999999 WHERE NUMLIC = :k AND CODIF = :k2",
         "UPDATE CADLIC SET DTHOM = '2020-04-01' WHERE NUMLIC = :k",
         "Fornecedor %3 não encontrado para a Licitação %1/%2"},
        {"I.0018", R"(
            SELECT FIRST 1 I.ID_REQUI AS K, 'ZZZ9Z99' AS DADO, I.ID_REQUI AS DADO2 FROM ICADREQ I
            JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI JOIN CADEST P ON P.CADPRO = I.CADPRO
            WHERE I.EMPRESA = 1 AND P.TIPOPRO IN ('C', 'L') AND I.PLACA IS NOT NULL
              AND R.DTPAG BETWEEN '2020-03-01' AND '2020-03-31'
            ORDER BY I.ID_REQUI)",
         "UPDATE ICADREQ SET PLACA = 'ZZZ9Z99' WHERE ID_REQUI = :k",
         "UPDATE REQUI SET DTPAG = '2020-04-01' WHERE ID_REQUI = :k",
         "Veículo de placa %1 não encontrado para a Requisição %2"},
        {"I.0019", R"(
            SELECT FIRST 1 A.SEQUENCIAL AS K, A.NUMERO AS DADO, A.ANO AS DADO2, '99999999' AS DADO3 FROM CADOBRA A
            WHERE A.EMPRESA = 1 AND EXISTS (SELECT 1 FROM CONTRATOS_OBRA Z JOIN CONTRATOS K ON K.CODIGO = Z.CONTRATO
                                            WHERE Z.CODOBRA = A.SEQUENCIAL AND K.DTASSI BETWEEN '2020-03-01' AND '2020-03-31')
            ORDER BY A.SEQUENCIAL)",
         "UPDATE CADOBRA SET CODLO = '99999999' WHERE SEQUENCIAL = :k",
         "UPDATE CADOBRA SET EMPRESA = 2 WHERE SEQUENCIAL = :k",
         "Unidade Executora \"%3\" não cadastrada para a Obra %1/%2"},
    };
    for (const auto& [codigo, alvo, estrago, fora, problema] : casos) {
        db::Rows rows = Dm().Conexao().Query(alvo);
        const db::Row* row = rows.Next();
        ASSERT_TRUE(row) << codigo;
        const db::Parameters chave = {{"k", (*row)["K"]}, {"k2", row->Has("K2") ? (*row)["K2"] : Value()}};
        QString esperado = problema;
        for (const char* coluna : {"DADO", "DADO2", "DADO3", "DADO4"}) {
            if (row->Has(coluna))
                esperado = esperado.arg(row->Text(coluna));
        }
        for (const bool dentro : {true, false}) {
            const db::Transaction desfeita(Dm().Conexao());
            Dm().Conexao().Execute(estrago, chave);
            if (!dentro)
                Dm().Conexao().Execute(fora, chave);
            const Desfecho desfecho = Gera();
            QStringList nomeados;
            for (const Ocorrencia& ocorrencia : gerador.Log().Ocorrencias())
                if (ocorrencia.erro == codigo)
                    nomeados.append(ocorrencia.problema);
            if (!dentro) {
                EXPECT_THAT(nomeados, IsEmpty()) << codigo;
                continue;
            }
            EXPECT_THAT(nomeados, Contains(esperado)) << codigo;
            EXPECT_EQ(desfecho, Desfecho::Impedida) << codigo;
            EXPECT_EQ(messages.Shown().last(), "Existem inconsistências a serem corrigidas!!!");
            EXPECT_THAT(gerador.Arquivos(), IsEmpty()) << codigo;
        }
    }
}

TEST_F(Geracao, TheScreensOwnChecksNameTheirGap) {
    const std::tuple<TipoArq, const char*, const char*> casos[] = {
        {TipoArq::Mensal, "UPDATE TABUNIDADE SET CODTCE = ''", "Existem unidades da entidade 1"},
        {TipoArq::Mensal, "UPDATE DESPES SET VINGRUPO = '061', NEMPG = 123", "antes de continuar:\n\nEmpenho 123"},
        {TipoArq::Mensal, "UPDATE RECDIS SET VINGRUPO = '503'", "\nLançamento de receita "},
        {TipoArq::Mensal, "UPDATE DESCON_DETALHE SET VINGRUPO = '505'", " - Det. "},
        {TipoArq::Mensal, "UPDATE RECTAB SET COD_TCE = NULL", "De/Para das receitas"},
        {TipoArq::LOA, "UPDATE PPA_CADASTRO SET LEI = NULL", "A lei da LDO"},
        {TipoArq::LOA, "UPDATE PPA_CADASTRO SET LEI = NULL WHERE MODULO = 'PPA'", "A lei do PPA"},
    };
    for (const auto& [tipo, estrago, mensagem] : casos) {
        pedido.tipo = tipo;
        EXPECT_TRUE(ValidaPreRequisitos(Dm(), pedido));
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(estrago);
        ASSERT_FALSE(ValidaPreRequisitos(Dm(), pedido)) << estrago;
        EXPECT_THAT(messages.Shown().last(), HasText(mensagem));
    }
}

// A suite may hold the bank account's code as padded CHAR.
TEST_F(Geracao, TheBankAccountOfAnExtinctSourceIsNamedWithoutBlanks) {
    Execute("UPDATE DESCON_DETALHE SET VINGRUPO = '505', CONTA = CONTA || '   '");
    ASSERT_FALSE(ValidaPreRequisitos(Dm(), pedido));
    EXPECT_TRUE(messages.Shown().last().contains(QRegularExpression("\nCONTA [0-9]+ - Det\\. [0-9]+")))
        << qPrintable(messages.Shown().last());
}

// Neither the file being written when the run stops nor those finished before it replace the earlier ones.
TEST_F(Geracao, ACancelLeavesTheEarlierFilesAndSaysNothing) {
    WriteFileSafely(Output("EMP0320.txt"), "antigo");
    WriteFileSafely(Output("IDE.TXT"), "antigo");
    progress.CancelAtStep(7);
    EXPECT_THROW(Gera(), Cancelled);

    EXPECT_EQ(gerador.Arquivos().back().nome, "EMP0320.txt");
    EXPECT_EQ(gerador.Arquivos().back().situacao, Situacao::SendoPreenchido);
    EXPECT_THAT(Gravados(), ElementsAre("EMP0320.txt", "IDE.TXT"));
    EXPECT_EQ(ReadWholeFile(Output("EMP0320.txt")), "antigo");
    EXPECT_EQ(ReadWholeFile(Output("IDE.TXT")), "antigo");
    EXPECT_THAT(messages.Shown(), IsEmpty());
    EXPECT_TRUE(TravaDoDiario().IsNull());
}

// At a quarter, half and three quarters of a run on books changed since the earlier one.
TEST_F(Geracao, ACancelAnywhereLeavesTheEarlierDeliveryByteForByte) {
    pedido.arquivos.reset();
    ASSERT_EQ(Gera(), Desfecho::ComSucesso);
    const auto anterior = test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos);
    const qint64 passos = progress.Steps();
    Execute("UPDATE TABEMPRESA SET NOME = 'NOVA ' || NOME, ENDERECO = 'RUA NOVA, 1'");

    for (const qint64 passo : {passos / 4, passos / 2, passos * 3 / 4}) {
        test::ScriptedProgress cancela;
        cancela.CancelAtStep(passo);
        EXPECT_THROW(gerador.Gera_arquivos(pedido, cancela, ninguem), Cancelled) << passo;
        EXPECT_EQ(test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos), anterior) << passo;
    }
    ASSERT_EQ(Gera(), Desfecho::ComSucesso);
    EXPECT_NE(test::ArquivosDaPasta(Output(), test::Ocultos::Incluidos), anterior);
}

TEST_F(Geracao, AWriterThatFailsIsMarkedAndEndsTheRunLeavingTheEarlierFiles) {
    WriteFileSafely(Output("IDE.TXT"), "antigo");
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"DROP TABLE RESPONSAVEIS", "EMP", "EMP0320.txt"},
        {"ALTER TABLE VINGRUPO DROP VINGRUPONOME", "DFR", "DFR0320.txt"},
    };
    for (const auto& [estrago, codigo, nome] : casos) {
        Execute(estrago);
        WriteFileSafely(Output(nome), "antigo");
        pedido.arquivos = QStringList{"IDE", codigo};
        EXPECT_THAT([&] { Gera(); }, test::Raises("Os arquivos anteriores da pasta")) << estrago;

        EXPECT_EQ(gerador.Arquivos().back().nome, nome);
        EXPECT_EQ(gerador.Arquivos().back().situacao, Situacao::DadosIncorretos);
        EXPECT_EQ(ReadWholeFile(Output(nome)), "antigo");
        EXPECT_EQ(ReadWholeFile(Output("IDE.TXT")), "antigo");
    }
    EXPECT_THAT(Gravados(), ElementsAre("DFR0320.txt", "EMP0320.txt", "IDE.TXT"));
    EXPECT_THAT(messages.Shown(), IsEmpty());
    EXPECT_TRUE(TravaDoDiario().IsNull());
}

TEST_F(Geracao, AFileThatCannotBeWrittenEndsTheRunUnlocked) {
    QDir(Output()).mkdir("EMP0320.txt");
    EXPECT_THAT([&] { Gera(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("EMP0320.txt")));

    EXPECT_THAT(Gravados(), IsEmpty());
    EXPECT_THAT(messages.Shown(), IsEmpty());
    EXPECT_TRUE(TravaDoDiario().IsNull());
}

// The archive is of the delivery: without it, the month's files are not replaced and the diary is not locked.
TEST_F(Geracao, AnArchiveThatCannotBeWrittenIsNoSuccess) {
    QDir(Output()).mkdir("TCEMS_MENSAL_1_03.zip");
    EXPECT_THAT([&] { Gera(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("TCEMS_MENSAL_1_03.zip")));

    EXPECT_THAT(Gravados(), IsEmpty());
    EXPECT_THAT(messages.Shown(), IsEmpty());
    EXPECT_TRUE(TravaDoDiario().IsNull());
}

TEST_F(Geracao, TheAnnualArchiveTakesTheLawDocumentsThatExist) {
    Execute("UPDATE CADCLI SET COD_MUNIC = 58");
    WriteFileSafely(Output("ldo05820.DOC"), "lei");
    const test::Entrega entrega(*this, {.tipo = TipoArq::LOA, .entidade = 1, .caminhoDoc = Output()});

    const QStringList nomes = ZipReader(Output("TCEMS_LOA_1_00.zip")).Names();
    EXPECT_EQ(nomes.size(), std::ssize(entrega.Arquivos()) + 1);
    EXPECT_EQ(nomes.last(), "ldo05820.DOC");
    EXPECT_TRUE(TravaDoDiario().IsNull());
}

TEST_F(Geracao, TheErrorReportPrintsEveryEntry) {
    LogErros log;
    log.Registra(
        {"M.EMP.0007", "Documento do Credor Inválido", "Documento do Credor não pode ser vazio", "Informe o documento"},
        {}, "EMP0320.txt", 1234);
    log.Registra(
        {"M.ORGAO.0002", "Nenhum gestor", "Verifique", QString("Muito texto. ").repeated(40), TipoErro::Advertencia},
        {}, "ORGAO.TXT");
    PrintRelatorioErros(Dm(), log, "1", "03 - MARÇO");

    EXPECT_EQ(test::LineWith(printed.Last(), "Entidade:"), "Entidade:|1|Mes:|03 - MARÇO");
    // Each entry's block: the error, what it is, where, of what kind, the problem and its solution.
    const QStringList linhas = test::BodyLines(printed.Last());
    const auto primeira = linhas.indexOf("Erro:|M.EMP.0007");
    ASSERT_GE(primeira, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.mid(primeira, 5),
              QStringList({"Erro:|M.EMP.0007", "Descrição:|Documento do Credor Inválido",
                           "Arquivo:|EMP0320.txt|Linha:|1234|Tipo:|ERRO",
                           "Problema:|Documento do Credor não pode ser vazio", "Solução|Informe o documento"}));
    EXPECT_EQ(test::LineWith(printed.Last(), "ORGAO.TXT"), "Arquivo:|ORGAO.TXT|Linha:|0|Tipo:|ADVERTÊNCIA");
}

using Direitos = test::SmallBooksTest;

TEST_F(Direitos, OnlyAUserWithTheEntitysRightMayGenerate) {
    Execute("DELETE FROM PERMISSAO WHERE OPCAO = '2'");
    const auto pode = [&](const DadosUsuario& usuario, int entidade) {
        return ValidaPreRequisitos(Start(usuario), {.entidade = entidade, .mes = 3});
    };
    EXPECT_TRUE(pode({"ANA", "ana", demo::kUsuarioComPermissao}, 1));
    EXPECT_TRUE(HaEntidadePermitida(Dm(), TipoArq::LOA));
    EXPECT_TRUE(pode({"SUPORTE", "suporte@casa", ""}, 2));
    EXPECT_THAT(messages.Shown(), IsEmpty());

    EXPECT_FALSE(pode({"ANA", "ana", demo::kUsuarioComPermissao}, 2));
    EXPECT_FALSE(pode({"RUI", "rui", demo::kUsuarioSemPermissao}, 1));
    EXPECT_FALSE(pode({}, 1));
    EXPECT_FALSE(HaEntidadePermitida(Dm(), TipoArq::Mensal));
    EXPECT_THAT(messages.Shown(), testing::Each(HasText("sem permissão")));
}

class DemoBooks : public test::SmallBooksTest, public testing::WithParamInterface<int> {};

TEST_P(DemoBooks, GiveNoErrorInAnyMonth) {
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_TRUE(ValidaPreRequisitos(Dm(), {.entidade = GetParam(), .mes = mes}));
        const test::Entrega entrega = test::Mensal(*this, GetParam(), mes);
        EXPECT_EQ(entrega.Desfecho(), Desfecho::ComSucesso)
            << "month " << mes << ": " << qPrintable(entrega.Erros().join(' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Entidade, DemoBooks, testing::Range(1, 6));

} // namespace
} // namespace sicom
