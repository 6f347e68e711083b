#include "op_fr/gerador_fr.h"

#include "core/configuration.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "tests/op_fr/entrega_lida.h"
#include "tests/support/raises.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class GeradorFR : public BareBooksTest {
protected:
    GeradorFR() {
        for (const char* codigo :
             {"1000.00.0.0.00", "1100.00.0.0.00", "1700.00.0.0.00", "1718.99.1.1.00", "1718.99.1.1.07",
              "2000.00.0.0.00", "9000.00.0.0.00", "9500.00.0.0.00", "9900.00.0.0.00", "9990.00.0.0.00"})
            Insert("RECTAB (CODRE, NOMRE)", {{codigo, codigo}});
        Insert("RECDIS (FICHA, EXTRA, CODRE, TOTOR)", {{1, "N", "1100.00.0.0.00", 150},
                                                       {2, "N", "1718.99.1.1.07", 50},
                                                       {3, "N", "9500.00.0.0.00", -10},
                                                       {4, "N", "9990.00.0.0.00", 70},
                                                       {5, "S", "1100.00.0.0.00", 999}});
    }

    QString ArquivoDaTabela() { return Dm().Config().Arquivo(Pasta::Tabelas, op_fr::kTabelaDeReceitas); }

    // The lines are numbered from 1, and the court's total follows them.
    void TabelaDoTribunal(const QStringList& descricoes) {
        Table tabela({{"NUMERO", FieldType::Integer}, {"DESCRICAO", FieldType::Text, 255}});
        for (const QString& descricao : descricoes)
            tabela.AppendValues({tabela.RowCount() + 1, descricao});
        tabela.AppendValues({3490, "TOTAL"});
        WriteFileSafely(ArquivoDaTabela(), WriteDataPacket(tabela));
    }
};

TEST_F(GeradorFR, PreencheAsLinhasDoTribunalComOBimestreEOAcumulado) {
    Execute("UPDATE RECTAB SET COD_TCE = '1718.99.1.1.01' WHERE CODRE = '1718.99.1.1.07'");
    Insert("RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, VALOR)", {{2, "1718.99.1.1.07", "9500.00.0.0.00", -10}});
    Insert("RECALP (FICHA, DTLAN, VALOR)", {{1, Day(30, 4), 50}, {1, Day(1, 5), 999}});
    Insert("RECEIT (NLANC, FICHA, DTLAN, VAREC, FICHADEDUZ)", {{1, 1, Day(29, 2), 70, 0},
                                                               {2, 1, Day(1, 3), 20, 0},
                                                               {3, 1, Day(30, 4), 30, 0},
                                                               {4, 1, Day(1, 5), 999, 0},
                                                               {5, 2, Day(2, 3), 15, 0},
                                                               {6, 3, Day(2, 3), -3, 2},
                                                               {7, 5, Day(2, 3), 999, 0}});
    TabelaDoTribunal({"1.0.0.0.00.0.0 - Correntes", "1.1.0.0.00.0.0 - Impostos", "1.7.1.8.99.1.1 - Outras",
                      "1.7.1.8.99.1.1.01 - Emendas", "2.0.0.0.00.0.0 - Capital", "9.0.0.0.0.00.0.0 - Deduções",
                      "9.1.0.0.0.00.0.0 - Das correntes", "9.9.9.0.0.00.0.0 - Anteriores"});

    EXPECT_THAT(GeraFR(*this, 2).Textos(),
                ElementsAreArray({
                    "1|1.0.0.0.00.0.0 - Correntes|200.00|250.00|65.00|26.00|135.00|54.00|115.00",
                    "2|1.1.0.0.00.0.0 - Impostos|150.00|200.00|50.00|25.00|120.00|60.00|80.00",
                    "3|1.7.1.8.99.1.1 - Outras|50.00|50.00|15.00|30.00|15.00|30.00|35.00",
                    "4|1.7.1.8.99.1.1.01 - Emendas|50.00|50.00|15.00|30.00|15.00|30.00|35.00",
                    "5|2.0.0.0.00.0.0 - Capital|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
                    "6|9.0.0.0.0.00.0.0 - Deduções|10.00|10.00|3.00|30.00|3.00|30.00|7.00",
                    "7|9.1.0.0.0.00.0.0 - Das correntes|10.00|10.00|3.00|30.00|3.00|30.00|7.00",
                    "8|9.9.9.0.0.00.0.0 - Anteriores|70.00|70.00|0.00|0.00|0.00|0.00|70.00",
                    "3490|TOTAL|190.00|240.00|62.00|25.83|132.00|55.00|108.00",
                }));
    const AnexoLido anexo = ArquivoLido(Output("FR_2_Bimestre_2020.XML")).Anexo(10);
    EXPECT_THAT(anexo.campos.values(), ElementsAre("Anexo 10 - FR", "10", "5"));
}

TEST_F(GeradorFR, CodigoDoTribunalDeUmTituloEhCortadoNoNivelEOUltimoVence) {
    Execute("UPDATE RECTAB SET COD_TCE = '1718.01.2.1.00' WHERE CODRE = '1100.00.0.0.00'");
    Execute("UPDATE RECTAB SET NOMRE = 'Z' WHERE CODRE = '1100.00.0.0.00'");
    const QString longa = "1.7.0.0.00.0.0 - " + QString(120, 'x');
    TabelaDoTribunal({"1.1.0.0.00.0.0 - Impostos", longa});

    const GrupoLido grupo = GeraFR(*this, 1);
    EXPECT_EQ(grupo.Linha("1").Valor(1), 0_brl);
    EXPECT_EQ(grupo.Linha(longa.left(100)).Valor(1), 150_brl);
}

TEST_F(GeradorFR, TabelaAusenteOuDanificadaOuFalhaDoBancoDeixaOArquivoAnterior) {
    WriteFileSafely(Output("FR_1_Bimestre_2020.XML"), "anterior");
    const auto gera = [&] { GeraFR(*this, 1); };
    EXPECT_THAT(gera, Raises("FiscalizacaoReceita2020_v3.xml"));

    Table outra({{"CODIGO", FieldType::Integer}});
    outra.AppendValues({1});
    for (const QByteArray& conteudo : {WriteDataPacket(outra), WriteDataPacket(outra).chopped(20), QByteArray()}) {
        WriteFileSafely(ArquivoDaTabela(), conteudo);
        EXPECT_THAT(gera, Raises("FiscalizacaoReceita2020_v3.xml"));
    }
    EXPECT_EQ(ReadWholeFile(Output("FR_1_Bimestre_2020.XML")), "anterior");

    TabelaDoTribunal({});
    EXPECT_THAT([&] { GeraFR(*this, 7); }, Raises("Bimestre inválido"));
    Execute("ALTER TABLE RECTAB DROP COD_TCE");
    EXPECT_THAT(gera, Raises("COD_TCE"));
    EXPECT_EQ(ReadWholeFile(Output("FR_1_Bimestre_2020.XML")), "anterior");
}

} // namespace
} // namespace test
