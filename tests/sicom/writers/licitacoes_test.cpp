#include "demo/events.h"
#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

#include <set>

namespace {

using test::Day;
using testing::ElementsAre;
using testing::IsEmpty;

const QStringList kArquivos = {"ABL", "RPL", "HBL", "JGL", "HML", "PRL", "ARP", "DSI"};

// Process 12/2020, judged by item: item 1 in unit 07, items 2 and 3 in unit 08 and in lot A1. Two companies bid in
// its one session; the first wins every item.
class Licitacoes : public test::EmptyBooksTest {
protected:
    Licitacoes() {
        Execute("UPDATE TABUNIDADE SET CODAUDESP = 7 WHERE CODLO = '020201'");
        Execute("UPDATE TABUNIDADE SET CODAUDESP = 8 WHERE CODLO = '020301'");
        Insert("CENTROCUSTO (CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE)",
               {{1, 1, "02", "02", "01"}, {2, 1, "02", "03", "01"}, {3, 2, "01", "01", "01"}});
        Insert("CADUNIMEDIDA (CODIGO, SIGLA, TCEMT_COD)", {{90, "PCT", "05"}});
        Insert("CADEST (CADPRO, DISC1, UNID1)",
               {{"L1", "Papel A4", "PCT"}, {"L2", "Caneta", "UN"}, {"L3", "Lápis", "UN"}});
        Insert(
            "DESFOR (CODIF, NOMEFOR, NOMFOR_FANT, CODTIP, INSMF, INEST, UF, ENDER, BAIRRO, CEPCI, CEP, TELEF, EMAIL, "
            "CARGO)",
            {{9001, "Papelaria Ipê", "Ipê", "01", "11.222.333/0001-81", "283", "MS", "Rua A", "Centro", "Ipê",
              "79995000", "6734001234", "ipe@correio.example", Value()},
             {9002, "Bazar Sul", "Sul", "01", "22.333.444/0001-92", "284", "MS", "Rua B", "Centro", "Ipê", "79995000",
              "6734005678", "sul@correio.example", Value()},
             {9003, "Ana Souza", Value(), "02", "123.456.789-09", Value(), "MS", "Rua C", "Vila Nova", "Ipê",
              "79995000", "6799998888", "ana@correio.example", "Diretora"},
             {9004, "Rui Lima", Value(), "02", "987.654.321-00", Value(), "MS", "Rua D", "Centro", "Ipê", "79995000",
              "6799997777", "rui@correio.example", "Pregoeiro"}});
        Insert("CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, MODLIC, LICITACAO)", {{1, 1, 1, "PE01", "7"}});
        Insert("CADLIC (NUMLIC, EMPRESA, ANO, NUMERO, COMP, DTHOM, DTENV, DATAE, DTREAL, DTADJ, DISCR, DISCR7, "
               "PRAZOEX, PRAZOEXTP, ARTIGO_INCISO, PROCESSO_DATA)",
               {{1, 1, 2020, "000012", "3", Day(16, 3), Day(1, 3), Day(15, 2), Day(10, 3), Day(13, 3),
                 "Aquisição de papel", "Menor Preco Unitario", 12, "M", "ART. 24 INCISO II", Day(2, 2)}});
        Insert("CADLIC_SESSAO (NUMLIC, SESSAO)", {{1, 1}});
        Insert("PUBLICLIC (NUMLIC, CODPUBL, DTPUB, EDITAL, TIPOPUBL)", {{1, 1, Day(16, 2), "S", "Diário Oficial"}});
        Insert("CADLOTELIC (NUMLIC, LOTELIC, DESCR)", {{1, "A1", "Lote de escrita"}});
        Insert("CADPROLIC (NUMLIC, ITEM, ITEMORC, LOTELIC, CADPRO, CODCCUSTO, QUAN1, VAMED1)",
               {{1, 1, 1, Value(), "L1", 1, 3.0, 10_brl},
                {1, 2, 2, "A1", "L2", 2, 2.0, 20_brl},
                {1, 3, 3, "A1", "L3", 2, 4.0, 5.50_brl}});
        Insert("CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC)",
               {{1, 1, 1, 1, Value()}, {1, 1, 2, 2, "A1"}, {1, 1, 3, 3, "A1"}});
        Insert("PROLICS (NUMLIC, SESSAO, CODIF)", {{1, 1, 9001}, {1, 1, 9002}});
        Insert("CADPRO_PROPOSTA (NUMLIC, SESSAO, CODIF, ITEMP, QUAN1)", {{1, 1, 9001, 1, 3.0},
                                                                         {1, 1, 9001, 2, 2.0},
                                                                         {1, 1, 9001, 3, 4.0},
                                                                         {1, 1, 9002, 1, 3.0},
                                                                         {1, 1, 9002, 2, 2.0},
                                                                         {1, 1, 9002, 3, 4.0}});
        Insert("CADPRO_FINAL (NUMLIC, ULT_SESSAO, CODIF, ITEMP, VAUNF, PERCF, SUBEM)",
               {{1, 1, 9001, 1, 9_brl, 10_brl, 1},
                {1, 1, 9001, 2, 18_brl, 10_brl, 1},
                {1, 1, 9001, 3, 5_brl, 9.09_brl, 1},
                {1, 1, 9002, 1, 9.50_brl, 5_brl, 2},
                {1, 1, 9002, 2, 19_brl, 5_brl, 2},
                {1, 1, 9002, 3, 5.25_brl, 4.55_brl, 2}});
    }

    test::Entrega Marco() { return test::Mensal(*this, 1, 3, kArquivos); }

    // Judged as a whole: one status row for the process, and items without lots.
    void JulgaGlobalmente() {
        Execute("UPDATE CADLIC SET DISCR7 = 'menor preco global'");
        Execute("UPDATE CADPROLIC SET LOTELIC = NULL");
        Execute("DELETE FROM CADPRO_STATUS WHERE ITEMP > 1");
        Execute("UPDATE CADPRO_STATUS SET ITEM = NULL, LOTELIC = NULL");
        Execute("DELETE FROM CADPRO_FINAL WHERE ITEMP > 1");
        Execute("UPDATE CADPRO_PROPOSTA SET QUAN1 = 1");
    }

    void FazAdesao(const QString& numero) {
        Execute("UPDATE CADLIC SET REGISTROPRECO = 'S', CARONA = 'S', PROCLIC_ORGAO_CARONA = :n, "
                "NOME_ORGAO_CARONA_RP = 'Consórcio', DTAUTORIZA_CARONA_RP = '2020-02-20', DISCR10 = '31/12/2020'",
                {{"n", numero}});
    }

    const QString processo = "01"
                             "07"
                             "2020"
                             "000000000012";
    const QString daPapelaria = "2"
                                "11222333000181";
    const QString doBazar = "2"
                            "22333444000192";

    // ABL's records 11 of the process judged item by item: the paper alone, then the writing lot's two items.
    QStringList CotadosPorItem() const {
        return {"11" + processo + "0001000115022020Papel A4 PCT 0000000010,000000000003,00050000000000,00",
                "11" + processo + "0001000215022020Lote de escrita 0000000020,000000000002,00010000000000,00",
                "11" + processo + "0001000315022020Lote de escrita 0000000005,500000000004,00010000000000,00"};
    }
};

TEST_F(Licitacoes, ItemsOfEveryUnitGoUnderTheUnitOfTheProcess) {
    const test::Entrega entrega = Marco();
    EXPECT_EQ(entrega.Resumos("ABL", 11), CotadosPorItem());
    EXPECT_THAT(entrega.Resumos("ABL", 12), ElementsAre("12" + processo + "00010001Papel A4 PCT 0000000010,00",
                                                        "12" + processo + "00010002Lote de escrita 0000000020,00",
                                                        "12" + processo + "00010003Lote de escrita 0000000005,50"));

    // JGL knows a proposal on an item by its own item's unit; HML by the process's.
    const QString item2 = "2020000000000012" + daPapelaria + "00010002";
    EXPECT_THAT(entrega.Resumos("JGL", 10)[1], "100108" + item2 + "Caneta 0000000018,000000000002,0001");
    EXPECT_THAT(entrega.Resumos("JGL", 20)[1], "200108" + item2 + "0000000010,00");
    EXPECT_THAT(entrega.Resumos("HML", 10)[1], "100107" + item2 + "Caneta 0000000002,00010000000018,00");
    EXPECT_THAT(entrega.Resumos("HML", 20), ElementsAre("20" + processo + daPapelaria + "000100010000000010,00",
                                                        "20" + processo + daPapelaria + "000100020000000010,00",
                                                        "20" + processo + daPapelaria + "000100030000000009,09"));
    EXPECT_THAT(entrega.Tipos("JGL"), ElementsAre(10, 20, 10, 20, 10, 20, 10, 20, 10, 20, 10, 20, 30));
    EXPECT_THAT(entrega.Tipos("HML"), ElementsAre(10, 20, 10, 20, 10, 20, 30));
    EXPECT_THAT(entrega.Resumos("HML", 30), ElementsAre("30" + processo + daPapelaria + "1603202013032020"));
    EXPECT_THAT(entrega.Resumos("JGL", 30), ElementsAre("30" + processo + "1003202000"));
    EXPECT_THAT(entrega.Erros(), IsEmpty());

    // Items of a lot without a description are described by their products.
    Execute("UPDATE CADLOTELIC SET DESCR = NULL");
    EXPECT_THAT(Marco().Resumos("ABL", 12), ElementsAre("12" + processo + "00010001Papel A4 PCT 0000000010,00",
                                                        "12" + processo + "00010002Caneta UN 0000000020,00",
                                                        "12" + processo + "00010003Lapis UN 0000000005,50"));
}

TEST_F(Licitacoes, TheOpeningRecordSaysHowTheProcessWasRun) {
    Execute("UPDATE CADLIC SET DISCR = 'Aquisição de papel, \"A4\" e lápis', DISCR9 = 'Em 30 dias', "
            "CHAMADAPUB = 'S'");
    Insert("CADPROLIC (NUMLIC, ITEM, CODCCUSTO, VAMED1, TIPOEXECUCAO)", {{1, 0, 3, 1_brl, "Tarefa"}});
    const test::Registro abertura = Marco().Registros("ABL", 10).at(0);
    EXPECT_EQ(abertura.Texto(1, 34), "10" + processo + "6" + "0000000007" + "3");
    EXPECT_EQ(abertura.Texto(35, 32), "01032020"
                                      "15022020"
                                      "16022020"
                                      "01032020");
    EXPECT_EQ(abertura.Texto(67, 2), "12");
    EXPECT_EQ(abertura.Texto(69, 31), "Aquisicao de papel   A4  e lapi");
    EXPECT_EQ(abertura.Texto(569, 8), "4000Nao ");
    EXPECT_EQ(abertura.Texto(823, 7), "20012Em");
    EXPECT_EQ(abertura.Texto(918, 12), QString(10, ' ') + "Me");
    EXPECT_EQ(abertura.Texto(1018, 11), QString(10, ' ') + "1");
}

TEST_F(Licitacoes, JudgedAsAWholeTheProcessIsOneItemEverywhere) {
    JulgaGlobalmente();
    const test::Entrega entrega = Marco();
    const QString todos = "00010001Proposta para todos os itens ";
    EXPECT_THAT(entrega.Resumos("ABL", 11),
                ElementsAre("11" + processo +
                            "0001000115022020Proposta para todos os itens 0000000035,500000000001,00010000000000,00"));
    EXPECT_THAT(entrega.Resumos("JGL", 10),
                ElementsAre("10" + processo + daPapelaria + todos + "0000000009,000000000001,0001",
                            "10" + processo + doBazar + todos + "0000000009,500000000001,0001"));
    EXPECT_THAT(entrega.Resumos("HML", 10),
                ElementsAre("10" + processo + daPapelaria + todos + "0000000001,00010000000009,00"));
    EXPECT_THAT(entrega.Tipos("HML"), ElementsAre(10, 20, 30));
    EXPECT_THAT(entrega.Tipos("HBL"), IsEmpty());
}

TEST_F(Licitacoes, JudgedByLotEachLotIsOneItem) {
    Execute("UPDATE CADLIC SET DISCR7 = 'Menor Preco Global'");
    Execute("UPDATE CADPROLIC SET LOTELIC = 'B2' WHERE ITEM = 1");
    Insert("CADLOTELIC (NUMLIC, LOTELIC, DESCR)", {{1, "B2", "Lote de papel"}});
    Execute("DELETE FROM CADPRO_STATUS WHERE ITEMP = 3");
    Execute("UPDATE CADPRO_STATUS SET ITEM = NULL, LOTELIC = CASE ITEMP WHEN 1 THEN 'B2' ELSE 'A1' END");
    Execute("DELETE FROM CADPRO_FINAL WHERE ITEMP = 3");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(
        entrega.Resumos("ABL", 11),
        ElementsAre("11" + processo + "0001000215022020Lote de escrita 0000000025,500000000001,00010000000000,00",
                    "11" + processo + "0002000115022020Lote de papel 0000000010,000000000001,00010000000000,00"));
    EXPECT_THAT(entrega.Resumos("HML", 10),
                ElementsAre("10" + processo + daPapelaria + "00010002Lote de escrita 0000000001,00010000000018,00",
                            "10" + processo + daPapelaria + "00020001Lote de papel 0000000001,00010000000009,00"));
    EXPECT_THAT(entrega.Tipos("JGL"), ElementsAre(10, 20, 10, 20, 10, 20, 10, 20, 30));
}

TEST_F(Licitacoes, OnlyTheMonthsBiddingReachesTheseFiles) {
    for (const char* fora : {"UPDATE CADLIC SET DTHOM = '2020-04-01'", "UPDATE CADLIC SET COMP = '2'",
                             "UPDATE CADLICITACAO SET EMPRESA = 2", "UPDATE CADLICITACAO SET MODLIC = 'DI02'"}) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(fora);
        const test::Entrega entrega = Marco();
        for (const char* arquivo : {"ABL", "HBL", "JGL", "HML", "PRL", "ARP"})
            EXPECT_THAT(entrega.Registros(arquivo), IsEmpty()) << fora << " " << arquivo;
    }
}

TEST_F(Licitacoes, ItemsOfOtherEntitiesAndUnitsWithoutCodes) {
    Execute("UPDATE CADPROLIC SET CODCCUSTO = 3 WHERE ITEM = 3");
    Insert("TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME)", {{"02", "09", "01", "020901", "Almoxarifado"}});
    Execute("UPDATE CENTROCUSTO SET ORGAO = '09' WHERE CODCCUSTO = 1");
    const test::Entrega entrega = Marco();
    const QString semUnidade = "0100" + processo.mid(4);

    // Lacking a code, the process still has its items, under unit 00.
    EXPECT_THAT(entrega.Tipos("ABL"), ElementsAre(10, 11, 12, 11, 12));
    EXPECT_EQ(entrega.Registros("ABL", 11).at(1).Texto(3, 20), semUnidade);
    EXPECT_THAT(entrega.Tipos("HML"), ElementsAre(10, 20, 10, 20, 30));
    EXPECT_EQ(entrega.Registros("HML", 30).at(0).Texto(3, 20), semUnidade);
    // Whichever entity an item is charged to, its adhesion has it.
    FazAdesao("12");
    EXPECT_THAT(Marco().Tipos("ARP"), ElementsAre(10, 11, 12, 11, 12, 11, 12, 20, 20, 20));
}

TEST_F(Licitacoes, AnItemWhoseCostCentreCodeAnotherEntityUsesTooCountsOnce) {
    Insert("CENTROCUSTO (CODCCUSTO, EMPRESA, PODER, ORGAO, UNIDADE)", {{2, 2, "01", "01", "01"}});
    const test::Entrega porItem = Marco();
    EXPECT_EQ(porItem.Resumos("ABL", 11), CotadosPorItem());
    EXPECT_EQ(porItem.Registros("JGL", 10).at(1).Texto(1, 6), "100108");

    // 10,00 + 20,00 + 5,50.
    JulgaGlobalmente();
    EXPECT_THAT(Marco().Resumos("ABL", 11),
                ElementsAre("11" + processo +
                            "0001000115022020Proposta para todos os itens 0000000035,500000000001,00010000000000,00"));
}

TEST_F(Licitacoes, AQuoteInTheDataIsJustACharacter) {
    Execute(
        "UPDATE CADLOTELIC SET LOTELIC = 'A''1', DESCR = 'Lote d''água' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'x'");
    Execute("UPDATE CADPROLIC SET LOTELIC = 'A''1' WHERE LOTELIC = 'A1'");
    Execute("UPDATE CADPRO_STATUS SET LOTELIC = 'A''1' WHERE LOTELIC = 'A1'");
    Execute("UPDATE CADLIC SET NUMERO = '0''12'");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Tipos("ABL"), ElementsAre(10, 11, 12, 11, 12, 11, 12));
    EXPECT_EQ(entrega.Registros("ABL", 11).at(1).Texto(39, 14), "Lote d aguax  ");
    EXPECT_THAT(entrega.Tipos("HML"), ElementsAre(10, 20, 10, 20, 10, 20, 30));
}

TEST_F(Licitacoes, AProcessWithoutAPublishedNoticeIsLoggedAndWritten) {
    Execute("UPDATE PUBLICLIC SET EDITAL = 'N'");
    const test::Entrega entrega = Marco();
    ASSERT_THAT(entrega.Erros(), ElementsAre("M.ABL.0010"));
    EXPECT_EQ(entrega.Ocorrencias()[0].linha, 1);
    EXPECT_THAT(entrega.Ocorrencias()[0].solucao.toStdString(), testing::HasSubstr("licitação de nº 000012/2020 "));
    EXPECT_EQ(entrega.Registros("ABL", 10).at(0).Texto(51, 8), "00000000");
}

TEST_F(Licitacoes, TheSheetsOfTheRequestsAreSummedByClassification) {
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.30");
    Execute("UPDATE DESDIS SET PROGRAMA = '0002', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = '2003', "
            "FONGRUPO = '1', FONCODIGO = '00', VINGRUPO = '000' WHERE FICHA = :f",
            {{"f", ficha.numero}});
    Insert("CADORC (ID_CADORC, NUMLIC, DTORC)", {{50, 1, Day(3, 2)}});
    Insert("ICADORC (ID_CADORC, ITEM)", {{50, 1}, {50, 2}});
    Insert("ICADORC_FIC (ID_CADORC, ITEM, FICHA, ELEMENTO, DESDOBRO, VINGRUPO, VALOR)",
           {{50, 1, ficha.numero, "30", "16", Value(), 30_brl},
            {50, 2, ficha.numero, "30", "16", Value(), 10.50_brl},
            {50, 2, ficha.numero, "30", "22", "018", 29.50_brl}});
    Insert("CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC)", {{1, 1, 50, 1}, {1, 2, 50, 2}});
    Execute("UPDATE CADLICITACAO SET MODLIC = 'DI01'");

    const test::Entrega direta = Marco();
    const QString chave = "0107000000000012"
                          "2020"
                          "1";
    EXPECT_THAT(direta.Resumos("DSI", 13), ElementsAre("13" + chave + "0002041222003339030161000000000000040,50",
                                                       "13" + chave + "0002041222003339030221000180000000029,50"));
    EXPECT_EQ(direta.Registros("DSI", 12).at(0).Texto(24, 8), "00010001");

    Execute("UPDATE CADLICITACAO SET MODLIC = 'PE01'");
    const test::Entrega licitada = Marco();
    EXPECT_THAT(licitada.Resumos("ABL", 13), ElementsAre("13" + processo + "0412200022003339030161000000000000040,50",
                                                         "13" + processo + "0412200022003339030221000180000000029,50"));
    // The date of its request, where an item has one.
    EXPECT_EQ(licitada.Registros("ABL", 11).at(0).Texto(31, 8), "03022020");
    EXPECT_EQ(licitada.Registros("ABL", 11).at(2).Texto(31, 8), "15022020");
}

TEST_F(Licitacoes, BiddersWithCertificatesThenEveryPartnerThenWhatTheyMayBidFor) {
    Insert("DESFORCRC (CODCRC, DESCCERTIDAO, DOCNUMCRC, DATAEMICRC, DATAFIM)",
           {{5, "Certidão INSS", "555", Day(1, 2), Day(1, 8)},
            {3, "certidão do inss", "333", Day(2, 2), Day(2, 8)},
            {4, "Certificado FGTS", "444", Day(3, 2), Day(3, 8)},
            {6, "Certidão Negativa Trabalhista", "666", Day(4, 2), Day(4, 8)},
            {7, "FGTS", "777", Day(5, 2), Day(5, 8)}});
    Insert("DESFORCRC_LIC (CODCRC, NUMLIC, SESSAO, CODIF)",
           {{5, 1, 1, 9001}, {3, 1, 1, 9001}, {4, 1, 1, 9001}, {6, 1, 1, 9001}, {7, 1, 1, 9002}});
    Insert("DESFOR_SOCIOS (CODIF, CODIF_SOCIO, CARGOSOCIO)", {{9001, 9003, 1}, {9002, 9004, 2}});
    Insert("RECURSO_INTERPOSICAO_LIC (NUMLIC, SESSAO, CODIF, COD_RECURSO, PRAZO_RESPEITADO)",
           {{1, 1, 9001, 9, "S"}, {1, 1, 9001, 7, "N"}});
    Execute("UPDATE DESFOR SET CODTIP = '03', ESTRANGEIRO_DOC = 'AR-123' WHERE CODIF = 9002");
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Tipos("HBL"), ElementsAre(10, 11, 11, 20, 20, 20, 10, 20, 20, 20));
    const test::Registro papelaria = entrega.Registros("HBL", 10).at(0);
    EXPECT_EQ(papelaria.Texto(1, 37), "10" + processo + daPapelaria);
    EXPECT_EQ(papelaria.Texto(781, 113), "00000000000000000333"
                                         "02022020"
                                         "02082020"
                                         "000000000000000000000000000444"
                                         "03022020"
                                         "03082020"
                                         "000000000000666"
                                         "04022020"
                                         "04082020");
    EXPECT_EQ(papelaria.Texto(894, 10), "0103202011");
    EXPECT_EQ(entrega.Registros("HBL", 10).at(1).Texto(894, 10), "0103202022");
    EXPECT_EQ(entrega.Registros("HBL", 10).at(1).Texto(23, 15), "3" + QString(11, '0') + "123");
    EXPECT_THAT(entrega.Resumos("HBL", 11), ElementsAre("11" + processo + "112223330001811000123456789091Ana Souza",
                                                        "11" + processo + "223334440001921000987654321002Rui Lima"));
    EXPECT_EQ(entrega.Registros("HBL", 20).at(1).Texto(1, 53), "20" + processo + daPapelaria + "0103202000010002");

    // Without certificates a bidder is not qualified, though its partners are still reported.
    Execute("DELETE FROM DESFORCRC_LIC WHERE CODIF = 9002");
    EXPECT_THAT(Marco().Tipos("HBL"), ElementsAre(10, 11, 11, 20, 20, 20));
}

TEST_F(Licitacoes, ResponsiblesTakeEveryCommitteeMemberUnderTheFirst) {
    Insert("RESPFASELIC (NUMLIC, CODIF, NOME_FASE)",
           {{1, 9003, "01 - Abertura"}, {1, 9001, "02 - Empresa"}, {1, 9004, "3 - Julgamento"}});
    // The committee's act, the start and the end of its term each on a day of its own.
    Insert("COMISSAO (CODCOMISS, TIPO, PORTARIA, DATA, DT_INI_PI, DT_FIM_PI)",
           {{4, "P", "115/2020", Day(6, 1), Day(8, 1), Day(31, 12)}});
    Insert("LICITCOMISS (NUMLIC, CODCOMISS)", {{1, 4}});
    Insert("MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGO_ENTIDADE, CARGOTP, ESCOLARIDADE)",
           {{4, "Bia Prado", "111.222.333-44", "Presidente", "Diretora", "Cargo Comissão", "Superior - Completo"},
            {4, "Caio Reis", " ", "Equipe de Apoio", "Auxiliar", "Outra", "Primário"}});
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Tipos("RPL"), ElementsAre(10, 20, 20, 10));
    EXPECT_THAT(entrega.Resumos("RPL", 10)[0].toStdString(),
                testing::StartsWith(("10" + processo +
                                     "112345678909Ana Souza Diretora Rua C Vila Nova Ipê "
                                     "MS79995000006799998888ana@correio.example 04")
                                        .toStdString()));
    EXPECT_EQ(entrega.Registros("RPL", 10).at(1).Texto(23, 12), "398765432100");
    EXPECT_EQ(entrega.Registros("RPL", 20).at(0).Texto(23, 46), "23111222333441011520200601202008012020"
                                                                "31122020");
    EXPECT_EQ(entrega.Registros("RPL", 20).at(0).Texto(390, 2), "06");
    EXPECT_EQ(entrega.Registros("RPL", 20).at(1).Texto(23, 2), "22");
    EXPECT_EQ(entrega.Registros("RPL", 20).at(1).Texto(390, 2), "00");
    EXPECT_THAT(entrega.Erros(), ElementsAre("M.RPL.0001", "M.RPL.0002"));
    for (const sicom::Ocorrencia& erro : entrega.Ocorrencias()) {
        EXPECT_EQ(erro.linha, 3);
        EXPECT_EQ(erro.arquivo, "RPL.TXT");
    }

    Execute("DELETE FROM RESPFASELIC WHERE CODIF <> 9001");
    EXPECT_THAT(Marco().Registros("RPL"), IsEmpty());
}

TEST_F(Licitacoes, OnlyTheLastSessionsOpinionsOfAPersonAreReported) {
    Insert("PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECER, PARECERDT, PARECERRESP, PARECERRESPDOC, "
           "PARECERRESPTPDOC)",
           {{1, 1, 3, "X", Day(9, 3), "Rui Lima", "98765432100", "C"},
            {1, 1, 1, "J", Day(8, 3), "Ana Souza", "12345678909", "C"},
            {1, 1, 2, "T", Day(8, 3), "Escritório", "11222333000181", "J"},
            {1, 0, 4, "T", Day(2, 3), "Ana Souza", "12345678909", "C"}});
    const QStringList pareceres = Marco().Resumos("PRL", 10);
    ASSERT_EQ(pareceres.size(), 2);
    EXPECT_TRUE(pareceres[0].startsWith("10" + processo + "08032020312345678909Ana Souza ")) << pareceres[0];
    EXPECT_TRUE(pareceres[1].startsWith("10" + processo + "09032020198765432100Rui Lima ")) << pareceres[1];
}

TEST_F(Licitacoes, AnAdhesionNamesTheRegistrationItJoined) {
    FazAdesao("0042");
    Insert("RESPFASELIC (NUMLIC, CODIF, NOME_FASE)", {{1, 9003, "Aprovação do pedido de adesão (Carona)"}});
    const test::Entrega entrega = Marco();
    EXPECT_THAT(entrega.Erros(), IsEmpty());
    EXPECT_THAT(entrega.Tipos("ARP"), ElementsAre(10, 11, 12, 11, 12, 11, 12, 20, 20, 20));
    const QString chave = "0107004215022020";
    const test::Registro adesao = entrega.Registros("ARP", 10).at(0);
    EXPECT_EQ(adesao.Texto(1, 18), "10" + chave);
    EXPECT_EQ(adesao.Texto(119, 52), "2020000000000012"
                                     "2"
                                     "0000000007"
                                     "20022020"
                                     "31122020"
                                     "1"
                                     "16022020");
    EXPECT_EQ(adesao.Texto(421, 18), "12345678909Ana Sou");
    EXPECT_THAT(entrega.Resumos("ARP", 12)[1], "12" + chave +
                                                   "00010002Caneta 0000000018,000000000002,000000000002,0001"
                                                   "Papelaria Ipê 211222333000181");
    EXPECT_THAT(entrega.Resumos("ARP", 20)[2],
                "20" + chave + "00010003Lápis 0000000009,09Papelaria Ipê 211222333000181");

    // An item's price survey is that of the request its detail names, else the notice's day; a request that only
    // shares the item's number is not it.
    Insert("CADORC (ID_CADORC, NUMLIC, DTORC)", {{50, 1, Day(3, 2)}});
    Insert("ICADORC (ID_CADORC, ITEM)", {{50, 1}, {50, 2}});
    Insert("CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC)", {{1, 1, 50, 1}});
    QStringList pesquisas;
    for (const test::Registro& cotado : Marco().Registros("ARP", 11))
        pesquisas.append(cotado.Texto(27, 8));
    EXPECT_THAT(pesquisas, ElementsAre("03022020", "15022020", "15022020"));
}

TEST_F(Licitacoes, AnAdhesionsFaultsAreLoggedAndItIsWrittenAllTheSame) {
    const struct {
        const char* numero;
        const char* validade;
        std::vector<QString> erros; // Besides the excess of a number written whole.
        const char* escrito;
    } casos[] = {
        {"123", "31/12/2020", {"M.ARP.0002", "M.ARP.0004"}, "0123"},
        {"12345", "31/12/2020", {"M.ARP.0001", "M.ARP.0002", "M.ARP.0004"}, "12345"},
        {"12A", "31/12/2020", {"M.ARP.0001", "M.ARP.0002", "M.ARP.0004"}, "0012"},
        {"", "31/12/2020", {"M.ARP.0001", "M.ARP.0002", "M.ARP.0004"}, "0000"},
        // Leading zeros count among the four characters; beyond any integer of 32 bits nothing fails.
        {"00123", "31/12/2020", {"M.ARP.0001", "M.ARP.0002", "M.ARP.0004"}, "00123"},
        {"0000000000000000012", "31/12/2020", {"M.ARP.0001", "M.ARP.0002", "M.ARP.0004"}, "0000000000000000012"},
        {"12345678901", "31/12/2020", {"M.ARP.0001", "M.ARP.0002", "M.ARP.0004"}, "12345678901"},
        {"42", "trinta de dezembro", {"M.ARP.0002", "M.ARP.0004", "M.ARP.0005"}, "0042"},
    };
    for (const auto& [numero, validade, erros, escrito] : casos) {
        FazAdesao(numero);
        Execute("UPDATE CADLIC SET DISCR10 = :v", {{"v", validade}});
        const test::Entrega entrega = Marco();
        QStringList codigos = entrega.Erros();
        codigos.removeAll("M.ARP.9999");
        EXPECT_THAT(codigos, testing::ElementsAreArray(erros)) << numero;
        const test::Registro adesao = entrega.Registros("ARP", 10).at(0);
        EXPECT_EQ(adesao.Texto(7, static_cast<int>(strlen(escrito))), escrito) << numero;
        for (const sicom::Ocorrencia& erro : entrega.Ocorrencias())
            EXPECT_EQ(erro.arquivo, erro.erro == "M.ARP.9999" ? "ARP0320.txt" : "ARP.TXT");
        if (QString(validade).startsWith("trinta")) {
            EXPECT_EQ(adesao.Texto(154, 8), "00000000");
        }
    }
    // A street without its district.
    FazAdesao("42");
    Insert("RESPFASELIC (NUMLIC, CODIF, NOME_FASE)", {{1, 9003, "Aprovação do pedido de adesão (Carona)"}});
    Execute("UPDATE DESFOR SET BAIRRO = NULL, EMAIL = ' ' WHERE CODIF = 9003");
    EXPECT_THAT(Marco().Erros(), ElementsAre("M.ARP.0003", "M.ARP.0004"));
}

TEST_F(Licitacoes, AWaiverGoesToDsiAlone) {
    Execute("UPDATE CADLICITACAO SET MODLIC = 'DI01'");
    Execute("UPDATE CADLIC SET ARTIGO_INCISO = NULL, PROCESSO_DATA = NULL");
    Insert("RESPFASELIC (NUMLIC, CODIF, NOME_FASE)", {{1, 9003, "01 - Abertura"}, {1, 9001, "02 - Empresa"}});
    Insert("DESFORCRC (CODCRC, DESCCERTIDAO, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM)",
           {{1, "Qualquer", "02", "4321", Day(1, 2), Day(1, 8)}});
    Insert("DESFORCRC_LIC (CODCRC, NUMLIC, SESSAO, CODIF)", {{1, 1, 1, 9001}});
    const test::Entrega entrega = Marco();
    for (const char* arquivo : {"ABL", "HBL", "JGL", "HML", "ARP"})
        EXPECT_THAT(entrega.Registros(arquivo), IsEmpty()) << arquivo;
    EXPECT_THAT(entrega.Erros(), ElementsAre("L.DSI.0010", "L.DSI.0011", "L.DSI.0013"));
    EXPECT_THAT(entrega.Tipos("DSI"), ElementsAre(10, 11, 12, 12, 12, 14, 14, 14));
    const QString chave = "0107000000000012"
                          "2020"
                          "1";
    EXPECT_EQ(entrega.Registros("DSI", 10).at(0).Texto(1, 38), "10" + chave + "00000000" + "2" + "Aquisi");
    EXPECT_THAT(entrega.Resumos("DSI", 12)[1], "12" + chave + "00010002Lote de escrita 0000000020,00");
    const test::Registro vencedor = entrega.Registros("DSI", 14).at(1);
    EXPECT_EQ(vencedor.Texto(1, 46), "14" + chave + daPapelaria + "00010002");
    EXPECT_EQ(vencedor.Texto(164, 50), QString(20, '0') + "0000000000000000" + "00000000000000");
    EXPECT_EQ(vencedor.Texto(200, 46), "000000000000000000000000004321"
                                       "01022020"
                                       "01082020");
    EXPECT_EQ(vencedor.Texto(277, 26), "0000000002,000000000018,00");

    // A public call reports every accredited bidder too.
    Execute("UPDATE CADLICITACAO SET MODLIC = 'IN01', CHAMADAPUB = 'S'");
    const test::Entrega chamada = Marco();
    EXPECT_THAT(chamada.Tipos("DSI"), ElementsAre(10, 11, 12, 12, 12, 14, 14, 14, 15, 15, 15, 15, 15, 15));
    EXPECT_EQ(chamada.Registros("DSI", 15).at(3).Texto(1, 54),
              "150107000000000012202032223334440001920103202000010001");

    // The administrative process's day, and the first publication's.
    Execute("UPDATE CADLIC SET PROCESSO_DATA = '2020-02-05'");
    const test::Registro processo = Marco().Registros("DSI", 10).at(0);
    EXPECT_EQ(processo.Texto(24, 8) + " " + processo.Texto(783, 8), "05022020 16022020");
}

// Across the demo's March, the bidding files tell one story.
using LicitacoesNaDemo = test::SmallBooksTest;

struct Lidos {
    std::multiset<QString> processos; // Year and number.
    std::set<QString> Unicos() const { return {processos.begin(), processos.end()}; }
};

Lidos Processos(const test::Entrega& entrega, const QString& arquivo, int tipo, int coluna) {
    Lidos lidos;
    for (const test::Registro& registro : entrega.Registros(arquivo, tipo))
        lidos.processos.insert(registro.Texto(coluna, 16));
    return lidos;
}

TEST_F(LicitacoesNaDemo, TheBiddingFilesNameTheSameProcesses) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, kArquivos);
    EXPECT_THAT(entrega.Erros(), IsEmpty());
    const std::set<QString> abertos = Processos(entrega, "ABL", 10, 7).Unicos();
    EXPECT_EQ(Processos(entrega, "ABL", 10, 7).processos.size(), abertos.size());
    EXPECT_GE(abertos.size(), 4U); // By item, by lot, as a whole, and the adhesion.
    EXPECT_EQ(Processos(entrega, "JGL", 30, 7).Unicos(), abertos);
    EXPECT_EQ(Processos(entrega, "HML", 30, 7).Unicos(), abertos);

    const auto soDosAbertos = [&](const Lidos& lidos, const char* arquivo) {
        EXPECT_FALSE(lidos.processos.empty()) << arquivo;
        for (const QString& processo : lidos.processos)
            EXPECT_TRUE(abertos.contains(processo)) << arquivo << " " << qPrintable(processo);
    };
    soDosAbertos(Processos(entrega, "RPL", 10, 7), "RPL");
    soDosAbertos(Processos(entrega, "RPL", 20, 7), "RPL");
    soDosAbertos(Processos(entrega, "PRL", 10, 7), "PRL");
    soDosAbertos(Processos(entrega, "HBL", 10, 7), "HBL");
    soDosAbertos(Processos(entrega, "HBL", 11, 7), "HBL");
    soDosAbertos(Processos(entrega, "ARP", 10, 119), "ARP");

    const std::vector<test::Registro> diretos = entrega.Registros("DSI", 10);
    EXPECT_GE(diretos.size(), 2U); // The waiver and the public call.
    for (const test::Registro& direto : diretos)
        EXPECT_FALSE(abertos.contains(direto.Texto(19, 4) + direto.Texto(7, 12)));
}

TEST_F(LicitacoesNaDemo, WinnersAreJudgedProposalsOfPricedItems) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, kArquivos);
    // Process, bidder, lot and item, leaving the unit aside, which differs by design; then the price.
    const auto proposta = [](const test::Registro& r) { return r.Texto(7, 39); };
    std::multiset<QString> julgadas;
    for (const test::Registro& julgada : entrega.Registros("JGL", 10))
        julgadas.insert(proposta(julgada) + julgada.Texto(296, 13));
    std::multiset<QString> homologadas;
    for (const test::Registro& homologada : entrega.Registros("HML", 10)) {
        EXPECT_TRUE(julgadas.contains(proposta(homologada) + homologada.Texto(311, 13)))
            << qPrintable(homologada.Resumo());
        homologadas.insert(homologada.Texto(7, 16) + homologada.Texto(38, 8));
    }
    ASSERT_FALSE(entrega.Registros("ABL", 11).empty());
    for (const test::Registro& cotado : entrega.Registros("ABL", 11))
        EXPECT_EQ(homologadas.count(cotado.Texto(7, 24)), 1U) << qPrintable(cotado.Resumo());

    for (const char* arquivo : {"JGL", "HML"}) {
        const std::vector<test::Registro>& registros = entrega.Registros(arquivo);
        for (std::size_t linha = 0; linha < registros.size(); ++linha) {
            if (registros[linha].Tipo() != 10)
                continue;
            ASSERT_LT(linha + 1, registros.size());
            EXPECT_EQ(registros[linha + 1].Tipo(), 20) << arquivo;
            EXPECT_EQ(registros[linha + 1].Texto(3, 43), registros[linha].Texto(3, 43)) << arquivo;
            EXPECT_NE(linha + 2 < registros.size() ? registros[linha + 2].Tipo() : 30, 20) << arquivo;
        }
    }
}

TEST_F(LicitacoesNaDemo, WhatAProcessByItemCostsIsWhatItsSheetsBear) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"ABL"});
    std::map<QString, Currency> cotado;
    std::map<QString, Currency> dotado;
    std::set<QString> porItem;
    for (const test::Registro& registro : entrega.Registros("ABL")) {
        const QString processo = registro.Texto(7, 16);
        if (registro.Tipo() == 10 && !registro.Texto(929, 100).contains("Global"))
            porItem.insert(processo);
        if (registro.Tipo() == 11)
            cotado[processo] += registro.Valor(289) * registro.Valor(302);
        if (registro.Tipo() == 13)
            dotado[processo] += registro.Valor(50);
    }
    ASSERT_FALSE(porItem.empty());
    for (const QString& processo : porItem) {
        EXPECT_GT(cotado[processo], Currency()) << qPrintable(processo);
        EXPECT_EQ(cotado[processo], dotado[processo]) << qPrintable(processo);
    }
}

} // namespace
