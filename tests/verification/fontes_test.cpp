// The update of the source-of-funds tables, on bare books whose client record names each state and exercise.

#include "tests/support/suite.h"
#include "verification/fontes/atualiza_fontes.h"
#include "verification/verificacoes_cadastro.h"

namespace {

using namespace testing;
using verification::TVerificacoesCadastro;
using verification::fontes::AtualizaFontes;
using verification::fontes::ContextoDoCliente;

const QString kTabelas[] = {"FONTE_STN", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"};

const QString kMensagemMS = "Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de "
                            "acordo com a tabela disponibilizada pelo SICOM.\rErro: ";

// The national list's codes as the check of national codes accepts them in 2020, with the first digit 1.
const QStringList kNacional2020 =
    QString(
        "1.001.0000 1.090.0000 1.111.0000 1.112.0000 1.113.0000 1.114.0000 1.115.0000 1.116.0000 1.116.0060 1.116.0040 "
        "1.117.0000 1.117.0060 1.117.0040 1.120.0000 1.121.0000 1.122.0000 1.123.0000 1.124.0000 1.125.0000 1.130.0000 "
        "1.140.0000 1.150.0000 1.151.0000 1.152.0000 1.190.0000 1.211.0000 1.212.0000 1.213.0000 1.214.0000 1.215.0000 "
        "1.220.0000 1.230.0000 1.240.0000 1.250.0000 1.290.0000 1.311.0000 1.312.0000 1.390.0000 1.410.0000 1.420.0000 "
        "1.430.0000 1.450.0000 1.510.0000 1.520.0000 1.530.0000 1.540.0000 1.550.0000 1.610.0000 1.620.0000 1.630.0000 "
        "1.910.0000 1.920.0000 1.930.0000 1.940.0000 1.950.0000 1.961.0000 1.962.0000 1.971.0000 1.972.0000 1.979.0000 "
        "1.980.0000 1.990.0000 1.214.2100 1.215.2100 1.560.0000")
        .split(' ');

// Both use indicators of each code, sorted.
QStringList ComOsDoisIndicadores(const QStringList& primeiros) {
    QStringList codigos;
    for (const QString& codigo : primeiros)
        codigos << codigo << "2" + codigo.mid(1);
    codigos.sort();
    return codigos;
}

QStringList Nacional(int ano) {
    QStringList codigos = kNacional2020;
    if (ano >= 2021)
        codigos << "1.118.0000"
                << "1.119.0000"
                << "1.129.0000"
                << "1.129.0060"
                << "1.129.0040"
                << "1.460.0000";
    if (ano == 2019) {
        for (const char* fora : {"1.214.2100", "1.215.2100", "1.550.0000", "1.560.0000", "1.961.0000", "1.962.0000"})
            codigos.removeOne(fora);
        for (const char* detalhe : {"0111", "0121", "0131", "0211", "0212", "0213", "0214", "0215", "0221", "0222",
                                    "0231", "0232", "0390", "0511", "0611", "0621"})
            codigos << QString("1.410.") + detalhe;
        for (const char* detalhe : {"0111", "0121", "0131", "0211", "0212", "0213", "0214", "0215", "0221", "0223",
                                    "0231", "0232", "0390", "0391", "0511", "0611", "0621"})
            codigos << QString("1.420.") + detalhe;
    }
    return ComOsDoisIndicadores(codigos);
}

// "0-5, 10, 12-34" as the codes that a court accepts, of `digitos` digits.
QStringList Faixas(const QString& faixas, int digitos = 2) {
    QStringList codigos;
    for (const QString& faixa : faixas.split(", ")) {
        const QStringList limites = faixa.split('-');
        for (int codigo = limites.first().toInt(); codigo <= limites.last().toInt(); ++codigo)
            codigos << QString::number(codigo).rightJustified(digitos, '0');
    }
    return codigos;
}

class AtualizacaoDasFontes : public test::BareBooksTest {
protected:
    void SetUp() override {
        for (const QString& tabela : kTabelas)
            Execute("DELETE FROM " + tabela);
    }

    // The client record set to the state and exercise, then the update as the verification object runs it.
    QString Atualiza(const QString& uf, const QString& exercicio) {
        Execute("UPDATE CADCLI SET EST = :uf, MEXER = :mexer", {{"uf", uf}, {"mexer", exercicio}});
        return AtualizaFontes(ContextoDoCliente(Db(), messages));
    }

    int Conta(const QString& tabela) { return Scalar("SELECT COUNT(*) FROM " + tabela).Int(); }

    QStringList Tudo() {
        QStringList linhas;
        for (const QString& tabela : kTabelas)
            linhas << tabela << Lines("SELECT * FROM " + tabela + " ORDER BY 1, 2");
        return linhas;
    }

    // A plan action, a budget line and an extra-budget account that use these codes.
    void Usa(int indicador, const QString& grupo, const QString& codigo, const QString& vinculo) {
        Insert("PPA_ACOES (CODPROG, CODACAO, FONINDUSO, FONGRUPO, FONCODIGO)",
               {{1, Scalar("SELECT COUNT(*) + 1 FROM PPA_ACOES"), indicador, grupo, codigo}});
        const QString grupoVinculo = vinculo.left(3), codigoVinculo = vinculo.mid(3);
        Insert("DESDIS (FICHA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO)",
               {{Scalar("SELECT COUNT(*) + 1 FROM DESDIS"), indicador, grupo, codigo, std::nullopt, grupoVinculo,
                 codigoVinculo}});
        Insert("EXTRA (EMPRESA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO)",
               {{1, Scalar("SELECT COUNT(*) + 1 FROM EXTRA"), indicador, grupo, codigo, std::nullopt, grupoVinculo,
                 codigoVinculo}});
    }

    // The rows of the tables that carry a source and name a code that does not exist.
    QStringList Orfaos() {
        QStringList orfaos;
        for (const char* tabela :
             {"PPA_ACOES", "DESCON", "DESCON_DETALHE", "DESDIS", "DESORC", "EXTRA", "RECDIS", "RECORC"}) {
            const bool plano = QString(tabela) == "PPA_ACOES";
            for (const char* coluna : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}) {
                if (plano && QString(coluna) == "FONRO")
                    continue;
                orfaos << Lines(QString("SELECT '%1.%2', %2 FROM %1 U WHERE %2 IS NOT NULL AND NOT EXISTS (SELECT 1 "
                                        "FROM %2 F WHERE F.%2 = U.%2)")
                                    .arg(tabela, coluna));
            }
            if (!plano)
                orfaos << Lines(QString("SELECT '%1', VINGRUPO, VINCODIGO FROM %1 U WHERE VINGRUPO IS NOT NULL AND NOT "
                                        "EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = U.VINGRUPO AND "
                                        "V.VINCODIGO = U.VINCODIGO)")
                                    .arg(tabela));
        }
        return orfaos;
    }

    // The database refuses what is written into `tabela` where `condicao` holds.
    void Recusa(const QString& tabela, const QString& condicao) {
        Execute("CREATE EXCEPTION RECUSADA 'Linha recusada pelo banco.'");
        Execute("CREATE TRIGGER RECUSA_" + tabela + " FOR " + tabela + " BEFORE INSERT OR UPDATE AS BEGIN IF (" +
                condicao + ") THEN EXCEPTION RECUSADA; END");
    }
};

TEST_F(AtualizacaoDasFontes, OObjetoDeVerificacaoAtualizaEGuardaOErro) {
    Execute("UPDATE CADCLI SET EST = 'ms', MEXER = '2020'");
    Dm().RecarregaCliente();
    TVerificacoesCadastro verificacoes(Dm(), "1", true);
    verificacoes.ATUALIZA_FONTES();
    EXPECT_EQ(verificacoes.Erros(), "");
    EXPECT_EQ(Conta("FONTE_STN"), 130);
    Recusa("FONTE_STN", "NEW.FONTE_STN STARTING WITH '1'");
    Execute("DELETE FROM FONTE_STN");
    verificacoes.ATUALIZA_FONTES();
    EXPECT_TRUE(verificacoes.Erros().startsWith("Erro :")) << verificacoes.Erros().toStdString();
}

TEST_F(AtualizacaoDasFontes, ListaNacionalDeCadaExercicio) {
    for (const int ano : {2019, 2020, 2021, 2022}) {
        SCOPED_TRACE(ano);
        SetUp();
        if (ano == 2019)
            Insert("FONTE_STN (FONTE_STN, NOME)", {{"1.941.0000", "Marca da lista antiga"}});
        EXPECT_EQ(Atualiza("SC", QString::number(ano)), "");
        // The 2019 list also holds the military court's plan of 410, which the check of national codes refuses.
        QStringList esperados = Nacional(ano);
        if (ano == 2019)
            esperados << "1.410.0391"
                      << "2.410.0391";
        esperados.sort();
        EXPECT_EQ(Lines("SELECT FONTE_STN FROM FONTE_STN ORDER BY 1"), esperados);
        EXPECT_EQ(Conta("FONTE_STN"), ano == 2019 ? 186 : ano == 2020 ? 130 : 142);
        const QStringList antes = Tudo();
        EXPECT_EQ(Atualiza("SC", QString::number(ano)), "");
        EXPECT_EQ(Tudo(), antes);
    }
    EXPECT_THAT(messages.Shown(), IsEmpty());
}

TEST_F(AtualizacaoDasFontes, NomesDaListaNacional) {
    Atualiza("MS", "2019");
    EXPECT_EQ(Conta("FONTE_STN"), 0) << "In 2019 the list waits for its marker.";
    Insert("FONTE_STN (FONTE_STN, NOME)", {{"1.941.0000", "Marca"}});
    Atualiza("MS", "2019");
    EXPECT_THAT(Lines("SELECT FONTE_STN, NOME FROM FONTE_STN WHERE FONTE_STN IN "
                      "('1.001.0000', '2.001.0000', '2.420.0223', '1.090.0000', '1.941.0000') ORDER BY 1"),
                ElementsAre("1.001.0000|Recursos Ordinários - Recursos do Exercício Corrente", "1.090.0000|090.0000",
                            "2.001.0000|Recursos Ordinários - Recursos de Exercícios Anteriores",
                            "2.420.0223|Recursos vinculados ao RPPS - Plano Financeiro - Poder Legislativo - Tribunal "
                            "de Contas dos Distrito Federal - Recursos de Exercícios Anteriores"));

    // A short code of the older form is completed and named; a name still to be filled in renames nothing.
    SetUp();
    Insert("FONTE_STN (FONTE_STN, NOME)",
           {{"1.001", "Antigo"}, {"1.111.0000", "Impostos - Educação"}, {"9.999.9999", "Fora da lista"}});
    Atualiza("MS", "2021");
    EXPECT_THAT(
        Lines("SELECT FONTE_STN, NOME FROM FONTE_STN WHERE FONTE_STN IN "
              "('1.001', '1.001.0000', '1.111.0000', '2.116.0060', '9.999.9999') ORDER BY 1"),
        ElementsAre("1.001.0000|Recursos Ordinários", "1.111.0000|Impostos - Educação",
                    "2.116.0060|Transferências do FUNDEB - Impostos - Destinação 70%", "9.999.9999|Fora da lista"));
    EXPECT_EQ(Conta("FONTE_STN"), 143);
}

TEST_F(AtualizacaoDasFontes, AntesDe2019NadaSeEscreve) {
    Insert("FONTE_STN (FONTE_STN, NOME)", {{"1.001", "Antigo"}});
    for (const char* uf : {"SC", "MS"}) {
        EXPECT_EQ(Atualiza(uf, "2018"), "");
    }
    EXPECT_THAT(Lines("SELECT FONTE_STN FROM FONTE_STN"), ElementsAre("1.001"));
    for (const QString& tabela : kTabelas) {
        if (tabela != "FONTE_STN") {
            EXPECT_EQ(Conta(tabela), 0) << tabela.toStdString();
        }
    }
}

TEST_F(AtualizacaoDasFontes, MatoGrossoDoSul2019) {
    EXPECT_EQ(Atualiza("ms", "2019"), "");
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONTIPO, FONGRUPODESC FROM FONGRUPO ORDER BY 1"),
                ElementsAre("1|null|Recursos do Tesouro - Exercício Corrente",
                            "2|null|Recursos do Tesouro - Exercícios Anteriores"));
    // The codes that the court's check accepts in 2019.
    QStringList aceitos = Faixas("0-5, 10, 12-34, 41-44, 47-48, 50-51, 54, 60-61, 70-71, 80-82, 84-86, 88-94");
    EXPECT_EQ(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), aceitos);
    EXPECT_EQ(Lines("SELECT DISTINCT TIPO FROM FONCODIGO"), QStringList{"P"});
    EXPECT_THAT(Lines("SELECT FONCODIGO FROM FONCODIGO WHERE VINCULADO = 'S' ORDER BY 1"), ElementsAre("18", "19"));
    EXPECT_EQ(Conta("VINGRUPO"), 46);
    // Every group has its default code, named like it.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VINGRUPO G JOIN VINCODIGO C ON C.VINGRUPO = G.VINGRUPO AND C.VINCODIGO = "
                     "'000' AND C.PADRAO = 'S' AND C.VINCODIGONOME = G.VINGRUPONOME"),
              46);
    EXPECT_EQ(Conta("VINCODIGO"), 46);
    EXPECT_EQ(Conta("FONRO") + Conta("FONINDUSO"), 0);
    EXPECT_THAT(Lines("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO IN ('501', '502', '036')"),
                ElementsAre("Remuneração de Depósitos Bancários - FUNDEB 60%", "Recursos provenientes do FUNDERSUL",
                            "Recursos provenientes do FUNDERSUL"));

    const QStringList antes = Tudo();
    EXPECT_EQ(Atualiza("MS", "2019"), "");
    EXPECT_EQ(Tudo(), antes);

    // The main list's marker reads code 54 upper-cased, accents and all: while it holds, a user's name stays.
    Execute("UPDATE FONCODIGO SET FONCODIGODESC = 'Próprios' WHERE FONCODIGO = '00'");
    Atualiza("MS", "2019");
    EXPECT_EQ(Scalar("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '00'"), "Próprios");
    Execute("UPDATE FONCODIGO SET FONCODIGODESC = 'Municipais' WHERE FONCODIGO = '54'");
    Atualiza("MS", "2019");
    EXPECT_EQ(Scalar("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '00'"), "Recursos Ordinários");
    EXPECT_THAT(messages.Shown(), IsEmpty());
}

TEST_F(AtualizacaoDasFontes, MatoGrossoDoSul2020) {
    EXPECT_EQ(Atualiza("MS", "2020"), "");
    // All the court accepts but 55, which its tables never listed.
    QStringList aceitos = Faixas("0-5, 7, 10, 12-34, 41-44, 47-48, 50-51, 54-55, 60-61, 65, 68, 70-71, 75-76, "
                                 "80-82, 84-86, 88-94");
    aceitos.removeOne("55");
    EXPECT_EQ(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), aceitos);
    EXPECT_EQ(Scalar("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '88'"),
              "Outras Transferências de recursos do Estado");
    // The 46 groups of the first list and the 21 that the second adds; 002 and 515 keep the second one's names.
    EXPECT_EQ(Conta("VINGRUPO"), 67);
    EXPECT_THAT(Lines("SELECT VINGRUPO, VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO IN ('002', '515', '339') ORDER BY 1"),
                ElementsAre("002|Programa de Apoio aos Sistemas de Ensino para Atendimento à Educação de Jovens e "
                            "Adultos -PEJA",
                            "339| Recursos para aplicação em ações emergenciais destinadas ao setor cultural (Lei nº "
                            "14.017/2020)",
                            "515|DRM - Desvinculação das Receitas dos Municípios (Recursos ordinários)"));
    EXPECT_EQ(Scalar("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '515' AND VINCODIGO = '000'"),
              "DRM - Desvinculação das Receitas dos Municípios (Recursos ordinários)");
    const QStringList antes = Tudo();
    Atualiza("MS", "2020");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, MatoGrossoDoSul2021) {
    EXPECT_EQ(Atualiza("MS", "2021"), "");
    EXPECT_EQ(Conta("FONCODIGO"), 58);
    EXPECT_THAT(Lines("SELECT FONCODIGO, VINCULADO, FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO IN ('18', '47', '53') "
                      "ORDER BY 1"),
                ElementsAre("18|S|Transferências do FUNDEB - Impostos 70%",
                            "47||Transferências do FUNDEB 70% - Complementação da União - VAAF",
                            "53||Transferências do FUNDEB 30% – Complementação da União - VAAT"));
    EXPECT_EQ(Conta("VINGRUPO"), 65);
    EXPECT_EQ(Conta("VINCODIGO"), 65);
    const QStringList antes = Tudo();
    Atualiza("MS", "2021");
    EXPECT_EQ(Tudo(), antes);

    // A user's renaming of 036 brings every name of the list back.
    Execute("UPDATE VINGRUPO SET VINGRUPONOME = 'Meu nome' WHERE VINGRUPO IN ('036', '501')");
    Atualiza("MS", "2021");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, GrupoDeVinculoGuardadoSemZerosEAchadoPeloNumero) {
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"38", "Antigo"}});
    Atualiza("MS", "2019");
    EXPECT_THAT(Lines("SELECT VINGRUPO, VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO LIKE '%38'"),
                ElementsAre("038|Remuneração de Depósitos Bancários – Demais Aplicações"));
}

TEST_F(AtualizacaoDasFontes, LinhaRecusadaNaoParaALista) {
    Recusa("FONCODIGO", "NEW.FONCODIGO = '54'");
    const QString erros = Atualiza("MS", "2019");
    EXPECT_THAT(erros.toStdString(), StartsWith("Erro :"));
    EXPECT_THAT(erros.toStdString(), HasSubstr("RECUSADA"));
    EXPECT_EQ(Conta("FONCODIGO"), 55);
    EXPECT_EQ(Conta("VINGRUPO"), 46);
    EXPECT_THAT(messages.Shown(), IsEmpty());
}

TEST_F(AtualizacaoDasFontes, FalhaDoBlocoMostraSuaMensagem) {
    // A group that is no number fails the numeric test of the groups' marker, and with it the block.
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"A", "Letra"}});
    const QString erros = Atualiza("MS", "2020");
    EXPECT_THAT(erros.toStdString(), StartsWith(kMensagemMS.toStdString()));
    EXPECT_THAT(messages.Shown(MessageKind::Error), ElementsAre(erros));
    EXPECT_EQ(Conta("FONTE_STN"), 130) << "The national list ran before.";
    EXPECT_EQ(Conta("FONCODIGO"), 0);
}

TEST_F(AtualizacaoDasFontes, FalhaForaDeUmBlocoEncerraAAtualizacao) {
    EXPECT_THAT(Atualiza("MS", "20X1").toStdString(), StartsWith("Atualizando Fontes \rErro: '20X1'"));
    EXPECT_EQ(Conta("FONTE_STN") + Conta("FONGRUPO"), 0);

    // The national list has no message of its own: its failure ends the update before the state's block.
    Insert("FONTE_STN (FONTE_STN, NOME)", {{"1.001", "Antigo"}});
    Recusa("FONTE_STN", "NEW.FONTE_STN = '1.001.0000' AND OLD.FONTE_STN = '1.001'");
    const QString erros = Atualiza("MS", "2020");
    EXPECT_THAT(erros.toStdString(), StartsWith("Atualizando Fontes \rErro: "));
    EXPECT_THAT(erros.toStdString(), HasSubstr("RECUSADA"));
    EXPECT_EQ(messages.Shown(MessageKind::Error).last(), erros);
    EXPECT_EQ(Conta("FONGRUPO"), 0);
}

TEST_F(AtualizacaoDasFontes, Roraima) {
    EXPECT_EQ(Atualiza("RR", "2017"), "");
    EXPECT_EQ(Conta("FONGRUPO"), 0);
    Atualiza("RR", "2018");
    EXPECT_EQ(Conta("FONGRUPO"), 43);
    EXPECT_EQ(Conta("FONRO") + Conta("FONINDUSO"), 0);

    SetUp();
    EXPECT_EQ(Atualiza("RR", "2020"), "");
    EXPECT_THAT(Lines("SELECT FONRO, DESCRICAO FROM FONRO ORDER BY 1"),
                ElementsAre("0|Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos",
                            "2015|Recursos de 2015 Não Comprometidos (Livres)",
                            "2016|Recursos de 2016 Não Comprometidos (Livres)",
                            "2017|Recursos de 2017 Não Comprometidos (Livres)",
                            "2018|Recursos de 2018 Não Comprometidos (Livres)",
                            "2019|Recursos de 2019 Não Comprometidos (Livres)"));
    EXPECT_EQ(Conta("FONINDUSO"), 2);
    EXPECT_EQ(Conta("FONGRUPO"), 52);
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO IN ('140', '290') ORDER BY 1"),
                ElementsAre("140|Royales do Petróleo Vinculados à Educação", "290|290.0000"));
    // A group without a name of its own takes the national list's, where that list names it.
    EXPECT_EQ(Scalar("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '410'"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Entrada de Recursos");
    // Rewritten on every call: a listed name comes back, one still to be filled in stays the user's.
    Execute("UPDATE FONGRUPO SET FONGRUPODESC = 'Meu' WHERE FONGRUPO IN ('140', '290')");
    Atualiza("RR", "2020");
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO IN ('140', '290') ORDER BY 1"),
                ElementsAre("140|Royales do Petróleo Vinculados à Educação", "290|Meu"));
}

TEST_F(AtualizacaoDasFontes, ParaibaComoOsCodigosQueOTribunalAceita) {
    EXPECT_EQ(Atualiza("PB", "2017"), "");
    EXPECT_EQ(Conta("FONCODIGO"), 0);
    Atualiza("PB", "2019");
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONTIPO, FONGRUPODESC FROM FONGRUPO ORDER BY 1"),
                ElementsAre("1|1|Recursos do Exercício Corrente ", "2|91|Recursos de Exercícios Anteriores"));
    const QString ate2019 = "1, 90, 111-115, 120-125, 130, 140, 190, 211-213, 220, 230, 240, 290, 311-312, 390, 410, "
                            "420, 450, 910, 920, 930, 940, 950, 970, 980, 990";
    EXPECT_EQ(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), Faixas(ate2019, 3));

    Atualiza("PB", "2020");
    QStringList desde2020 =
        Faixas("1, 90, 111-115, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311-312, 390, 410, "
               "420, 430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 961-962, 971-972, 979-980, "
               "990-993",
               3);
    desde2020 << "970"; // Of 2019, no longer written and left in place.
    desde2020.sort();
    EXPECT_EQ(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), desde2020);
    EXPECT_THAT(Lines("SELECT TIPO, VINCULADO, FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO IN ('130', '620') "
                      "ORDER BY FONCODIGO"),
                ElementsAre("S|S|Operações de Crédito Vinculadas à Educação", "P|S|620.0000"));
    const QStringList antes = Tudo();
    Atualiza("PB", "2020");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, SergipeComOsDoisIndicadores) {
    EXPECT_EQ(Atualiza("SE", "2019"), "");
    EXPECT_EQ(Conta("FONRO"), 0);
    EXPECT_EQ(Atualiza("SE", "2021"), "");
    EXPECT_EQ(Conta("FONRO"), 194);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FONRO WHERE FONRO BETWEEN 10000000 AND 19999999"), 97);
    EXPECT_THAT(Lines("SELECT FONRO, DESCRICAO FROM FONRO WHERE FONRO IN (10015173, 29401401, 14202151, 22900000, "
                      "11110000) ORDER BY 1"),
                ElementsAre("10015173|Exercício Corrente - Auxílio Financeiro LC 173/2020", "11110000|111.0000",
                            "14202151|Exercício Corrente - Benefícios previdenciários - Defensoria Pública - Plano "
                            "Financeiro",
                            "22900000|Exercícios Anteriores - Outros Recursos Vinculados à Saúde",
                            "29401401|Exercícios Anteriores - Transferências da União para ações emergenciais "
                            "destinadas ao setor cultural"));
    // Entries named by the national list's name of their group, where that list names it.
    EXPECT_THAT(Lines("SELECT FONRO, DESCRICAO FROM FONRO WHERE FONRO IN (10010000, 14100000, 29610000, 29620000) "
                      "ORDER BY 1"),
                ElementsAre("10010000|Exercício Corrente - Recursos Ordinários",
                            "14100000|Exercício Corrente - Recursos vinculados ao RPPS - Plano Previdenciário - "
                            "Entrada de Recursos",
                            "29610000|Exercícios Anteriores - Recursos de depósitos judiciais – Lides das quais o ente "
                            "faz parte",
                            "29620000|Exercícios Anteriores - Recursos de depósitos judiciais – Lides das quais o ente "
                            "não faz parte"));
    const QStringList antes = Tudo();
    Atualiza("SE", "2021");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, FalhaEmSergipeMostraOExercicio) {
    Insert("FONRO (FONRO, DESCRICAO)", {{10010000, "Recursos"}});
    Recusa("FONRO", "NEW.FONRO = 10015173");
    // A row refused stays within its writer...
    EXPECT_THAT(Atualiza("SE", "2020").toStdString(), StartsWith("Erro :"));
    EXPECT_EQ(Conta("FONRO"), 193);
    // ...while a statement that fails ends the block with the court's message.
    Execute("ALTER TABLE FONRO DROP DESCRICAO");
    const QString erros = Atualiza("SE", "2020");
    EXPECT_THAT(erros.toStdString(), StartsWith("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de "
                                                "acordo com o SAGRES 2020! \r\rERRO:"));
    EXPECT_THAT(messages.Shown(MessageKind::Error), ElementsAre(erros));
}

TEST_F(AtualizacaoDasFontes, BahiaAcrescentaUmCodigo) {
    EXPECT_EQ(Atualiza("BA", "2020"), "");
    EXPECT_THAT(Lines("SELECT * FROM FONCODIGO"),
                ElementsAre("55|P|TRANSFERÊNCIA ESPECIAL DA UNIÃO - EMENDAS|N|null|null"));
    SetUp();
    Insert("FONCODIGO (FONCODIGO, FONCODIGODESC)", {{"55", "Emendas"}});
    EXPECT_EQ(Atualiza("BA", "2021"), "");
    EXPECT_THAT(Lines("SELECT FONCODIGO, FONCODIGODESC FROM FONCODIGO"), ElementsAre("55|Emendas"));
}

TEST_F(AtualizacaoDasFontes, Ceara) {
    EXPECT_EQ(Atualiza("CE", "2018"), "");
    EXPECT_EQ(Conta("VINGRUPO") + Conta("FONINDUSO"), 0);

    EXPECT_EQ(Atualiza("CE", "2019"), "");
    EXPECT_EQ(Conta("VINGRUPO"), 45);
    EXPECT_EQ(Conta("VINCODIGO"), 49);
    EXPECT_EQ(Conta("FONRO"), 62);
    EXPECT_THAT(
        Lines("SELECT VINGRUPO, VINCODIGO, VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '410' ORDER BY 2"),
        ElementsAre("410|000|Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo Municipal",
                    "410|131|Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal",
                    "410|231|Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo Municipal"));
    QStringList antes = Tudo();
    Atualiza("CE", "2019");
    EXPECT_EQ(Tudo(), antes);

    SetUp();
    Insert("FONRO (FONRO, DESCRICAO)", {{1001000000, "Próprios"}});
    EXPECT_EQ(Atualiza("CE", "2020"), "");
    EXPECT_EQ(Conta("VINGRUPO"), 49);
    EXPECT_EQ(Conta("FONRO"), 132);
    EXPECT_THAT(Lines("SELECT FONRO, DESCRICAO FROM FONRO WHERE FONRO IN (1001000000, 2001000000, 2111000000, "
                      "2990000003) ORDER BY 1"),
                ElementsAre("1001000000|Próprios", "2001000000|Recursos Ordinários-Exerc.Ant.",
                            "2111000000|Receitas de Impostos e de Transferência de Impostos - Educação 25%-Exerc.Ant.",
                            "2990000003|FUNDEF-Exerc.Ant."));
    antes = Tudo();
    Atualiza("CE", "2020");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, RioGrandeDoNorte) {
    EXPECT_EQ(Atualiza("RN", "2019"), "");
    EXPECT_EQ(Conta("VINGRUPO"), 54);
    EXPECT_EQ(Conta("VINCODIGO"), 54 + 22);
    EXPECT_THAT(Lines("SELECT VINGRUPO, VINCODIGONOME FROM VINCODIGO WHERE VINCODIGO = '000' AND VINGRUPO IN ('116', "
                      "'117', '410') ORDER BY 1"),
                ElementsAre("116|Transferências do FUNDEB - Destinação 40%",
                            "117|Transferências do FUNDEB – Complementação da União - Destinação 40%",
                            "410|Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado"));

    SetUp();
    EXPECT_EQ(Atualiza("RN", "2020"), "");
    EXPECT_EQ(Conta("VINGRUPO"), 57);
    EXPECT_THAT(Lines("SELECT VINGRUPO, VINCODIGONOME FROM VINCODIGO WHERE VINCODIGO = '000' AND VINGRUPO IN ('116', "
                      "'117') ORDER BY 1"),
                ElementsAre("116|Transferências do FUNDEB - Entrada de Recursos",
                            "117|Transferências do FUNDEB - Complementação da União -Entrada de Recursos"));
    EXPECT_EQ(Conta("VINCODIGO"), 57 + 6);

    SetUp();
    EXPECT_EQ(Atualiza("RN", "2022"), "");
    EXPECT_EQ(Conta("FONGRUPO"), 55);
    EXPECT_EQ(Scalar("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '410'"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Entrada de Recursos");
    // From 2021 only 290 and 990 keep the court's short names of 2019; 950 takes the national list's.
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO IN ('290', '950', '990') ORDER BY 1"),
                ElementsAre("290|Outros Recursos Vinculados à Saúde", "950|950.0000",
                            "990|Outras destinações vinculadas de recursos"));
    EXPECT_THAT(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), ElementsAre("0000", "0040", "0060", "2100"));
    EXPECT_EQ(Conta("FONINDUSO"), 2);
    const QStringList antes = Tudo();
    Atualiza("RN", "2022");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, MinasGeraisLimpaERenumeraSemDeixarOrfaos) {
    Insert("FONINDUSO (FONINDUSO, DESCRICAO)", {{1, "Usado"}, {9, "Sem uso"}});
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"5", "Usado"}, {"7", "Sem uso"}});
    Insert("FONCODIGO (FONCODIGO, FONCODIGODESC)", {{"99", "Usado"}, {"98", "Sem uso"}});
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"100", "Usado"}, {"200", "Sem uso"}, {"300", "Não padrão"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO)", {{"100", "001", "Usado", "N"},
                                                                      {"100", "000", "Sem uso", "S"},
                                                                      {"200", "000", "Sem uso", "S"},
                                                                      {"300", "001", "Não padrão", std::nullopt}});
    Usa(1, "5", "99", "100001");

    EXPECT_EQ(Atualiza("MG", "2020"), "");
    EXPECT_THAT(Orfaos(), IsEmpty());
    EXPECT_THAT(Lines("SELECT FONINDUSO FROM FONINDUSO ORDER BY 1"), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_THAT(Lines("SELECT FONGRUPO FROM FONGRUPO WHERE FONGRUPO NOT IN ('00', '10', '11', '12', '13', '14', '20', "
                      "'21', '22', '23', '24', '25', '30', '31', '32', '40')"),
                ElementsAre("05"));
    EXPECT_THAT(Lines("SELECT FONGRUPO FROM PPA_ACOES UNION ALL SELECT FONGRUPO FROM DESDIS"), Each(Eq("05")));
    EXPECT_THAT(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"), ElementsAre("01", "02", "99"));
    // Group 088 had no codes yet: only unused default codes went, and with them the group left with none.
    EXPECT_THAT(Lines("SELECT VINGRUPO || VINCODIGO FROM VINCODIGO WHERE VINGRUPO IN ('100', '200', '300') ORDER BY 1"),
                ElementsAre("100001", "300001"));
    EXPECT_EQ(Conta("VINGRUPO"), 40 + 2);
    EXPECT_EQ(Scalar("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '053'"),
              "TRANSF.DE RECURSOS DO SUS - BLOCO INVESTIMENTO");

    // Once its marker is in place the variant does nothing more.
    const QStringList antes = Tudo();
    Atualiza("MG", "2020");
    EXPECT_EQ(Tudo(), antes);
}

TEST_F(AtualizacaoDasFontes, MinasGeraisAte2019) {
    EXPECT_EQ(Atualiza("MG", "2019"), "");
    // Group 060 comes first, and goes with the unused default codes that the clean-up deletes.
    EXPECT_EQ(Conta("VINGRUPO"), 37);
    EXPECT_EQ(Conta("FONGRUPO"), 16);
    // It is written again on every call, while the rest waits on group 23.
    Atualiza("MG", "2019");
    EXPECT_EQ(Conta("VINGRUPO"), 38);
    Execute("UPDATE VINGRUPO SET VINGRUPONOME = 'Meu' WHERE VINGRUPO IN ('060', '001')");
    Atualiza("MG", "2018");
    EXPECT_THAT(Lines("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO IN ('001', '060') ORDER BY VINGRUPO"),
                ElementsAre("Meu", "TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD."));
}

// A renumbering that the database refuses in a using table leaves that group and its users as they were, says so in
// the error text, and the block goes on with its lists.
TEST_F(AtualizacaoDasFontes, RenumeracaoRecusadaFicaComOCodigoEOBlocoSegue) {
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"5", "Usado"}, {"6", "Usado"}});
    Insert("FONCODIGO (FONCODIGO, FONCODIGODESC)", {{"99", "Usado"}});
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"100", "Usado"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO)", {{"100", "001", "Usado", "N"}});
    Usa(1, "5", "99", "100001");
    Usa(1, "6", "99", "100001");
    Recusa("DESDIS", "NEW.FONGRUPO = '05'");
    const QString erros = Atualiza("MG", "2021");
    EXPECT_THAT(erros.toStdString(), AllOf(StartsWith("Erro :"), HasSubstr("RECUSADA")));
    EXPECT_THAT(messages.Shown(MessageKind::Error), IsEmpty());
    EXPECT_THAT(Orfaos(), IsEmpty());
    EXPECT_THAT(Lines("SELECT FONGRUPO FROM DESDIS UNION ALL SELECT FONGRUPO FROM PPA_ACOES ORDER BY 1"),
                ElementsAre("06", "06", "5", "5"));
    EXPECT_EQ(Conta("FONGRUPO"), 16 + 2);
    EXPECT_EQ(Conta("VINGRUPO"), 45 + 1);
}

TEST_F(AtualizacaoDasFontes, GrupoQueNaoENumeroFalhaARenumeracaoInteira) {
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"1", "Um"}, {"X", "Letra"}});
    Usa(1, "X", "99", "100001");
    Usa(1, "1", "99", "100001");
    const QString erros = Atualiza("MG", "2021");
    EXPECT_THAT(erros.toStdString(), StartsWith("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e "
                                                "CODIGO DE APLICAÇÃO de acordo com o SICOM! \r\rERRO:"));
    EXPECT_THAT(erros.toStdString(), HasSubstr("'X'"));
    EXPECT_THAT(messages.Shown(MessageKind::Error), ElementsAre(erros));
    EXPECT_THAT(Lines("SELECT FONGRUPO FROM FONGRUPO ORDER BY 1"), ElementsAre("1", "X"));
}

TEST_F(AtualizacaoDasFontes, Piaui2014RenumeraOsGruposEAvisa) {
    Insert("FONGRUPO (FONGRUPO, FONTIPO, FONGRUPODESC)",
           {{"1", "1", "Um"}, {"2", "2", "Dois"}, {"91", "91", "Anterior"}, {"4", "4", "Sem uso"}});
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"100", "Usado"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO)", {{"100", "001", "Usado", "N"}});
    Usa(1, "1", "99", "100001");
    Usa(1, "2", "99", "100001");
    Insert("RECORC (FICHA, FONGRUPO)", {{1, "91"}});
    // The update itself carries a renumbered group into what uses it, whatever the books' own triggers do.
    Execute("DROP TRIGGER FONGRUPO_RENUMERA");
    Insert("FONINDUSO (FONINDUSO)", {{1}});
    Insert("FONCODIGO (FONCODIGO)", {{"99"}});

    EXPECT_EQ(Atualiza("PI", "2014"), "");
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO IN ('001', '002', '091', '4', '004') "
                      "ORDER BY 1"),
                ElementsAre("001|TESOURO", "002|TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS",
                            "004|RECURSOS PRÓPRIOS "
                            "DA ADMINISTRAÇÃO INDIRETA",
                            "091|Anterior"));
    EXPECT_THAT(Lines("SELECT FONGRUPO FROM RECORC UNION ALL SELECT FONGRUPO FROM DESDIS ORDER BY 1"),
                ElementsAre("001", "002", "091"));
    EXPECT_THAT(Orfaos(), IsEmpty());
    EXPECT_EQ(Conta("FONGRUPO"), 22 + 1);
    EXPECT_THAT(
        messages.Shown(MessageKind::Information),
        ElementsAre("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES "
                    "2014!"));
    const QStringList antes = Tudo();
    Atualiza("PI", "2014");
    EXPECT_EQ(Tudo(), antes);
    EXPECT_EQ(messages.Shown().size(), 1);
}

TEST_F(AtualizacaoDasFontes, PiauiSemAvisoQuandoUmaLinhaFalha) {
    Recusa("FONGRUPO", "NEW.FONGRUPO = '910'");
    EXPECT_THAT(Atualiza("PI", "2018").toStdString(), StartsWith("Erro :"));
    EXPECT_EQ(Conta("FONGRUPO"), 33);
    EXPECT_EQ(Conta("VINGRUPO"), 22);
    EXPECT_THAT(messages.Shown(), IsEmpty());
}

TEST_F(AtualizacaoDasFontes, PiauiDe2019EmDiante) {
    EXPECT_EQ(Atualiza("PI", "2019"), "");
    Atualiza("PI", "2019");
    EXPECT_THAT(messages.Shown(MessageKind::Warning), SizeIs(2)) << "2019 tells so on every call.";
    EXPECT_EQ(Conta("FONGRUPO"), 44);

    SetUp();
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"001", "Meu"}});
    EXPECT_EQ(Atualiza("PI", "2020"), "");
    EXPECT_EQ(Conta("FONGRUPO"), 51);
    EXPECT_EQ(Scalar("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '001'"), "Meu");
    EXPECT_EQ(Conta("VINGRUPO"), 28);
    EXPECT_EQ(Conta("FONRO"), 12);
    EXPECT_EQ(Conta("FONINDUSO"), 2);

    SetUp();
    Atualiza("PI", "2021");
    EXPECT_EQ(Conta("FONGRUPO"), 54);
    EXPECT_EQ(Conta("FONRO"), 13);
    SetUp();
    Atualiza("PI", "2022");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FONRO WHERE FONRO = 2100"), 0);
    EXPECT_EQ(Conta("FONRO"), 12);
}

TEST_F(AtualizacaoDasFontes, GoiasReescreveACadaChamada) {
    EXPECT_EQ(Atualiza("GO", "2020"), "");
    EXPECT_EQ(Conta("FONCODIGO"), 0);
    EXPECT_EQ(Atualiza("GO", "2021"), "");
    // The codes that the court's check accepts from 2021.
    EXPECT_EQ(Lines("SELECT FONCODIGO FROM FONCODIGO ORDER BY 1"),
              Faixas("0-6, 8, 10, 12-32, 50-51, 58, 70-82, 89-94"));
    EXPECT_EQ(Conta("VINGRUPO"), 59);
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONTIPO FROM FONGRUPO ORDER BY 1"), ElementsAre("1|1", "2|91"));
    // A listed name comes back; one still to be filled in is the code's until someone names it.
    EXPECT_EQ(Scalar("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '01'"), "01");
    Execute("UPDATE FONCODIGO SET FONCODIGODESC = 'Meu' WHERE FONCODIGO IN ('00', '01')");
    Atualiza("GO", "2022");
    EXPECT_THAT(Lines("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO IN ('00', '01') ORDER BY FONCODIGO"),
                ElementsAre("Recursos Ordinários", "Meu"));
}

// A code whose name the list does not know keeps the books' name, and takes the list's type and link all the same;
// a link group so listed keeps its names and marks its code 000 as the default.
TEST_F(AtualizacaoDasFontes, CodigoSemNomeConhecidoFicaComONomeETomaOsIndicadoresDaLista) {
    struct Caso {
        const char* uf;
        const char* exercicio;
        const char* codigo;
        const char* indicadores;
    };
    for (const Caso& caso : {Caso{"GO", "2021", "04", "P|N"}, Caso{"MT", "2019", "90", "S|N"},
                             Caso{"MT", "2020", "32", "P|N"}, Caso{"PB", "2020", "620", "P|S"}}) {
        SetUp();
        Insert("FONCODIGO (FONCODIGO, TIPO, VINCULADO, FONCODIGODESC)", {{caso.codigo, "X", "S", "Dos livros"}});
        EXPECT_EQ(Atualiza(caso.uf, caso.exercicio), "") << caso.uf;
        EXPECT_EQ(Scalar("SELECT TIPO || '|' || VINCULADO || '|' || FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = :c",
                         {{"c", caso.codigo}}),
                  QString(caso.indicadores) + "|Dos livros")
            << caso.uf << caso.exercicio;
    }
    SetUp();
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"002", "Meu grupo"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO)", {{"002", "000", "Meu código", "N"}});
    Atualiza("GO", "2021");
    EXPECT_EQ(Scalar("SELECT G.VINGRUPONOME || '|' || C.VINCODIGONOME || '|' || C.PADRAO FROM VINGRUPO G "
                     "JOIN VINCODIGO C ON C.VINGRUPO = G.VINGRUPO AND C.VINCODIGO = '000' WHERE G.VINGRUPO = '002'"),
              "Meu grupo|Meu código|S");
    EXPECT_EQ(Scalar("SELECT VINCODIGONOME || '|' || PADRAO FROM VINCODIGO WHERE VINGRUPO = '003'"), "003|S");
}

TEST_F(AtualizacaoDasFontes, Maranhao2018AcertaAsContasSemApagarOQueSeUsa) {
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"01", "Usado"}, {"02", "Sem uso"}});
    Insert("FONCODIGO (FONCODIGO, FONCODIGODESC)", {{"77", "Usado"}, {"78", "Sem uso"}});
    Insert("FONRO (FONRO, DESCRICAO)", {{500, "Usado"}, {501, "Sem uso"}, {502, "Da conta"}});
    Insert("DESCON (CONTA, FONGRUPO, FONCODIGO, FONRO)", {{"1", "01", "77", 502}, {"2", "01", "77", 501}});
    Insert("DESCON_DETALHE (CONTA, CONTAD, FONGRUPO, FONCODIGO, FONRO)", {{"1", 1, "01", "77", 500}});

    EXPECT_EQ(Atualiza("MA", "2018"), "");
    // The account with a detail row takes its source; the one with none keeps its own, and so does that source.
    EXPECT_THAT(Lines("SELECT CONTA, FONGRUPO, FONCODIGO, FONRO FROM DESCON ORDER BY 1"),
                ElementsAre("1|1|77|500", "2|1|77|501"));
    EXPECT_THAT(Orfaos(), IsEmpty());
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONTIPO FROM FONGRUPO ORDER BY 1"),
                ElementsAre("1|1", "2|2", "3|2", "6|2", "9|2"));
    EXPECT_EQ(Scalar("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '1'"),
              "Recursos do tesouro exercício corrente");
    EXPECT_THAT(Lines("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO IN ('77', '78')"), ElementsAre("77"));
    EXPECT_EQ(Conta("FONCODIGO"), 25 + 1);
    EXPECT_THAT(Lines("SELECT FONRO FROM FONRO WHERE FONRO >= 500 ORDER BY 1"), ElementsAre("500", "501"));
    EXPECT_EQ(Conta("FONRO"), 27 + 2);

    // Code 90 now there, nothing runs again: the accounts' repair included.
    Execute("UPDATE DESCON SET FONRO = 502 WHERE CONTA = '1'");
    Atualiza("MA", "2018");
    EXPECT_EQ(Scalar("SELECT FONRO FROM DESCON WHERE CONTA = '1'"), 502);
}

TEST_F(AtualizacaoDasFontes, MaranhaoDe2020EmDiante) {
    EXPECT_EQ(Atualiza("MA", "2020"), "");
    EXPECT_EQ(Conta("FONRO"), 67);
    EXPECT_EQ(Conta("FONCODIGO"), 30);
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM FONRO WHERE FONRO = 135000000"),
              "Cessão Onerosa do Bônus de Assinatura do Pré-Sal");
    const QStringList antes = Tudo();
    Atualiza("MA", "2020");
    EXPECT_EQ(Tudo(), antes);

    SetUp();
    EXPECT_EQ(Atualiza("MA", "2021"), "");
    EXPECT_EQ(Conta("FONRO"), 114);
    EXPECT_EQ(Conta("FONGRUPO"), 2);
}

TEST_F(AtualizacaoDasFontes, MatoGrossoAntesDe2019) {
    Insert("FONGRUPO (FONGRUPO, FONGRUPODESC)", {{"1", "Usado"}, {"09", "Usado"}, {"5", "Sem uso"}});
    Insert("FONINDUSO (FONINDUSO)", {{1}});
    Insert("FONCODIGO (FONCODIGO)", {{"99"}});
    Insert("VINGRUPO (VINGRUPO)", {{"100"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO)", {{"100", "001"}});
    Usa(1, "1", "99", "100001");
    Usa(1, "09", "99", "100001");
    Execute("DROP TRIGGER FONGRUPO_RENUMERA");

    EXPECT_EQ(Atualiza("MT", "2015"), "");
    EXPECT_THAT(Orfaos(), IsEmpty());
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONTIPO FROM FONGRUPO ORDER BY 1"),
                ElementsAre("001|1", "009|1", "1|1", "3|91", "9|3"));
    EXPECT_EQ(Conta("FONINDUSO"), 6);
    EXPECT_EQ(Conta("FONCODIGO"), 29 + 1);
    EXPECT_EQ(Conta("FONRO"), 43);
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM FONRO WHERE FONRO = 2000"), "Programa Educação de Jovens e Adultos - PEJA");

    SetUp();
    Atualiza("MT", "2017");
    EXPECT_EQ(Conta("FONINDUSO"), 8);
    EXPECT_EQ(Conta("FONCODIGO"), 33);
}

TEST_F(AtualizacaoDasFontes, MatoGrosso2019E2020) {
    EXPECT_EQ(Atualiza("MT", "2019"), "");
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM FONRO WHERE FONRO = 21000"), "Atenção Especializada");
    EXPECT_EQ(Conta("FONCODIGO"), 42);
    Execute("UPDATE FONCODIGO SET FONCODIGODESC = 'Meu' WHERE FONCODIGO = '18'");
    Atualiza("MT", "2019");
    EXPECT_EQ(Scalar("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '18'"), "Meu");

    // The 2019 seed already holds what the 2020 marker looks for.
    Atualiza("MT", "2020");
    EXPECT_EQ(Conta("FONCODIGO"), 42);
    SetUp();
    EXPECT_EQ(Atualiza("MT", "2020"), "");
    EXPECT_EQ(Conta("FONCODIGO"), 46);
    EXPECT_EQ(Conta("FONRO"), 49);
    EXPECT_EQ(Atualiza("MT", "2021"), "");
}

TEST_F(AtualizacaoDasFontes, SaoPauloAcrescentaOQueFalta) {
    EXPECT_EQ(Atualiza("SP", "2020"), "");
    EXPECT_EQ(Conta("VINGRUPO"), 0);
    Insert("FONGRUPO (FONGRUPO, FONTIPO, FONGRUPODESC)", {{"01", "9", "Meu tesouro"}});
    Insert("VINGRUPO (VINGRUPO, VINGRUPONOME)", {{"100", "Meu geral"}, {"110", "Sem padrão"}, {"291", "Meu PDDE"}});
    Insert("VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO)",
           {{"100", "000", "Meu padrão", "S"}, {"291", "000", "Meu PDDE", "S"}});

    EXPECT_EQ(Atualiza("SP", "2021"), "");
    EXPECT_EQ(Conta("FONGRUPO"), 17);
    EXPECT_THAT(Lines("SELECT FONGRUPO, FONTIPO, FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO IN ('01', '08') ORDER BY 1"),
                ElementsAre("01|9|Meu tesouro", "08|null|EMENDAS PARLAMENTARES INDIVIDUAIS"));
    EXPECT_EQ(Conta("VINGRUPO"), 113);
    EXPECT_THAT(
        Lines("SELECT G.VINGRUPO, G.VINGRUPONOME, C.VINCODIGONOME FROM VINGRUPO G JOIN VINCODIGO C ON "
              "C.VINGRUPO = G.VINGRUPO AND C.VINCODIGO = '000' WHERE G.VINGRUPO IN ('100', '110', '200', "
              "'291') ORDER BY 1"),
        ElementsAre("100|Meu geral|Meu padrão", "110|GERAL|GERAL", "200|EDUCAÇÃO|EDUCAÇÃO-Convênios/entidades/fundos",
                    "291|RECURSOS DO PDDE - CRECHE|RECURSOS DO PDDE - CRECHE"));
    // Group 190 is there now: the block no longer runs.
    Execute("UPDATE VINGRUPO SET VINGRUPONOME = 'Meu' WHERE VINGRUPO = '291'");
    Atualiza("SP", "2022");
    EXPECT_EQ(Scalar("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '291'"), "Meu");
}

TEST_F(AtualizacaoDasFontes, ParaEPernambuco) {
    EXPECT_EQ(Atualiza("PA", "2018"), "");
    EXPECT_EQ(Conta("FONRO"), 86);
    EXPECT_THAT(
        Lines("SELECT FONRO, DESCRICAO FROM FONRO WHERE FONRO IN (1001, 20012017, 24102017, 21112017) ORDER BY 1"),
        ElementsAre("1001|Recursos Ordinários", "20012017|Recursos Ordinários - Exerc.Ant.", "21112017|21112017",
                    "24102017|Recursos destinados ao RPPS - Plano Previdênciario - Exerc.Ant."));
    EXPECT_THAT(messages.Shown(MessageKind::Information),
                ElementsAre("TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O ECONTAS!"));
    Atualiza("PA", "2018");
    EXPECT_EQ(messages.Shown().size(), 1);

    SetUp();
    EXPECT_EQ(Atualiza("PA", "2020"), "");
    EXPECT_EQ(Conta("FONRO"), 151);
    EXPECT_EQ(Scalar("SELECT DESCRICAO FROM FONRO WHERE FONRO = 24100131"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Executivo Municipal");
    // 2021 keeps what 2020 wrote and adds its 22 benefit and amendment rows and ten others.
    EXPECT_EQ(Atualiza("PA", "2021"), "");
    EXPECT_EQ(Conta("FONRO"), 151 + 22 + 10);
    EXPECT_EQ(Atualiza("PA", "2022"), "");
    EXPECT_EQ(Conta("FONRO"), 151 + 22 + 10);

    SetUp();
    EXPECT_EQ(Atualiza("PE", "2021"), "");
    EXPECT_EQ(Conta("FONRO"), 61);
    EXPECT_THAT(Lines("SELECT FONRO FROM FONRO WHERE FONRO < 100 ORDER BY 1"), ElementsAre("1", "90", "91", "92"));
}

TEST_F(AtualizacaoDasFontes, CadaTribunalECadaExercicio) {
    struct Caso {
        const char* uf;
        int ano;
    };
    const Caso casos[] = {
        {"CE", 2019}, {"CE", 2021}, {"RN", 2019}, {"RN", 2020}, {"RN", 2021}, {"RR", 2018}, {"RR", 2021},
        {"PB", 2018}, {"PB", 2021}, {"PI", 2014}, {"PI", 2018}, {"PI", 2019}, {"PI", 2020}, {"PI", 2021},
        {"SE", 2020}, {"BA", 2021}, {"SP", 2021}, {"PA", 2018}, {"PA", 2020}, {"PA", 2021}, {"PE", 2021},
        {"MG", 2020}, {"MG", 2021}, {"GO", 2021}, {"MA", 2018}, {"MA", 2019}, {"MA", 2020}, {"MA", 2021},
        {"MT", 2016}, {"MT", 2019}, {"MT", 2020}, {"MS", 2019}, {"MS", 2020}, {"MS", 2021}, {"SC", 2021},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(caso.uf).arg(caso.ano).toStdString());
        SetUp();
        EXPECT_EQ(Atualiza(caso.uf, QString::number(caso.ano)), "");
        EXPECT_THAT(Lines("SELECT G.VINGRUPO FROM VINGRUPO G WHERE NOT EXISTS (SELECT 1 FROM VINCODIGO C WHERE "
                          "C.VINGRUPO = G.VINGRUPO AND C.VINCODIGO = '000' AND C.PADRAO = 'S')"),
                    IsEmpty());
        const QStringList antes = Tudo();
        EXPECT_EQ(Atualiza(caso.uf, QString::number(caso.ano)), "");
        EXPECT_EQ(Tudo(), antes);
    }
}

// The source group that the MG court binds to each of its link groups.
QString GrupoDeMinas(int vinculo) {
    const std::pair<QString, std::vector<int>> grupos[] = {
        {"00", {0}},
        {"20", {1}},
        {"10", {2}},
        {"23", {6}},
        {"25", {7, 13, 89}},
        {"14", {12, 88}},
        {"21", {18, 19, 66, 67}},
        {"24", {22}},
        {"13", {23}},
        {"30", {29}},
        {"32", {42}},
        {"22", {43, 44, 45, 46, 47}},
        {"11", {48, 49, 50, 51, 52, 53, 54, 59}},
        {"12", {55}},
        {"31", {56}},
        {"40", {3, 5, 8, 16, 17, 24, 57, 58, 60, 61, 62, 63, 64, 65, 90, 91, 92, 93}},
    };
    for (const auto& [grupo, vinculos] : grupos)
        if (std::ranges::find(vinculos, vinculo) != vinculos.end())
            return grupo;
    return {};
}

TEST_F(AtualizacaoDasFontes, VinculosDeMinasTemGrupoSemeado) {
    for (const int ano : {2019, 2020, 2021}) {
        SCOPED_TRACE(ano);
        SetUp();
        Atualiza("MG", QString::number(ano));
        Dm().RecarregaCliente();
        const TVerificacoesCadastro minas(Dm(), "1", false);
        const QStringList grupos = Lines("SELECT FONGRUPO FROM FONGRUPO");
        for (const QString& vinculo : Lines("SELECT VINGRUPO FROM VINGRUPO")) {
            const QString grupo = GrupoDeMinas(vinculo.toInt());
            EXPECT_THAT(grupos, Contains(grupo)) << vinculo.toStdString();
            EXPECT_EQ(minas.RetornaFongrupo_SICOMMG(vinculo), grupo) << vinculo.toStdString();
            EXPECT_EQ(minas.RetornaFoniduso_SICOMMG(vinculo), grupo.left(1)) << vinculo.toStdString();
        }
    }
}

TEST_F(AtualizacaoDasFontes, FalhasDeCadaBloco) {
    const QString problemas = "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO ";
    struct Caso {
        const char* uf;
        int ano;
        const char* recusada; // A table into which the database refuses every row.
        const char* coluna;   // A column dropped, that the block cannot do without.
        QString mensagem;     // What its failure shows before the database's words.
    };
    const QString fim = "Atualizando Fontes \rErro: ";
    const Caso casos[] = {
        {"CE", 2020, "VINGRUPO", "FONRO.DESCRICAO", fim},
        {"RN", 2021, "FONGRUPO", "FONCODIGO.FONCODIGODESC", fim},
        {"RR", 2021, "FONINDUSO", "FONGRUPO.FONGRUPODESC", fim},
        {"PB", 2020, "FONCODIGO", "FONGRUPO.FONGRUPODESC", fim},
        {"PI", 2020, "FONRO", "VINGRUPO.VINGRUPONOME", problemas + "de acordo com o SAGRES 2020! \r\rERRO:"},
        {"BA", 2021, "FONCODIGO", "FONCODIGO.FONCODIGODESC", fim},
        {"SP", 2021, "VINCODIGO", "FONGRUPO.FONTIPO",
         problemas + "e CODIGO DE APLICAÇÃO de acordo com o AUDESP 2021! \r\rERRO:"},
        {"PA", 2020, "FONRO", "FONRO.DESCRICAO", problemas + "de acordo com o ECONTAS ! \r\rERRO:"},
        {"PE", 2021, "FONRO", "FONRO.DESCRICAO", problemas + "de acordo com o SAGRES ! \r\rERRO:"},
        {"MG", 2021, "VINGRUPO", "FONINDUSO.DESCRICAO",
         problemas + "e CODIGO DE APLICAÇÃO de acordo com o SICOM! \r\rERRO:"},
        {"GO", 2021, "FONCODIGO", "VINGRUPO.VINGRUPONOME", fim},
        {"MA", 2021, "FONRO", "FONCODIGO.TIPO",
         problemas + "de acordo com a tabela do TCE-MA em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE "
                     "2018!\r\rERRO:"},
        {"MT", 2020, "FONGRUPO", "FONRO.DESCRICAO",
         "Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS conforme a tabela do "
         "APLIC.\rErro: "},
        {"MS", 2021, "VINCODIGO", "FONCODIGO.VINCULADO", kMensagemMS},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(caso.uf).arg(caso.ano).toStdString());
        for (const bool recusa : {true, false}) {
            test::Suite livros(test::Books::Bare);
            const auto atualiza = [&] {
                livros.Execute("UPDATE CADCLI SET EST = :uf, MEXER = :mexer",
                               {{"uf", caso.uf}, {"mexer", QString::number(caso.ano)}});
                return AtualizaFontes(ContextoDoCliente(livros.Db(), livros.messages)).toStdString();
            };
            if (recusa) {
                livros.Execute("CREATE EXCEPTION RECUSADA 'Linha recusada pelo banco.'");
                livros.Execute(QString("CREATE TRIGGER RECUSA FOR %1 BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION "
                                       "RECUSADA; END")
                                   .arg(caso.recusada));
                EXPECT_THAT(atualiza(), AllOf(StartsWith("Erro :"), HasSubstr("RECUSADA")));
                EXPECT_THAT(livros.messages.Shown(), IsEmpty());
            } else {
                const QStringList coluna = QString(caso.coluna).split('.');
                livros.Execute("ALTER TABLE " + coluna[0] + " DROP " + coluna[1]);
                const std::string erros = atualiza();
                EXPECT_THAT(erros, StartsWith(caso.mensagem.toStdString()));
                EXPECT_THAT(livros.messages.Shown(MessageKind::Error), ElementsAre(QString::fromStdString(erros)));
                EXPECT_GT(livros.Scalar("SELECT COUNT(*) FROM FONTE_STN").Int(), 0) << "The national list ran first.";
            }
        }
    }
}

using LivrosDoDemo = test::SmallBooksTest;

TEST_F(LivrosDoDemo, ChegamAsListasNacionalEDoTribunalEFicam) {
    const auto tudo = [&] {
        QStringList linhas;
        for (const QString& tabela : kTabelas)
            linhas << Lines("SELECT * FROM " + tabela + " ORDER BY 1, 2");
        return linhas;
    };
    const QStringList codigosDoDemo = Lines("SELECT FONCODIGO FROM FONCODIGO");
    EXPECT_EQ(AtualizaFontes(ContextoDoCliente(Dm().Conexao(), messages)), "");
    EXPECT_THAT(Lines("SELECT FONTE_STN FROM FONTE_STN ORDER BY 1"), IsSupersetOf(Nacional(2020)));
    QStringList aceitos = Faixas("0-5, 7, 10, 12-34, 41-44, 47-48, 50-51, 54, 60-61, 65, 68, 70-71, 75-76, "
                                 "80-82, 84-86, 88-94");
    EXPECT_THAT(Lines("SELECT FONCODIGO FROM FONCODIGO"), IsSupersetOf(aceitos));
    EXPECT_THAT(Lines("SELECT FONCODIGO FROM FONCODIGO"), IsSupersetOf(codigosDoDemo));
    EXPECT_THAT(Lines("SELECT VINGRUPO FROM VINGRUPO"), IsSupersetOf({"002", "338", "515"}));
    const QStringList antes = tudo();
    EXPECT_EQ(AtualizaFontes(ContextoDoCliente(Dm().Conexao(), messages)), "");
    EXPECT_EQ(tudo(), antes);
    EXPECT_THAT(messages.Shown(), IsEmpty());
}

} // namespace
