// Annexes 32 and 38, written from the rows of RGF annex 1 and RREO annex 8 (their builders running on fresh books),
// and the court's rules of annex 38 over the education annex's rows.
#include "fiscal_reports/rreo3/anexo3.h"
#include "general_balance/anexos/anexo_38.h"
#include "general_balance/anexos/secoes_fiscais.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/xml/escritor.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/anexos_do_arquivo.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QDir>
#include <QRegularExpression>

namespace general_balance {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr auto kFundeb = "0005";

class PessoalEFundeb : public test::SmallBooksTest {
protected:
    PessoalEFundeb() { messages.AnswerEveryQuestion(true); }

    std::optional<lrf::Anexo> Escreve(const char* numero, std::optional<QString> entidade) {
        chaves_ = *ChavesDaEntidade(Dm(), entidade);
        Execucao execucao(Dm(), progress, chaves_, memo_);
        return AnexoPorNumero(Anexos(), QString::fromLatin1(numero))->ganchos.escreve(execucao, Documentos{});
    }

    // The keys of the rules of annex 38 that fail on the stored rows.
    QStringList RegrasQueFalham() {
        const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), QString(kFundeb));
        memo_.clear();
        Execucao execucao(Dm(), progress, chaves, memo_);
        const bool passou = BG_XML_38_Validar(execucao, "BG_XML_38_0005.XML");
        QStringList chaves38;
        static const QRegularExpression kChave("Chave : @(A38L\\d+C\\d+) ");
        for (const QString& linha : memo_)
            if (const QRegularExpressionMatch achado = kChave.match(linha); achado.hasMatch())
                chaves38 << achado.captured(1);
        EXPECT_EQ(passou, chaves38.isEmpty());
        return chaves38;
    }

    // The annual file of the annexes, as the court receives it.
    QString Arquivo(std::initializer_list<const char*> numeros, std::optional<QString> entidade) {
        std::vector<DefinicaoDoAnexo> tabela;
        for (const char* numero : numeros)
            tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = *ChavesDaEntidade(Dm(), entidade);
        motor.CarregarAnexos();
        PainelGravado painel;
        EXPECT_TRUE(motor.GerarXML(painel, progress));
        const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
        return xml ? QString::fromLatin1(*xml) : QString();
    }

    QStringList memo_;

private:
    ChavesDoBalanco chaves_;
};

QStringList Textos(const lrf::Linha& linha) {
    QStringList textos;
    for (const lrf::Celula& celula : linha.celulas)
        textos << celula.texto;
    return textos;
}

// Every line's number, over all the groups.
QList<int> Numeros(const lrf::Anexo& anexo) {
    QList<int> numeros;
    for (const lrf::Grupo& grupo : anexo.Grupos())
        for (const lrf::Linha& linha : grupo.linhas)
            numeros << linha.numero.value_or(-1);
    return numeros;
}

QList<int> UmAte(qsizetype n) {
    QList<int> numeros;
    for (int numero = 1; numero <= n; ++numero)
        numeros << numero;
    return numeros;
}

// A stored amount as the court's file writes it, by the book: "0.00" for zero, else the shortest decimal.
QString Valor(const db::Row& linha, const char* coluna) {
    const QString texto = QString::number(linha.Real(coluna), 'f', 4).remove(QRegularExpression("\\.?0+$"));
    return texto.isEmpty() || texto == "0" || texto == "-0" ? "0.00" : texto;
}

TEST_F(PessoalEFundeb, OAnexo32CopiaAsLinhasDoRgf1NumeradasSemFalha) {
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01").Int(), 0);
    const std::optional<lrf::Anexo> anexo = Escreve("32", std::nullopt);
    ASSERT_TRUE(anexo);
    ASSERT_EQ(anexo->Grupos().size(), 3U);
    EXPECT_FALSE(anexo->Cabecalho().informacaoAdicional);

    const auto linhasDe = [&](const char* secao) {
        return Db().Query(db::Sql(QString("SELECT * FROM ANEXO_RGF_01 WHERE MES = '12' AND ANO = '2020' AND "
                                          "TIPO_ENTIDADE = 'E' AND FILTRO <> 'MES' AND TIPO_RELATORIO = :secao "
                                          "ORDER BY CODIGO"),
                                  {{"secao", secao}}));
    };
    QList<QStringList> esperadas;
    for (const db::Row& linha : linhasDe("DESPESA")) {
        QStringList textos{linha.Text("DESCRICAO")};
        for (const char* coluna : {"MES1", "MES2", "MES3", "MES4", "MES5", "MES6", "MES7", "MES8", "MES9", "MES10",
                                   "MES11", "MES12", "TOTAL", "RNPROC"})
            textos << Valor(linha, coluna);
        esperadas << textos;
    }
    ASSERT_GT(esperadas.size(), 5);
    QList<QStringList> escritas;
    for (const lrf::Linha& linha : anexo->Grupos()[0].linhas)
        escritas << Textos(linha);
    EXPECT_EQ(escritas, esperadas);

    // The current net revenue and its limits: the amount, and the percentage but for the bench amendments' share and
    // the adjusted revenue's 100.
    double rcl = 0;
    int lidas = 0;
    const std::vector<lrf::Linha>& limites = anexo->Grupos()[1].linhas;
    for (const db::Row& linha : linhasDe("RCL")) {
        ASSERT_LT(lidas, std::ssize(limites));
        const QStringList textos = Textos(limites[lidas++]);
        EXPECT_EQ(textos.value(0), linha.Text("DESCRICAO"));
        EXPECT_EQ(textos.value(1), Valor(linha, "VALOR"));
        const int codigo = linha.Int("CODIGO");
        if (codigo == 17)
            rcl = linha.Real("VALOR");
        if (codigo == 19 && rcl > 0)
            EXPECT_NEAR(textos.value(2).toDouble(), linha.Real("VALOR") / rcl * 100, 0.0001);
        else if (codigo == 20)
            EXPECT_EQ(textos.value(2), "100");
        else
            EXPECT_EQ(textos.value(2), Valor(linha, "PERC1")) << codigo;
    }
    EXPECT_GT(rcl, 0);
    EXPECT_EQ(lidas, std::ssize(limites));

    // The return path: the stored texts without their "%", DTP_M twice.
    QList<QStringList> trajetoria;
    for (const db::Row& linha :
         Db().Query(db::Sql("SELECT * FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = 2020 ORDER BY QUAD"))) {
        QStringList textos{"TRAJETORIA DE RETORNO AO LIMITE DA DTP"};
        for (const char* coluna : {"DTP_M", "DTP_E", "EXED", "RM", "DTP_L", "DTP_2", "RR", "DTP_M", "DTP_3"}) {
            const QString texto = linha.Text(coluna).remove(u'%').trimmed().replace(u',', u'.');
            textos << (texto.isEmpty() || texto == "0" ? "0.00" : texto);
        }
        trajetoria << textos;
    }
    if (trajetoria.isEmpty())
        trajetoria << QStringList{"TRAJETORIA DE RETORNO AO LIMITE DA DTP",
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "0.00"};
    QList<QStringList> escritaDoRetorno;
    for (const lrf::Linha& linha : anexo->Grupos()[2].linhas)
        escritaDoRetorno << Textos(linha);
    EXPECT_EQ(escritaDoRetorno, trajetoria);

    EXPECT_EQ(Numeros(*anexo), UmAte(esperadas.size() + limites.size() + trajetoria.size()));
    EXPECT_EQ(anexo->Grupos()[1].descricao, "Grupo 2");
}

TEST_F(PessoalEFundeb, OAnexo32UsaAsLinhasGuardadasComoEstao) {
    ASSERT_TRUE(Escreve("32", std::nullopt));
    const auto atualiza = [&](const QString& campos, int codigo) {
        Execute("UPDATE ANEXO_RGF_01 SET " + campos + " WHERE MES = '12' AND TIPO_ENTIDADE = 'E' AND CODIGO = :codigo",
                {{"codigo", codigo}});
    };
    // Out of date, but stored: no builder runs. A month caption is no line; the title goes out escaped once.
    atualiza("MES1 = 1234.5, MES2 = 0, MES3 = NULL, DESCRICAO = 'Pessoal & <Ativo>'", 1);
    atualiza("FILTRO = 'MES'", 2);
    atualiza("VALOR = 12000000", 17);
    atualiza("VALOR = 300000, PERC1 = 7", 19);
    atualiza("PERC1 = 55", 20);
    Execute("DELETE FROM ANEXO_RGF_01_TRAJETORIA");
    const int despesa = Scalar("SELECT COUNT(*) FROM ANEXO_RGF_01 WHERE MES = '12' AND TIPO_ENTIDADE = 'E' AND "
                               "TIPO_RELATORIO = 'DESPESA' AND FILTRO <> 'MES'")
                            .Int();

    const std::optional<lrf::Anexo> anexo = Escreve("32", std::nullopt);
    ASSERT_TRUE(anexo);
    const QStringList primeira = Textos(anexo->Grupos()[0].linhas.at(0));
    EXPECT_EQ(primeira.mid(0, 4), (QStringList{"Pessoal & <Ativo>", "1234.5", "0.00", "0.00"}));
    EXPECT_EQ(std::ssize(anexo->Grupos()[0].linhas), despesa);
    QStringList limites;
    for (const lrf::Linha& linha : anexo->Grupos()[1].linhas)
        limites << Textos(linha).join(u'|');
    EXPECT_THAT(limites, Contains(test::HasText("|12000000|")));
    EXPECT_THAT(limites, Contains(test::HasText("|300000|2.5")));
    EXPECT_EQ(std::ranges::count_if(limites, [](const QString& linha) { return linha.endsWith("|100"); }), 1);
    ASSERT_EQ(anexo->Grupos()[2].linhas.size(), 1U);
    EXPECT_EQ(Textos(anexo->Grupos()[2].linhas[0]).mid(1), QStringList(9, "0.00"));

    // Without a positive revenue the amendments keep their stored percentage.
    atualiza("VALOR = 0", 17);
    QStringList semReceita;
    const std::optional<lrf::Anexo> semRcl = Escreve("32", std::nullopt);
    ASSERT_TRUE(semRcl);
    for (const lrf::Linha& linha : semRcl->Grupos()[1].linhas)
        semReceita << Textos(linha).join(u'|');
    EXPECT_THAT(semReceita, Contains(test::HasText("|300000|7")));

    const QString xml = Arquivo({"32"}, std::nullopt);
    EXPECT_EQ(xml.count("Pessoal &amp; &lt;Ativo&gt;"), 1);
    EXPECT_FALSE(xml.contains("&amp;amp;"));
    EXPECT_FALSE(xml.contains("informacaoAdicional"));
}

// The demo books store December's RREO annex 3 as the program does: annex 189, which copies it, and annex 32, whose
// RGF annex 1 reads its current net revenue, come out the same when the program itself stores it afresh.
TEST_F(PessoalEFundeb, OsAnexos32E189TrazemAMesmaRclQuemQuerQueTenhaGuardadoOAnexo3) {
    const auto anexos = [&] {
        Execute("DELETE FROM ANEXO_RGF_01");
        Execute("DELETE FROM ANEXO_RGF_01_TRAJETORIA");
        const Corrida corrida = Executa(Dm(), progress, std::nullopt, {"32", "189"});
        std::map<int, Linhas> valores = LeValoresDosAnexos(corrida.xml.value_or(QByteArray()));
        EXPECT_EQ(valores.size(), 2U);
        return valores;
    };
    ASSERT_TRUE(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_03 WHERE MES = '12' AND ANO = '2020'").Int() > 0);
    const std::map<int, Linhas> daDemo = anexos();

    Execute("DELETE FROM ANEXO_RREO_03");
    ASSERT_TRUE(fiscal_reports::rreo3::TDM_RREO_ANEXO3(Dm(), Db(), nullptr, {}, progress).CALCULA_ANEXO3(false, false));
    const std::map<int, Linhas> doPrograma = anexos();
    EXPECT_EQ(daDemo, doPrograma);

    // Line 29 is the current net revenue, its total the thirteenth column; annex 32 states it among its limits.
    const Currency rcl = doPrograma.at(189).at(29).at(12);
    EXPECT_TRUE(rcl.IsPositive());
    EXPECT_TRUE(std::ranges::any_of(doPrograma.at(32), [&](const auto& linha) { return linha.second.front() == rcl; }));
}

TEST_F(PessoalEFundeb, OAnexo38CopiaAsLinhasDoRreo8EDivideOResultadoDoFundeb) {
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_08").Int(), 0);
    const std::optional<lrf::Anexo> anexo = Escreve("38", QString(kFundeb));
    ASSERT_TRUE(anexo);
    QList<int> grupos;
    for (const lrf::Grupo& grupo : anexo->Grupos())
        grupos << grupo.numero;
    ASSERT_EQ(grupos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(anexo->Cabecalho().informacaoAdicional);

    struct Secao {
        int grupo;
        const char* nome;
        std::vector<const char*> colunas;
        bool aparado;
    };
    const std::vector<const char*> receita{"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "PERC1"};
    const std::vector<Secao> secoes{
        {1, "RECEITA_IMPOSTOS", receita, true},
        {2, "RECEITA_FINANCIAMENTO", receita, true},
        {3, "RECEITA_FUNDEB", receita, false},
        {5,
         "DESPESA_FUNDEB",
         {"DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "PERC1", "DLIQ_ACUMULADA", "PERC2", "RP_NAO_PROCESSADO"},
         false},
        {6, "DEDUCAO_FUNDEB", {"VALOR"}, false},
        {7, "INDICADOR_FUNDEB", {"VALOR"}, false},
        {8, "CONTROLE_RECURSOS", {"VALOR"}, false},
    };
    qsizetype linhas = 2;
    for (const Secao& secao : secoes) {
        QList<QStringList> esperadas;
        for (const db::Row& linha : Db().Query(db::Sql("SELECT * FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND "
                                                       "LAYOUT_STN = 'S' AND CODIGO <= 69 AND TIPO_RELATORIO = "
                                                       ":secao ORDER BY CODIGO",
                                                       {{"secao", secao.nome}}))) {
            QStringList textos{secao.aparado ? linha.Text("DESCRICAO").trimmed() : linha.Text("DESCRICAO")};
            for (const char* coluna : secao.colunas)
                textos << Valor(linha, coluna);
            esperadas << textos;
        }
        EXPECT_FALSE(esperadas.isEmpty()) << secao.nome;
        QList<QStringList> escritas;
        for (const lrf::Linha& linha : anexo->Grupos()[secao.grupo - 1].linhas)
            escritas << Textos(linha);
        EXPECT_EQ(escritas, esperadas) << secao.nome;
        EXPECT_EQ(anexo->Grupos()[secao.grupo - 1].descricao, QString("Grupo %1").arg(secao.grupo));
        linhas += esperadas.size();
    }
    EXPECT_EQ(Numeros(*anexo), UmAte(linhas));
    // With the builder's list the line numbers are the codes up to 49; the expense begins two lines further on.
    EXPECT_EQ(anexo->Grupos()[2].linhas.back().numero, 49);
    EXPECT_EQ(anexo->Grupos()[4].linhas.front().numero, 52);

    const double resultado = Scalar("SELECT ACUMULADA FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' "
                                    "AND CODIGO = 49")
                                 .Real();
    const auto divisao = [](const lrf::Anexo& escrito) {
        QStringList textos;
        for (const lrf::Linha& linha : escrito.Grupos()[3].linhas)
            textos << Textos(linha).join(u'|');
        return textos;
    };
    EXPECT_THAT(
        divisao(*anexo),
        ElementsAre("12-ACRÉSCIMO RESULTANTE DAS TRANSFERÊNCIAS DO FUNDEB|" +
                        (resultado >= 0 ? QString::number(resultado, 'f', 2).remove(QRegularExpression("\\.?0+$"))
                                        : QString("0.00")),
                    test::HasText("12-DECRÉSCIMO RESULTANTE DAS TRANSFERÊNCIAS DO FUNDEB|")));

    // The stored rows stay, out of date or not; the result's sign chooses the line.
    struct Caso {
        const char* acumulada;
        const char* acrescimo;
        const char* decrescimo;
    };
    for (const Caso& caso :
         {Caso{"1500.25", "1500.25", "0.00"}, Caso{"-300", "0.00", "-300"}, Caso{"0", "0.00", "0.00"}}) {
        Execute(QString("UPDATE ANEXO_RREO_08 SET ACUMULADA = %1 WHERE BIMESTRE = '6' AND CODIGO = 49")
                    .arg(caso.acumulada));
        const std::optional<lrf::Anexo> escrito = Escreve("38", QString(kFundeb));
        ASSERT_TRUE(escrito);
        const QStringList linhas = divisao(*escrito);
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0].section(u'|', 1), caso.acrescimo) << caso.acumulada;
        EXPECT_EQ(linhas[1].section(u'|', 1), caso.decrescimo) << caso.acumulada;
    }

    // Under a longer list the court's result line stands at number 52, in place of the row that reaches it; the split
    // still follows code 49.
    Execute("UPDATE ANEXO_RREO_08 SET ACUMULADA = 1500.25 WHERE BIMESTRE = '6' AND CODIGO = 49");
    Execute("UPDATE ANEXO_RREO_08 SET TIPO_RELATORIO = 'RECEITA_IMPOSTOS' WHERE BIMESTRE = '6' AND CODIGO IN (57, 58, "
            "59)");
    const std::optional<lrf::Anexo> maisLongo = Escreve("38", QString(kFundeb));
    ASSERT_TRUE(maisLongo);
    const lrf::Linha& ultimaDaReceita = maisLongo->Grupos()[2].linhas.back();
    EXPECT_EQ(ultimaDaReceita.numero, 52);
    EXPECT_EQ(Textos(ultimaDaReceita), (QStringList{"12- RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (11.1 - 10)",
                                                    "0.0", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(divisao(*maisLongo).value(0).section(u'|', 1), "1500.25");
    Execute("UPDATE ANEXO_RREO_08 SET TIPO_RELATORIO = 'DEDUCAO_FUNDEB' WHERE BIMESTRE = '6' AND CODIGO IN (57, 58, "
            "59)");

    // Every entity of its list gets the same annex, its titles escaped once.
    Execute("UPDATE ANEXO_RREO_08 SET DESCRICAO = '  Receita & <FUNDEB>' WHERE BIMESTRE = '6' AND CODIGO = 38");
    const QString xml = Arquivo({"38"}, QString(kFundeb));
    EXPECT_EQ(xml.count("<descricao>  Receita &amp; &lt;FUNDEB&gt;</descricao>"), 1);
    EXPECT_FALSE(xml.contains("informacaoAdicional"));
}

bool CalculaSemGravar(Execucao&) {
    return true;
}
std::span<const SecaoDoRelatorio> DuasSecoes(int) {
    static constexpr const char* kColunas[] = {"VALOR"};
    static constexpr SecaoDoRelatorio kSecoes[] = {{"RECEITA", kColunas}, {"DESPESA", kColunas}};
    return kSecoes;
}

TEST_F(PessoalEFundeb, SemLinhasDepoisDoConstrutorUmNaoEscreveNadaEOutroSoOsGrupos) {
    const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    Execucao execucao(Dm(), progress, chaves, memo_);
    RelatorioDoAnexo relatorio{.anexo = "32",
                               .numeroXml = 32,
                               .consulta = "SELECT * FROM ANEXO_RGF_01 WHERE 1 = 0 AND ANO = :ano",
                               .calcula = CalculaSemGravar,
                               .secoes = DuasSecoes,
                               .forma = FormaDasSecoes::Corrida,
                               .semLinhas = SemLinhas::NadaEscrito};
    EXPECT_FALSE(EscreveSecoes(execucao, relatorio, Documentos{}));

    relatorio.semLinhas = SemLinhas::SoGrupos;
    const std::optional<lrf::Anexo> anexo = EscreveSecoes(execucao, relatorio, Documentos{.nota = "Nota"});
    ASSERT_TRUE(anexo);
    ASSERT_EQ(anexo->Grupos().size(), 2U);
    EXPECT_EQ(anexo->Grupos()[1].descricao, "Grupo 2");
    EXPECT_TRUE(anexo->Grupos()[0].linhas.empty() && anexo->Grupos()[1].linhas.empty());
    EXPECT_EQ(anexo->Cabecalho().notaExplicativa, "Nota");
}

TEST_F(PessoalEFundeb, UmConstrutorQueFalhaImpedeOArquivoENomeiaOAnexo) {
    struct Caso {
        const char* tabela;
        const char* anexo;
        std::optional<QString> entidade;
        const char* legenda;
    };
    for (const Caso& caso : {Caso{"ANEXO_RGF_01", "32", std::nullopt, "XML 32 - Anexo 1 - RGF"},
                             Caso{"ANEXO_RREO_08", "38", QString(kFundeb), "XML 38 - Demonstrativo da Receita"}}) {
        Execute(QString("ALTER TABLE %1 ADD CONSTRAINT RECUSA_%2 CHECK (CODIGO < 0)").arg(caso.tabela, caso.anexo));
        std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), QString::fromLatin1(caso.anexo))};
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = *ChavesDaEntidade(Dm(), caso.entidade);
        motor.CarregarAnexos();
        PainelGravado painel;
        // Stage 1 computes the rows for its list, and stops at the failure.
        EXPECT_FALSE(motor.GerarXML(painel, progress));
        EXPECT_EQ(painel.linhas.back().texto, kErroNaGeracao) << caso.anexo;
        const QString pasta = Output(caso.anexo);
        QDir().mkpath(pasta);
        EXPECT_FALSE(motor.GravaXMLBG(pasta, painel, progress)) << caso.anexo;
        EXPECT_TRUE(QDir(pasta).isEmpty()) << caso.anexo;
        EXPECT_THAT(messages.Shown(MessageKind::Error), Contains(test::HasText(caso.legenda)));
    }
}

TEST_F(PessoalEFundeb, AsRegrasDoAnexo38PassamNosLivrosEApontamCadaFalha) {
    ASSERT_TRUE(Escreve("38", QString(kFundeb)));
    EXPECT_THAT(RegrasQueFalham(), IsEmpty());
    ASSERT_GT(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO IN (23, 37, 38, 39, 40, 41, "
                     "42, 43, 44, 50, 56, 57, 60, 63, 64)")
                  .Int(),
              14);

    const auto linha = [&](int codigo, const QString& campos) {
        Execute("UPDATE ANEXO_RREO_08 SET " + campos + " WHERE BIMESTRE = '6' AND CODIGO = :codigo",
                {{"codigo", codigo}});
    };
    const double v57 = Scalar("SELECT VALOR FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO = 57").Real();
    const double v60 = Scalar("SELECT VALOR FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO = 60").Real();
    const double d56 = Scalar("SELECT DLIQ_ACUMULADA FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO = 56").Real();
    const auto deducoes = [&](double excesso) {
        linha(63, QString("VALOR = %1").arg(v57 + v60 + excesso, 0, 'f', 2));
        linha(64, QString("VALOR = %1").arg(d56 - (v57 + v60), 0, 'f', 2));
    };
    struct Caso {
        std::function<void()> estraga;
        QStringList falham;
    };
    const std::vector<Caso> casos{
        {[&] { linha(23, "ACUMULADA = 950, DOT_ATUAL = 1000, PERC1 = 95"); }, {}},
        {[&] { linha(23, "PERC1 = 95.01"); }, {"A38L26C4"}},
        // Without a forecast the percentage is not looked at.
        {[&] { linha(23, "DOT_ATUAL = 0"); }, {"A38L26C2"}},
        {[&] { linha(50, "DOT_INICIAL = -1"); }, {"A38L26C2", "A38L55C1"}},
        {[&] { linha(41, "PERC1 = PERC1 + 1"); }, {"A38L26C2", "A38L55C1", "A38L44C4"}},
        {[&] { deducoes(0); }, {"A38L26C2", "A38L55C1", "A38L44C4"}},
        // One cent more deductions: line 68 fails, and line 69, which subtracts them.
        {[&] { deducoes(0.01); }, {"A38L26C2", "A38L55C1", "A38L44C4", "A38L68C1", "A38L69C1"}},
        // A line that is not stored is not checked.
        {[&] { Execute("DELETE FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO IN (23, 50)"); },
         {"A38L44C4", "A38L68C1", "A38L69C1"}},
    };
    for (const Caso& caso : casos) {
        caso.estraga();
        EXPECT_THAT(RegrasQueFalham(), UnorderedElementsAreArray(caso.falham)) << caso.falham.join(u' ').toStdString();
    }

    // The messages as the court words them, amounts in whole units.
    const QString descricao69 =
        Scalar("SELECT DESCRICAO FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO = 64").Text();
    RegrasQueFalham();
    EXPECT_THAT(
        memo_, Contains(QString("O VALOR INFORMADO DEVE SER O ITEM 15, LINHA 61 COLUNA 5 MENOS O ITEM 18, LINHA 68 "
                                "COLUNA 1.\rChave : @A38L69C1 \rValidação : ($V == (@A38L61C5 - @A38L68C1).TOFIXED(2)) "
                                "\r15- TOTAL DAS DESPESAS DO FUNDEB (13 + 14) \rDespesas Liquidadas : %1\r18- TOTAL "
                                "DAS DEDUÇÕES CONSIDERADAS PARA FINS DE LIMITE DO FUNDEB (16 + 17) \rValor : %2\r%3"
                                "\rValor : %4")
                            .arg(FormatNumber(Currency::FromDouble(d56), "#,##0"),
                                 FormatNumber(Currency::FromDouble(v57 + v60 + 0.01), "#,##0"), descricao69,
                                 FormatNumber(Currency::FromDouble(d56 - v57 - v60), "#,##0"))));
    linha(37, "DOT_INICIAL = -2500");
    const QString descricao37 =
        Scalar("SELECT DESCRICAO FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND CODIGO = 37").Text();
    RegrasQueFalham();
    EXPECT_THAT(memo_, Contains(QString("O VALOR INFORMADO DEVE SER MAIOR QUE ZERO.\rChave : @A38L40C1 \rValidação : "
                                        "$V > 0 \r%1\rPrevisão Inicial : -2.500")
                                    .arg(descricao37)));
}

// Where the state's own layout is stored beside the national one, each is checked on its own lines.
TEST_F(PessoalEFundeb, AsRegrasDoAnexo38OlhamCadaLayoutGuardado) {
    ASSERT_TRUE(Escreve("38", QString(kFundeb)));
    ASSERT_THAT(RegrasQueFalham(), IsEmpty());
    constexpr auto kColunas = "CODIGO, DESCRICAO, TIPO_RELATORIO, DOT_INICIAL, DOT_ATUAL, ACUMULADA, PERC1, PERC2, "
                              "DEMP_ACUMULADA, DLIQ_ACUMULADA, VALOR";
    Execute(QString("INSERT INTO ANEXO_RREO_08 (BIMESTRE, LAYOUT_STN, %1) SELECT BIMESTRE, 'N', %1 FROM ANEXO_RREO_08 "
                    "WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'")
                .arg(kColunas));
    const auto linha = [&](const char* layout, int codigo, const char* campos) {
        Execute(
            QString("UPDATE ANEXO_RREO_08 SET %1 WHERE BIMESTRE = '6' AND LAYOUT_STN = :layout AND CODIGO = :codigo")
                .arg(campos),
            {{"layout", layout}, {"codigo", codigo}});
    };
    EXPECT_THAT(RegrasQueFalham(), IsEmpty());
    // The national lines, which annex 38 writes, fail where they are wrong though the state's are right.
    linha("S", 23, "ACUMULADA = 950, DOT_ATUAL = 1000, PERC1 = 95.01");
    EXPECT_THAT(RegrasQueFalham(), ElementsAre("A38L26C4"));
    // The state's deductions are not summed with the national ones: one cent off in its line 63 alone.
    linha("N", 63, "VALOR = VALOR + 0.01");
    EXPECT_THAT(RegrasQueFalham(), UnorderedElementsAreArray(QStringList{"A38L26C4", "A38L68C1", "A38L69C1"}));
}

} // namespace
} // namespace general_balance
