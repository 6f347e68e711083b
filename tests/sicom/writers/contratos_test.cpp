// The contract and works files on the demo's paving contract and cleaning contract, spoilt where a case needs it.
#include "core/util/text.h"
#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Contratos : public test::SmallBooksTest {
protected:
    test::Entrega Marco(const QStringList& arquivos) { return test::Mensal(*this, 1, 3, arquivos); }
};

TEST_F(Contratos, AWorkIsReportedOnceWithItsCoordinatesCutAndItsInspector) {
    const test::Entrega marco = Marco({"COB"});
    ASSERT_EQ(marco.Registros("COB", 10).size(), 1u);
    const test::Registro obra = marco.Registros("COB", 10)[0];
    EXPECT_EQ(obra.Texto(3, 12), "010600122020"); // Its NUMERO, not its SEQUENCIAL.
    EXPECT_EQ(obra.Texto(115, 23), "00204521"
                                   "00546295"
                                   "21"
                                   "04800");
    EXPECT_EQ(obra.Texto(308, 11), Scalar("SELECT CPF FROM CADFISCAL").Text().remove('.').remove('-'));
    EXPECT_THAT(marco.Erros(), IsEmpty());
    EXPECT_THAT(test::Mensal(*this, 1, 6, {"COB"}).Registros("COB"), IsEmpty());
}

TEST_F(Contratos, EveryGapOfAWorkIsLoggedAndTheWorkWrittenAllTheSame) {
    const struct {
        const char* estrago;
        std::vector<QString> codigos;
    } casos[] = {
        {"DESCRICAO = ''", {"M.COB.0001"}},
        {"LAT_INICIAL = NULL, LONG_INICIAL = ' '", {"M.COB.0002", "M.COB.0003"}},
        {"UNIDADE = NULL", {"M.COB.0004"}},
        {"UNIDADE = '99'", {"M.COB.0005"}},
        {"UNIDADE = '02 - metro'", {}},
        {"QUANT = NULL", {"M.COB.0006"}},
        {"LOCALIZACAO = NULL, BAIRRO = NULL", {"M.COB.0007", "M.COB.0008"}},
    };
    for (const auto& [estrago, codigos] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(QString("UPDATE CADOBRA SET %1").arg(estrago), {});
        const test::Entrega entrega = Marco({"COB"});
        EXPECT_THAT(entrega.Erros(), testing::ElementsAreArray(codigos)) << estrago;
        EXPECT_EQ(entrega.Registros("COB", 10).size(), 1u);
    }
    Execute("DELETE FROM CADOBRAFISCAL");
    const test::Entrega semFiscal = Marco({"COB"});
    EXPECT_THAT(semFiscal.Erros(), ElementsAre("M.COB.0009", "M.COB.0010"));
    EXPECT_EQ(semFiscal.Registros("COB", 10)[0].Texto(308, 11), "00000000000");
}

TEST_F(Contratos, ACommitmentOfFebruaryIsTiedToTheContractAndWorkOfMarch) {
    // The same number registered in an earlier year is a work of its own, reported beside this year's.
    Execute("INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO) VALUES (7001, 12, 2019, 1, '020501')");
    const test::Entrega marco = Marco({"EOC"});
    ASSERT_THAT(marco.Tipos("EOC"), ElementsAre(10, 11, 11, 12));
    const auto eoc = marco.Registros("EOC");
    const QString empenho = eoc[0].Texto(3, 31);
    EXPECT_EQ(eoc[1].Texto(3, 31), empenho);
    EXPECT_EQ(eoc[1].Texto(34, 10), "0600122019");
    EXPECT_EQ(eoc[2].Texto(34, 10), "0600122020");
    EXPECT_EQ(eoc[3].Texto(34, 27), "06000000000000000000312020"
                                    "1");
    EXPECT_EQ(eoc[1].Valor(44), eoc[3].Valor(61, 11));
    EXPECT_EQ(eoc[2].Valor(44), eoc[3].Valor(61, 11));
    EXPECT_EQ(eoc[1].Valor(44), Scalar("SELECT VADEM FROM DESPES WHERE CONTRATO = '0031/20' AND DATAE < '2020-03-01'"));

    Execute("DELETE FROM CONTRATOS_OBRA");
    EXPECT_THAT(Marco({"EOC"}).Tipos("EOC"), ElementsAre(10, 12));
    // A key stored with a trailing blank, which the join passes over, names the same contract.
    Execute("UPDATE DESPES SET CONTRATO = CONTRATO || ' ' WHERE CONTRATO = '0031/20'");
    EXPECT_THAT(Marco({"EOC"}).Tipos("EOC"), ElementsAre(10, 12));
    EXPECT_THAT(test::Mensal(*this, 1, 1, {"EOC"}).Registros("EOC"), IsEmpty());
}

TEST_F(Contratos, EachAmendmentEventRepeatsTheContractsChangesOfTheMonth) {
    const test::Entrega marco = Marco({"CON"});
    std::vector<int> daLimpeza;
    for (const test::Registro& registro : marco.Registros("CON")) {
        if (registro.Texto(7, 20).toInt() == 32)
            daLimpeza.push_back(registro.Tipo() * 10 + (registro.Tipo() == 10 ? registro.Texto(78, 1).toInt() : 0));
    }
    EXPECT_THAT(daLimpeza, ElementsAre(102, 210, 220, 240, 103, 210, 220, 240));
    const test::Registro prorrogacao = marco.Registros("CON", 21)[0];
    EXPECT_EQ(prorrogacao.Texto(32, 24), "0001"
                                         "16032020"
                                         "0181"
                                         "30062021");
    const test::Registro apostila = marco.Registros("CON", 24)[0];
    EXPECT_EQ(apostila.Texto(31, 13), "1000120032020");
    EXPECT_EQ(apostila.Valor(44) + 1'500_brl, apostila.Valor(372));
    EXPECT_THAT(marco.Erros(), IsEmpty());

    Execute("UPDATE CONTRATOSAPOSTILAMENTO SET TIPO_APOSTILA = '5'");
    EXPECT_THAT(Marco({"CON"}).Erros(), ElementsAre("M.CON.00013", "M.CON.00013"));
}

// Every date of a contract event from its own column, each a different day. The contract's own event reports the start
// of its validity as its signing, an amendment's the signing itself; without a publication date of its own a contract
// takes its first publication.
TEST_F(Contratos, EachDateOfAContractEventIsItsOwnColumn) {
    Execute("UPDATE CONTRATOS SET DTASSI = '2020-03-10', DTPUBL = '2020-03-13', VIGENI = '2020-03-16', "
            "VIGENF = '2020-12-19' WHERE CODIGO = '0031/20'");
    Execute("UPDATE CONTRATOS SET DTASSI = '2020-01-15', DTPUBL = NULL, VIGENI = '2020-01-22', VIGENF = '2021-01-21' "
            "WHERE CODIGO = '0032/20'");
    Execute("DELETE FROM CONTRATOS_PUBLICACOES");
    Insert("CONTRATOS_PUBLICACOES (CONTRATO, DTPUB)", {{"0032/20", test::Day(20, 1)}, {"0032/20", test::Day(17, 1)}});
    const test::Entrega marco = Marco({"CON"});
    // Number and kind, then signing, publication, start and end.
    QStringList datas;
    for (const test::Registro& registro : marco.Registros("CON", 10)) {
        if (QList<int>{31, 32}.contains(registro.Texto(7, 20).toInt()))
            datas.append(QString("%1/%2 ").arg(registro.Texto(7, 20).toInt()).arg(registro.Texto(78, 1)) +
                         registro.Texto(46, 32));
    }
    EXPECT_THAT(datas, ElementsAre("31/1 16032020"
                                   "13032020"
                                   "16032020"
                                   "19122020",
                                   "32/2 15012020"
                                   "17012020"
                                   "22012020"
                                   "21012021",
                                   "32/3 15012020"
                                   "17012020"
                                   "22012020"
                                   "21012021"));
    // The amendments' own records take the day each amendment was made.
    const auto diaDe = [&](int tipo, int coluna) {
        QStringList dias;
        for (const test::Registro& registro : marco.Registros("CON", tipo))
            if (registro.Texto(7, 20).toInt() == 32)
                dias.append(registro.Texto(coluna, 8));
        return dias;
    };
    EXPECT_THAT(diaDe(21, 36), ElementsAre("16032020", "16032020"));
    EXPECT_THAT(diaDe(22, 36), ElementsAre("18032020", "18032020"));
    EXPECT_THAT(diaDe(24, 36), ElementsAre("20032020", "20032020"));
}

TEST_F(Contratos, ACancellationFollowsOnlyItsOwnEvent) {
    const test::Entrega maio = test::Mensal(*this, 1, 5, {"CON"});
    std::vector<int> daLimpeza;
    for (const test::Registro& registro : maio.Registros("CON")) {
        if (registro.Texto(7, 20).toInt() == 32)
            daLimpeza.push_back(registro.Tipo());
    }
    EXPECT_THAT(daLimpeza, ElementsAre(10, 23));
    const test::Registro cancelamento = maio.Registros("CON", 23)[0];
    EXPECT_EQ(cancelamento.Texto(36, 16), "1205202012052020");
    const Currency valor = Scalar("SELECT VALCON FROM CONTRATOS WHERE CODIGO = '0032/20'").Money();
    const Currency aditado = Scalar("SELECT SUM(VALOR) FROM CONTRATOSADITAMENTO WHERE CONTRATO = '0032/20'").Money();
    EXPECT_EQ(cancelamento.Valor(66), valor + aditado);
    EXPECT_EQ(cancelamento.Valor(53),
              -Scalar("SELECT VALOR FROM CONTRATOSADITAMENTO WHERE TERMO = '00000/00'").Money());
}

TEST_F(Contratos, AWaiverReportsItsLegalBasisAndItsAdministrativeProcess) {
    Execute("UPDATE CONTRATOS SET MODALI = 'DISPENSA DE LICITAÇÃO', PROCLIC = NULL, NPROLI = '0012/2017', "
            "INCISO = '4' WHERE CODIGO = '0031/20'");
    const auto obras = [&] {
        const test::Entrega entrega = Marco({"CON"});
        return std::pair(entrega.Registros("CON", 10)[0], entrega.Erros());
    };
    const auto [dispensa, semErros] = obras();
    EXPECT_EQ(dispensa.Texto(398, 4), "1004");
    EXPECT_TRUE(dispensa.Texto(402, 249).startsWith("IV - nos casos de emergência"));
    EXPECT_EQ(dispensa.Texto(651, 245), dispensa.Texto(402, 245));
    EXPECT_EQ(dispensa.Texto(896, 12), "00000012"
                                       "2020");
    EXPECT_THAT(semErros, IsEmpty());

    Execute("UPDATE CONTRATOS SET INCISO = 'IV' WHERE CODIGO = '0031/20'");
    const auto [invalido, erros] = obras();
    EXPECT_THAT(erros, ElementsAre("M.CON.0004"));
    EXPECT_EQ(invalido.Texto(400, 2), "00");
    EXPECT_EQ(invalido.Texto(402, 494).trimmed(), "");

    // Where the bidding process is 0, the administrative one stands in for it: beyond any integer of 32 bits it keeps
    // all its digits but the leading zeros, and the excess is logged.
    Execute("UPDATE CONTRATOS SET INCISO = '4', PROCLIC = '000000/20', NPROLI = '000050000000002/2019' "
            "WHERE CODIGO = '0031/20'");
    const auto [longo, excesso] = obras();
    EXPECT_THAT(excesso, ElementsAre("M.CON.9999"));
    EXPECT_EQ(longo.Texto(896, 39), "500000000022019"
                                    "2020"
                                    "00000500000000022019");
}

TEST_F(Contratos, OnlyTheContractsOwnRecordTakesAForeignerMarkedInLowerCase) {
    Execute("UPDATE DESFOR SET ESTRANGEIRO = 's', ESTRANGEIRO_DOC = 'P-1234567'");
    const test::Entrega marco = Marco({"CON"});
    QStringList porEvento; // Kind of event, kind of creditor, document.
    for (const test::Registro& registro : marco.Registros("CON", 10)) {
        if (QList<int>{31, 32}.contains(registro.Texto(7, 20).toInt()))
            porEvento.append(registro.Texto(78, 1) + registro.Texto(397, 1) + " " + registro.Texto(32, 14));
    }
    const QString cnpj = SoNumeros(
        Scalar("SELECT D.INSMF FROM DESFOR D JOIN CONTRATOS K ON K.CODIF = D.CODIF WHERE K.CODIGO = '0032/20'").Text());
    EXPECT_THAT(porEvento, ElementsAre("13 00000001234567", "22 " + cnpj.rightJustified(14, u'0'),
                                       "32 " + cnpj.rightJustified(14, u'0')));
}

TEST_F(Contratos, AContractWithoutUnitFindsNoDetailsUnder00) {
    Execute("UPDATE CONTRATOS SET CODLOCO = NULL WHERE CODIGO = '0032/20'");
    const test::Entrega marco = Marco({"CON"});
    EXPECT_THAT(marco.Erros(), ElementsAre("M.CON.0001", "M.CON.0001"));
    EXPECT_THAT(marco.Registros("CON", 21), IsEmpty());
    EXPECT_EQ(marco.Registros("CON", 10)[1].Texto(5, 2), "00");
}

using Complementos = test::SmallBooksTest;

TEST_F(Complementos, ThePensionFundSendsTheProjectionOfItsPlan) {
    const auto par = [&] { return test::Mensal(*this, 3, 3, {"PAR"}); };
    const int previdenciario = Scalar("SELECT COUNT(*) FROM LDO_PROJECAO WHERE COD <= 1000").Int();
    const int todas = Scalar("SELECT COUNT(*) FROM LDO_PROJECAO").Int();
    ASSERT_GT(previdenciario, 0);
    ASSERT_GT(todas, previdenciario);
    const test::Entrega plano = par();
    EXPECT_EQ(plano.Registros("PAR").size(), static_cast<std::size_t>(previdenciario));
    EXPECT_EQ(plano.Registros("PAR")[0].Texto(3, 6), "032020");
    EXPECT_EQ(plano.Soma("PAR", 10, 9), Scalar("SELECT SUM(REPRE) FROM LDO_PROJECAO WHERE COD <= 1000").Money());
    EXPECT_THAT(plano.Erros(), IsEmpty());

    Execute("UPDATE TABEMPRESA SET TIPO_PLANO_PREV = 'F' WHERE EMPRESA = 3");
    EXPECT_EQ(par().Registros("PAR").size(), static_cast<std::size_t>(todas - previdenciario));
    Execute("UPDATE TABEMPRESA SET TIPO_PLANO_PREV = NULL WHERE EMPRESA = 3");
    const test::Entrega semPlano = par();
    EXPECT_EQ(semPlano.Registros("PAR").size(), static_cast<std::size_t>(todas));
    ASSERT_THAT(semPlano.Erros(), ElementsAre("M.PAR.0001"));
    EXPECT_EQ(semPlano.Ocorrencias()[0].arquivo, "PAR.TXT");
    EXPECT_EQ(semPlano.Desfecho(), test::Mensal(*this, 3, 3, {"AAL"}).Desfecho());
}

TEST_F(Complementos, OtherEntitiesAndTheEmptyFilesHoldTheTrailerAlone) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"PAR", "AAL", "DMR"});
    EXPECT_THAT(entrega.Registros("PAR"), IsEmpty());
    EXPECT_THAT(entrega.Registros("AAL"), IsEmpty());
    EXPECT_THAT(entrega.Registros("DMR"), IsEmpty());
    EXPECT_THAT(entrega.Erros(), IsEmpty());
}

} // namespace
