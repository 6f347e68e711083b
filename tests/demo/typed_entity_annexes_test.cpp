// What the demo books hold of the annexes that the FUNDEB (0005) and the pension institute (0003) type, and of the
// court-ordered payments of "0000": the figures that the annexes' checks and totals must meet, and the teachers'
// workbook that the FUNDEB imports.
#include "core/configuration.h"
#include "core/document_store.h"
#include "core/util/cpf_cnpj.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/files/spreadsheet/workbook.h"
#include "tests/support/suite.h"

namespace {

using AnexosDigitadosDasEntidades = test::SmallBooksTest;

Table Documento(db::Connection& books, const QString& nome) {
    std::optional<Table> documento = LOAD_XML_DB(books, nome);
    if (!documento)
        throw Error(nome + " não está guardado.");
    return *std::move(documento);
}

Currency Linha(const Table& documento, int numero, const char* campo = "VALOR") {
    for (const Row& linha : documento) {
        if (linha.Int("NUMERO") == numero)
            return linha.Money(campo);
    }
    throw Error(QString("Não há linha %1.").arg(numero));
}

TEST_F(AnexosDigitadosDasEntidades, PensionAdministrationMeetsItsCheckAndItsComputedLines) {
    const Table g1 = Documento(Db(), "BG_XML_49_G1_0003.XML");
    const Table g2 = Documento(Db(), "BG_XML_49_G2_0003.XML");
    const Table g3 = Documento(Db(), "BG_XML_49_G3_0003.XML");
    const Table g4 = Documento(Db(), "BG_XML_49_G4_0003.XML");
    EXPECT_EQ(Linha(g1, 3), Linha(g3, 8));
    // 8,450,000.00 at 2 %; 98,400.00 + 52,130.55 + 8,900.00; 310,000.00 + 60,000.00 - 25,000.00 + 18,345.12.
    EXPECT_EQ(Linha(g2, 6), Currency::FromCents(16'900'000));
    EXPECT_EQ(Linha(g3, 8), Currency::FromCents(15'943'055));
    EXPECT_EQ(Linha(g3, 13), Linha(g3, 7) - Linha(g3, 8));
    EXPECT_EQ(Linha(g4, 18), Currency::FromCents(36'334'512));
    for (const Table* grupo : {&g2, &g3, &g4}) {
        for (const Row& linha : *grupo)
            EXPECT_EQ(linha.Int("GRUPO_NUMERO"), 2);
    }
}

TEST_F(AnexosDigitadosDasEntidades, EveryTaxNumberHasValidCheckDigits) {
    const auto valido = [](const QString& numero) {
        const QString digitos = SoNumeros(numero);
        return digitos.size() == 11 ? ValidaCPF(digitos) : ValidaCNPJ(digitos);
    };
    int comPontuacao = 0;
    int emBranco = 0;
    for (const Row& pagamento : Documento(Db(), "BG_XML_33_0000.XML")) {
        for (const char* parte : {"REQUERENTE_CNPJ_CPF", "REQUERIDO_CNPJ_CPF", "BENEFICIARIO_CNPJ_CPF"}) {
            const QString numero = pagamento.Text(parte);
            if (numero.isEmpty()) {
                ++emBranco;
                continue;
            }
            comPontuacao += numero != SoNumeros(numero);
            EXPECT_TRUE(valido(numero)) << numero.toStdString();
        }
    }
    EXPECT_EQ(comPontuacao, 2);
    EXPECT_EQ(emBranco, 2);
    for (const char* documento : {"BG_XML_47_0005.XML", "BG_XML_50_0003.XML"}) {
        for (const Row& linha : Documento(Db(), documento))
            EXPECT_TRUE(ValidaCPF(SoNumeros(linha.Text("CPF")))) << linha.Text("CPF").toStdString();
    }
}

TEST_F(AnexosDigitadosDasEntidades, TheTeachersWorkbookHoldsTheStoredTeachersBetweenHeadingsAndABlankRow) {
    const Configuracao configuracao(Folder().Path());
    const std::vector<Worksheet> planilhas = ReadWorkbook(configuracao.Arquivo(Pasta::Documentos, "BG_47_2019.xls"));
    ASSERT_FALSE(planilhas.empty());
    const Worksheet& folha = planilhas.front();
    const Table guardados = Documento(Db(), "BG_XML_47_0005.XML");
    int cabecalhos = 0;
    int brancas = 0;
    Currency soma;
    QStringList cpfs;
    for (int linha = 1; linha <= folha.RowCount(); ++linha) {
        const Value matricula = folha.Cell(linha, 1);
        if (matricula.IsNull()) {
            ++brancas;
            continue;
        }
        if (matricula.Text() == u"Matrícula") {
            ++cabecalhos;
            continue;
        }
        cpfs << QString::number(folha.Cell(linha, 2).Int64());
        soma += folha.Cell(linha, 7).Money();
    }
    EXPECT_EQ(cabecalhos, 2);
    EXPECT_EQ(brancas, 1);
    ASSERT_EQ(cpfs.size(), guardados.RowCount());
    EXPECT_EQ(cpfs.front().size(), 10); // its leading zero lost
    Currency guardado;
    for (const Row& professor : guardados)
        guardado += professor.Money("VALOR");
    EXPECT_EQ(soma, guardado);
}

} // namespace
