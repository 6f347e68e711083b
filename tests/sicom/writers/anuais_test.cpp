#include "platform/db/transaction.h"
#include "tests/sicom/entrega.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;

QSet<QString> Colunas(const std::vector<test::Registro>& registros, int coluna, int largura) {
    QSet<QString> valores;
    for (const test::Registro& registro : registros)
        valores.insert(registro.Texto(coluna, largura));
    return valores;
}

// The sum of an amount for each value of a key.
std::map<QString, Currency> Somas(const std::vector<test::Registro>& registros, int larguraDaChave, int valor) {
    std::map<QString, Currency> somas;
    for (const test::Registro& registro : registros)
        somas[registro.Texto(3, larguraDaChave)] += registro.Valor(valor, 15);
    return somas;
}

using Anual = test::SmallBooksTest;

TEST_F(Anual, TheFilesAgreeWithEachOther) {
    const test::Entrega entrega = test::Anual(*this);
    EXPECT_THAT(entrega.Erros(), IsEmpty());
    EXPECT_EQ(entrega.Arquivos().size(), 11);

    const auto unidades = Colunas(entrega.Registros("UOC"), 3, 4);
    EXPECT_THAT(Colunas(entrega.Registros("REC"), 3, 4), IsSubsetOf(unidades));
    EXPECT_THAT(Colunas(entrega.Registros("DSP"), 7, 4), IsSubsetOf(unidades));
    EXPECT_EQ(Somas(entrega.Registros("REC", 10), 13, 116), Somas(entrega.Registros("REC", 11), 13, 19));
    EXPECT_EQ(Somas(entrega.Registros("DSP", 10), 23, 26), Somas(entrega.Registros("DSP", 11), 23, 29));
    ASSERT_THAT(entrega.Registros("PRO"), Not(IsEmpty()));
    for (int ano = 0; ano < 4; ++ano)
        EXPECT_EQ(Somas(entrega.Registros("PRO"), 4, 358 + 15 * ano),
                  Somas(entrega.Registros("AMP"), 4, 543 + 15 * ano));

    const Currency orcamento = Scalar("SELECT SUM(DOTAC) FROM DESORC").Money();
    const auto liquida = [](const test::Registro& rubrica) {
        return rubrica.Texto(7, 1) == "9" ? -rubrica.Valor(116, 15) : rubrica.Valor(116, 15);
    };
    Currency bimestres;
    for (int bimestre = 0; bimestre < 6; ++bimestre)
        bimestres += entrega.Soma("LDO", 21, 3 + 15 * bimestre, 15);
    EXPECT_EQ(entrega.Soma("DSP", 10, 26, 15), orcamento);
    EXPECT_EQ(Sum(entrega.Registros("REC", 10), liquida), orcamento);
    EXPECT_EQ(bimestres, orcamento);
}

TEST_F(Anual, ALineOrActionMissingFromItsRegisterIsStillReported) {
    Execute("UPDATE DESORC SET UNIDADE = '98' WHERE FICHA = (SELECT MIN(FICHA) FROM DESORC)");
    Execute("UPDATE PPA_ACOES SET PROJATIV = '9998' WHERE CODACAO = (SELECT MIN(CODACAO) FROM PPA_ACOES)");
    const test::Entrega entrega = test::Anual(*this, {"PRO", "AMP", "DSP"});

    EXPECT_EQ(entrega.Soma("DSP", 10, 26, 15), Scalar("SELECT SUM(DOTAC) FROM DESORC").Money());
    for (int ano = 0; ano < 4; ++ano)
        EXPECT_EQ(Somas(entrega.Registros("PRO"), 4, 358 + 15 * ano),
                  Somas(entrega.Registros("AMP"), 4, 543 + 15 * ano));
    EXPECT_EQ(entrega.Erros().count("L.0019"), 2);
}

TEST_F(Anual, LawsAreWrittenByNumberAndYear) {
    Execute("UPDATE CADCLI SET COD_MUNIC = 58");
    Execute(
        "UPDATE PPA_CADASTRO SET LEI = '123', DTLEI = '2017-11-05', TIPOPUB = '1', VEICPUBL = 'Diário', DTPUBL = '2017-11-06', ANOINI = 2018, ANOFIM = 2021");
    Execute(
        "UPDATE PARAMORC SET LEI = '45', DTLEI = '2019-12-10', PERCE = 20, PERCOPCREDARO = 0, PERCOPCREDINT = 7.5, TIPOPUB_LOA = '2', LOCAL_PUBLICACAO = 'Mural', DTPUBLICACAO = '2019-12-11'");
    Execute("UPDATE LDO_META SET VCRRA = (4 - COD) * 100.005");
    const test::Entrega entrega = test::Anual(*this, {"IDE", "LPP", "LDO", "LOC"});

    EXPECT_EQ(entrega.Registros("IDE").at(0).linha, "40"
                                                    "0058"
                                                    "2020"
                                                    "2018"
                                                    "2021"
                                                    "15022021"
                                                    "000001");
    EXPECT_THAT(entrega.Resumos("LPP", 10), ElementsAre("10"
                                                        "012317"
                                                        "05112017"));
    EXPECT_THAT(entrega.Resumos("LPP", 21), ElementsAre("21"
                                                        "01"
                                                        "Diário 06112017"));
    EXPECT_THAT(entrega.Resumos("LDO", 20), ElementsAre("20"
                                                        "000000000300,02"
                                                        "000000000100,01"
                                                        "-00000000100,01"
                                                        "-00000000200,01"
                                                        "-00000000400,02"));
    EXPECT_THAT(entrega.Resumos("LOC", 10), ElementsAre("10"
                                                        "004519"
                                                        "10122019"
                                                        "020,00"
                                                        "000,00"
                                                        "007,50"));
    EXPECT_THAT(entrega.Resumos("LOC", 11), ElementsAre("11"
                                                        "02"
                                                        "Mural 11122019"));
}

TEST_F(Anual, ADeductionIsNegatedUnderItsCourtCode) {
    Execute(
        "DELETE FROM RECORC_DEDUCOES WHERE FICHA <> (SELECT MIN(FICHA) FROM RECORC_DEDUCOES WHERE CODRE_REF LIKE '95%') OR CODRE_REF NOT LIKE '95%'");
    Execute("UPDATE RECORC_DEDUCOES SET VALOR = 250, COD_TCE = '91718.01.2.1'");
    Execute("UPDATE RECORC SET FONGRUPO = '1', FONCODIGO = '02' WHERE CODRE LIKE '95%'");
    Execute("UPDATE RECTAB SET NOMRE = 'FPM'");
    const test::Entrega entrega = test::Anual(*this, {"REC"});
    EXPECT_THAT(entrega.Resumos("REC", 10), Contains(test::HasText("917180121"
                                                                   "DEDUÇÃO FUNDEB - FPM -00000000250,00")));
    EXPECT_THAT(entrega.Resumos("REC", 11), Contains(test::HasText("917180121"
                                                                   "102"
                                                                   "-00000000250,00")));
}

TEST_F(Anual, EachGapHasItsCode) {
    const struct {
        const char* estrago;
        const char* arquivo;
        QSet<QString> erros;
        std::optional<std::vector<int>> tipos;
    } casos[] = {
        {"UPDATE PPA_CADASTRO SET TIPO_LANC = NULL", "IDE", {"L.0001"}, {{40}}},
        {"UPDATE TABEMPRESA SET CPF_AUTORID = ' '", "ORGAO", {"L.0002"}},
        {"UPDATE PPA_CADASTRO SET TIPO_LANC = NULL", "LPP", {"L.0003"}, std::vector<int>()},
        {"UPDATE PPA_CADASTRO SET LEI = '12345' WHERE MODULO = 'PPA'", "LPP", {"L.0009"}},
        {"UPDATE PPA_CADASTRO SET DTPUBL = NULL, TIPOPUB = '' WHERE MODULO = 'ALT'",
         "LPP",
         {"L.0012", "L.0014"},
         {{10, 11}}},
        {"UPDATE TABPROGRAMA SET OBJETIVO = NULL", "PRO", {"L.0016"}},
        {"UPDATE TABPROGRAMA SET PUBLICO = ''", "AMP", {"L.0018"}},
        {"UPDATE TABPROJATIV SET CODCADUNIMEDIDA = NULL", "AMP", {"L.0019"}},
        {"UPDATE PPA_CADASTRO SET TIPO_LANC = NULL", "LDO", {"L.0020"}, {{10, 11, 20, 21}}},
        {"UPDATE PPA_CADASTRO SET LEI = NULL, DTLEI = NULL", "LDO", {"L.0021"}, std::vector<int>()},
        {"UPDATE PPA_CADASTRO SET LEI = '12345', VEICPUBL = NULL", "LDO", {"L.0024", "L.0026"}, {{10, 11, 20, 21}}},
        {"UPDATE LDO_META SET VCRRA = 0.004 WHERE COD = 5", "LDO", {"L.0029"}},
        {"DELETE FROM PREREC", "LDO", {"L.0032"}},
        {"DELETE FROM PARAMORC", "LOC", {"L.0033", "L.0034", "L.0035", "L.0036", "L.0037", "L.0038"}, {{10, 11}}},
    };
    for (const auto& [estrago, arquivo, erros, tipos] : casos) {
        const db::Transaction desfeita(Dm().Conexao());
        Dm().Conexao().Execute(estrago);
        const test::Entrega entrega = test::Anual(*this, {arquivo});
        const QStringList achados = entrega.Erros();
        EXPECT_EQ(QSet(achados.begin(), achados.end()), erros) << estrago;
        if (tipos) {
            EXPECT_EQ(entrega.Tipos(arquivo), *tipos) << estrago;
        }
    }
}

using Mensal = test::SmallBooksTest;

TEST_F(Mensal, EMPAgreesWithUOCAndWithThePayroll) {
    const test::Entrega mes = test::Mensal(*this, 1, 3, {"UOC", "EMP"});
    EXPECT_THAT(Colunas(mes.Registros("EMP"), 7, 4), IsSubsetOf(Colunas(mes.Registros("UOC", 10), 3, 4)));

    QStringList dePessoal;
    for (const test::Registro& empenho : mes.Registros("EMP", 10)) {
        if (empenho.Texto(21, 1) == "1")
            dePessoal.append(empenho.Texto(1, 33) + empenho.Texto(572, 21));
    }
    ASSERT_THAT(dePessoal, Not(IsEmpty()));
    EXPECT_EQ(test::Entrega(*this, {.tipo = sicom::TipoArq::Folha, .entidade = 1, .mes = 3}).Resumos("EFP", 10),
              dePessoal);
}

TEST_F(Mensal, UOCRepeatsThePeopleAndTheirErrorsUnderEveryUnit) {
    Execute("UPDATE TABEMPRESA SET CODAUDESP = 91, TIPO_TCE = 1 WHERE EMPRESA = 1");
    Execute("UPDATE TABUNIDADE SET CODTCE = '4', NOME = 'Unidade'");
    Execute("DELETE FROM RESPONSAVEIS");
    Insert("RESPONSAVEIS (EMPRESA, CODIGO, TIPO_RESP)",
           {{1, 1, "6 - Jurídico"}, {1, 2, "5 - Controle"}, {1, 3, "4 - Contador"}, {1, 4, "3 - Ordenador"}});
    Execute(
        R"(UPDATE RESPONSAVEIS SET CPF = '123.456.789-09', NOME = 'Ana', CARGO = 'Chefe', ENDERECO = 'Rua A', NUMERO = '7',
        BAIRRO = 'Centro', MUNICIPIO = 'Vila', ESTADO = 'MS', CEP = '79000000', DDDFONE = '67', FONE = '33334444',
        EMAIL = IIF(CODIGO = 4, NULL, 'a@b'), ESCOLARIDADE = 9, CRC = 'MS-1/O', OAB = '55', UFOAB = 'SP',
        PROVIMENTO = '1 - Efetivo Cargo', DATA_INICIO = '2019-11-01', DATA_FIM = '2020-12-31')");
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"UOC"});

    const std::vector<test::Registro>& linhas = entrega.Registros("UOC");
    const QString unidade = linhas.at(0).Texto(3, 4);
    const QString ana = unidade + "12345678909"
                                  "01032020";
    const QString contato = "Rua A,7 Centro Vila MS"
                            "79000000"
                            "006733334444";
    EXPECT_EQ(linhas[0].Resumo(), "10" + unidade + "Unidade " + QString::number(unidade.right(2).toInt() + 50));
    EXPECT_EQ(linhas.at(1).Resumo(), "11" + ana +
                                         "3"
                                         "31032020"
                                         "Ana Chefe " +
                                         contato + " 09");
    EXPECT_EQ(linhas.at(2).Resumo(), "12" + ana +
                                         "31032020"
                                         "Ana MS-1/O 01"
                                         "00000000000000 " +
                                         contato + "a@b 09");
    EXPECT_EQ(linhas.at(3).Resumo(), "13" + ana +
                                         "31032020"
                                         "Ana " +
                                         contato + "a@b 09");
    EXPECT_EQ(linhas.at(4).Resumo(), "14" + ana +
                                         "31032020"
                                         "Ana 00000055"
                                         "SP"
                                         "01"
                                         "00000000000000 " +
                                         contato + "a@b");

    ASSERT_EQ(entrega.Ocorrencias().size(), 2 * entrega.Registros("UOC", 10).size());
    const auto& erros = entrega.Ocorrencias();
    EXPECT_EQ(erros[0].erro + ' ' + erros[0].descricao, "M.UOC.0009 Email do Gestor/Ordenador inválido");
    EXPECT_THAT(erros[0].solucao, test::HasText("acerto (GestorAna)"));
    EXPECT_EQ(erros[1].erro + ' ' + erros[1].problema, "M.UOC.0022 UF CRC do Contador não pode ser vazio");
    EXPECT_THAT(erros[1].solucao, test::HasText("acerto (Contador Ana)"));
    EXPECT_EQ(erros.at(3).linha, 8);
}

} // namespace
