// The expense chain of a month on the whole demo: each file against the books and against the others.
#include "tests/sicom/entrega.h"

namespace {

using test::Registro;

class DespesaNaDemo : public test::SmallBooksTest {
protected:
    Currency Soma(const QString& sql) { return Scalar(sql).Money(); }

    // Of the prefecture's year sheets in March.
    static constexpr char kDoMes[] = "F.EMPRESA = 1 AND F.EXTRA = 'N' AND %1 BETWEEN '2020-03-01' AND '2020-03-31'";
};

TEST_F(DespesaNaDemo, CommitmentsLiquidationsAndPaymentsAgreeWithTheBooks) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"EMP", "ANL", "LQD", "ALQ", "OPS", "AOP"});
    const Currency anulado = Soma(QString(R"(
        SELECT -SUM(E.VADEM) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA JOIN DESPES G ON G.PKEMP = E.PKEMPA
        WHERE E.VADEM < 0 AND %1)")
                                      .arg(QString(kDoMes).arg("E.DATAE")));
    EXPECT_TRUE(anulado.IsPositive());
    EXPECT_EQ(entrega.Soma("ANL", 10, 66), anulado);
    EXPECT_EQ(entrega.Soma("ANL", 11, 64), anulado);
    EXPECT_FALSE(test::Mensal(*this, 1, 4, {"ANL"}).Registros("ANL", 13).empty()); // Under a contract
    // Work 970, registered in 2019 and again in 2020: its commitment names the latest, its annulment both.
    const test::Entrega maio = test::Mensal(*this, 1, 5, {"EMP", "ANL"});
    QStringList obrasDoEmpenho, obrasDaAnulacao;
    for (const Registro& registro : maio.Registros("EMP", 12))
        obrasDoEmpenho.append(registro.Texto(36, 8));
    for (const Registro& registro : maio.Registros("ANL", 12))
        obrasDaAnulacao.append(registro.Texto(47, 8));
    EXPECT_THAT(obrasDoEmpenho, testing::ElementsAre("09702020"));
    EXPECT_THAT(obrasDaAnulacao, testing::ElementsAre("09702019", "09702020"));

    const QString liquidacoes = QString(R"(
        SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE L.VADEM %2 0 AND (%1 OR F.EMPRESA = 1 AND F.BALCO LIKE '3211%%' AND L.DATAE BETWEEN '2020-03-01' AND '2020-03-31'))")
                                    .arg(QString(kDoMes).arg("L.DATAE"));
    const Currency liquidado = Soma(liquidacoes.arg(">"));
    EXPECT_EQ(entrega.Soma("LQD", 10, 78), liquidado);
    EXPECT_EQ(entrega.Soma("LQD", 11, 83), liquidado);
    // Carried liquidations of earlier years, cancelled with their commitments, are no annulments to the court.
    const Currency anuladoDoAno = -Soma(QString(R"(
        SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA
        LEFT JOIN VIEWLIQ Q ON Q.PKEMP = L.PKEMP AND Q.NUMSUB = L.NUMSUBA
        WHERE L.VADEM < 0 AND (Q.DATAE >= '2020-01-01' OR E.TPEM = 'DA') AND %1)")
                                            .arg(QString(kDoMes).arg("L.DATAE")));
    EXPECT_EQ(entrega.Soma("ALQ", 10, 105), anuladoDoAno);
    EXPECT_LT(anuladoDoAno, -Soma(liquidacoes.arg("<")));
}

// A liquidation is the sum of the documents behind it; an order of what it paid of its liquidations, and of what left
// the bank plus what was withheld.
TEST_F(DespesaNaDemo, RecordsAddUpToTheirMaster) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"LQD", "OPS"});
    struct Grupo {
        Currency mestre;
        std::map<int, Currency> detalhes;
    };
    const auto agrupa = [&](const QString& arquivo, const std::map<int, int>& colunas) {
        std::vector<Grupo> grupos;
        for (const Registro& registro : entrega.Registros(arquivo)) {
            if (registro.Tipo() == 10)
                grupos.push_back({registro.Valor(colunas.at(10))});
            else if (colunas.contains(registro.Tipo()))
                grupos.back().detalhes[registro.Tipo()] += registro.Valor(colunas.at(registro.Tipo()));
        }
        return grupos;
    };
    const std::vector<Grupo> liquidacoes = agrupa("LQD", {{10, 78}, {11, 83}, {12, 165}});
    ASSERT_FALSE(liquidacoes.empty());
    for (const Grupo& liquidacao : liquidacoes) {
        EXPECT_EQ(liquidacao.detalhes.at(11), liquidacao.mestre);
        EXPECT_EQ(liquidacao.detalhes.at(12), liquidacao.mestre);
    }

    const std::vector<Grupo> ordens = agrupa("OPS", {{10, 78}, {11, 88}, {12, 123}, {13, 106}, {14, 119}});
    ASSERT_FALSE(ordens.empty());
    int comRetencao = 0;
    for (const Grupo& ordem : ordens) {
        const auto soma = [&](int tipo) {
            return ordem.detalhes.contains(tipo) ? ordem.detalhes.at(tipo) : Currency();
        };
        if (soma(11).IsZero())
            continue; // Extra-budget
        EXPECT_EQ(soma(11), ordem.mestre);
        EXPECT_EQ(soma(12) + soma(14), ordem.mestre);
        EXPECT_EQ(soma(13), soma(12));
        comRetencao += soma(14).IsPositive() ? 1 : 0;
    }
    EXPECT_GT(comRetencao, 0);
}

TEST_F(DespesaNaDemo, OrdersLessTheirAnnulmentsAreWhatLeftTheAccountsAndWasWithheld) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS", "AOP", "RSP"});
    const Currency rateado = Soma(
        "SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE EMPRESA = 1 AND DTLAN BETWEEN '2020-03-01' AND '2020-03-31'");
    EXPECT_TRUE(entrega.Soma("AOP", 10, 105).IsPositive());
    EXPECT_EQ(entrega.Soma("OPS", 10, 78) - entrega.Soma("AOP", 10, 105), rateado);

    // The carried commitments' payments, as RSP sees them and as the orders do.
    const auto deRestos = [&](const QString& arquivo, int tipo, int valor) {
        Currency soma;
        for (const Registro& registro : entrega.Registros(arquivo, 10))
            soma += registro.Texto(tipo, 1) == "3" ? registro.Valor(valor) : Currency();
        return soma;
    };
    EXPECT_TRUE(deRestos("OPS", 61, 78).IsPositive());
    EXPECT_EQ(entrega.Soma("RSP", 10, 139), deRestos("OPS", 61, 78) - deRestos("AOP", 75, 105));
}

// Month by month to April, past March's annulments, each commitment of the year is never liquidated beyond what is left
// of it, nor paid beyond what is liquidated; and the files add up to what the books hold.
TEST_F(DespesaNaDemo, NoCommitmentIsLiquidatedOrPaidBeyondItself) {
    struct Andamento {
        Currency empenhado;
        Currency liquidado;
        Currency pago;
    };
    std::map<QString, Andamento> porEmpenho;
    const auto soma = [&](const test::Entrega& entrega, const QString& arquivo, int coluna, int tipo,
                          const QStringList& tipos, int valor, Currency Andamento::*total, int sinal) {
        for (const Registro& registro : entrega.Registros(arquivo, 10)) {
            if (tipo == 0 || tipos.contains(registro.Texto(tipo, 1)))
                porEmpenho[registro.Texto(coluna, 6)].*total += registro.Valor(valor) * sinal;
        }
    };
    for (int mes = 1; mes <= 4; ++mes) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"EMP", "ANL", "LQD", "ALQ", "OPS", "AOP"});
        soma(entrega, "EMP", 28, 0, {}, 580, &Andamento::empenhado, 1);
        soma(entrega, "ANL", 28, 0, {}, 66, &Andamento::empenhado, -1);
        soma(entrega, "LQD", 49, 77, {"1"}, 78, &Andamento::liquidado, 1);
        soma(entrega, "ALQ", 49, 91, {"1"}, 105, &Andamento::liquidado, -1);
        soma(entrega, "OPS", 49, 61, {"2", "8"}, 78, &Andamento::pago, 1);
        soma(entrega, "AOP", 49, 75, {"2", "8"}, 105, &Andamento::pago, -1);
        for (const auto& [numero, andamento] : porEmpenho) {
            EXPECT_GE(andamento.empenhado, andamento.liquidado) << numero.toStdString() << " in " << mes;
            EXPECT_GE(andamento.liquidado, andamento.pago) << numero.toStdString() << " in " << mes;
        }
    }
    Andamento total;
    for (const auto& [numero, andamento] : porEmpenho) {
        total.empenhado += andamento.empenhado;
        total.liquidado += andamento.liquidado;
        total.pago += andamento.pago;
    }
    const QString ateAbril = "JOIN DESPES E ON E.PKEMP = %1.PKEMP JOIN DESDIS F ON F.FICHA = E.FICHA "
                             "WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND %1.%2 <= '2020-04-30'";
    EXPECT_EQ(total.empenhado, Soma("SELECT SUM(D.VADEM) FROM DESPES D " + ateAbril.arg("D", "DATAE")));
    EXPECT_EQ(total.liquidado, Soma("SELECT SUM(L.VADEM) FROM VIEWLIQ L " + ateAbril.arg("L", "DATAE")));
    EXPECT_EQ(total.pago, Soma("SELECT SUM(R.VALOR) FROM RATEIO_PAGAMENTO R " + ateAbril.arg("R", "DTLAN")));

    // In the ledger a commitment moves from to be liquidated (622130100) to to be paid (622130300) to paid (622130400).
    const auto credor = [&](const QString& contas) {
        return Soma(QString("SELECT SUM(CREDI - DEBIT) FROM CONDIA_TCE WHERE UG = 1 AND DATAE <= '2020-04-30' "
                            "AND BALCO IN (%1)")
                        .arg(contas));
    };
    EXPECT_EQ(total.empenhado, credor("'622130100', '622130300', '622130400'"));
    EXPECT_EQ(total.liquidado, credor("'622130300', '622130400'"));
    EXPECT_EQ(total.pago, credor("'622130400'"));
}

// What an order withheld came into an extra-budget account without moving money, and what the orders outside the
// budget paid is the money that left those accounts.
TEST_F(DespesaNaDemo, RetentionsAndExtraBudgetOrdersAreInTheExtraBudgetFile) {
    const test::Entrega entrega = test::Mensal(*this, 1, 3, {"OPS", "EXT"});
    std::map<QString, std::pair<Currency, bool>> entradas; // By number: value, and whether money moved.
    Currency saidas;
    const std::vector<Registro>& extras = entrega.Registros("EXT");
    for (std::size_t i = 0; i < extras.size(); ++i) {
        if (extras[i].Tipo() != 10)
            continue;
        const bool comConta = i + 1 < extras.size() && extras[i + 1].Tipo() == 11;
        if (extras[i].Texto(7, 1) == "0")
            entradas[extras[i].Texto(16, 6)] = {extras[i].Valor(72), comConta};
        else
            saidas += extras[i].Valor(72);
    }
    const std::vector<Registro> retencoes = entrega.Registros("OPS", 14);
    ASSERT_FALSE(retencoes.empty());
    for (const Registro& retencao : retencoes) {
        const QString numero = retencao.Texto(63, 6);
        ASSERT_TRUE(entradas.contains(numero)) << numero.toStdString();
        EXPECT_EQ(entradas[numero].first, retencao.Valor(119)) << numero.toStdString();
        EXPECT_FALSE(entradas[numero].second) << numero.toStdString();
    }
    Currency extraOrcamentarias;
    for (const Registro& ordem : entrega.Registros("OPS", 10))
        extraOrcamentarias += ordem.Texto(61, 1) == "9" ? ordem.Valor(78) : Currency();
    EXPECT_TRUE(extraOrcamentarias.IsPositive());
    EXPECT_EQ(extraOrcamentarias, saidas);
}

} // namespace
