// What the demo books hold for the consolidated general balance: its settings file, the annexes typed for "0000",
// their notes, December's current net revenue and the investments that annex 188 sorts by function.
#include "core/configuration.h"
#include "core/document_store.h"
#include "core/print/notes.h"
#include "platform/base/error.h"
#include "platform/files/ini_file.h"
#include "tests/support/suite.h"

namespace {

using BalancoGeral = test::SmallBooksTest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

QString Tipo(FieldType tipo) {
    switch (tipo) {
    case FieldType::Integer: return "integer";
    case FieldType::Text: return "string";
    case FieldType::Money: return "currency";
    case FieldType::Real: return "float";
    default: return "other";
    }
}

// "TITULO string 100", "LINHA integer 0".
QStringList Campos(const Table& documento) {
    QStringList campos;
    for (const Field& campo : documento.Fields())
        campos << QString("%1 %2 %3").arg(campo.name, Tipo(campo.type)).arg(campo.width);
    return campos;
}

Table Documento(db::Connection& books, const QString& nome) {
    std::optional<Table> documento = LOAD_XML_DB(books, nome);
    if (!documento)
        throw Error(nome + " não está guardado.");
    return *std::move(documento);
}

QStringList Colunas05() {
    QStringList campos{"ENTIDADE integer 0", "LINHA integer 0", "TITULO string 100"};
    for (int coluna = 1; coluna <= 10; ++coluna)
        campos << QString("VALORCOLUNA%1 currency 0").arg(coluna);
    return campos << "FILTRO string 5";
}

const QStringList kCabecalho188{"ENTIDADE integer 0",   "ANEXO_NUMERO integer 0", "ANEXO_DESCRICAO string 100",
                                "ANEXO_TIPO integer 0", "GRUPO_NUMERO integer 0", "GRUPO_DESCRICAO string 100"};

TEST_F(BalancoGeral, TheDocumentsFolderNamesTheLegalAct) {
    const Configuracao configuracao(Folder().Path());
    EXPECT_EQ(IniFile(configuracao.Arquivo(Pasta::Documentos, "parSTN.ini")).Text("BGMS", "AmparoLegal"), "0001/2020");
}

TEST_F(BalancoGeral, AnnexFiveGroupOneIsTypedWithTotalsThatAgree) {
    const Table grupo = Documento(Db(), "BG_XML_05_G1_0000.XML");
    EXPECT_THAT(Campos(grupo), ElementsAreArray(Colunas05()));
    ASSERT_EQ(grupo.RowCount(), 17);
    const auto valor = [&](int linha, int coluna) {
        return grupo[linha - 1].Money(QString("VALORCOLUNA%1").arg(coluna));
    };
    for (int linha = 1; linha <= 17; ++linha) {
        const Row& row = grupo[linha - 1];
        EXPECT_EQ(row.Int("ENTIDADE"), 0);
        EXPECT_EQ(row.Int("LINHA"), linha);
        EXPECT_EQ(row.Text("FILTRO"), (linha == 2 || linha == 6 || linha == 10 || linha == 14) ? "SOMA" : "SQL");
        EXPECT_EQ(valor(linha, 10), valor(linha, 7) + valor(linha, 8) + valor(linha, 9)) << linha;
    }
    for (const int total : {2, 6, 10, 14}) {
        for (int coluna = 1; coluna <= 9; ++coluna) {
            EXPECT_EQ(valor(total, coluna),
                      valor(total + 1, coluna) + valor(total + 2, coluna) + valor(total + 3, coluna))
                << total << " " << coluna;
        }
    }
    // Committed = liquidated + carried; something was spent, and nothing of Auxílio Cultura.
    for (int linha = 3; linha <= 5; ++linha) {
        for (int coluna = 1; coluna <= 10; ++coluna)
            EXPECT_EQ(valor(linha, coluna), valor(linha + 4, coluna) + valor(linha + 12, coluna)) << linha;
    }
    EXPECT_GT(valor(2, 10), Currency());
    EXPECT_EQ(valor(2, 5), Currency());
    EXPECT_EQ(grupo[2].Text("TITULO"), "    Vinculadas a Acoes e Servicos Publicos de Saude");
    EXPECT_EQ(grupo[16].Text("TITULO"), "   Outras Acoes nao vinculadas a Saude/Assistencia Social");
}

TEST_F(BalancoGeral, AnnexFiveListsTheProgrammesOfEachSourceNumberedOnFromGroupOne) {
    int proxima = 18;
    QStringList vazios;
    QString titulos;
    for (int numero = 2; numero <= 9; ++numero) {
        const Table grupo = Documento(Db(), QString("BG_XML_05_G%1_0000.XML").arg(numero));
        EXPECT_THAT(Campos(grupo), ElementsAre("ENTIDADE integer 0", "LINHA integer 0", "TITULO_PROGRAMA string 255",
                                               "TITULO_PROJATIV string 255"));
        ASSERT_FALSE(grupo.IsEmpty()) << numero;
        for (const Row& row : grupo) {
            EXPECT_EQ(row.Int("ENTIDADE"), 0);
            EXPECT_EQ(row.Int("LINHA"), proxima++);
            titulos += row.Text("TITULO_PROGRAMA") + row.Text("TITULO_PROJATIV");
        }
        if (grupo[0].Text("TITULO_PROGRAMA") == "--")
            vazios << QString::number(numero);
    }
    EXPECT_THAT(vazios, ElementsAre("5"));
    for (const char* caracter : {"&", "ç", "“", "”"})
        EXPECT_TRUE(titulos.contains(QString::fromUtf8(caracter))) << caracter;
}

TEST_F(BalancoGeral, AnnexOneEightEightIsTypedWithValidCodesAndTheYearsCommitments) {
    const Table grupo1 = Documento(Db(), "BG_XML_188_G1_0000.XML");
    QStringList campos = kCabecalho188;
    campos << "FUNCAO string 2"
           << "SUBFUNCAO string 3"
           << "DETALHE string 1000";
    for (int coluna = 1; coluna <= 6; ++coluna)
        campos << QString("VALOR%1 currency 0").arg(coluna);
    EXPECT_THAT(Campos(grupo1), ElementsAreArray(campos));
    QStringList funcoes;
    for (const Row& row : grupo1) {
        funcoes << row.Text("FUNCAO");
        EXPECT_EQ(row.Int("ENTIDADE"), 0);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TABFUNCAO WHERE FUNCAO = :funcao", {{"funcao", row.Text("FUNCAO")}}), 1);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TABSUBFUNCAO WHERE SUBFUNCAO = :subfuncao",
                         {{"subfuncao", row.Text("SUBFUNCAO")}}),
                  1);
        EXPECT_TRUE(row.Text("DETALHE").startsWith("Programa : ")) << row.Text("DETALHE").toStdString();
        Currency total;
        for (int coluna = 1; coluna <= 5; ++coluna)
            total += row.Money(QString("VALOR%1").arg(coluna));
        EXPECT_EQ(row.Money("VALOR6"), total);
        // Special charges go wholly to "Operações Especiais".
        EXPECT_EQ(row.Text("FUNCAO") == "28", !row.Money("VALOR3").IsZero()) << row.Text("FUNCAO").toStdString();
    }
    EXPECT_THAT(funcoes, ElementsAre("04", "15", "15", "28"));
    // What was typed for travel, consultancy and other services outside function 28 is what the books committed.
    const auto empenhado = [&](const char* elemento) {
        return Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                      "WHERE F.FUNCAO <> '28' AND F.CATEC STARTING WITH :elemento",
                      {{"elemento", elemento}})
            .Money();
    };
    const auto digitado = [&](const char* coluna) {
        Currency soma;
        for (const Row& row : grupo1)
            soma += row.Money(coluna);
        return soma;
    };
    EXPECT_EQ(digitado("VALOR1"), empenhado("4.4.90.33"));
    EXPECT_EQ(digitado("VALOR2"), empenhado("4.4.90.35"));
    EXPECT_EQ(digitado("VALOR4"), empenhado("4.4.90.39"));

    const Table grupo2 = Documento(Db(), "BG_XML_188_G2_0000.XML");
    campos = kCabecalho188;
    for (const char* texto : {"DESCRICAO", "DESCRICAO2", "DESCRICAO3", "DESCRICAO4", "DESCRICAO5"})
        campos << QString("%1 string 1000").arg(texto);
    campos << "PERCENTUAL float 0"
           << "DESCRICAO6 string 1000"
           << "DESCRICAO7 string 1000"
           << "VALOR2 currency 0";
    EXPECT_THAT(Campos(grupo2), ElementsAreArray(campos));
    ASSERT_EQ(grupo2.RowCount(), 1);
    EXPECT_EQ(grupo2[0].Text("DESCRICAO7"), "0031/20");
    EXPECT_EQ(grupo2[0].Text("DESCRICAO3"), "A");
    EXPECT_FALSE(grupo2[0].Text("DESCRICAO5").isEmpty());
}

TEST_F(BalancoGeral, TheAnnexesNotesStandUnderTheConsolidatedKeyInSeveralLines) {
    for (const int numero : {1036, 1037, 1038}) {
        const std::optional<QString> texto =
            LeTextoDaNota(Db(), {.numero = numero, .tipo = 1000, .chave = "202012100"});
        ASSERT_TRUE(texto) << numero;
        EXPECT_GE(texto->count(u'\n'), 2) << texto->toStdString();
        EXPECT_TRUE(texto->startsWith("Nota 1 - ")) << texto->toStdString();
    }
    const QString texto = *LeTextoDaNota(Db(), {.numero = 1038, .tipo = 1000, .chave = "202012100"});
    for (const char* caracter : {"&", "<", "\"", "“", "”", "ç"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(caracter))) << caracter;
}

TEST_F(BalancoGeral, DecembersCurrentNetRevenueAddsUpItsMonthsAndLines) {
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2020' AND LAYOUT_STN = 'S'"), 34);
    EXPECT_THAT(Lines("SELECT CODIGO, FILTRO, MES1, MES11, MES12 FROM ANEXO_RREO_03 WHERE DESCRICAO = 'MESES'"),
                ElementsAre("0|MES|12020|112020|122020"));
    EXPECT_THAT(Lines(R"(
        SELECT CODIGO FROM ANEXO_RREO_03
        WHERE DESCRICAO <> 'MESES' AND ABS(TOTAL - (MES1 + MES2 + MES3 + MES4 + MES5 + MES6 + MES7 + MES8 + MES9 + MES10
                                                    + MES11 + MES12)) > 0.001)"),
                IsEmpty());
    const auto total = [&](int codigo) {
        return Scalar("SELECT CAST(TOTAL AS NUMERIC(15, 2)) FROM ANEXO_RREO_03 WHERE CODIGO = :codigo",
                      {{"codigo", codigo}})
            .Money();
    };
    EXPECT_EQ(total(29), total(1) - total(25));
    EXPECT_GT(total(29), Currency());
    // Straight from the receipts: the property tax less its restitutions, and the FUNDEB's share with its sign
    // turned.
    EXPECT_EQ(total(3), Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA "
                               "LEFT JOIN RECDIS D ON D.FICHA = R.FICHADEDUZ "
                               "WHERE F.EXTRA = 'N' AND (F.CODRE STARTING WITH '1118.01.1' OR "
                               "(F.CODRE STARTING WITH '9118' AND D.CODRE STARTING WITH '1118.01.1'))")
                            .Money());
    EXPECT_EQ(total(28), -Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA "
                                 "WHERE F.EXTRA = 'N' AND F.CODRE STARTING WITH '95'")
                              .Money());
    EXPECT_EQ(Scalar("SELECT CAST(MES12 AS NUMERIC(15, 2)) FROM ANEXO_RREO_03 WHERE CODIGO = 3"),
              Scalar("SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA WHERE F.EXTRA = 'N' "
                     "AND F.CODRE STARTING WITH '1118.01.1' AND EXTRACT(MONTH FROM R.DTLAN) = 12"));
}

TEST_F(BalancoGeral, InvestmentsOfAnnexOneEightEightAreCommittedPartlyLiquidatedAndPaidUnderTheirFunctions) {
    EXPECT_THAT(Lines(R"(
        SELECT F.FUNCAO, LEFT(F.CATEC, 9), P.NOME, A.NOME,
               IIF(SUM(E.VADEM) > L.VALOR AND L.VALOR > G.VALOR AND G.VALOR > 0, 'em parte', 'não')
        FROM DESPES E
        JOIN DESDIS F ON F.FICHA = E.FICHA
        JOIN TABPROGRAMA P ON P.PROGRAMA = F.PROGRAMA
        JOIN TABPROJATIV A ON A.PROJATIV = F.PROJATIV
        JOIN (SELECT D.FICHA, SUM(V.VADEM) FROM VIEWLIQ V JOIN DESPES D ON D.PKEMP = V.PKEMP GROUP BY 1) L (FICHA, VALOR)
          ON L.FICHA = F.FICHA
        JOIN (SELECT FICHA, SUM(VAPAG) FROM VIEWVAPAG GROUP BY 1) G (FICHA, VALOR) ON G.FICHA = F.FICHA
        WHERE F.CATEC STARTING WITH '4.4.90.33' OR F.CATEC STARTING WITH '4.4.90.35' OR F.CATEC STARTING WITH '4.4.90.39'
        GROUP BY F.FUNCAO, 2, P.NOME, A.NOME, L.VALOR, G.VALOR ORDER BY 1, 2)"),
                ElementsAre("04|4.4.90.33|Gestão Pública Eficiente|Manutenção da Administração e das Finanças|em parte",
                            "04|4.4.90.35|Gestão Pública Eficiente|Manutenção da Administração e das Finanças|em parte",
                            "15|4.4.90.39|Cidade Bem Cuidada|Limpeza e Conservação de Vias|em parte",
                            "28|4.4.90.35|Gestão Pública Eficiente|Serviço da Dívida Contratada|em parte"));
}

} // namespace
