#include "demo/events.h"
#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// One waiver of March, with every value that reaches the file spelled out.
class EMP : public test::EmptyBooksTest {
protected:
    EMP() {
        demo::Books books(Db());
        const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.30");
        const int pkemp = demo::Empenhar(books, {.data = Day(5, 3),
                                                 .ficha = ficha,
                                                 .valor = 1234.56_brl,
                                                 .desdobro = "07",
                                                 .historico = "Pão d'água\r\n e\tleite",
                                                 .licitacao = {"Dispensa", "000012/20", "3"}})
                              .pkemp;
        Execute("DELETE FROM RESPONSAVEIS");
        Insert("RESPONSAVEIS (EMPRESA, CODIGO, NOME, CPF, RESP_EMP, DATA_INICIO, DATA_FIM)",
               {{1, 1, "Saiu Antes", "1", "S", Day(1, 1, 2017), Day(29, 2)},
                {1, 2, "Ana Lúcia", "123.456.789-09", "S", Day(1, 11, 2019), Day(1, 3)}});
        Execute("UPDATE TABEMPRESA SET CODAUDESP = 91 WHERE EMPRESA = 1");
        Execute("UPDATE TABUNIDADE SET CODAUDESP = 7 WHERE CODLO = :u", {{"u", ficha.unidade.codlo}});
        Execute(
            "UPDATE DESDIS SET PROGRAMA = '0002', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = '2003', FONGRUPO = '1', "
            "FONCODIGO = '00' WHERE FICHA = :f",
            {{"f", ficha.numero}});
        Execute(
            "UPDATE DESFOR SET NOME = 'Padaria Ipê', CODTIP = '01', INSMF = '11.222.333/0001-81', TIPO_EMPRESA = 'EPP' "
            "WHERE CODIF = :c",
            {{"c", demo::kFornecedor}});
        Execute("UPDATE DESPES SET NEMPG = 42, PROC = '77/2020', VINGRUPO = '000' WHERE PKEMP = :e", {{"e", pkemp}});
        Execute("UPDATE CONDIA_TCE SET SEQ_SAGRES = 1");
        Insert("CADOBRA (SEQUENCIAL, NUMERO, ANO, CODLO)",
               {{9001, 900, 2019, ficha.unidade.codlo}, {9002, 900, 2020, ficha.unidade.codlo}});
        Insert("CONTRATOS (CODIGO, CONTRATONUM, ANO, EMPRESA, CODLOCO, ASSUNTO, BALCO_DEBITO, DTASSI, CODIF)",
               {{"9016/20", "16A", 2020, 1, ficha.unidade.codlo, 5, "712310200", Day(31, 3), demo::kFornecedor}});
    }

    void Altera(const QString& colunas) {
        Execute("UPDATE DESPES SET " + colunas + " WHERE NEMPG = 42 AND DATAE = '2020-03-05'");
    }
    test::Entrega Marco() { return test::Mensal(*this, 1, 3, {"EMP"}); }

    const QString chave = "0002"
                          "91"
                          "07"
                          "04"
                          "122"
                          "2003"
                          "33903007"
                          "000042";
    const QString doCredor = "05032020"
                             "0000001234,56"
                             "Padaria Ipê 2"
                             "11222333000181"
                             "5"
                             "Pão d'água eleite 12345678909Ana Lúcia";
};

TEST_F(EMP, AWaiverCarriesItsProcessAndTheLawsTextTwice) {
    const test::Entrega entrega = Marco();
    const QString lei = "III - nos casos de guerra ou grave perturbação da ordem ";
    EXPECT_THAT(entrega.Resumos("EMP", 10), ElementsAre("10" + chave +
                                                        "10"
                                                        "03" +
                                                        lei + lei +
                                                        "00000012"
                                                        "2020"
                                                        "00000000000000772020"
                                                        "000"
                                                        "99"
                                                        "01" +
                                                        doCredor));
    EXPECT_THAT(entrega.Resumos("EMP", 11), ElementsAre("11" + chave +
                                                        "100000"
                                                        "0000001234,56"));
    EXPECT_EQ(entrega.Registros("EMP")[0].Texto(251, 3), "III");
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

TEST_F(EMP, UnderAContractThePurchaseIsLeftToTheContract) {
    Altera("CONTRATO = '9016/20', CODOBRA = 900");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Resumos("EMP", 10), ElementsAre("10" + chave + "0000 " + QString(35, u'0') +
                                                        "99"
                                                        "01" +
                                                        doCredor));
    EXPECT_THAT(entrega.Resumos("EMP", 12), ElementsAre("12" + chave +
                                                        "07"
                                                        "0900"
                                                        "2020"
                                                        "0000001234,56"));
    EXPECT_THAT(entrega.Resumos("EMP", 13), ElementsAre("13" + chave +
                                                        "07"
                                                        "00000000000000000016"
                                                        "2020"
                                                        "1"
                                                        "0000001234,56"));

    for (const char* naoEnviado :
         {"DTASSI = '2020-04-01'", "DTASSI = '2019-12-01', BALCO_DEBITO = NULL", "BALCO_DEBITO = '712310900'"}) {
        Execute(QString("UPDATE CONTRATOS SET %1 WHERE CODIGO = '9016/20'").arg(naoEnviado));
        const test::Entrega semContrato = Marco();
        EXPECT_THAT(semContrato.Tipos("EMP"), ElementsAre(10, 11, 12)) << naoEnviado;
        EXPECT_EQ(semContrato.Registros("EMP")[0].Texto(568, 2), "05");
    }
}

TEST_F(EMP, BadDataIsOneCodedEntryOnItsLine) {
    const struct {
        const char* estrago;
        const char* codigo;
        int linha;
    } casos[] = {
        {"UPDATE DESPES SET LICIT = NULL", "M.EMP.0001", 1},
        {"UPDATE DESPES SET LICIT = 'INEXIGIBILIDADE', PROCLIC = NULL, PROC = NULL", "M.EMP.0002", 1},
        {"UPDATE DESPES SET TIPO_FUNDMT = NULL", "M.EMP.0003", 1},
        {"UPDATE DESPES SET TIPO_FUNDMT = 'IV'", "M.EMP.0003", 1},
        {"UPDATE DESPES SET VINGRUPO = '018'", "M.EMP.0004", 2},
        {"UPDATE DESPES SET VINGRUPO = NULL", "M.EMP.0004", 2},
        {"UPDATE DESPES SET CATEC_ANT2 = '4.4.90.51.91'", "M.EMP.0005", 3},
        {"UPDATE DESFOR SET CODTIP = NULL", "M.EMP.0006", 1},
        {"UPDATE DESFOR SET ESTRANGEIRO = 'S', ESTRANGEIRO_DOC = ' '", "M.EMP.0007", 1},
        {"UPDATE DESPES SET PROCLIC = NULL, PROC = '12345/2020'", "M.EMP.0008", 1},
        {"UPDATE DESFOR SET INSMF = '123456789012345'", "M.EMP.9999", 1},
    };
    for (const auto& [estrago, codigo, linha] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(estrago);
        const test::Entrega entrega = Marco();
        ASSERT_THAT(entrega.Erros(), ElementsAre(codigo)) << estrago;
        EXPECT_EQ(entrega.Ocorrencias()[0].linha, linha) << estrago;
    }
}

// The commitment's own element decides its kind: 2 for the debt's elements 21, 22 and 71, 1 for every other.
TEST_F(EMP, TheKindOfCommitmentWalksTheDebtsElements) {
    const std::pair<const char*, const char*> casos[] = {
        {"21", "02"}, {"22", "02"}, {"71", "02"}, {"20", "01"}, {"23", "01"},
        {"70", "01"}, {"72", "01"}, {"30", "01"}, {"12", "01"},
    };
    for (const auto& [elemento, tipo] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Altera(QString("ELEMENTO = '%1'").arg(elemento));
        EXPECT_EQ(Marco().Registros("EMP", 10).at(0).Texto(570, 2), tipo) << elemento;
    }
}

// The creditor's type and size, as the court codes them.
TEST_F(EMP, TheCreditorsTypeAndSizeWalkTheirCodes) {
    const struct {
        const char* credor;
        const char* tipoEPorte;
    } casos[] = {
        {"CODTIP = '01', TIPO_EMPRESA = 'AF'", "21"},
        {"CODTIP = '01', TIPO_EMPRESA = 'EFR'", "22"},
        {"CODTIP = '01', TIPO_EMPRESA = 'MEI'", "23"},
        {"CODTIP = '01', TIPO_EMPRESA = 'ME'", "24"},
        {"CODTIP = '01', TIPO_EMPRESA = 'EPP'", "25"},
        {"CODTIP = '01', TIPO_EMPRESA = 'EMP'", "26"},
        {"CODTIP = '01', TIPO_EMPRESA = 'EGP'", "27"},
        {"CODTIP = '01', TIPO_EMPRESA = 'OUTRAS'", "28"},
        {"CODTIP = '01', TIPO_EMPRESA = NULL", "28"},
        {"CODTIP = '02', TIPO_EMPRESA = NULL", "10"},
        {"CODTIP = '02', TIPO_EMPRESA = 'OUTRAS ME'", "10"},
        {"CODTIP = '02', TIPO_EMPRESA = 'ME'", "14"},
        {"ESTRANGEIRO = 'S', ESTRANGEIRO_DOC = '987', CODTIP = '01', TIPO_EMPRESA = 'EPP'", "35"},
    };
    for (const auto& [credor, tipoEPorte] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(QString("UPDATE DESFOR SET %1 WHERE CODIF = :c").arg(credor),
                               {{"c", demo::kFornecedor}});
        const test::Registro empenho = Marco().Registros("EMP", 10).at(0);
        EXPECT_EQ(empenho.Texto(643, 1) + empenho.Texto(658, 1), tipoEPorte) << credor;
    }
}

using EMPNaDemo = test::SmallBooksTest;

TEST_F(EMPNaDemo, AgreesWithItsSourcesAndWithTheBooks) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"EMP"});
    const Currency empenhado = Scalar(R"(
        SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND E.VADEM > 0 AND E.DATAE BETWEEN '2020-03-01' AND '2020-03-31')")
                                   .Money();
    EXPECT_EQ(entrega.Soma("EMP", 10, 580), empenhado);
    EXPECT_EQ(entrega.Soma("EMP", 11, 40), empenhado);

    // March holds a commitment under a contract and one that pays for a work.
    EXPECT_THAT(entrega.Registros("EMP", 12), Not(IsEmpty()));
    EXPECT_THAT(entrega.Registros("EMP", 13), Not(IsEmpty()));
    const test::Registro* empenho = nullptr;
    for (const test::Registro& registro : entrega.Registros("EMP")) {
        if (registro.Tipo() == 10)
            empenho = &registro;
        if (registro.Tipo() == 13) {
            EXPECT_EQ(empenho->Texto(34, 2) + empenho->Texto(568, 2), "0099");
        }
    }
}

} // namespace
