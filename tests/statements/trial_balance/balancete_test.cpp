// The trial balance in the court's chart on the whole demo: the figures agree with themselves from period to period
// and from entity to municipality, and the court's rules find nothing that blocks.

#include "platform/values/number_text.h"
#include "statements/ledger/razao.h"
#include "statements/trial_balance/calculo.h"
#include "statements/trial_balance/vista.h"
#include "tests/support/suite.h"

#include <set>

namespace statements {
namespace {

using testing::Each;
using testing::IsEmpty;

class BalanceteDaDemonstracao : public test::SmallBooksTest {
protected:
    bool Calcula(int mes, Escopo escopo, int entidade = 0, std::optional<bool> comEncerramento = true) {
        return CalculaBalancete(
            Dm(), progress, {.mes = mes, .escopo = escopo, .entidade = entidade, .comEncerramento = comEncerramento});
    }

    QStringList Relatorio(int mes, Escopo escopo, int entidade = 0) {
        QStringList relatorio;
        RegistroDeErros erros;
        Visualizar(Dm(), progress, {.entidade = entidade, .mes = mes, .escopo = escopo}, relatorio, erros);
        return relatorio;
    }

    std::vector<int> Entidades() {
        std::vector<int> entidades;
        for (const QString& linha : Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"))
            entidades.push_back(linha.toInt());
        return entidades;
    }
};

TEST_F(BalanceteDaDemonstracao, RulesFindNothingThatBlocks) {
    for (const int mes : {1, 12, 15}) {
        for (const int entidade : Entidades()) {
            ASSERT_TRUE(Calcula(mes, Escopo::Entidade, entidade));
            const QStringList relatorio = Relatorio(mes, Escopo::Entidade, entidade);
            EXPECT_FALSE(TemImpeditivo(relatorio)) << mes << ' ' << entidade << '\n'
                                                   << relatorio.join('\n').toStdString();
        }
    }
}

struct Linha {
    Currency inicial;
    Currency debito;
    Currency credito;
    Currency final;
};
using Linhas = std::map<QString, Linha>; // By "entity|account|indicator".

Linhas Le(test::Suite& suite, int mes, const QString& entidades = "UG <> 0") {
    Linhas linhas;
    for (const QString& linha : suite.Lines("SELECT UG, BALCO, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL "
                                            "FROM CONPLA_TCE_MES WHERE MES = :mes AND " +
                                                entidades,
                                            {{"mes", mes}})) {
        const QStringList campos = linha.split(u'|');
        const auto valor = [&](int indice) { return ParseMoney(campos[indice]).value(); };
        linhas[campos.mid(0, 3).join(u'|')] = {valor(3), valor(4), valor(5), valor(6)};
    }
    return linhas;
}

TEST_F(BalanceteDaDemonstracao, EachPeriodBalancesAndClosesWhereTheNextOpens) {
    for (int mes = 0; mes <= 15; ++mes)
        ASSERT_TRUE(Calcula(mes, Escopo::Entidades));
    EXPECT_THAT(messages.Asked(), IsEmpty());

    std::map<int, Linhas> periodos;
    for (int mes = 0; mes <= 15; ++mes)
        periodos[mes] = Le(*this, mes);
    for (int mes = 0; mes <= 15; ++mes) {
        // The accounts that take entries balance, entity by entity.
        const QStringList somas = Lines(R"(
            SELECT A.UG, SUM(A.SALDO_INICIAL), SUM(A.DEBIT) - SUM(A.CREDI), SUM(A.SALDO_FINAL)
            FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
            WHERE A.MES = :mes AND B.TIPO = 'A' GROUP BY A.UG)",
                                        {{"mes", mes}});
        EXPECT_THAT(somas, testing::Not(IsEmpty()));
        for (const QString& soma : somas)
            EXPECT_TRUE(soma.endsWith("|0|0|0")) << mes << ": " << soma.toStdString();
        // A heading is the sum of the accounts below it.
        std::map<std::pair<QString, QString>, Linha> somaDosNiveis; // By entity and heading.
        for (const QString& linha : Lines(R"(
                SELECT A.UG, P.N1, P.N2, P.N3, P.N4, P.N5, P.N6, P.N7, A.SALDO_INICIAL, A.DEBIT, A.CREDI, A.SALDO_FINAL
                FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE P ON P.BALCO = A.BALCO
                WHERE A.MES = :mes AND A.UG <> 0 AND P.TIPO = 'A')",
                                          {{"mes", mes}})) {
            const QStringList campos = linha.split(u'|');
            const QStringList niveis(campos.begin() + 1, campos.begin() + 8);
            for (const QString& nivel : std::set<QString>(niveis.begin(), niveis.end())) {
                Linha& soma = somaDosNiveis[{campos[0], nivel}];
                soma.inicial += ParseMoney(campos[8]).value();
                soma.debito += ParseMoney(campos[9]).value();
                soma.credito += ParseMoney(campos[10]).value();
                soma.final += ParseMoney(campos[11]).value();
            }
        }
        const QStringList titulos = Lines(R"(
            SELECT S.UG, S.BALCO, S.SALDO_INICIAL, S.DEBIT, S.CREDI, S.SALDO_FINAL
            FROM CONPLA_TCE_MES S INNER JOIN CONPLA_TCE C ON C.BALCO = S.BALCO
            WHERE S.MES = :mes AND S.UG <> 0 AND C.TIPO = 'S')",
                                          {{"mes", mes}});
        EXPECT_THAT(titulos, testing::Not(IsEmpty()));
        for (const QString& titulo : titulos) {
            const QStringList campos = titulo.split(u'|');
            const Linha& soma = somaDosNiveis[{campos[0], campos[1]}];
            EXPECT_EQ(QStringList(campos.begin() + 2, campos.end()),
                      (QStringList{ShortestText(soma.inicial), ShortestText(soma.debito), ShortestText(soma.credito),
                                   ShortestText(soma.final)}))
                << mes << ' ' << titulo.toStdString();
        }
    }

    const auto fecha = [](const Linhas& linhas, const QString& chave) {
        const auto linha = linhas.find(chave);
        return linha == linhas.end() ? Currency() : linha->second.final;
    };
    const auto abre = [](const Linhas& linhas, const QString& chave) {
        const auto linha = linhas.find(chave);
        return linha == linhas.end() ? Currency() : linha->second.inicial;
    };
    for (int mes = 0; mes < 14; ++mes) {
        std::set<QString> chaves;
        for (const int periodo : {mes, mes + 1})
            for (const auto& [chave, linha] : periodos[periodo])
                chaves.insert(chave);
        for (const QString& chave : chaves)
            EXPECT_EQ(fecha(periodos[mes], chave), abre(periodos[mes + 1], chave)) << mes << ' ' << chave.toStdString();
    }

    const Linhas& ano = periodos[15];
    EXPECT_FALSE(ano.empty());
    std::set<QString> chaves;
    for (const int periodo : {1, 14, 15})
        for (const auto& [chave, linha] : periodos[periodo])
            chaves.insert(chave);
    for (const QString& chave : chaves) {
        EXPECT_EQ(abre(ano, chave), abre(periodos[1], chave)) << chave.toStdString();
        EXPECT_EQ(fecha(ano, chave), fecha(periodos[14], chave)) << chave.toStdString();
        Currency debitos;
        for (int mes = 1; mes <= 14; ++mes) {
            const auto linha = periodos[mes].find(chave);
            debitos += linha == periodos[mes].end() ? Currency() : linha->second.debito;
        }
        const auto linha = ano.find(chave);
        EXPECT_EQ(linha == ano.end() ? Currency() : linha->second.debito, debitos) << chave.toStdString();
    }
}

TEST_F(BalanceteDaDemonstracao, TheConsolidatedRowsAreTheSumOfTheEntities) {
    messages.WillAnswer("Considerar os lançamentos de encerramento", true);
    ASSERT_TRUE(CalculaBalanceteConsolidado(Dm(), progress));
    EXPECT_EQ(Scalar("SELECT VALOR FROM CONPLA_TCE_MES_CONFIG WHERE UG = 0 AND MES = 15"), "34");

    const QString porConta = "SELECT BALCO, ISF, SUM(SALDO_INICIAL), SUM(DEBIT), SUM(CREDI), SUM(SALDO_FINAL) "
                             "FROM CONPLA_TCE_MES WHERE MES = 15 AND %1 GROUP BY 1, 2 ORDER BY 1, 2";
    const QStringList consolidado = Lines(porConta.arg("UG = 0"));
    EXPECT_GT(consolidado.size(), 100);
    EXPECT_EQ(Lines(porConta.arg("UG <> 0")), consolidado);

    QStringList relatorio;
    RegistroDeErros erros;
    const std::optional<VistaDoBalancete> vista =
        Visualizar(Dm(), progress, {.mes = 15, .escopo = Escopo::Consolidado}, relatorio, erros);
    QStringList daVista;
    for (const LinhaDoBalancete& linha : vista->linhas) {
        if (linha.ug == 0)
            daVista << QStringList{linha.balco,
                                   linha.isf,
                                   ShortestText(linha.saldoInicial),
                                   ShortestText(linha.debito),
                                   ShortestText(linha.credito),
                                   ShortestText(linha.saldoFinal)}
                           .join(u'|');
    }
    EXPECT_EQ(daVista, consolidado);
    EXPECT_FALSE(TemImpeditivo(relatorio)) << relatorio.join('\n').toStdString();

    // The consolidated rows summed from the entities' are those of a read of its own, row by row.
    const QString linhas = "SELECT BALCO, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL FROM CONPLA_TCE_MES "
                           "WHERE MES = 15 AND UG = 0 ORDER BY 1, 2";
    const QStringList somadas = Lines(linhas);
    ASSERT_TRUE(Calcula(15, Escopo::Consolidado));
    EXPECT_EQ(Lines(linhas), somadas);
}

TEST_F(BalanceteDaDemonstracao, ARunsLedgerGivesTheRowsOfAReadOfTheirOwn) {
    const QString linhas = "SELECT UG, BALCO, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL FROM CONPLA_TCE_MES "
                           "WHERE MES = 15 ORDER BY 1, 2, 3";
    messages.WillAnswer("Considerar os lançamentos de encerramento", true);
    ASSERT_TRUE(CalculaBalanceteConsolidado(Dm(), progress));
    ASSERT_TRUE(Calcula(15, Escopo::Entidade, 2));
    const QStringList lidas = Lines(linhas);
    ASSERT_GT(lidas.size(), 100);

    // Closed on 31 December, so the run's ledger holds the period's days whole.
    const int ano = Dm().Exercicio();
    ASSERT_EQ(Scalar("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE IE = 34").Date(), QDate(ano, 12, 31));
    RazaoCompartilhado razao;
    const Contexto contexto{{.dm = Dm(), .progress = progress, .razao = &razao},
                            Entidades::Todas(),
                            {QDate(ano, 1, 1), QDate(ano, 12, 31)}};
    const Razao primeiraLeitura(contexto, {"1%"});
    Execute("DELETE FROM CONPLA_TCE_MES WHERE MES = 15");
    messages.WillAnswer("Considerar os lançamentos de encerramento", true);
    ASSERT_TRUE(CalculaBalanceteConsolidado(Dm(), progress, &razao));
    ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = 15, .entidade = 2, .comEncerramento = true, .razao = &razao}));
    EXPECT_EQ(Lines(linhas), lidas);
}

} // namespace
} // namespace statements

#include "core/document_store.h"
#include "statements/trial_balance/anexo35.h"

namespace statements {
namespace {

TEST_F(BalanceteDaDemonstracao, Annex35KeepsEachEntitysLines) {
    const auto preenche = [&](int entidade) {
        EXPECT_TRUE(Calcula(15, Escopo::Entidade, entidade));
        QStringList relatorio;
        RegistroDeErros erros;
        const VistaDoBalancete vista =
            Visualizar(Dm(), progress, {.entidade = entidade, .mes = 15}, relatorio, erros).value();
        return std::pair(vista, PreencheAnexo35(Dm().Conexao(), vista, entidade));
    };
    // Entries of 1 January that cancel out leave a row of zeros.
    const QString vazia =
        Scalar("SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO NOT IN (SELECT BALCO FROM CONDIA_TCE) "
               "ORDER BY BALCO")
            .Text();
    Insert("CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI)",
           {{test::Day(1, 1), vazia, 1, 1, 5, 0}, {test::Day(1, 1), vazia, 1, 1, 0, 5}});
    const auto [vista2, linhas2] = preenche(2);
    const auto [vista1, linhas1] = preenche(1);
    preenche(1);

    const Table documento = LOAD_XML_DB(Db(), kDocumentoDoAnexo35).value();
    EXPECT_EQ(documento.RowCount(), linhas1.RowCount() + linhas2.RowCount());
    const auto naoZeradas = std::ranges::count_if(vista1.linhas, [](const LinhaDoBalancete& linha) {
        return !linha.saldoInicial.IsZero() || !linha.debito.IsZero() || !linha.credito.IsZero() ||
               !linha.saldoFinal.IsZero();
    });
    ASSERT_EQ(linhas1.RowCount(), naoZeradas);
    ASSERT_LT(naoZeradas, static_cast<long>(vista1.linhas.size()));
    EXPECT_EQ(linhas1.Find({{"LINHA_CODIGO", vazia}}), nullptr);

    const auto credora = std::ranges::find_if(vista1.linhas, [](const LinhaDoBalancete& linha) {
        return linha.saldoInicial.IsNegative() && linha.tipo == u"A";
    });
    ASSERT_NE(credora, vista1.linhas.end());
    const Row* linha = linhas1.Find({{"LINHA_CODIGO", credora->balco}});
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->Money("LINHA_SALDO_ANTERIOR_CREDOR"), -credora->saldoInicial);
    EXPECT_EQ(linha->Money("LINHA_SALDO_ANTERIOR_DEVEDOR"), Currency());
    EXPECT_EQ(Divide(credora->saldoInicial).credor, credora->saldoInicial);
    EXPECT_EQ(linha->Int("LINHA_NUMERO"),
              1 + std::ranges::count_if(vista1.linhas.begin(), credora, [](const LinhaDoBalancete& anterior) {
                  return !anterior.saldoInicial.IsZero() || !anterior.debito.IsZero() || !anterior.credito.IsZero() ||
                         !anterior.saldoFinal.IsZero();
              }));
}

} // namespace
} // namespace statements
