// Annexes 29, 30 and 31, written from the rows that RREO annexes 4, 8 and 12 store: one line per row of each section
// read, and no file when the report cannot be computed.
#include "general_balance/anexos/secoes_fiscais.h"

#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QDir>

namespace general_balance {
namespace {

using testing::Contains;

class SecoesFiscais : public test::SmallBooksTest {
protected:
    SecoesFiscais() { messages.AnswerEveryQuestion(true); }

    MotorDoBalanco& Motor(std::initializer_list<const char*> numeros) {
        tabela_.clear();
        for (const char* numero : numeros)
            tabela_.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        motor_.emplace(Dm(), tabela_);
        motor_->chaves = *ChavesDaEntidade(Dm(), std::nullopt);
        motor_->CarregarAnexos();
        return *motor_;
    }

    // Each written line as "group title|code|first amount|last amount".
    static QStringList Linhas(const lrf::Anexo& anexo) {
        QStringList linhas;
        for (const lrf::Grupo& grupo : anexo.Grupos())
            for (const lrf::Linha& linha : grupo.linhas)
                linhas << QString("%1|%2|%3|%4")
                              .arg(grupo.descricao)
                              .arg(linha.numero.value_or(-1))
                              .arg(linha.celulas.at(1).texto, linha.celulas.back().texto);
        return linhas;
    }

    // The same, from the table by plain SQL.
    QStringList Guardadas(const QString& sql, const char* primeira, const char* ultima) {
        QStringList linhas;
        for (const db::Row& linha : Db().Query(db::Sql(sql, {})))
            linhas << QString("%1|%2|%3|%4")
                          .arg(linha.Text("GRUPO"))
                          .arg(linha.Int("CODIGO"))
                          .arg(ValorZeroPontoZero(Currency::FromDouble(linha.Real(primeira))),
                               ValorZeroPontoZero(Currency::FromDouble(linha.Real(ultima))));
        return linhas;
    }

    std::optional<lrf::Anexo> Escreve(const char* numero) {
        chaves_ = *ChavesDaEntidade(Dm(), std::nullopt);
        Execucao execucao(Dm(), progress, chaves_, memo_);
        return AnexoPorNumero(Anexos(), QString::fromLatin1(numero))->ganchos.escreve(execucao, Documentos{});
    }

    PainelGravado painel;

private:
    std::vector<DefinicaoDoAnexo> tabela_;
    std::optional<MotorDoBalanco> motor_;
    ChavesDoBalanco chaves_;
    QStringList memo_;
};

TEST_F(SecoesFiscais, CadaLinhaGuardadaDasSecoesLidasUmaVez) {
    // Fresh books hold none of the rows: the writers compute them.
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ANEXO_RREO_04").Int(), 0);
    const std::optional<lrf::Anexo> anexo4 = Escreve("29");
    ASSERT_TRUE(anexo4);
    const QStringList escritas = Linhas(*anexo4);
    EXPECT_EQ(escritas,
              Guardadas("SELECT TIPO_PLANO || ' - ' || TIPO_RELATORIO AS GRUPO, CODIGO, COALESCE(DOT_INICIAL, 0) AS A, "
                        "COALESCE(RP_NAO_PROCESSADO_ANT, 0) AS B FROM ANEXO_RREO_04 WHERE BIMESTRE = '6' AND ANO IS "
                        "NULL AND TIPO_RELATORIO IN ('RECEITA', 'DESPESA', 'RPPS_ANT', 'RPPS_ORC', 'APORTE', "
                        "'DIREITO_RPPS', 'REC_ADM', 'DESP_ADM') AND (TIPO_PLANO = 'P' OR TIPO_RELATORIO NOT IN "
                        "('RPPS_ANT', 'RPPS_ORC', 'DIREITO_RPPS')) ORDER BY CASE TIPO_PLANO WHEN 'P' THEN 0 ELSE 1 "
                        "END, CASE TIPO_RELATORIO WHEN 'RECEITA' THEN 1 WHEN 'DESPESA' THEN 2 WHEN 'RPPS_ANT' THEN 3 "
                        "WHEN 'RPPS_ORC' THEN 4 WHEN 'APORTE' THEN 5 WHEN 'DIREITO_RPPS' THEN 6 WHEN 'REC_ADM' THEN "
                        "7 ELSE 8 END, CODIGO",
                        "A", "B"));
    EXPECT_GT(escritas.size(), 10);
    EXPECT_EQ(anexo4->Grupos().front().linhas.front().celulas.size(), 11U);

    // Annex 30 by the sections of the statement, its fund's balance last.
    const std::optional<lrf::Anexo> anexo8 = Escreve("30");
    ASSERT_TRUE(anexo8);
    const int linhasDo8 = Scalar("SELECT COUNT(*) FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' AND "
                                 "TIPO_RELATORIO IN ('RECEITA_IMPOSTOS', 'RECEITA_FINANCIAMENTO', 'RECEITA_FUNDEB', "
                                 "'DESPESA_FUNDEB', 'DEDUCAO_FUNDEB', 'INDICADOR_FUNDEB', 'CONTROLE_RECURSOS', "
                                 "'TIPICAS_MDE', 'DEDUCAO_LIMITE', 'FINANCIAMENTO_ENSINO', 'RESTOS', "
                                 "'DISP_FINANCEIRA')")
                              .Int();
    EXPECT_GT(linhasDo8, 0);
    EXPECT_EQ(Linhas(*anexo8).size(), linhasDo8);
    EXPECT_EQ(anexo8->Grupos().back().descricao, "DISP_FINANCEIRA");
    EXPECT_THAT(
        Linhas(*anexo8),
        Contains(Guardadas("SELECT TIPO_RELATORIO AS GRUPO, CODIGO, FUNDEB, SALARIO_EDUCACAO FROM ANEXO_RREO_08 "
                           "WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S' AND TIPO_RELATORIO = 'DISP_FINANCEIRA' "
                           "ORDER BY CODIGO",
                           "FUNDEB", "SALARIO_EDUCACAO")
                     .value(0)));

    const std::optional<lrf::Anexo> anexo12 = Escreve("31");
    ASSERT_TRUE(anexo12);
    const int linhasDo12 = Scalar("SELECT COUNT(*) FROM ANEXO_RREO_12 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'").Int();
    EXPECT_GT(linhasDo12, 0);
    EXPECT_EQ(Linhas(*anexo12).size(), linhasDo12);

    // Stored once, they are read and not computed again.
    Execute("UPDATE ANEXO_RREO_04 SET DOT_INICIAL = 1234.5 WHERE CODIGO = 1 AND TIPO_PLANO = 'P' AND TIPO_RELATORIO = "
            "'RECEITA'");
    EXPECT_THAT(Linhas(*Escreve("29")), Contains(test::HasText("P - RECEITA|1|1234.5|")));
}

bool NaoCalcula(Execucao&) {
    return false;
}
bool CalculaSemGravar(Execucao&) {
    return true;
}
std::span<const SecaoDoRelatorio> Receita(int) {
    static constexpr const char* kColunas[] = {"DOT_INICIAL"};
    static constexpr SecaoDoRelatorio kSecoes[] = {{"RECEITA", kColunas, "P"}};
    return kSecoes;
}

TEST_F(SecoesFiscais, UmCalculoQueFalhaOuNaoGravaNadaImpedeOArquivo) {
    struct Caso {
        bool (*calcula)(Execucao&);
        const char* texto;
    };
    for (const Caso& caso : {Caso{NaoCalcula, "não foi concluído"}, Caso{CalculaSemGravar, "não gravou nenhuma"}}) {
        const RelatorioDoAnexo relatorio{"29", 29, "SELECT * FROM ANEXO_RREO_04 WHERE 1 = 0", caso.calcula, Receita};
        const ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), std::nullopt);
        QStringList memo;
        Execucao execucao(Dm(), progress, chaves, memo);
        try {
            EscreveSecoes(execucao, relatorio, Documentos{});
            ADD_FAILURE() << caso.texto;
        } catch (const Error& erro) {
            EXPECT_THAT(QString::fromUtf8(erro.what()), test::HasText("XML 29 - Anexo 4 - RREO"));
            EXPECT_THAT(QString::fromUtf8(erro.what()), test::HasText(caso.texto));
        }
    }

    // The real annex 30 whose calculation refuses its rows: stage 1, which computes them for its list, stops there,
    // and the annual file is not written.
    Execute("ALTER TABLE ANEXO_RREO_08 ADD CONSTRAINT TESTE_RECUSA CHECK (CODIGO < 0)");
    MotorDoBalanco& motor = Motor({"30"});
    EXPECT_FALSE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.Procura("BG_XML_30_0000.XML")->texto, kErroNaGeracao);
    const QString pasta = Output("xml");
    QDir().mkpath(pasta);
    EXPECT_FALSE(motor.GravaXMLBG(pasta, painel, progress));
    EXPECT_TRUE(QDir(pasta).isEmpty());
    EXPECT_THAT(messages.Shown(MessageKind::Error), Contains(test::HasText("XML 30 - Anexo 8 - RREO")));
}

} // namespace
} // namespace general_balance
