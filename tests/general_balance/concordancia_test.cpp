// The expense, credit and budget annexes (04, 08, 09, 10 and 11) against each other and against the statements, the
// carried commitments and the bank accounts (12 to 31), end to end on the demo books: one run of stage 1 and the
// annual file for each entity and for the consolidated balance, and what a failed step leaves behind.
#include "core/document_store.h"
#include "general_balance/anexos/anexo_09.h"
#include "general_balance/anexos/anexo_10.h"
#include "general_balance/anexos/anexo_11.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/painel.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/digitados.h"
#include "tests/support/suite.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace general_balance {
namespace {

using testing::HasSubstr;
using testing::Not;

// A cell's amount: "coluna=1500.0" or "colunaDado=1500.0".
Currency Valor(const QString& celula) {
    return ParseMoney(celula.section('=', 1), kPointDecimal).value_or(Currency());
}

// The sum of the n-th amount (from 1) of the lines of one group of an annex.
Currency SomaDoGrupo(const Lido& anexo, int grupo, int coluna) {
    Currency soma;
    for (const Lido::Grupo& g : anexo.grupos)
        if (g.numero == QString::number(grupo))
            for (const Lido::Linha& linha : g.linhas)
                soma += Valor(linha.celulas.filter(QRegularExpression("^coluna=")).value(coluna - 1));
    return soma;
}

size_t Linhas(const Lido& anexo) {
    size_t linhas = 0;
    for (const Lido::Grupo& grupo : anexo.grupos)
        linhas += grupo.linhas.size();
    return linhas;
}

// The sum of the n-th cell (from 1) of every line of these annexes.
Currency Soma(const std::vector<const Lido*>& anexos, int celula) {
    Currency soma;
    for (const Lido* anexo : anexos)
        for (const Lido::Grupo& grupo : anexo->grupos)
            for (const Lido::Linha& linha : grupo.linhas)
                soma += Valor(linha.celulas.value(celula - 1));
    return soma;
}

// The n-th amount (from 1) of the line numbered so, its description aside.
Currency Coluna(const Lido& anexo, int linha, int coluna) {
    const QStringList valores = anexo.Celulas(QString::number(linha)).filter(QRegularExpression("^coluna="));
    EXPECT_GE(valores.size(), coluna) << linha;
    return Valor(valores.value(coluna - 1));
}

class ConcordanciaDosAnexos : public AnexosDigitados {
protected:
    // Stage 1 of these annexes for the entity (nothing: consolidated), true when it ended.
    bool Gera(const std::optional<QString>& entidade, std::initializer_list<const char*> numeros) {
        PainelGravado painel;
        return Motor(numeros, entidade).GerarXML(painel, progress);
    }
    // Then the annual file of the same annexes.
    std::map<QString, Lido> Arquivo(const std::optional<QString>& entidade,
                                    std::initializer_list<const char*> numeros) {
        return LeAnexos(Anual(numeros, entidade).value_or(QByteArray()));
    }
    Execucao& NovaExecucao(const std::optional<QString>& entidade) {
        memo_.clear();
        return Balanco(entidade);
    }

    // The stored annex 08's total line, its five columns.
    std::array<Currency, 5> TotalDoAnexo08(const QString& codigo) {
        const std::optional<Table> documento = LOAD_XML_DB(Dm().Conexao(), "BG_XML_08_" + codigo + ".XML");
        EXPECT_TRUE(documento) << codigo.toStdString();
        const Row* total = documento ? documento->Find({{"LINHA_CATEGORIA", "TOTALGERAL"}}) : nullptr;
        EXPECT_TRUE(total) << codigo.toStdString();
        std::array<Currency, 5> colunas;
        for (size_t i = 0; total && i < colunas.size(); ++i)
            colunas[i] = total->Money(QString("LINHA_VALOR%1").arg(i + 1));
        return colunas;
    }

    // Every stored document and TCEMS_XML_009 row, as bytes, to compare before and after a failed step.
    QStringList Armazem() {
        return Lines("SELECT NOMEARQUIVO || ':' || HASH(ARQUIVO) FROM XMLFORFILES ORDER BY NOMEARQUIVO") +
               Lines("SELECT CHAVE || EMPRESA || VLRINCISO1SUPERAVIT || VLRINCISO2EXCESSO || VLRINCISO3ANULA || "
                     "VLRINCISO4SUPL || VLRDOTACAOFINAL FROM TCEMS_XML_009 ORDER BY CHAVE");
    }
};

// Committed, liquidated and paid agree between the work programme, the expense against its authorisation and the
// budget balance; the authorised expense is the budget balance's updated appropriation with the pension reserve; the
// budget balance passes its own rules. For every entity and the consolidated balance.
TEST_F(ConcordanciaDosAnexos, ProgramaDespesaEBalancoOrcamentarioDeCadaEntidade) {
    QStringList codigos = Lines("SELECT LPAD(EMPRESA, 4, '0') FROM TABEMPRESA ORDER BY EMPRESA");
    ASSERT_GE(codigos.size(), 2);
    codigos.prepend("0000");
    int comDespesa = 0;
    for (const QString& codigo : codigos) {
        SCOPED_TRACE(codigo.toStdString());
        const std::optional<QString> entidade = codigo == "0000" ? std::nullopt : std::optional(codigo);
        ASSERT_TRUE(Gera(entidade, {"04", "08", "11"})) << messages.Shown().join('\n').toStdString();
        std::map<QString, Lido> anexos = Arquivo(entidade, {"04", "08", "11"});
        if (!anexos.contains("11")) // An entity without a list of these annexes.
            continue;
        const Lido& a04 = anexos["4"];
        const Lido& a11 = anexos["11"];
        ASSERT_EQ(Linhas(a11), 117u);
        const auto l11 = [&](int linha, int coluna) { return Coluna(a11, linha, coluna); };
        const std::array<Currency, 5> total08 = TotalDoAnexo08(codigo);

        EXPECT_EQ(Soma({&a04}, 8), l11(96, 3));
        EXPECT_EQ(total08[3], l11(96, 3));
        EXPECT_EQ(Soma({&a04}, 9), l11(96, 4));
        EXPECT_EQ(Soma({&a04}, 10), l11(96, 5));
        EXPECT_EQ(total08[2], l11(96, 2) + l11(99, 2));
        // Annex 08 goes to the file only for an isolated balance, and then with the stored total.
        EXPECT_EQ(anexos.contains("8"), entidade.has_value());
        if (entidade && anexos.contains("8")) {
            EXPECT_EQ(Coluna(anexos["8"], Linhas(anexos["8"]), 4), total08[3]);
        }
        comDespesa += l11(96, 3).IsPositive();

        Execucao& execucao = NovaExecucao(entidade);
        const auto nome = [&](const char* anexo) { return QString("BG_XML_%1_%2.XML").arg(anexo, codigo); };
        BG_XML_11_Validar(execucao, nome("11"), nome("07"), nome("70"), nome("12"), nome("20"), nome("21"));
        for (const char* chave : {"A11L73C3 ", "A11L74C4 ", "A11L96C6 ", "A11L97C3 ", "A11L117C5 "})
            EXPECT_THAT(memo_.join('\n').toStdString(), Not(HasSubstr(std::string("Chave : @") + chave))) << chave;
    }
    EXPECT_GE(comDespesa, 3) << "the consolidated balance and two entities with expense";
}

// The consolidated margin against the additional credits and the budget balance, fresh and after a retype.
TEST_F(ConcordanciaDosAnexos, MargemCreditosEBalancoOrcamentarioConsolidados) {
    ASSERT_TRUE(Gera(std::nullopt, {"09", "10", "11"})) << messages.Shown().join('\n').toStdString();
    std::map<QString, Lido> anexos = Arquivo(std::nullopt, {"09", "10", "11"});
    std::vector<const Lido*> a09; // One per legal act.
    for (const auto& [numero, anexo] : anexos)
        if (numero.toInt() > 900000)
            a09.push_back(&anexo);
    const Lido& a10 = anexos["10"];
    ASSERT_GT(a09.size(), 3u);
    ASSERT_EQ(Linhas(a10), 18u);
    const auto l10 = [&](int linha) { return Coluna(a10, linha, 1); };
    EXPECT_EQ(l10(2), Soma(a09, 9));
    EXPECT_EQ(l10(3), Soma(a09, 10));
    EXPECT_EQ(l10(5), Soma(a09, 13));
    EXPECT_EQ(l10(4), Soma(a09, 11));
    EXPECT_EQ(Soma(a09, 11), Soma(a09, 12)) << "the demo's annulments balance";
    EXPECT_TRUE(l10(2).IsPositive() && l10(3).IsPositive() && l10(4).IsPositive() && l10(5).IsPositive());
    ASSERT_EQ(Scalar("SELECT SUM(DOTAC) FROM DESORC").Money(), Scalar("SELECT SUM(DOTAC) FROM DESDIS").Money());
    EXPECT_EQ(l10(12), Coluna(anexos["11"], 96, 1) + Coluna(anexos["11"], 99, 1));
    EXPECT_EQ(l10(11), l10(1) - l10(6));
    EXPECT_EQ(l10(17), l10(11));
    EXPECT_EQ(l10(18), l10(16) - l10(17));

    Execucao& execucao = NovaExecucao(std::nullopt);
    EXPECT_TRUE(BG_XML_09_Validar(execucao, "BG_XML_09_0000.XML")) << memo_.join('\n').toStdString();
    EXPECT_TRUE(BG_XML_10_Validar(execucao, "BG_XML_10_0000.XML")) << memo_.join('\n').toStdString();
    EXPECT_TRUE(memo_.isEmpty());

    // Retyped: the credit of line 3 grows by 1,000 and the exclusion of line 7 by 250, as the typing tab saves them.
    Table linhas = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_10_0000.XML");
    const auto v = [&](int linha) { return linhas.Find({{"LINHA", linha}})->Money("VALOR"); };
    const Currency antes1 = v(1), antes6 = v(6);
    linhas.Find({{"LINHA", 3}})->Set("VALOR", v(3) + 1000_brl);
    linhas.Find({{"LINHA", 7}})->Set("VALOR", v(7) + 250_brl);
    Calcular_ColunasXML10(linhas);
    SAVE_XML_DB(Dm().Conexao(), linhas, "BG_XML_10_0000.XML");
    const Lido redigitado = Arquivo(std::nullopt, {"10"})["10"];
    const auto r10 = [&](int linha) { return Coluna(redigitado, linha, 1); };
    EXPECT_EQ(r10(1), antes1 + 1000_brl);
    EXPECT_EQ(r10(6), antes6 + 250_brl);
    EXPECT_EQ(r10(11), r10(1) - r10(6));
    EXPECT_EQ(r10(17), r10(11));
    EXPECT_EQ(r10(16), l10(16));
    EXPECT_EQ(r10(18), r10(16) - r10(17));
    // Its own rules still pass; against annex 09 only line 3 now differs.
    EXPECT_FALSE(BG_XML_10_Validar(NovaExecucao(std::nullopt), "BG_XML_10_0000.XML"));
    EXPECT_EQ(memo_.join('\n').count("Chave : @"), 1);
    EXPECT_THAT(memo_.join('\n').toStdString(), HasSubstr("Chave : @A10L3C1 "));
}

// A step that fails leaves every earlier document and every row of the additional credits as they were, and stage 1
// stops there.
TEST_F(ConcordanciaDosAnexos, UmPassoQueFalhaNaoMexeNoQueEstavaGuardado) {
    ASSERT_TRUE(Gera(std::nullopt, {"09", "10", "11"}));
    ASSERT_TRUE(Gera(QString("0001"), {"09", "11"}));
    const QStringList guardado = Armazem();
    ASSERT_GT(Scalar("SELECT COUNT(*) FROM TCEMS_XML_009 WHERE EMPRESA = 0").Int(), 3);

    // Books that have changed since, and a sheet whose unit the table refuses: 09 fails, 10 and 11 are not reached.
    Execute("UPDATE DESALD SET VALOR = VALOR * 2 WHERE IE = 3");
    Execute("UPDATE DESPES SET VADEM = VADEM + 1");
    Execute("UPDATE DESDIS SET CODLO = '12345678' WHERE FICHA = (SELECT MIN(FICHA) FROM DESALD WHERE IE = 3)");
    EXPECT_FALSE(Gera(std::nullopt, {"09", "10", "11"}));
    EXPECT_EQ(messages.Shown(MessageKind::Error).filter("Ocorreu um problema no procedimento Cria_Xml09.").size(), 1);
    EXPECT_EQ(Armazem(), guardado);

    // A statement without result: 11 fails after 09 and 10 have stored theirs; its own document and copies stay.
    Execute("UPDATE DESDIS SET CODLO = '1' WHERE CHAR_LENGTH(CODLO) > 6");
    Execute("ALTER TABLE DESALD DROP REAB_SALDO");
    EXPECT_FALSE(Gera(std::nullopt, {"09", "10", "11"}));
    const QStringList depois = Armazem();
    for (const QString& documento : guardado.filter(QRegularExpression("^(BG_XML_11|RREO_ANX1|TPCASP).*_0000\\.XML:")))
        EXPECT_TRUE(depois.contains(documento)) << documento.toStdString();
    EXPECT_FALSE(depois.contains(guardado.filter("BG_XML_09_0000.XML:").value(0))) << "09 was computed again";
}

// The budget balance against the financial balance, the carried-commitment lists and the bank accounts, and every
// annex of 12 to 31 the same after a second stage 1, for the consolidated balance and each entity whose list holds
// them.
TEST_F(ConcordanciaDosAnexos, BalancoOrcamentarioDemonstrativosRestosEContasConcordam) {
    QStringList codigos = Lines("SELECT LPAD(EMPRESA, 4, '0') FROM TABEMPRESA ORDER BY EMPRESA");
    codigos.prepend("0000");
    int comRestos = 0;
    for (const QString& codigo : codigos) {
        SCOPED_TRACE(codigo.toStdString());
        const std::optional<QString> entidade = codigo == "0000" ? std::nullopt : std::optional(codigo);
        const auto numeros = {"11", "12", "13", "14", "14b", "15", "16", "17", "18", "19", "20",
                              "21", "22", "23", "24", "25",  "26", "27", "28", "29", "30", "31"};
        ASSERT_TRUE(Gera(entidade, numeros)) << messages.Shown().join('\n').toStdString();
        const QStringList guardado = Armazem();
        std::map<QString, Lido> anexos = Arquivo(entidade, numeros);
        if (!anexos.contains("11") || !anexos.contains("12"))
            continue;
        const Lido& a11 = anexos["11"];
        const auto l11 = [&](int linha, int coluna) { return Coluna(a11, linha, coluna); };

        // The budget expense of the financial balance is the budget balance's committed expense.
        EXPECT_EQ(SomaDoGrupo(anexos["12"], 6, 1), l11(96, 3));

        if (anexos.contains("20") && anexos.contains("21") && anexos.contains("27")) {
            ++comRestos;
            // The carried commitments paid and cancelled in the budget balance are those of the lists (cells 9
            // and 10 unprocessed and processed), and the budget balance's rules on them pass.
            if (!entidade) {
                EXPECT_TRUE(l11(108, 4).IsPositive());
                EXPECT_TRUE(l11(117, 3).IsPositive());
                EXPECT_TRUE(l11(108, 5).IsPositive());
            }
            EXPECT_EQ(Soma({&anexos["20"]}, 9), l11(108, 4));
            EXPECT_EQ(Soma({&anexos["20"]}, 10), l11(117, 3));
            EXPECT_EQ(Soma({&anexos["21"]}, 9), l11(108, 5));
            EXPECT_EQ(Soma({&anexos["21"]}, 10), l11(117, 4));
            Execucao& execucao = NovaExecucao(entidade);
            const auto nome = [&](const char* anexo) { return QString("BG_XML_%1_%2.XML").arg(anexo, codigo); };
            BG_XML_11_Validar(execucao, nome("11"), nome("07"), nome("70"), nome("12"), nome("20"), nome("21"));
            for (const char* chave : {"A11L108C4 ", "A11L108C5 ", "A11L117C3 ", "A11L117C4 "})
                EXPECT_THAT(memo_.join('\n').toStdString(), Not(HasSubstr(std::string("Chave : @") + chave))) << chave;

            // Each bank account's parts close at its book balance in the reconciliation; with the cash, the
            // accounts hold the financial balance's cash of the year before and the cash it leaves.
            const Table contas = LOAD_XML_DB(Dm().Conexao(), nome("27")).value_or(Table());
            const Table conciliacao = LOAD_XML_DB(Dm().Conexao(), nome("28")).value_or(Table());
            std::map<QString, Currency> porConta;
            Currency anterior;
            Currency atual;
            for (const Row& linha : contas) {
                porConta[linha.Text("LINHA_CONTA")] += linha.Money("LINHA_SALDOATUAL");
                anterior += linha.Money("LINHA_SALDOANTERIOR");
                atual += linha.Money("LINHA_SALDOATUAL");
            }
            std::map<QString, Currency> livros;
            for (const Row& linha : conciliacao)
                if (linha.Int("GRUPO_NUMERO") == 1)
                    livros[linha.Text("LINHA_CONTA")] = linha.Money("LINHA_VALOR");
            EXPECT_EQ(livros, porConta);
            const auto caixa = [&](const QDate& dia) {
                return Scalar("SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O JOIN DESCON C ON "
                              "C.CONTA = O.CONTA WHERE C.BALCO LIKE '3111%' AND O.DTLAN <= :dia AND :empresa IN "
                              "(0, C.EMPRESA)",
                              {{"dia", dia}, {"empresa", codigo.toInt()}})
                    .Money();
            };
            EXPECT_EQ(anterior + caixa(test::Day(1, 1)), SomaDoGrupo(anexos["12"], 5, 1));
            EXPECT_EQ(atual + caixa(test::Day(31, 12)), SomaDoGrupo(anexos["12"], 10, 1));
        }

        // A second stage 1 stores the same documents and writes the same file.
        const std::optional<QByteArray> arquivo = Anual(numeros, entidade);
        ASSERT_TRUE(Gera(entidade, numeros)) << messages.Shown().join('\n').toStdString();
        EXPECT_EQ(Armazem(), guardado);
        EXPECT_EQ(Anual(numeros, entidade), arquivo);
    }
    EXPECT_GE(comRestos, 1) << "the consolidated balance";
}

} // namespace
} // namespace general_balance
