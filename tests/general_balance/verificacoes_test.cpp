// The checks between the stages: the closing trial balance of annex 35, the fiscal-report tables, the previous
// year's rows, and the copies of documents that other programs leave on disk.
#include "core/configuration.h"
#include "general_balance/dados.h"
#include "general_balance/motor.h"
#include "statements/trial_balance/calculo.h"
#include "tests/support/suite.h"

#include <QFile>

namespace general_balance {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class VerificacoesDoBalanco : public test::SmallBooksTest {
protected:
    VerificacoesDoBalanco() { messages.AnswerEveryQuestion(true); }

    MotorDoBalanco& Motor(std::optional<QString> entidade, std::vector<DefinicaoDoAnexo> tabela) {
        tabela_ = std::move(tabela);
        motor_.emplace(Dm(), tabela_);
        motor_->chaves = *ChavesDaEntidade(Dm(), entidade);
        motor_->CarregarAnexos();
        return *motor_;
    }
    static std::vector<DefinicaoDoAnexo> So(std::initializer_list<const char*> numeros) {
        std::vector<DefinicaoDoAnexo> tabela;
        for (const char* numero : numeros)
            tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        return tabela;
    }

    PainelGravado painel;
    std::vector<DefinicaoDoAnexo> tabela_;
    std::optional<MotorDoBalanco> motor_;
};

TEST_F(VerificacoesDoBalanco, UmAchadoImpeditivoDoBalanceteInvalidaOAnexo35) {
    const auto verifica = [&] {
        ASSERT_TRUE(statements::CalculaBalancete(
            Dm(), progress, {.mes = statements::kAcumulado, .entidade = 1, .comEncerramento = true}));
        MotorDoBalanco& motor = Motor("0001", So({"35"}));
        motor.ValidarDadosXML(painel, progress);
    };
    verifica();
    EXPECT_THAT(motor_->xmlInvalido, IsEmpty()) << motor_->memoValidacoesXML35.join('\n').toStdString();

    // An account that may not change sides, made to.
    Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) "
            "SELECT '2020-03-10', '212510100', 1, 4, 100000000, 0 FROM RDB$DATABASE UNION ALL "
            "SELECT '2020-03-10', '361710701', 1, 4, 0, 100000000 FROM RDB$DATABASE");
    verifica();
    EXPECT_THAT(motor_->xmlInvalido, testing::ElementsAre("BG_XML_35_0001.XML"));
    EXPECT_THAT(motor_->memoValidacoes, Contains("BG_XML_35_0001.XML - Inconsistências do diário"));
    EXPECT_TRUE(motor_->memoValidacoes.join('\n').contains("(IMPEDITIVO)"));
}

// Money of the accounting module that the journal lacks shows as the cash block of the general balance's report,
// once, whatever was computed before: the first run is on fresh books, the second on books the first computed.
class CaixaDoBalanco : public VerificacoesDoBalanco, public testing::WithParamInterface<const char*> {
protected:
    QStringList Validacoes() {
        const QString entidade = GetParam();
        MotorDoBalanco& motor = Motor(entidade == "0000" ? std::nullopt : std::optional(entidade), So({"35"}));
        EXPECT_TRUE(motor.GerarXML(painel, progress));
        motor.ValidarGeracaoXML(painel, progress);
        motor.ValidarDadosXML(painel, progress);
        return motor.memoValidacoes;
    }
};

TEST_P(CaixaDoBalanco, MostraUmaVezODinheiroSemLancamentoNoDiario) {
    EXPECT_THAT(Validacoes(), IsEmpty());

    // A deposit in a bank account of entity 2 that no journal entry records.
    const QString conta = Scalar("SELECT MIN(CONTA) FROM DESCON WHERE EMPRESA = 2").Text();
    Insert("ORDCAI (CONTA, DTLAN, CREDI, DEBIT)", {{conta, test::Day(15, 6), Currency::FromCents(123456), 0}});
    const QStringList validacoes = Validacoes();
    const bool daEntidade2 = QString(GetParam()) != "0001";
    EXPECT_EQ(validacoes.count("************ ALERTA DO ZUVA *************************************************"),
              daEntidade2 ? 1 : 0)
        << validacoes.join('\n').toStdString();
    EXPECT_EQ(validacoes.count("        DIFERENÇA = 1.234,56"), daEntidade2 ? 1 : 0);
    EXPECT_EQ(validacoes.filter("DIFERENÇA =").size(), daEntidade2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, CaixaDoBalanco, testing::Values("0000", "0001", "0002"),
                         [](const auto& info) { return "Entidade" + std::string(info.param); });

TEST_F(VerificacoesDoBalanco, AsTabelasFiscaisSemLinhasSaoApontadas) {
    Execute("DELETE FROM ANEXO_RREO_08");
    Execute("DELETE FROM ANEXO_RREO_03");
    MotorDoBalanco& motor = Motor(std::nullopt, So({"29", "30", "38", "189"}));
    Insert("ANEXO_RREO_04 (BIMESTRE, TIPO_PLANO, CODIGO)", {{6, "P", 1}});
    EXPECT_FALSE(motor.ValidaDados_RREO_RGF());
    // One count of the education table names both of its annexes.
    EXPECT_THAT(motor.xmlInvalido,
                testing::ElementsAre("BG_XML_30_0000.XML", "BG_XML_38_0000.XML", "BG_XML_189_0000.XML"));
    EXPECT_TRUE(motor.memoValidacoes.filter("Anexo IV").isEmpty());
    EXPECT_EQ(motor.memoValidacoes.filter("Anexo VIII").size(), 1);
}

TEST_F(VerificacoesDoBalanco, OExercicioAnteriorConsolidadoNaoProcuraAEntidadeZero) {
    Execute("DELETE FROM BALANCOANTERIOR");
    Insert("BALANCOANTERIOR (BALANCO, EXERCICIO, EMPRESA, CONTABIL, TOTALIZADOR)", {{"ANEXO 13", 2019, 2, "1", "N"}});
    QStringList memo;
    ChavesDoBalanco consolidado = *ChavesDaEntidade(Dm(), std::nullopt);
    EXPECT_TRUE(Execucao(Dm(), progress, consolidado, memo).VerificaDadosdoExercicioAnterior("Anexo 13"));
    ChavesDoBalanco da1 = *ChavesDaEntidade(Dm(), "0001");
    EXPECT_FALSE(Execucao(Dm(), progress, da1, memo).VerificaDadosdoExercicioAnterior("ANEXO 13"));
    ChavesDoBalanco da2 = *ChavesDaEntidade(Dm(), "2");
    EXPECT_TRUE(Execucao(Dm(), progress, da2, memo).VerificaDadosdoExercicioAnterior("ANEXO 13"));
    EXPECT_FALSE(Execucao(Dm(), progress, da2, memo).VerificaDadosdoExercicioAnterior("ANEXO 15"));
}

TEST_F(VerificacoesDoBalanco, OCodigoDaEntidadeSoTemDigitos) {
    EXPECT_EQ(ChavesDaEntidade(Dm(), " 0001 ")->entidadePadrao, "0001");
    EXPECT_FALSE(GetDadosEmpresa(Dm(), "0/1"));
    EXPECT_FALSE(ChavesDaEntidade(Dm(), "0/1"));
    EXPECT_THAT(messages.Shown(MessageKind::Warning), ElementsAre("Empresa informada 0/1, não existe"));
}

TEST_F(VerificacoesDoBalanco, OCabecalhoEhDaEntidadeSoQuandoElaPede) {
    Execute("UPDATE TABEMPRESA SET MNOME = 'T', NOME = 'CÂMARA DE SERRA', ENDERECO = 'Rua 1', CGC = '11' "
            "WHERE EMPRESA = 2");
    Execute("UPDATE TABEMPRESA SET MNOME = 'N' WHERE EMPRESA = 3");
    EXPECT_EQ(Muda_Cabecalho(Dm(), 2), (Cabecalho{"CÂMARA DE SERRA", "Rua 1", "11"}));
    EXPECT_EQ(Muda_Cabecalho(Dm(), 3), CabecalhoDoCliente(Dm()));
    EXPECT_EQ(Muda_Cabecalho(Dm(), 0), CabecalhoDoCliente(Dm()));
}

TEST_F(VerificacoesDoBalanco, CopiasSoltasDosDocumentosSaoApagadas) {
    MotorDoBalanco& motor = Motor(std::nullopt, {Anexos().begin(), Anexos().end()});
    const QString documentos = Dm().Config().RetornaCaminho(Pasta::Documentos);
    for (const char* nome : {"BG_XML_15_G2_0000.XML", "BG_XML_05_G9_0000.XML", "BG_XML_12_0000.XML"}) {
        QFile arquivo(documentos + nome);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    QString mensagem;
    // A group annex's name takes the copies of every group annex with it, and its own.
    ASSERT_TRUE(motor.DELETE_ARQUIVO_LOCAL("BG_XML_188_G1_0000.XML", mensagem)) << mensagem.toStdString();
    EXPECT_FALSE(QFile::exists(documentos + "BG_XML_15_G2_0000.XML"));
    EXPECT_FALSE(QFile::exists(documentos + "BG_XML_05_G9_0000.XML"));
    EXPECT_TRUE(QFile::exists(documentos + "BG_XML_12_0000.XML"));
    ASSERT_TRUE(motor.DELETE_ARQUIVO_LOCAL("BG_XML_12_0000.XML", mensagem));
    EXPECT_FALSE(QFile::exists(documentos + "BG_XML_12_0000.XML"));
}

} // namespace
} // namespace general_balance
