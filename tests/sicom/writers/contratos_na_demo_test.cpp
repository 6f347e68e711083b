// The contract, works and fleet files of the whole demo year, against each other and against the commitments.
#include "tests/sicom/entrega.h"

#include <set>

namespace {

using testing::Contains;

class ContratosNaDemo : public test::SmallBooksTest {
protected:
    // Each month of the year, with the files that tie commitments, contracts and works together.
    const std::vector<test::Entrega>& Ano() {
        if (meses_.empty()) {
            for (int mes = 1; mes <= 12; ++mes)
                meses_.push_back(test::Mensal(*this, 1, mes, {"COB", "EMP", "EOC", "CON", "CVC", "ECL"}));
        }
        return meses_;
    }

    static QStringList Textos(const std::vector<test::Registro>& registros, int coluna, int largura) {
        QStringList textos;
        for (const test::Registro& registro : registros)
            textos.append(registro.Texto(coluna, largura));
        return textos;
    }

private:
    std::vector<test::Entrega> meses_;
};

TEST_F(ContratosNaDemo, EachCommitmentUnderAContractIsTiedToItOnceAndAfterTheContractWasSent) {
    const QStringList sobContrato = Lines(R"(
        SELECT E.NEMPG FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA JOIN CONTRATOS K ON K.CODIGO = E.CONTRATO
        WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND E.VADEM > 0 AND E.REFORCO IS NULL
        ORDER BY E.NEMPG)");
    ASSERT_GT(sobContrato.size(), 3);

    std::map<int, int> vinculos;
    std::set<QString> enviados; // Unit, number and year.
    bool peloEoc = false;
    for (const test::Entrega& mes : Ano()) {
        for (const QString& chave : Textos(mes.Registros("CON", 10), 5, 26))
            enviados.insert(chave);
        for (const char* arquivo : {"EMP", "EOC"}) {
            const int tipo = QString(arquivo) == "EMP" ? 13 : 12;
            for (const test::Registro& registro : mes.Registros(arquivo, tipo)) {
                ++vinculos[registro.Texto(28, 6).toInt()];
                peloEoc |= tipo == 12;
                EXPECT_TRUE(enviados.contains(registro.Texto(34, 26))) << registro.linha.toStdString();
            }
        }
    }
    EXPECT_TRUE(peloEoc);
    for (const QString& numero : sobContrato)
        EXPECT_EQ(vinculos[numero.toInt()], 1) << "Empenho " << numero.toStdString();
    EXPECT_EQ(vinculos.size(), static_cast<std::size_t>(sobContrato.size()));
}

TEST_F(ContratosNaDemo, EveryWorkThatAFileNamesIsInTheMonthsWorks) {
    int obras = 0;
    for (const test::Entrega& mes : Ano()) {
        const QStringList cadastradas = Textos(mes.Registros("COB", 10), 7, 8);
        const auto confere = [&](const std::vector<test::Registro>& registros, int coluna) {
            for (const test::Registro& registro : registros) {
                ++obras;
                EXPECT_THAT(cadastradas, Contains(registro.Texto(coluna, 8))) << registro.linha.toStdString();
            }
        };
        confere(mes.Registros("EMP", 12), 36);
        confere(mes.Registros("EOC", 11), 36);
        confere(mes.Registros("CON", 11), 34);
    }
    EXPECT_GE(obras, 3);
}

TEST_F(ContratosNaDemo, AmendmentsAddUpToTheContractsNewValueAndEnd) {
    std::map<QString, test::Registro> contratos; // Record 10 of each key, the first time it is sent.
    std::set<QString> comValorAlterado;
    int alteracoes = 0;
    int prorrogacoes = 0;
    for (const test::Entrega& mes : Ano()) {
        for (const test::Registro& registro : mes.Registros("CON", 10))
            contratos.try_emplace(registro.Texto(3, 28), registro);
        for (const test::Registro& registro : mes.Registros("CON", 22)) {
            ++alteracoes;
            const Currency anterior = registro.Valor(44);
            EXPECT_EQ(anterior + registro.Valor(57) - registro.Valor(70), registro.Valor(83));
            const QString chave = registro.Texto(3, 28);
            ASSERT_TRUE(contratos.contains(chave));
            if (comValorAlterado.insert(chave).second) {
                EXPECT_EQ(anterior, contratos.at(chave).Valor(334));
            }
        }
        for (const test::Registro& registro : mes.Registros("CON", 21)) {
            ++prorrogacoes;
            const QString chave = registro.Texto(3, 28);
            ASSERT_TRUE(contratos.contains(chave));
            const QDate fim = QDate::fromString(contratos.at(chave).Texto(70, 8), "ddMMyyyy");
            EXPECT_EQ(fim.addDays(registro.Texto(44, 4).toInt()), QDate::fromString(registro.Texto(48, 8), "ddMMyyyy"));
        }
    }
    EXPECT_GT(alteracoes, 0);
    EXPECT_GT(prorrogacoes, 0);
}

TEST_F(ContratosNaDemo, TheStockCarriesFromMonthToMonthAndWhatItIssuedIsWhatTheVehiclesUsed) {
    std::map<QString, qint64> fechamento; // By kind and type.
    qint64 consumido = 0;
    for (const test::Entrega& mes : Ano()) {
        std::map<QString, qint64> pelosVeiculos;
        for (const test::Registro& registro : mes.Registros("CVC", 11))
            pelosVeiculos[registro.Texto(17, 4)] += registro.Texto(26, 5).toLongLong();
        for (const test::Registro& registro : mes.Registros("ECL", 10)) {
            const QString tipo = registro.Texto(7, 4);
            const auto quantidade = [&](int coluna) { return registro.Texto(coluna, 10).toLongLong(); };
            EXPECT_EQ(quantidade(11) + quantidade(21) - quantidade(41), quantidade(61)) << tipo.toStdString();
            if (fechamento.contains(tipo)) {
                EXPECT_EQ(quantidade(11), fechamento[tipo]) << tipo.toStdString();
            }
            fechamento[tipo] = quantidade(61);
            EXPECT_EQ(quantidade(41), pelosVeiculos[tipo]) << tipo.toStdString();
            consumido += quantidade(41);
        }
    }
    EXPECT_GT(consumido, 0);
}

// With the day of each commitment, as EMP gives it.
TEST_F(ContratosNaDemo, BothFleetFilesNameTheFuelCommitmentsOfTheCommitmentFile) {
    int empenhos = 0;
    for (const test::Entrega& mes : Ano()) {
        QStringList deCombustivel;
        for (const test::Registro& registro : mes.Registros("EMP", 10)) {
            if (QStringList{"33903001", "33903002", "33903003"}.contains(registro.Texto(20, 8)))
                deCombustivel.append(registro.Texto(3, 31) + registro.Texto(572, 8));
        }
        empenhos += deCombustivel.size();
        if (!mes.Registros("CVC", 10).empty()) {
            EXPECT_EQ(Textos(mes.Registros("CVC", 20), 3, 39), deCombustivel);
        }
        if (!mes.Registros("ECL", 10).empty()) {
            EXPECT_EQ(Textos(mes.Registros("ECL", 20), 3, 39), deCombustivel);
        }
    }
    EXPECT_GT(empenhos, 0);
}

TEST_F(ContratosNaDemo, TheDemoLogsNothingInTheseFiles) {
    for (const test::Entrega& mes : Ano()) {
        for (const sicom::Ocorrencia& ocorrencia : mes.Ocorrencias())
            EXPECT_TRUE(ocorrencia.arquivo.startsWith("EMP"))
                << ocorrencia.erro.toStdString() << " " << ocorrencia.problema.toStdString();
    }
}

} // namespace
