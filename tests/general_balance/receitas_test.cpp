// Annexes 02 and 07 on the demo books, through the engine: what their lines must agree on, among themselves, with
// each other and with plain sums of the books.
#include "general_balance/dados.h"
#include "general_balance/motor.h"
#include "platform/values/number_text.h"
#include "tests/support/suite.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace general_balance {
namespace {

// An annex as the file carries it: the cells of each line by its number.
using Linhas = std::map<int, std::vector<Currency>>;

class ReceitasDoBalanco : public test::SmallBooksTest {
protected:
    ReceitasDoBalanco() { messages.AnswerEveryQuestion(true); }

    // The annexes of the file by number, after stages 1 and 2 of the given annexes.
    std::map<int, Linhas> Gera(std::optional<QString> entidade, std::initializer_list<const char*> numeros) {
        std::vector<DefinicaoDoAnexo> tabela;
        for (const char* numero : numeros)
            tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = *ChavesDaEntidade(Dm(), entidade);
        motor.CarregarAnexos();
        PainelGravado painel;
        EXPECT_TRUE(motor.GerarXML(painel, progress));
        const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
        EXPECT_TRUE(xml);
        return Le(xml.value_or(QByteArray()));
    }

    static std::map<int, Linhas> Le(const QByteArray& xml) {
        std::map<int, Linhas> anexos;
        QXmlStreamReader leitor(xml);
        int anexo = 0;
        int linha = 0;
        int profundidade = 0;
        while (!leitor.atEnd()) {
            leitor.readNext();
            if (leitor.isStartElement()) {
                ++profundidade;
                const auto nome = leitor.name();
                if (profundidade == 3 && nome == u"numero") {
                    anexo = leitor.readElementText().toInt();
                    --profundidade;
                } else if (profundidade == 5 && nome == u"numero") {
                    linha = leitor.readElementText().toInt();
                    anexos[anexo][linha];
                    --profundidade;
                } else if (profundidade == 5 && nome == u"coluna") {
                    anexos[anexo][linha].push_back(ParseMoney(leitor.readElementText(), kPointDecimal).value_or(Currency()));
                    --profundidade;
                }
            } else if (leitor.isEndElement()) {
                --profundidade;
            }
        }
        EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
        return anexos;
    }

    Currency Arrecadado(const QString& prefixo, std::optional<int> entidade) {
        QString sql = "SELECT COALESCE(SUM(R.VAREC), 0) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA "
                      "WHERE F.EXTRA = 'N' AND F.CODRE STARTING WITH :prefixo AND R.DTLAN <= :fim";
        db::Parameters parametros{{"prefixo", prefixo}, {"fim", QDate(Scalar("SELECT MEXER FROM CADCLI").Int(), 12, 31)}};
        if (entidade) {
            sql += " AND F.EMPRESA = :empresa";
            parametros.push_back({"empresa", *entidade});
        }
        return Scalar(sql, parametros).Money();
    }
};

TEST_F(ReceitasDoBalanco, Anexo02FechaAsContasEDaAsReceitasDosLivros) {
    std::map<int, Linhas> consolidado = Gera(std::nullopt, {"02"});
    Linhas soma;
    for (const std::optional<int> entidade : {std::optional<int>(), std::optional(1), std::optional(2)}) {
        const Linhas l = entidade ? Gera(QString("%1").arg(*entidade, 4, 10, QChar(u'0')), {"02"})[2]
                                  : consolidado[2];
        ASSERT_EQ(l.size(), 59U);
        const auto v = [&](int linha) { return l.at(linha).at(0); };
        EXPECT_EQ(v(29), v(55));
        EXPECT_EQ(v(29), v(33));
        EXPECT_EQ(v(29), v(59));
        EXPECT_TRUE(v(28).IsZero() || v(54).IsZero());
        Currency origens;
        for (int linha = 2; linha <= 9; ++linha)
            origens += v(linha);
        EXPECT_EQ(v(1), origens - v(10));
        EXPECT_EQ(v(2), Arrecadado("11", entidade));
        EXPECT_EQ(v(8), Arrecadado("17", entidade));
        EXPECT_EQ(v(21), Arrecadado("24", entidade));
        EXPECT_TRUE(entidade || (v(14).IsPositive() && v(35).IsPositive())) << "the books have rows";
    }
}

} // namespace
} // namespace general_balance
