// The annexes of the multi-year plan and of the guidelines law.
#include "tests/op_fr/entrega_lida.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AnexosDoPlanejamento = BareBooksTest;

TEST_F(AnexosDoPlanejamento, PlanoTemUmAnexoPorProgramaComAsLeisEmVigor) {
    Insert("PPA_CADASTRO (CODLEI, DTINIALT)", {{1, Value()}, {2, Day(1, 1)}, {3, Day(2, 1)}});
    Insert("TABPROGRAMA (PROGRAMA, NOME, OBJETIVO, PUBLICO)",
           {{"0001", "Gestão", "Gerir", "Todos"}, {"0002", "Vias", "", ""}});
    Insert("PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, JUSTIF)",
           {{7, "0001", "S", "Porque sim"}, {8, "0002", "S", ""}, {9, "0002", "N", ""}});
    Insert("TABPROJATIV (PROJATIV, NOME, TIPO, INDICADOR)",
           {{"1001", "Obra\r\nnova", 1, "Km"}, {"2001", "Apoio", 2, Value()}, {"2002", " ", 3, "Un"}});
    Insert("PPA_ACOES (CODPROG, CODACAO, PROJATIV, TIPO_LANC, CODLEI, ANO1, ANO4)",
           {{7, 1, "1001", "NV", 1, 10.125, 10.5},
            {7, 2, "2001", "IN", 2, 1, 0},
            {7, 3, "2001", "IN", 3, 99, 0},
            {8, 1, "2002", "NV", 1, 5, 0},
            {9, 1, "2001", "NV", 1, 99, 0}});
    Insert("PPA_ACAOALT (CODPROG, CODACAO, CODLEI, ANO2)", {{7, 1, 1, 500}, {7, 1, 2, 20}, {7, 1, 3, 300}});
    Insert("TCEMS_NOTA_EXPL (XML, NOTA)", {{1, "Nota"}});
    const ArquivoLido arquivo = GeraOpAnual(*this);

    EXPECT_THAT(arquivo.Numeros().first(3), ElementsAre("100001", "100002", "2"));
    const AnexoLido& gestao = arquivo.Anexo(100001);
    EXPECT_EQ(gestao.campos["descricao"], "Anexo 1 - PPA");
    EXPECT_EQ(gestao.campos["informacaoAdicional"], "Título da Ação: Apoio@Código e Nome do Programa: 0001 - Gestão@"
                                                    "Objetivo: Gerir@Público Alvo: Todos@Justificativa: Porque sim");
    EXPECT_THAT(gestao.Grupo(1).Textos(),
                ElementsAre("1|Apoio|Sem Indicador|A|1.00|0.00|0.00|0.00", "2|Obra nova|Km|P|10.125|20.00|0.00|10.50"));
    EXPECT_THAT(arquivo.Anexo(100002).Grupo(1).Textos(), ElementsAre("1|Sem Nome da Acao|Un|A|5.00|0.00|0.00|0.00"));
    EXPECT_EQ(gestao.campos["notaExplicativa"], "Nota");
    EXPECT_EQ(arquivo.Anexo(100002).campos["notaExplicativa"], "Nota");
}

TEST_F(AnexosDoPlanejamento, MetasSaemNaOrdemENoFormatoDoTribunal) {
    Insert(
        "LDO_META (ANO, COD, ESP, VCRRA, VCSTA, VPIBA, VRCLA, VCRRB, VCSTB, VPIBB, VRCLB, VCRRC, VCSTC, VPIBC, VRCLC)",
        {{2020, 3, " Receita ", 1500, -7.255, 0.123456, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    Insert("LDO_META (ANO, COD)", {{2019, 1}});
    Insert("LDO_AVALIACAO (ANO, COD, ESP, VPREA, VPIBA, VRCLA, VMREB, VPIBB, VRCLB, VCBAC, VCA1C)",
           {{2020, 1, "  ", 1, 2, 3, 4, 5, 6, 7, 8}});
    Insert("LDO_COMPARADA (ANO, COD, VANO1, VANO2, VPER1, VANO3, VPER2, VANO4, VPER3, VANO5, VPER4, VANO6, VPER5)",
           {{2020, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    Insert("LDO_COMPARADA (ANO, COD)", {{2020, 8}});
    Insert("LDO_MARGEM (ANO, COD, EVENTO, VANO1)", {{2020, 5, " Novas", 1234.5}});
    const ArquivoLido arquivo = GeraOpAnual(*this);

    EXPECT_THAT(
        arquivo.Anexo(2).Grupo(1).Textos(),
        ElementsAre("3|Receita|1500.00|-7.26|0.1235|4.0000|5.00|6.00|7.0000|8.0000|9.00|10.00|11.0000|12.0000"));
    EXPECT_THAT(arquivo.Anexo(3).Grupo(1).Textos(), ElementsAre("1|1.00|2.0000|3.0000|4.00|5.0000|6.0000|7.00|8.00"));
    EXPECT_EQ(arquivo.Anexo(4).Grupo(1).linhas.size(), 1);
    EXPECT_THAT(arquivo.Anexo(4).Grupo(2).Textos(),
                ElementsAre("9|1.00|2.00|3.00|4.00|5.00|6.00|7.00|8.00|9.00|10.00|11.00"));
    EXPECT_THAT(arquivo.Anexo(10).Grupo(1).Textos(), ElementsAre("5| Novas|1234.50"));
    EXPECT_THAT(arquivo.Anexo(10).Grupo(1).linhas[0].elementos, ElementsAre("numero", "descricao", "colunaDado"));
}

TEST_F(AnexosDoPlanejamento, TotaisDoPatrimonioESaldoDaAlienacaoSaoCalculados) {
    Insert("LDO_PATRIMONIO (ANO, COD, ESP, VANO1, VPER1)", {{2020, 1, "a", 100.004, 60},
                                                            {2020, 2, "b", 50.004, 30},
                                                            {2020, 3, "c", 25.5, 10},
                                                            {2020, 4, "x", 999, 9},
                                                            {2020, 5, "d", 7, 1},
                                                            {2020, 8, "x", 999, 9}});
    Insert("LDO_ALIENACAO (ANO, COD, VANO1, VANO2, VANO3)",
           {{2020, 1, 100, 50, 20}, {2020, 6, 30, 10, 5}, {2020, 14, 9, 9, 9}});
    const ArquivoLido arquivo = GeraOpAnual(*this);

    EXPECT_EQ(arquivo.Anexo(5).Grupo(1).Textos().last(), "4|TOTAL|175.50|100.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(arquivo.Anexo(5).Grupo(2).Textos().last(), "8|TOTAL|7.00|1.00|0.00|0.00|0.00|0.00");
    EXPECT_THAT(arquivo.Anexo(6).Grupo(2).Textos(), ElementsAre("6|30.00|10.00|5.00"));
    EXPECT_THAT(arquivo.Anexo(6).Grupo(3).Textos(), ElementsAre("14|VALOR (III)|125.00|55.00|15.00"));
}

TEST_F(AnexosDoPlanejamento, PrevidenciaNumeraDezesseisGruposEmSequencia) {
    for (const auto& [codigo, valor] :
         std::map<int, double>{{20, 1},   {34, 500}, {35, 1}, {39, 100}, {43, 20}, {47, 3},   {50, 999},
                               {51, 999}, {52, 4},   {53, 5}, {57, 6},   {58, 7},  {61, 8},   {80, 1},
                               {94, 1},   {95, 9},   {96, 2}, {97, 1},   {98, 10}, {112, 11}, {113, 1}})
        Insert("LDO_RPPS (ANO, COD, ESP, VANO1)", {{2020, codigo, QString("L%1").arg(codigo), valor}});
    Insert("LDO_PROJECAO (ANO, COD, EXER, REPRE, DEPRE, RSPRE, RPPRE)",
           {{2020, 76, 2021, 5, 6, 7, 8}, {2020, 75, 2094, 1, 2, 3, 4}, {2019, 1, 2019, 9, 9, 9, 9}});

    QStringList grupos;
    for (const ArquivoLido arquivo = GeraOpAnual(*this); const GrupoLido& grupo : arquivo.Anexo(7).grupos)
        grupos << grupo.Textos().replaceInStrings("|0.00|0.00", "").join("; ");
    EXPECT_THAT(grupos,
                testing::ElementsAreArray({
                    "1|L34|500.00",
                    "2|L39|100.00; 3|L43|20.00; 4|L47|3.00; 5|TOTAL DAS DESPESAS PREVIDENCIÁRIAS RPPS (V)|123.00",
                    "6|RESULTADO PREVIDENCIÁRIO (VI) = (IV – V)|377.00",
                    "7|L52|4.00",
                    "8|L53|5.00",
                    "9|L57|6.00",
                    "10|L58|7.00",
                    "11|RECEITAS CORRENTES (VII)|8.00",
                    "12|L98|10.00",
                    "13|0.00",
                    "14|L112|11.00",
                    "15|RECEITAS CORRENTES|0.00; 16|TOTAL DAS RECEITAS DA ADMINISTRAÇÃO RPPS - (XII)|0.00",
                    "17|L95|9.00; 18|L96|2.00; 19|TOTAL DAS DESPESAS DA ADMINISTRAÇÃO RPPS (XV) = (XIII + XIV)|11.00",
                    "20|RESULTADO DA ADMINISTRAÇÃO RPPS (XVI) = (XII – XV)|-11.00",
                    "21|2094|1.00|2.00|3.00|4.00",
                    "22|2021|5.00|6.00|7.00|8.00",
                }));
}

TEST_F(AnexosDoPlanejamento, RenunciaSemValorFicaDeForaETextoEmBrancoEhErro) {
    Insert("LDO_RENUNCIA (ANO, COD, TRIBUTO, VANO1)", {{2020, 1, "IPTU", 0}});
    EXPECT_THAT(GeraOP(*this).Erros(9), IsEmpty());
    EXPECT_THAT(ArquivoLido(Output("OpAnual.XML")).Anexo(9).Grupo(1).Textos(),
                ElementsAre("1|Texto de Exemplo|Texto de Exemplo|Texto de Exemplo|0.00|0.00|0.00|Texto de Exemplo"));

    Insert("LDO_RENUNCIA (ANO, COD, TRIBUTO, MODALIDADE, VANO2, COMPE)",
           {{2017, 3, " ", "Isenção", 1500.5, "Cadastro"}});
    const QStringList erros = GeraOP(*this).Erros(9);
    EXPECT_THAT(ArquivoLido(Output("OpAnual.XML")).Anexo(9).Grupo(1).Textos(),
                ElementsAre("3| |Isenção||0.00|1500.50|0.00|Cadastro"));
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[0].startsWith("Campo texto está vazio: O campo TRIBUTO do Anexo 9"));
    EXPECT_TRUE(erros[1].startsWith("Campo texto está vazio: O campo SETOR do Anexo 9"));
}

TEST_F(AnexosDoPlanejamento, RiscosPulamOsTitulosETerminamSempreNosTotais) {
    Insert("LDO_RISCOS (ANO, COD, DESC1, VANO1, DESC2, VANO2)", {{2020, 1, "Título", 0, "", 0},
                                                                 {2020, 2, "Ações", 5, "Reserva", 4},
                                                                 {2020, 8, "Avais", 1, " ", 0},
                                                                 {2020, 9, "Título", 0, "", 0},
                                                                 {2020, 14, "Frustração", 2, "Corte", 2}});
    const AnexoLido riscos = GeraOpAnual(*this).Anexo(11);
    EXPECT_THAT(riscos.Grupo(1).Textos(), ElementsAre("1|Ações|5.00|Reserva|4.00", "2|Avais|1.00|-|0.00"));
    EXPECT_THAT(riscos.Grupo(2).Textos(), ElementsAre("3|Frustração|2.00|Corte|2.00"));
    EXPECT_THAT(riscos.Grupo(3).Textos(), ElementsAre("4|TOTAIS|0.00||0.00"));

    Insert("LDO_RISCOS (ANO, COD, VANO1, DESC2, VANO2)", {{2020, 15, 8, "Total", 6}});
    EXPECT_THAT(GeraOpAnual(*this).Anexo(11).Grupo(3).Textos(), ElementsAre("4|TOTAIS|8.00|Total|6.00"));
}

} // namespace
} // namespace test
