// The annexes of the budget law, on budgets small enough to add up by hand.
#include "tests/op_fr/entrega_lida.h"

#include <QRegularExpression>

namespace test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AnexosDaLOA : public BareBooksTest {
protected:
    AnexosDaLOA() {
        Insert("TABEMPRESA (EMPRESA, NOME, CODLO_TCE)", {{1, "Prefeitura", "20"}, {2, "Câmara", "10"}});
        Insert("TABFUNCAO (FUNCAO, NOME)",
               {{"04", "Administração"}, {"10", "Saúde"}, {"77", "RPPS"}, {"99", "Reserva"}});
        Insert("TABSUBFUNCAO (SUBFUNCAO, NOME)", {{"122", "Geral"}, {"301", "Básica"}});
        Insert("TABPROGRAMA (PROGRAMA, NOME)", {{"0001", "Gestão"}});
        Insert("TABPROJATIV (PROJATIV, NOME, TIPO)",
               {{"1001", "Obra", 1}, {"2001", "Apoio", 2}, {"0001", "Dívida", 4}});
        Execute("INSERT INTO TABACAO (PROJATIV, ACAO, NOME) SELECT PROJATIV, '0000', NOME FROM TABPROJATIV");
        Insert("TABGRUPO (GRUPO, NOME)", {{"1", "Pessoal"}, {"3", "Outras"}, {"4", "Investimentos"}});
    }

    // Each is named "R" and its first four digits.
    void Receitas(const QStringList& codigos) {
        for (const QString& codigo : codigos)
            Insert("RECTAB (CODRE, NOMRE, VALIDO, IMPORTADO)", {{Completo(codigo), "R" + codigo.left(4), "S", "S"}});
    }
    int Preve(const QString& codigo, Currency valor, int empresa = 1) {
        Insert("RECORC (FICHA, EMPRESA, CODRE, TOTOR)", {{++ficha_, empresa, Completo(codigo), valor}});
        return ficha_;
    }
    void Deduz(int ficha, Currency valor) {
        Execute(R"(INSERT INTO RECORC_DEDUCOES (FICHA, CODRE, CODRE_REF, VALOR)
                   SELECT FICHA, CODRE, '9500.00.0.0.00', :valor FROM RECORC WHERE FICHA = :ficha)",
                {{"ficha", ficha}, {"valor", -valor}});
    }

    void Despesas(const QStringList& codigos) {
        for (const QString& codigo : codigos) {
            const QStringList partes = codigo.split('.');
            Insert("TABCATEC (CATEC, NOME, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, VALIDO)",
                   {{codigo + ".00", "D", partes[0], partes[1], partes[2], partes[3], "00", "S"}});
        }
    }
    // `funcional` is function, subfunction and project.
    int Dota(const QString& funcional, const QString& natureza, Currency valor, int empresa = 1) {
        const QStringList acao = funcional.split('.');
        const QStringList partes = natureza.split('.');
        Insert(
            "DESORC (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CFPRO, CATEGORIA, GRUPO, MODALIDADE, "
            "ELEMENTO, DESDOBRO, ESFERA, DOTAC)",
            {{++ficha_, empresa, acao[0], acao[1], "0001", acao[2], "0000", funcional, partes[0], partes[1], partes[2],
              partes[3], "00", 10, valor}});
        return ficha_;
    }

private:
    static QString Completo(const QString& codigo) { return codigo + QString("0000.00.0.0.00").mid(codigo.size()); }

    int ficha_ = 0;
};

TEST_F(AnexosDaLOA, SumarioTiraOSinalDosTitulosMasNaoDoTotal) {
    Receitas({"1", "11", "17", "8", "9", "95", "98", "9990", "9990.00.1"});
    Preve("1112", 1000_brl);
    Deduz(Preve("1718", 500_brl), 100_brl);
    Preve("8210", 7_brl);
    Preve("95", -60_brl);
    Preve("95", -40_brl, 2);
    Preve("9990", 30_brl);
    Preve("9990.00.1", 3_brl);
    Dota("10.301.2001", "3.3.90.30", 200_brl);
    Dota("99.999.2001", "9.9.99.99", 11_brl);
    Dota("99.122.2001", "9.9.99.99", 5000_brl);
    EXPECT_THAT(GeraOP(*this).Erros(12), IsEmpty());

    const AnexoLido sumario = ArquivoLido(Output("OpAnual.XML")).Anexo(12);
    EXPECT_THAT(sumario.Grupo(1).Textos(),
                ElementsAreArray({
                    "1|R1|1500.00|0.00|1500.00",
                    "2|R11|1000.00|0.00|1000.00",
                    "3|R17|500.00|0.00|500.00",
                    "4|R8|7.00|0.00|7.00",
                    "5|R8|7.00|0.00|7.00",
                    "6|RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES - RPPS|33.00|0.00|33.00",
                    "7|R9|100.00|0.00|100.00",
                    "8|DEDUÇÃO DA TRANSFERENCIAS CORRENTES|100.00|0.00|100.00",
                    "9|OUTRAS DEDUÇÕES|0.00|0.00|0.00",
                    "10|TOTAL|1440.00|0.00|1440.00",
                }));
    EXPECT_THAT(sumario.Grupo(2).Textos(),
                ElementsAre("11|Administração|0.00", "12|Saúde|200.00", "57|RESERVA DE RPPS|0.00",
                            "58|RESERVA DE CONTINGÊNCIA|11.00", "59|TOTAL|211.00"));

    Dota("77.997.2001", "9.9.99.99", 50_brl);
    const QStringList erros = GeraOP(*this).Erros(12);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("Valores incorretos: Segundo a validação do E-Contas"));
}

TEST_F(AnexosDaLOA, CategoriasEconomicasSeEquilibramComDeficitESuperavit) {
    Receitas({"1", "11", "24", "72", "76", "79", "82", "84"});
    Deduz(Preve("1112", 1300_brl), 350_brl);
    for (const auto& [codigo, valor] :
         {std::pair{"7218", 30}, {"7610", 15}, {"7990", 5}, {"2418", 180}, {"8210", 10}, {"8410", 10}})
        Preve(codigo, Currency::FromInteger(valor));
    Despesas({"3.0.00.00", "3.1.90.11", "3.1.91.13", "3.1.91.41", "3.3.90.30", "3.3.91.39", "4.4.90.51", "4.4.91.52",
              "9.9.99.99"});
    for (const auto& [natureza, valor] : {std::pair{"3.1.90.11", 860},
                                          {"3.1.91.13", 40},
                                          {"4.4.90.51", 475},
                                          {"4.4.91.52", 25},
                                          {"3.1.91.41", 1},
                                          {"3.3.91.39", 2},
                                          {"9.9.99.99", 4}})
        Dota("04.122.2001", natureza, Currency::FromInteger(valor));

    QStringList linhas;
    const AnexoLido anexo = GeraOpAnual(*this).Anexo(13);
    for (const GrupoLido& grupo : anexo.grupos)
        linhas << grupo.Textos() << "";
    EXPECT_EQ(linhas.join('\n').toStdString(), R"(1|RECEITAS CORRENTES|950.00
2|R11|1300.00
3|(-) DEDUÇÕES DA RECEITA CORRENTE|350.00
4|RECEITAS CORRENTES INTRAORÇAMENTÁRIAS|50.00
5|R72|30.00
6|OUTRAS RECEITAS INTRAORÇAMENTÁRIAS|20.00
7|SUBTOTAL|1000.00
8|DÉFICIT CORRENTE|0.00
9|TOTAL|1000.00
10|RECEITAS DE CAPITAL|180.00
11|R24|180.00
12|RECEITAS DE CAPITAL INTRAORÇAMENTÁRIAS|20.00
13|RECEITAS DE CAPITAL INTRAORÇAMENTÁRIAS|20.00
14|SUBTOTAL|200.00
15|DÉFICIT DE CAPITAL|300.00
16|TOTAL|500.00
17|DÉFICIT ORÇAMENTÁRIO DO EXERCÍCIO|200.00
18|TOTAL GERAL|1400.00

19|RECEITAS CORRENTES|1000.00
20|RECEITAS DE CAPITAL|200.00
21|DÉFICIT ORÇAMENTÁRIO DO EXERCÍCIO|200.00
22|TOTAL|1400.00

23|DESPESAS CORRENTES|860.00
24|Pessoal|860.00
25|Outras|0.00
26|DESPESAS CORRENTES INTRAORÇAMENTÁRIAS|40.00
27|DESPESAS DE CONTRIBUIÇÕES|0.00
28|OUTRAS DESPESAS INTRAORÇAMENTÁRIAS|40.00
29|SUBTOTAL|900.00
30|SUPERÁVIT CORRENTE|100.00
31|TOTAL|1000.00
32|DESPESAS DE CAPITAL|475.00
33|Investimentos|475.00
34|OUTRAS DESPESAS DE CAPITAL|0.00
35|DESPESAS DE CAPITAL|25.00
36|DESPESAS DE CAPITAL INTRAORÇAMENTÁRIAS|25.00
37|SUBTOTAL|500.00
38|SUPERÁVIT DE CAPITAL|0.00
39|TOTAL|500.00
40|SUPERÁVIT ORÇAMENTARIO DO EXERCICIO|0.00
41|TOTAL GERAL|1400.00

42|DESPESAS CORRENTES|900.00
43|DESPESAS DE CAPITAL|500.00
44|SUPERÁVIT ORÇAMENTÁRIO DO EXERCÍCIO|0.00
45|TOTAL|1400.00
)");
    EXPECT_EQ(anexo.Grupo(4).linhas[0].elementos.last(), "coluna");
}

TEST_F(AnexosDaLOA, UnidadeListaAArvoreTodaSoComOsSeusValores) {
    Receitas({"1", "1718.01.2.1", "1718.01.2.1.05", "175", "19", "7"});
    Execute("UPDATE RECTAB SET IMPORTADO = 'N' WHERE CODRE STARTING WITH '19'");
    Deduz(Preve("1718.01.2.1.05", 1000_brl), 150_brl);
    Deduz(Preve("1718.01.2.1", 77_brl, 2), 7_brl);
    Preve("9990", 30_brl);
    Despesas({"3.0.00.00", "3.1.90.11", "3.3.60.39", "4.5.60.66"});
    Dota("04.122.2001", "3.1.90.11", 600_brl);
    Dota("04.122.2001", "3.3.60.39", 50_brl);
    Dota("04.122.2001", "3.1.90.11", 9_brl, 2);
    GeraOP(*this);

    const AnexoLido anexo = ArquivoLido(Output("20.XML")).Anexo(14);
    const QString anteriores = " - RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES (RPPS)|30.00|0.00|0.00|30.00";
    EXPECT_THAT(anexo.Grupo(1).Textos(),
                ElementsAreArray(QStringList{
                    "1|    1.0.0.0.00.0.0 - R1|1000.00|0.00|0.00|1000.00",
                    "2|" + QString(28, ' ') + "1.7.1.8.01.2.1 - R1718|1000.00|0.00|0.00|1000.00",
                    "3|            1.7.5.0.00.0.0 - R175|0.00|0.00|0.00|0.00",
                    "4|    7.0.0.0.00.0.0 - R7|0.00|0.00|0.00|0.00",
                    "5|    9.0.0.0.00.0.0" + anteriores,
                    "6|        9.9.0.0.00.0.0" + anteriores,
                    "7|            9.9.9.0.00.0.0" + anteriores,
                    "8|                9.9.9.0.00.0.1" + anteriores,
                    "9|    9.0.0.0.0.00.0.0 - DEDUÇÃO DE RECEITA|150.00|0.00|0.00|150.00",
                    "10|        9.1.0.0.0.00.0.0 - DEDUÇÃO DE R1|150.00|0.00|0.00|150.00",
                    "11|" + QString(32, ' ') + "9.1.7.1.8.01.2.1 - DEDUÇÃO DE R1718|150.00|0.00|0.00|150.00",
                    "12|TOTAL|880.00|0.00|0.00|880.00",
                }));
    EXPECT_THAT(anexo.Grupo(2).Textos(),
                ElementsAre("13|3.0.00.00.00 - D|0.00|0.00|0.00|650.00", "14|3.1.90.11.00 - D|600.00|0.00|0.00|0.00",
                            "15|TOTAL DAS DESPESAS|600.00|0.00|0.00|650.00"));
}

TEST_F(AnexosDaLOA, ConsolidacaoContaOElementoExcluidoNosNiveisAcima) {
    Despesas({"3.0.00.00", "3.3.00.00", "3.3.60.00", "3.3.60.39", "3.3.60.45", "3.3.90.30", "4.5.60.00", "4.5.60.66"});
    Execute("UPDATE TABCATEC SET VALIDO = 'N' WHERE ELEMENTO = '30'");
    Dota("04.122.2001", "3.3.60.39", 500_brl);
    Dota("04.122.2001", "3.3.60.45", 20_brl, 2);
    EXPECT_THAT(GeraOpAnual(*this).Anexo(35).Grupo(1).Textos(),
                ElementsAreArray({
                    "1|3.0.00.00.00 - D|0.00|0.00|0.00|520.00",
                    "2|    3.3.00.00.00 - D|0.00|0.00|520.00|0.00",
                    "3|        3.3.60.00.00 - D|0.00|520.00|0.00|0.00",
                    "4|            3.3.60.45.00 - D|20.00|0.00|0.00|0.00",
                    "5|            4.5.60.66.00 - D|0.00|0.00|0.00|0.00",
                    "6|TOTAL|20.00|520.00|520.00|520.00",
                }));
}

TEST_F(AnexosDaLOA, LegislacaoTemUmaLinhaPorPrevisao) {
    Receitas({"1112.01.1.1"});
    Preve("1112.01.1.1", 1_brl);
    Preve("1999", 1_brl);
    Execute("UPDATE RECORC SET FONCODIGO = '00', TIPOLEGIS = 'Lei', LEGIS = ' 12/98 ', DTLEGIS = '1998-03-05'");
    Preve("1112.01.1.1", 1_brl, 2);
    EXPECT_THAT(GeraOpAnual(*this).Anexo(15).Grupo(1).Textos(),
                ElementsAre("1|1112011100|R1112|00|Lei|12/98|05/03/1998", "2|1112011100|R1112||-|-|01/01/2020"));
}

TEST_F(AnexosDaLOA, DataDaLeiVaiDeAbrilAJaneiro) {
    Preve("1112", 1_brl);
    EXPECT_EQ(GeraOP(*this).Erros(16).size(), 1);
    EXPECT_THAT(ArquivoLido(Output("OpAnual.XML")).Anexo(16).Grupo(1).Textos(),
                ElementsAre("1|Informações|||0.00|0.00"));

    Insert("PARAMORC (LEI)", {{"1300"}});
    for (const auto& [data, erros] :
         {std::pair{Day(31, 3, 2019), 1}, {Day(1, 4, 2019), 0}, {Day(31, 1), 0}, {Day(1, 2), 1}}) {
        Execute("UPDATE PARAMORC SET DTLEI = :data", {{"data", data}});
        EXPECT_EQ(GeraOP(*this).Erros(16).size(), erros) << data.toString().toStdString();
    }
}

TEST_F(AnexosDaLOA, DotacoesPorUnidadeEsferaEFuncao) {
    Insert("PARAMORC (LEI, DTLEI)", {{"1300", Day(15, 12, 2019)}});
    Preve("1112", 90_brl);
    Execute("UPDATE DESORC SET ESFERA = 20 WHERE FICHA = :ficha",
            {{"ficha", Dota("10.301.2001", "3.3.90.30", 1000_brl)}});
    Execute("UPDATE DESORC SET ESFERA = 30 WHERE FICHA = :ficha", {{"ficha", Dota("77.997.2001", "9.9.99.99", 3_brl)}});
    Dota("99.999.2001", "9.9.99.99", 250_brl);
    Dota("04.122.2001", "3.3.90.30", 40_brl, 2);
    const ArquivoLido arquivo = GeraOpAnual(*this);

    EXPECT_THAT(arquivo.Anexo(16).Grupo(1).Textos(), ElementsAre("1|Informações|1300|15/12/2019|90.00|1293.00"));
    EXPECT_THAT(arquivo.Anexo(16).Grupo(2).Textos(), ElementsAre("2|10|40.00", "3|20|1253.00"));
    EXPECT_THAT(
        arquivo.Anexo(16).Grupo(3).Textos(),
        ElementsAre("4|ORÇAMENTO FISCAL|290.00", "5|ORÇAMENTO DA SEGURIDADE SOCIAL|1000.00", "6|TOTAL|1290.00"));
    const auto zeros = [](int quantos) { return QString("0.00|").repeated(quantos); };
    EXPECT_THAT(arquivo.Anexo(20).Grupo(1).Textos(),
                ElementsAre("1|10|" + zeros(3) + "40.00|" + zeros(25) + "40.00",
                            "2|20|" + zeros(9) + "1000.00|" + zeros(18) + "250.00|1250.00"));
}

TEST_F(AnexosDaLOA, FuncoesPorTipoDeAcaoVinculoEElemento) {
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, TIPO)", {{"110", "000", "R"}, {"200", "000", "V"}});
    Dota("04.122.2001", "3.3.90.39", 20_brl);
    Dota("04.122.2001", "3.3.90.33", 4_brl, 2);
    Dota("04.122.0001", "4.6.90.71", 30_brl);
    Execute("UPDATE DESORC SET VINGRUPO = '110', VINCODIGO = '000' WHERE EMPRESA = 1");
    Execute("UPDATE DESORC SET VINGRUPO = '200', VINCODIGO = '000' WHERE FICHA = :ficha",
            {{"ficha", Dota("04.122.1001", "4.4.90.51", 10_brl)}});
    const ArquivoLido anual = GeraOpAnual(*this);

    EXPECT_THAT(ArquivoLido(Output("20.XML")).Anexo(17).Grupo(1).Textos(),
                ElementsAre("04|122|Administração|0.00|0.00|30.00|30.00", "04|122|Administração|10.00|0.00|0.00|10.00",
                            "04|122|Administração|0.00|20.00|0.00|20.00"));
    EXPECT_THAT(anual.Anexo(18).Grupo(1).Textos(),
                ElementsAre("04|122|Administração|0.00|30.00|0.00|30.00", "04|122|Administração|10.00|0.00|0.00|10.00",
                            "04|122|Administração|0.00|24.00|0.00|24.00"));
    EXPECT_THAT(anual.Anexo(19).Grupo(1).Textos(),
                ElementsAre("4|122|Geral|54.00|0.00|54.00", "4|122|Geral|0.00|10.00|10.00"));
    EXPECT_THAT(anual.Anexo(19).Grupo(1).linhas[0].elementos,
                ElementsAre("funcao", "subfuncao", "detalhe", "coluna", "coluna", "coluna"));
    EXPECT_THAT(anual.Anexo(21).Grupo(1).Textos(),
                ElementsAre("04|122|0001 - Gestão/0001 - Dívida|0.00|0.00|0.00|0.00|0.00|0.00",
                            "04|122|0001 - Gestão/1001 - Obra|0.00|0.00|0.00|0.00|10.00|10.00",
                            "04|122|0001 - Gestão/2001 - Apoio|4.00|0.00|0.00|20.00|0.00|24.00"));
    EXPECT_THAT(anual.Anexo(21).Grupo(2).Textos(), ElementsAre("1|Nao constam obras" + QString("|0.00").repeated(8)));
    EXPECT_EQ(anual.Anexo(21).Grupo(2).linhas[0].elementos.last(), "colunaDado");
}

TEST_F(AnexosDaLOA, EvolucaoDaPercentuaisNaReceitaERazoesNaDespesa) {
    EXPECT_THAT(GeraOP(*this).Erros(23).replaceInStrings(QRegularExpression(":[^:]*$"), ""),
                ElementsAre("Grupo 1 sem informação!", "Grupo 2 sem informação!"));

    Receitas({"1112.01.1.1", "1112.01.1.1.01", "12"});
    Despesas({"3.1.90.11", "3.1.90.13", "4.4.90.51"});
    for (const auto& [ano, total] : {std::pair{2017, 100}, {2018, 110}, {2019, 88}, {2020, 99}})
        Insert("EVREC (CODRE, ANO, TOTAL)", {{"1112.01.1.1", ano, total}});
    Insert("EVDES (CATEGORIA, GRUPO, ANO, TOTAL)",
           {{"3", "1", 2018, 200}, {"3", "1", 2019, 210}, {"3", "1", 2020, 140}});
    EXPECT_THAT(GeraOP(*this).Erros(23), IsEmpty());

    const AnexoLido anexo = ArquivoLido(Output("OpAnual.XML")).Anexo(23);
    const QString receita = "|R1112|0.00|100.00|0.00|110.00|10.00|88.00|-20.00|99.00|12.50";
    EXPECT_THAT(anexo.Grupo(1).Textos(), ElementsAre("1" + receita, "2" + receita));
    EXPECT_THAT(anexo.Grupo(2).Textos(), ElementsAre("3|Pessoal|200.00|210.00|1.05|140.00|0.67"));
}

} // namespace
} // namespace test
