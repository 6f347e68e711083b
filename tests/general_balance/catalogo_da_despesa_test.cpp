// The worksheets of expense by nature: their lines, texts and keys as the court publishes them.
#include "general_balance/anexos/catalogo_da_despesa.h"

#include <gtest/gtest.h>

#include <set>

namespace general_balance {
namespace {

const LinhaDaDespesa& Linha(const std::vector<LinhaDaDespesa>& linhas, int numero) {
    return linhas.at(static_cast<size_t>(numero - 1));
}

TEST(CatalogoDaDespesa, EachExerciseHasItsWorksheet) {
    EXPECT_EQ(CatalogoDoExercicio(2018), CatalogoDaDespesa::Ate2019);
    EXPECT_EQ(CatalogoDoExercicio(2019), CatalogoDaDespesa::Ate2019);
    EXPECT_EQ(CatalogoDoExercicio(2020), CatalogoDaDespesa::De2020);
    EXPECT_EQ(CatalogoDoExercicio(2017), std::nullopt);
    EXPECT_EQ(CatalogoDoExercicio(2021), std::nullopt);
}

TEST(CatalogoDaDespesa, LinesAreNumberedWithoutGapsAndEndInTheTotal) {
    for (const auto& [catalogo, tamanho] :
         {std::pair{CatalogoDaDespesa::Ate2019, 654}, {CatalogoDaDespesa::De2020, 712}}) {
        const std::vector<LinhaDaDespesa> linhas = LinhasDaDespesa(catalogo);
        ASSERT_EQ(linhas.size(), static_cast<size_t>(tamanho));
        std::set<QString> chaves;
        for (const LinhaDaDespesa& linha : linhas) {
            EXPECT_EQ(linha.numero, &linha - linhas.data() + 1);
            chaves.insert(ChaveDaLinhaDaDespesa(linha.texto));
        }
        EXPECT_EQ(chaves.size(), linhas.size()) << "keys are unique";
        EXPECT_EQ(linhas.back().texto, "TOTAL");
        EXPECT_EQ(ChaveDaLinhaDaDespesa(linhas.back().texto), "TOTALGERAL");
    }
}

// The lines follow the code order, so that each category is followed by its groups, each group by its modalities and
// each modality by its elements; only line 152 of the 2018-2019 worksheet stands among the rows of another modality.
TEST(CatalogoDaDespesa, CodesFollowTheCodeOrder) {
    for (const CatalogoDaDespesa catalogo : {CatalogoDaDespesa::Ate2019, CatalogoDaDespesa::De2020}) {
        const std::vector<QString> codigos = CodigosDaDespesa(catalogo);
        std::vector<int> foraDeOrdem;
        for (size_t i = 1; i < codigos.size(); ++i)
            if (codigos[i] <= codigos[i - 1])
                foraDeOrdem.push_back(static_cast<int>(i) + 1);
        EXPECT_EQ(foraDeOrdem, catalogo == CatalogoDaDespesa::Ate2019 ? std::vector<int>{152} : std::vector<int>{});
    }
    const std::vector<LinhaDaDespesa> ate2019 = LinhasDaDespesa(CatalogoDaDespesa::Ate2019);
    EXPECT_EQ(Linha(ate2019, 152).texto, "3.3.41.91.00 - Sentenças Judiciais");
    EXPECT_EQ(ChaveDaLinhaDaDespesa(Linha(ate2019, 152).texto), "33419100");
    EXPECT_EQ(Linha(LinhasDaDespesa(CatalogoDaDespesa::De2020), 161).codigo, "3.3.45.91.00");
}

TEST(CatalogoDaDespesa, WorksheetsDifferByTheCourtsCodes) {
    const std::vector<QString> ate2019 = CodigosDaDespesa(CatalogoDaDespesa::Ate2019);
    const std::vector<QString> de2020 = CodigosDaDespesa(CatalogoDaDespesa::De2020);
    const std::set<QString> a(ate2019.begin(), ate2019.end()), b(de2020.begin(), de2020.end());
    std::vector<QString> soAte2019, so2020;
    std::ranges::set_difference(a, b, std::back_inserter(soAte2019));
    std::ranges::set_difference(b, a, std::back_inserter(so2020));
    EXPECT_EQ(soAte2019,
              (std::vector<QString>{"3.3.41.91.00", "3.3.60.39.00", "3.3.60.40.00", "4.4.60.41.00", "4.4.60.42.00",
                                    "4.4.60.43.00", "4.4.60.81.00", "4.5.60.00.00", "4.5.60.41.00", "4.5.60.92.00"}));
    EXPECT_EQ(so2020.size(), 68u);
}

// The texts the court's worksheets quote, at their lines: the categories, groups and reserve rows, and the lines that
// depart from the usual names.
TEST(CatalogoDaDespesa, TextsStandAsTheWorksheetsWriteThem) {
    struct Caso {
        CatalogoDaDespesa catalogo;
        int linha;
        const char* texto;
    };
    constexpr auto A = CatalogoDaDespesa::Ate2019;
    constexpr auto B = CatalogoDaDespesa::De2020;
    const Caso casos[] = {
        {A, 1, "3.0.00.00.00 - Despesas Correntes"},
        {B, 1, "3.0.00.00.00 - Despesas Correntes"},
        {A, 2, "3.1.00.00.00 - Pessoal e Encargos Sociais"},
        {A, 21, "3.1.90.11.00 - Vencimentos e Vantagens Fixas – Pessoal Civil"},
        {A, 59, "3.2.00.00.00 - Juros e Encargos da Dívida "},
        {B, 60, "3.2.00.00.00 - Juros e Encargos da Dívida"},
        {A, 89, "3.3.00.00.00 - Outras Despesas Correntes "},
        {B, 90, "3.3.00.00.00 - Outras Despesas Correntes"},
        {A, 384, "4.0.00.00.00 - Despesas de Capital"},
        {B, 396, "4.0.00.00.00 - Despesas de Capital"},
        {A, 385, "4.4.00.00.00 - Investimentos "},
        {B, 397, "4.4.00.00.00 - Investimentos"},
        {A, 529, "4.5.00.00.00 - Inversões Financeiras"},
        {B, 570, "4.5.00.00.00 - Inversões Financeiras"},
        {A, 607, "4.6.00.00.00 - Amortização da Dívida"},
        {B, 664, "4.6.00.00.00 - Amortização da Dívida"},
        {A, 650, "9.0.00.00.00 - Reserva de Contingência"},
        {B, 708, "9.0.00.00.00 - Reserva de Contingência"},
        {A, 651, "9.9.00.00.00 - Reserva de Contingência ou Reserva do RPPS"},
        {A, 653, "9.9.99.99.00 - Reserva de Contingência ou Reserva do RPPS"},
        {B, 709, "9.9.00.00.00 - Reserva de Contingência ou Reserva do Rpps"},
        {B, 710, "9.9.99.00.00 - Reserva de Contingência ou Reserva do Rpps"},
        {B, 711, "9.9.99.99.00 - Reserva de Contingência ou Reserva do Rpps"},
        {A, 181, "3.3.67.82.00 - Despesas Decorrentes de contrato de PPP, exceto subvenções econômicas e Aporte "},
        {B, 189,
         "3.3.67.82.00 - Aporte de Recursos Pelo Parceiro Público em Favor do Parceiro Privado Decorrente de Contrato de "
         "Parceria Público-Privada - Ppp"},
        {A, 256, "3.3.90.57.00 -Outros Benefícios do RGPS - Área Rural"},
        {B, 263, "3.3.90.55.00 - Pensões do Rgps- Área Rural"},
        {A, 509,
         "4.4.92.00.00 - Aplicação Direta de Recursos Recebidos de Outros Entes da Federação ecorrentes de Delegação ou "
         "Descentralização"},
        {B, 550,
         "4.4.93.00.00 - Aplicação Direta Decorrente de Operação de Órgãos, Fundos e Entidades Integrantes dos Orçamentos "
         "Fiscal e da Seguridade Social Com Consórciopúblico do Qual o Ente Participe"},
        {B, 150, "3.3.42.32.00 - Material, Bem ou Servico P/ Distrib. Gratuita"},
        {B, 9,
         "3.1.73.00.00 - Transferências a Consórcios Públicos Mediante Contrato de Rateio à Conta de Recursos de Que "
         "Tratam os §§1° e 2° do Art. 24 da Lei Complementar N° 141, de 2012."},
        {B, 5, "3.1.70.00.00 - Transferências a Instituições Multigovernamentais"},
        {B, 16, "3.1.90.01.00 - Aposentadorias do Rpps, Reserva Remunerada e Reformas dos Militares"},
        {B, 18, "3.1.90.04.00 - Contratação Por Tempo Determinado"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Linha(LinhasDaDespesa(caso.catalogo), caso.linha).texto, QString::fromUtf8(caso.texto)) << caso.linha;
    EXPECT_EQ(NomeDoElemento(70, Grafia::Iniciais), "Rateio Pela Participação em Consórcio Público");
    EXPECT_EQ(NomeDoElemento(70, Grafia::Usual), "Rateio pela Participação em Consórcio Público");
    EXPECT_EQ(NomeDaModalidade(90, Grafia::Usual), "Aplicações Diretas");
    EXPECT_EQ(NomeDoElemento(2, Grafia::Usual), "");
}

TEST(CatalogoDaDespesa, KeysAreTakenByPosition) {
    EXPECT_EQ(ChaveDaLinhaDaDespesa(u"3.1.90.11.00 - Vencimentos e Vantagens Fixas – Pessoal Civil"), "31901100");
    EXPECT_EQ(ChaveDaLinhaDaDespesa(u"3.3.90.57.00 -Outros Benefícios do RGPS - Área Rural"), "33905700");
    EXPECT_EQ(ChaveDaLinhaDaDespesa(u" TOTAL "), "TOTALGERAL");
}

// Stored, a text loses its accents, its commas and section signs, and what follows its 100th character.
TEST(CatalogoDaDespesa, StoredTextsAreCutWithoutAccents) {
    const std::vector<LinhaDaDespesa> linhas = LinhasDaDespesa(CatalogoDaDespesa::De2020);
    EXPECT_EQ(TextoGuardadoDaDespesa(Linha(linhas, 9).texto),
              "3.1.73.00.00 - Transferencias a Consorcios Publicos Mediante Contrato de Rateio a Conta de Recursos ");
    EXPECT_EQ(TextoGuardadoDaDespesa(Linha(linhas, 21).texto),
              "3.1.90.11.00 - Vencimentos e Vantagens Fixas – Pessoal Civil");
    int longos = 0;
    for (const LinhaDaDespesa& linha : LinhasDaDespesa(CatalogoDaDespesa::Ate2019))
        longos += linha.texto.size() > 100;
    EXPECT_EQ(longos, 52) << "as many texts as on the court's 2018-2019 worksheet are cut";
}

} // namespace
} // namespace general_balance
