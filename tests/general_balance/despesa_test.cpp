// The expense annexes on the demo books: the work programme (04), the expense compared with its authorisation (08)
// and the additional credits (09), against plain sums of the books and against each other.
#include "core/document_store.h"
#include "demo/events/empenho.h"
#include "demo/events/liquidacao.h"
#include "demo/events/pagamento.h"
#include "general_balance/anexos/anexo_04.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/values/number_text.h"
#include "tests/support/pages.h"
#include "tests/support/suite.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace general_balance {
namespace {

using testing::ElementsAre;

// An anexo element as an independent parser reads it: its number, its additional text and its lines' cells.
struct AnexoLido {
    QString numero;
    QString informacaoAdicional;
    std::vector<QStringList> linhas; // Each line's number, then its cells' texts.
};

std::vector<AnexoLido> LeAnexos(const QByteArray& xml) {
    std::vector<AnexoLido> anexos;
    QXmlStreamReader leitor(xml);
    int profundidade = 0;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isEndElement()) {
            --profundidade;
            continue;
        }
        if (!leitor.isStartElement())
            continue;
        ++profundidade;
        const auto nome = leitor.name();
        const auto texto = [&] {
            --profundidade;
            return leitor.readElementText();
        };
        if (profundidade == 2 && nome == u"anexo")
            anexos.emplace_back();
        else if (profundidade == 3 && nome == u"numero")
            anexos.back().numero = texto();
        else if (profundidade == 3 && nome == u"informacaoAdicional")
            anexos.back().informacaoAdicional = texto();
        else if (profundidade == 4 && nome == u"linha")
            anexos.back().linhas.emplace_back();
        else if (profundidade == 5 && nome != u"descricao")
            anexos.back().linhas.back() << texto();
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return anexos;
}

Currency Dinheiro(const QString& texto) {
    return ParseMoney(texto, kPointDecimal).value_or(Currency());
}

// The sum of one cell (1 is the line's number) over the lines.
Currency Soma(const AnexoLido& anexo, int celula) {
    Currency soma;
    for (const QStringList& linha : anexo.linhas)
        soma += Dinheiro(linha.value(celula));
    return soma;
}

class DespesaDoBalanco : public test::SmallBooksTest {
protected:
    DespesaDoBalanco() { messages.AnswerEveryQuestion(true); }

    // The anexo elements of the annual file, after stage 1 of the given annexes for the entity (nothing:
    // consolidated).
    std::vector<AnexoLido> Gera(std::optional<QString> entidade, std::initializer_list<const char*> numeros) {
        std::vector<DefinicaoDoAnexo> tabela;
        for (const char* numero : numeros)
            tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        motor_.emplace(Dm(), tabela);
        motor_->chaves = *ChavesDaEntidade(Dm(), entidade);
        motor_->CarregarAnexos();
        EXPECT_TRUE(motor_->GerarXML(painel_, progress)) << messages.Shown().join('\n').toStdString();
        return LeAnexos(motor_->GerarXMLBG(painel_, progress).value_or(QByteArray()));
    }

    static const AnexoLido* Anexo(const std::vector<AnexoLido>& anexos, const QString& numero) {
        const auto anexo = std::ranges::find(anexos, numero, &AnexoLido::numero);
        return anexo == anexos.end() ? nullptr : &*anexo;
    }

    // The commitments that the work programme counts: of the year, on budget sheets, none a reinforcement, an
    // annulment or an advance; and the rows that name them.
    Currency DoProgramaDeTrabalho(const QString& soma, const QString& de, std::optional<int> entidade) {
        const QString principais =
            "SELECT A.PKEMP FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA JOIN TABPROJATIV C ON "
            "C.PROJATIV = B.PROJATIV WHERE A.REFORCO IS NULL AND A.VADEM >= 0 AND A.TPEM NOT IN ('AN', 'DA') AND "
            "B.EXTRA = 'N' AND EXTRACT(YEAR FROM A.DATAE) = 2020" +
            (entidade ? QString(" AND B.EMPRESA = %1").arg(*entidade) : QString());
        return Scalar("SELECT COALESCE(SUM(" + soma + "), 0) FROM " + de.arg(principais)).Money();
    }
    Currency Empenhado(std::optional<int> entidade) {
        return DoProgramaDeTrabalho("Z.VADEM",
                                    "DESPES Z WHERE EXTRACT(YEAR FROM Z.DATAE) = 2020 AND ((Z.REFORCO IS NULL AND "
                                    "Z.VADEM >= 0 AND Z.PKEMP IN (%1)) OR ((Z.REFORCO = 'S' OR Z.VADEM < 0) AND "
                                    "Z.PKEMPA IN (%1)))",
                                    entidade);
    }
    Currency Liquidado(std::optional<int> entidade) {
        return DoProgramaDeTrabalho("L.VADEM",
                                    "LIQUIDACAO L JOIN DESPES Y ON Y.PKEMP = L.PKEMP WHERE EXTRACT(YEAR FROM L.DATAE) "
                                    "= 2020 AND (Y.PKEMP IN (%1) OR Y.PKEMPA IN (%1))",
                                    entidade);
    }
    Currency Pago(std::optional<int> entidade) {
        return DoProgramaDeTrabalho("P.VALOR",
                                    "RATEIO_PAGAMENTO P JOIN DESPES Y ON Y.PKEMP = P.PKEMP WHERE EXTRACT(YEAR FROM "
                                    "P.DTLAN) = 2020 AND (Y.PKEMP IN (%1) OR Y.PKEMPA IN (%1))",
                                    entidade);
    }

    PainelGravado painel_;
    std::optional<MotorDoBalanco> motor_;
};

TEST_F(DespesaDoBalanco, ProgramaDeTrabalhoSomaOsEmpenhosDoAnoPorAcao) {
    for (const std::optional<int> entidade : {std::optional<int>(), std::optional<int>(1), std::optional<int>(2)}) {
        const std::vector<AnexoLido> anexos =
            Gera(entidade ? std::optional(QString::number(*entidade)) : std::nullopt, {"04"});
        const AnexoLido* anexo = Anexo(anexos, "4");
        ASSERT_TRUE(anexo);
        ASSERT_GT(anexo->linhas.size(), 3u);
        EXPECT_EQ(Soma(*anexo, 8), Empenhado(entidade));
        EXPECT_EQ(Soma(*anexo, 9), Liquidado(entidade));
        EXPECT_EQ(Soma(*anexo, 10), Pago(entidade));
        EXPECT_EQ(Soma(*anexo, 11), Soma(*anexo, 8) - Soma(*anexo, 9));
        EXPECT_TRUE(Soma(*anexo, 8).IsPositive() && Soma(*anexo, 10).IsPositive());
        // Numbered as written, in the order of function and subfunction.
        std::pair<int, int> anterior;
        for (size_t i = 0; i < anexo->linhas.size(); ++i) {
            const QStringList& linha = anexo->linhas[i];
            ASSERT_EQ(linha.size(), 12);
            EXPECT_EQ(linha[0], QString::number(i + 1));
            const std::pair funcional{linha[1].toInt(), linha[2].toInt()};
            EXPECT_LE(anterior, funcional);
            anterior = funcional;
            EXPECT_EQ(linha[3].size(), 4) << "the programme keeps its zeros";
            EXPECT_EQ(linha[6].size(), 2) << "the source keeps two characters";
        }
    }
}

// The print, as the screen's list calls it, totals what the annual file carries.
TEST_F(DespesaDoBalanco, ImpressaoDoProgramaDeTrabalho) {
    const AnexoLido anexo = *Anexo(Gera(std::nullopt, {"04"}), "4");
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    ASSERT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_04_0000.XML"), std::nullopt);
    ASSERT_FALSE(printed.documents.empty()) << messages.Shown().join('\n').toStdString();
    EXPECT_TRUE(test::Prints(printed.Last(), "Conforme o Vínculo do Recurso"));
    EXPECT_THAT(test::AmountsWith(printed.Last(), "T O T A L"),
                ElementsAre(Soma(anexo, 8), Soma(anexo, 9), Soma(anexo, 10), Soma(anexo, 11)));
}

using ProgramaDeTrabalho = test::EmptyBooksTest;

// One commitment reinforced, partly annulled, liquidated and paid in part: its line holds what is left of it.
TEST_F(ProgramaDeTrabalho, UmEmpenhoComReforcoEAnulacao) {
    demo::Books books(Db());
    const demo::FichaDespesa ficha = books.Despesa(1, "3.3.90.30");
    const demo::Empenho empenho = demo::Empenhar(books, {test::Day(10, 3), ficha, 1'000_brl});
    demo::Reforcar(books, empenho, test::Day(12, 3), 100_brl);
    demo::AnularEmpenho(books, empenho, test::Day(20, 3), 30_brl);
    demo::Pagar(books, demo::Liquidar(books, empenho, test::Day(25, 3), 600_brl), {.data = test::Day(26, 3)});
    demo::Liquidar(books, empenho, test::Day(27, 3), 120.5_brl);
    Execute("UPDATE DESDIS SET FONCODIGO = '0100' WHERE FICHA = :ficha", {{"ficha", ficha.numero}});

    ChavesDoBalanco chaves = *ChavesDaEntidade(Dm(), QString("1"));
    QStringList memo;
    Execucao execucao(Dm(), progress, chaves, memo);
    const std::vector<LinhaDoProgramaDeTrabalho> linhas = general_balance::ProgramaDeTrabalho(execucao);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].empenhada, 1'070_brl);
    EXPECT_EQ(linhas[0].liquidada, 720.5_brl);
    EXPECT_EQ(linhas[0].paga, 600_brl);
    EXPECT_EQ(linhas[0].inscritoEmRestos, 349.5_brl);

    const std::vector<DefinicaoDoAnexo> so04{*AnexoPorNumero(Anexos(), u"04")};
    MotorDoBalanco motor(Dm(), so04);
    motor.chaves = chaves;
    motor.CarregarAnexos();
    PainelGravado painel;
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    const std::vector<AnexoLido> anexos = LeAnexos(*motor.GerarXMLBG(painel, progress));
    ASSERT_EQ(anexos.size(), 1u);
    const QStringList funcional = Lines("SELECT CAST(FUNCAO AS INTEGER) || '|' || CAST(SUBFUNCAO AS INTEGER) || '|' "
                                        "|| LPAD(PROGRAMA, 4, '0') FROM DESDIS WHERE FICHA = :ficha",
                                        {{"ficha", ficha.numero}})
                                      .value(0)
                                      .split('|');
    EXPECT_THAT(anexos[0].linhas,
                ElementsAre(ElementsAre("1", funcional.value(0), funcional.value(1), funcional.value(2), testing::_,
                                        "3.3.90.30.00", "01", testing::_, "1070.0", "720.5", "600.0", "349.5")));

    // Nothing of the year: the earlier document goes, and the annex is not written.
    Execute("DELETE FROM RATEIO_PAGAMENTO");
    Execute("DELETE FROM LIQUIDACAO");
    Execute("DELETE FROM DESPES");
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    EXPECT_TRUE(LeAnexos(*motor.GerarXMLBG(painel, progress)).empty());
}

} // namespace
} // namespace general_balance
