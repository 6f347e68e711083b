// The detail under an account of the trial balance adds up to the account's row.

#include "statements/trial_balance/detalhe_credor.h"

#include "platform/values/number_text.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/trial_balance/calculo.h"
#include "tests/support/suite.h"

namespace statements {
namespace {

using testing::IsEmpty;

class DetalheDoBalancete : public test::SmallBooksTest {
protected:
    // The accounts marked for detail whose every entry says whom it is of.
    QStringList ContasDetalhadas() {
        return Lines(R"(
            SELECT C.BALCO FROM CONDIA_TCE C INNER JOIN BALANCETE_DETALHA B ON B.BALCO = C.BALCO
            GROUP BY C.BALCO HAVING COUNT(*) = SUM(IIF(C.TAG = 3 AND C.FORN_IDENT IS NOT NULL, 1, 0))
            ORDER BY 1)");
    }

    std::vector<LinhaDoDetalhe> Detalhe(PedidoDeDetalhe pedido) { return CarregaSqlCredor(Dm(), pedido).value(); }
};

// What Qt writes to the error stream while it lives.
class MensagensDoQt {
public:
    MensagensDoQt() : anterior_(qInstallMessageHandler(&Guarda)) { Guardadas().clear(); }
    ~MensagensDoQt() { qInstallMessageHandler(anterior_); }
    MensagensDoQt(const MensagensDoQt&) = delete;
    MensagensDoQt& operator=(const MensagensDoQt&) = delete;

    QStringList Textos() const { return Guardadas(); }

private:
    static QStringList& Guardadas() {
        static QStringList textos;
        return textos;
    }
    static void Guarda(QtMsgType, const QMessageLogContext&, const QString& texto) { Guardadas() << texto; }

    QtMessageHandler anterior_;
};

TEST_F(DetalheDoBalancete, TheCreditorsAddUpToTheirAccount) {
    const QStringList contas = ContasDetalhadas();
    ASSERT_THAT(contas, testing::Not(IsEmpty()));
    for (int mes = 1; mes <= 12; ++mes) {
        ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = mes, .escopo = Escopo::Entidades}));
        std::map<QString, QStringList> somas; // By account, entity and indicator.
        for (const LinhaDoDetalhe& linha : Detalhe({.mes = mes, .escopo = Escopo::Entidades})) {
            if (!contas.contains(linha.balco))
                continue;
            QStringList& soma = somas[QStringList{linha.balco, QString::number(linha.ug), linha.isf}.join(u'|')];
            if (soma.isEmpty())
                soma = {"0", "0", "0", "0"};
            const Currency valores[] = {linha.saldoInicial, linha.debito, linha.credito, linha.saldoFinal};
            for (int indice = 0; indice < 4; ++indice)
                soma[indice] = ShortestText(ParseMoney(soma[indice]).value() + valores[indice]);
        }
        QStringList doDetalhe;
        for (const auto& [chave, soma] : somas) {
            if (soma != QStringList{"0", "0", "0", "0"})
                doDetalhe << chave + '|' + soma.join(u'|');
        }
        const QStringList doBalancete =
            Lines("SELECT BALCO, UG, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL FROM CONPLA_TCE_MES "
                  "WHERE MES = :mes AND UG <> 0 AND :contas AND NOT (SALDO_INICIAL = 0 AND DEBIT = 0 AND CREDI = 0) "
                  "ORDER BY BALCO, UG, ISF",
                  {{"mes", mes}, {"contas", db::In("BALCO", contas)}});
        EXPECT_THAT(doBalancete, testing::Not(IsEmpty())) << mes;
        EXPECT_EQ(doDetalhe, doBalancete) << mes;
    }
}

TEST_F(DetalheDoBalancete, TheFloatingDebtsCreditorsAddUpToTheirAccount) {
    Ambiente ambiente{Dm(), progress};
    const DividaFlutuante divida =
        TdmPCASPBALFLUT17N(ambiente, {.mes = "Dezembro", .data = test::Day(31, 12)}, {.detalhaCredores = true})
            .Carregar();
    int comparadas = 0;
    for (const QString& conta : ContasDetalhadas()) {
        const Row* linha = const_cast<Table&>(divida.linhas).Find({{"BALCO", conta}});
        if (!linha)
            continue;
        ++comparadas;
        EXPECT_EQ(Sum(divida.credores,
                      [&](const Row& credor) {
                          return credor.Text("BALCO") == conta ? credor.Money("SALDO_FINAL") : Currency();
                      }),
                  linha->Money("SALDO"))
            << conta.toStdString();
    }
    EXPECT_GT(comparadas, 0);
}

TEST_F(DetalheDoBalancete, FollowsTheScopeTheAccountAndTheSwitch) {
    EXPECT_THAT(Detalhe({.mes = 12, .escopo = Escopo::Entidades, .filtrarDetalhe = false}), IsEmpty());

    const std::vector<LinhaDoDetalhe> consolidado = Detalhe({.mes = 12, .escopo = Escopo::Consolidado});
    ASSERT_THAT(consolidado, testing::Not(IsEmpty()));
    EXPECT_TRUE(std::ranges::all_of(consolidado, [](const LinhaDoDetalhe& linha) { return linha.ug == 0; }));

    const auto de2131 = [](const LinhaDoDetalhe& linha) { return linha.balco.startsWith("2131"); };
    const std::vector<LinhaDoDetalhe> todos = Detalhe({.mes = 12, .escopo = Escopo::Entidades});
    const std::vector<LinhaDoDetalhe> so2131 =
        Detalhe({.mes = 12, .escopo = Escopo::Entidades, .prefixoDaConta = "2131"});
    EXPECT_FALSE(std::ranges::all_of(todos, de2131));
    EXPECT_TRUE(std::ranges::all_of(so2131, de2131));
    EXPECT_EQ(so2131.size(), static_cast<std::size_t>(std::ranges::count_if(todos, de2131)));
}

TEST_F(DetalheDoBalancete, TheYearFollowsTheEntitysChoiceOnTheClosing) {
    const auto total = [&](std::vector<LinhaDoDetalhe> linhas) {
        return Sum(linhas, [](const LinhaDoDetalhe& linha) { return linha.debito + linha.credito; });
    };
    Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI, TAG, FORN_TIPO, FORN_IDENT) "
            "SELECT FIRST 1 DATE '2020-12-31', BALCO, UG, 34, 10, 0, TAG, FORN_TIPO, FORN_IDENT FROM CONDIA_TCE "
            "WHERE BALCO = '218810102' AND UG = 1 AND TAG = 3");
    // Before any choice is stored, and before the table of choices exists, the closing entries are left out.
    const Currency semEscolha = total(Detalhe({.entidade = 1, .mes = 15, .escopo = Escopo::Entidades}));
    ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = 15, .entidade = 1, .comEncerramento = true}));
    const Currency comEncerramento = total(Detalhe({.entidade = 1, .mes = 15, .escopo = Escopo::Entidades}));
    ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = 15, .entidade = 1, .comEncerramento = false}));
    EXPECT_EQ(total(Detalhe({.entidade = 1, .mes = 15, .escopo = Escopo::Entidades})), semEscolha);
    EXPECT_EQ(comEncerramento, semEscolha + 10_brl);
}

// Its query is put together without a word from Qt, whichever tag names the creditor.
TEST_F(DetalheDoBalancete, ComposesItsQueryQuietly) {
    Dm();
    const MensagensDoQt mensagens;
    EXPECT_FALSE(Detalhe({.mes = 3, .escopo = Escopo::Entidades}).empty());
    EXPECT_THAT(mensagens.Textos(), IsEmpty());
}

// A suite may hold its codes as padded CHAR: the creditor's document says the same.
TEST_F(DetalheDoBalancete, PaddedCodesShowNoBlanks) {
    const auto correntes = [&] {
        QStringList textos;
        for (const LinhaDoDetalhe& linha : Detalhe({.mes = 12, .escopo = Escopo::Entidades}))
            textos << linha.corrente;
        return textos;
    };
    ASSERT_TRUE(CalculaBalancete(Dm(), progress, {.mes = 12, .escopo = Escopo::Entidades}));
    const QStringList esperados = correntes();
    ASSERT_FALSE(esperados.filter(" TP:01 ").isEmpty());
    Execute("UPDATE CONDIA_TCE SET FORN_IDENT = FORN_IDENT || '   ' WHERE FORN_IDENT IS NOT NULL");
    EXPECT_EQ(correntes(), esperados);
}

} // namespace
} // namespace statements
