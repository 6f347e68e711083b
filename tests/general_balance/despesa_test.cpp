// The expense annexes on the demo books: the work programme (04), the expense compared with its authorisation (08)
// and the additional credits (09), against plain sums of the books and against each other.
#include "core/document_store.h"
#include "demo/events/empenho.h"
#include "demo/events/liquidacao.h"
#include "demo/events/orcamento.h"
#include "demo/events/pagamento.h"
#include "general_balance/anexos/anexo_04.h"
#include "general_balance/anexos/anexo_09.h"
#include "general_balance/anexos/despesa_autorizada.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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
    const ArquivoLido arquivo = LeArquivoAnual(xml);
    for (const ArquivoLido::Anexo& anexo : arquivo.anexos) {
        AnexoLido& lido = anexos.emplace_back(AnexoLido{anexo.numero, anexo.informacaoAdicional, {}});
        for (const ArquivoLido::Grupo& grupo : anexo.grupos)
            for (const ArquivoLido::Linha& linha : grupo.linhas) {
                QStringList& textos = lido.linhas.emplace_back();
                for (const ArquivoLido::Celula& celula : linha.celulas)
                    if (celula.nome != u"descricao")
                        textos << celula.texto;
            }
    }
    return anexos;
}

Currency Dinheiro(const QString& texto) {
    return Valor(texto);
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
        tabela_.clear();
        for (const char* numero : numeros)
            tabela_.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        motor_.emplace(Dm(), tabela_);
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

    std::vector<DefinicaoDoAnexo> tabela_;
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

// The stored lines of annex 08 by key: the five columns.
using Colunas = std::array<Currency, 5>;
std::map<QString, Colunas> LinhasDoAnexo08(db::Connection& conexao, const QString& documento) {
    std::map<QString, Colunas> linhas;
    for (const Row& linha : LOAD_XML_DB(conexao, documento).value_or(Table()))
        linhas[linha.Text("LINHA_CATEGORIA")] = {linha.Money("LINHA_VALOR1"), linha.Money("LINHA_VALOR2"),
                                                 linha.Money("LINHA_VALOR3"), linha.Money("LINHA_VALOR4"),
                                                 linha.Money("LINHA_VALOR5")};
    return linhas;
}

Colunas Mais(Colunas a, const Colunas& b) {
    for (size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

// The key of the level above a line's ("cgmmee00"): element to modality, modality to group, group to category.
std::optional<QString> Acima(const QString& chave) {
    if (chave.mid(4, 2) != "00")
        return chave.left(4) + "0000";
    if (chave.mid(2, 2) != "00")
        return chave.left(2) + "000000";
    if (chave.mid(1, 1) != "0")
        return chave.left(1) + "0000000";
    return std::nullopt;
}

TEST_F(DespesaDoBalanco, DespesaAutorizadaFechaPelaPlanilhaEPelosLivros) {
    for (const int entidade : {1, 2}) {
        const std::vector<AnexoLido> anexos = Gera(QString::number(entidade), {"04", "08"});
        EXPECT_TRUE(messages.Shown().filter("não encontrada").isEmpty()) << messages.Shown().join('\n').toStdString();
        const QString documento = QString("BG_XML_08_%1.XML").arg(entidade, 4, 10, QChar(u'0'));
        const std::map<QString, Colunas> linhas = LinhasDoAnexo08(Dm().Conexao(), documento);
        ASSERT_EQ(linhas.size(), 712u);
        const Colunas total = linhas.at("TOTALGERAL");
        EXPECT_EQ(total, Mais(Mais(linhas.at("30000000"), linhas.at("40000000")), linhas.at("99999900")));
        // Every line above the elements is the sum of the lines under it.
        std::map<QString, Colunas> debaixo;
        for (const auto& [chave, colunas] : linhas)
            if (const std::optional<QString> acima = Acima(chave);
                acima && chave.left(1) != "9" && chave != "TOTALGERAL")
                debaixo[*acima] = Mais(debaixo[*acima], colunas);
        for (const auto& [chave, soma] : debaixo) {
            ASSERT_TRUE(linhas.contains(chave)) << chave.toStdString();
            EXPECT_EQ(linhas.at(chave), soma) << chave.toStdString();
        }
        const db::Parameters daEntidade{{"empresa", entidade}};
        EXPECT_EQ(total[3], Scalar("SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
                                   "D.EXTRA = 'N' AND D.EMPRESA = :empresa AND E.DATAE <= '2020-12-31'",
                                   daEntidade)
                                .Money());
        EXPECT_EQ(total[2],
                  Scalar("SELECT SUM(DOTAC) FROM DESDIS WHERE EXTRA = 'N' AND EMPRESA = :empresa", daEntidade).Money() +
                      Scalar("SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALD A JOIN DESDIS D ON D.FICHA = "
                             "A.FICHA WHERE D.EXTRA = 'N' AND D.EMPRESA = :empresa",
                             daEntidade)
                          .Money());
        EXPECT_EQ(total[0] + total[1], total[2]);
        EXPECT_EQ(total[2] - total[3], total[4]);
        EXPECT_TRUE(total[1].IsPositive() || entidade != 1) << "the prefecture has special credits";
        // The file carries the stored lines, the total last, each of its five amounts in its own column.
        const AnexoLido* anexo08 = Anexo(anexos, "8");
        ASSERT_TRUE(anexo08);
        ASSERT_EQ(anexo08->linhas.size(), 712u);
        for (int coluna = 0; coluna < 5; ++coluna)
            EXPECT_EQ(Dinheiro(anexo08->linhas.back().value(coluna + 1)), total[coluna]) << coluna;
        EXPECT_EQ(Soma(*Anexo(anexos, "4"), 8), total[3]) << "committed of the work programme";
    }
}

// The consolidated run writes no annex 08, but a file of it for each entity, with that entity's own lines.
TEST_F(DespesaDoBalanco, DespesaAutorizadaDeCadaUnidadeGestora) {
    Gera(std::nullopt, {"08"});
    QDir().mkpath(Output());
    ASSERT_TRUE(motor_->GerarXMLPorUnidade(Output(), painel_, progress));
    for (const QString& empresa : Lines("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA")) {
        const QString entidade = empresa.rightJustified(4, u'0');
        QFile arquivo(Output("BG_TCE_CONSOLIDADO_UG_XML08_" + entidade + ".XML"));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << entidade.toStdString();
        const std::vector<AnexoLido> anexos = LeAnexos(arquivo.readAll());
        ASSERT_EQ(anexos.size(), 1u);
        ASSERT_EQ(anexos[0].linhas.size(), 712u);
        const Colunas total = LinhasDoAnexo08(Dm().Conexao(), "BG_XML_08_" + entidade + ".XML").at("TOTALGERAL");
        EXPECT_EQ(Dinheiro(anexos[0].linhas.back().value(3)), total[2]) << entidade.toStdString();
        EXPECT_EQ(total[3], Scalar("SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                                   "WHERE D.EXTRA = 'N' AND D.EMPRESA = :empresa AND E.DATAE <= '2020-12-31'",
                                   {{"empresa", entidade.toInt()}})
                                .Money());
    }
}

using DespesaAutorizada = test::EmptyBooksTest;

// An exercise without a worksheet of the court: no line, every classification listed (fifty at most), no annex.
TEST_F(DespesaAutorizada, ExercicioSemPlanilha) {
    const std::vector<DefinicaoDoAnexo> so08{*AnexoPorNumero(Anexos(), u"08")};
    MotorDoBalanco motor(Dm(), so08);
    motor.chaves = *ChavesDaEntidade(Dm(), QString("1"));
    motor.chaves.exercicio = 2021;
    motor.CarregarAnexos();
    PainelGravado painel;
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    EXPECT_TRUE(LOAD_XML_DB(Dm().Conexao(), "BG_XML_08_0001.XML").value_or(Table()).IsEmpty());
    const QStringList mensagem = messages.Shown().filter("Categorias da Despesa não encontrada");
    ASSERT_EQ(mensagem.size(), 1);
    const int classificacoes =
        Scalar("SELECT COUNT(DISTINCT CATEGORIA || GRUPO || MODALIDADE || ELEMENTO) FROM DESDIS WHERE EMPRESA = 1 AND "
               "EXTRA = 'N'")
            .Int();
    ASSERT_GT(classificacoes, 1);
    EXPECT_EQ(mensagem[0].count(QRegularExpression("\\d\\.\\d\\.\\d\\d\\.\\d\\d\\.00")), std::min(classificacoes, 50));
    EXPECT_TRUE(LeAnexos(*motor.GerarXMLBG(painel, progress)).empty());
}

// Sheets of one entity, each with figures worked out by hand, added to the worksheet's lines.
TEST_F(DespesaAutorizada, CadaFichaSomaUmaVezEmCadaLinhaAcimaDaSua) {
    demo::Books books(Db());
    const demo::FichaDespesa pessoal = books.Despesa(1, "3.1.90.11");
    Execute("DELETE FROM DESDIS WHERE EMPRESA = 1 AND FICHA <> :ficha", {{"ficha", pessoal.numero}});
    Execute("UPDATE DESDIS SET DOTAC = 1000 WHERE FICHA = :ficha", {{"ficha", pessoal.numero}});
    const auto abre = [&](const char* catec, demo::Credito credito, Currency dotac) {
        const demo::FichaDespesa ficha = demo::AbrirFicha(books, pessoal, catec, credito);
        Execute("UPDATE DESDIS SET DOTAC = :dotac WHERE FICHA = :ficha", {{"dotac", dotac}, {"ficha", ficha.numero}});
        return ficha.numero;
    };
    abre("3.3.90.00.00", demo::Credito::Ordinario, 500_brl);
    abre("3.3.20.01.00", demo::Credito::Ordinario, 70_brl);
    abre("3.3.90.02.00", demo::Credito::Ordinario, 30_brl);
    const int especial = abre("4.4.90.52.00", demo::Credito::Especial, {});
    const int ordinariaSemDotacao = abre("3.3.90.30.00", demo::Credito::Ordinario, {});
    // Marked blank, the ordinary sheet counts as ordinary once the run has marked it again.
    Execute("UPDATE DESDIS SET ESPECIAL = '' WHERE FICHA = :ficha", {{"ficha", ordinariaSemDotacao}});
    Insert("DESALD (NLANC, FICHA, DTLAN, VALOR, IE)", {{9001, pessoal.numero, test::Day(2, 3), 200_brl, 1},
                                                       {9002, pessoal.numero, test::Day(2, 3), -30_brl, 2},
                                                       {9003, pessoal.numero, test::Day(2, 3), 50_brl, 7},
                                                       {9004, pessoal.numero, test::Day(2, 3), -80_brl, 8},
                                                       {9005, especial, test::Day(2, 3), 48_brl, 3},
                                                       {9006, ordinariaSemDotacao, test::Day(2, 3), 10_brl, 2},
                                                       // Kinds 5 and 6, on each side of the credits, on the year's
                                                       // last day; the day after is out.
                                                       {9007, pessoal.numero, test::Day(31, 12), 5_brl, 5},
                                                       {9008, pessoal.numero, test::Day(31, 12), 6_brl, 6},
                                                       {9009, pessoal.numero, test::Day(1, 1, 2021), 1'000_brl, 1}});
    demo::Empenhar(books, {test::Day(10, 3), pessoal, 900_brl});
    demo::Empenhar(books, {test::Day(31, 12), pessoal, 20_brl});
    Insert("DESPES (PKEMP, FICHA, TPEM, DATAE, VADEM)", {{990001, pessoal.numero, "OR", test::Day(1, 1, 2021), 500}});

    const std::vector<DefinicaoDoAnexo> so08{*AnexoPorNumero(Anexos(), u"08")};
    MotorDoBalanco motor(Dm(), so08);
    motor.chaves = *ChavesDaEntidade(Dm(), QString("1"));
    motor.CarregarAnexos();
    PainelGravado painel;
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    const std::map<QString, Colunas> l = LinhasDoAnexo08(Dm().Conexao(), "BG_XML_08_0001.XML");
    const Colunas doPessoal{1'175_brl, -24_brl, 1'151_brl, 920_brl, 231_brl};
    for (const char* chave : {"31901100", "31900000", "31000000"})
        EXPECT_EQ(l.at(chave), doPessoal) << chave;
    EXPECT_EQ(l.at("33900000"), (Colunas{540_brl, {}, 540_brl, {}, 540_brl})) << "the modality's sheet counts once";
    EXPECT_EQ(l.at("33903000"), (Colunas{10_brl, {}, 10_brl, {}, 10_brl}));
    EXPECT_EQ(l.at("33204100"), (Colunas{70_brl, {}, 70_brl, {}, 70_brl}));
    EXPECT_EQ(l.at("33200100"), Colunas{});
    EXPECT_EQ(l.at("33000000"), (Colunas{610_brl, {}, 610_brl, {}, 610_brl})) << "the unmatched element counts here";
    EXPECT_EQ(l.at("30000000"), Mais(doPessoal, l.at("33000000")));
    EXPECT_EQ(l.at("44905200"), (Colunas{0_brl, 48_brl, 48_brl, 0_brl, 48_brl}));
    EXPECT_EQ(l.at("TOTALGERAL"), Mais(l.at("30000000"), l.at("40000000")));
    EXPECT_EQ(Scalar("SELECT ESPECIAL FROM DESDIS WHERE FICHA = :ficha", {{"ficha", ordinariaSemDotacao}}), "N");
    EXPECT_EQ(messages.Shown().filter("Categoria inválida para o Balanço Geral: 3.3.20.01.00").size(), 1);
    const QStringList naoEncontradas = messages.Shown().filter("Categorias da Despesa não encontrada");
    ASSERT_EQ(naoEncontradas.size(), 1);
    EXPECT_THAT(naoEncontradas[0].toStdString(), testing::HasSubstr("TCE: \n\n3.3.90.02.00\n"));
    EXPECT_EQ(motor.memoValidacoes.filter("3.3.90.02.00").size(), 1) << "counted among the findings";

    // The print recomputes: one line per classification, and the worksheet's total.
    QStringList memo;
    Execucao execucao(Dm(), progress, motor.chaves, memo);
    ASSERT_EQ(tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_08_0001.XML"), std::nullopt);
    ASSERT_FALSE(printed.documents.empty()) << messages.Shown().join('\n').toStdString();
    const Colunas& total = l.at("TOTALGERAL");
    EXPECT_THAT(test::AmountsWith(printed.Last(), "T O T A L  O R C A M E N T A R I O"),
                ElementsAre(total[0], 48_brl, total[1] - 48_brl, total[2], total[3], total[4]));
    EXPECT_THAT(test::AmountsWith(printed.Last(), "3.3.20.01.00"),
                ElementsAre(70_brl, 0_brl, 0_brl, 70_brl, 0_brl, 70_brl));

    // Grouped by power and organ, the group holds both codes whole.
    const QString poderEOrgao =
        Lines("SELECT TRIM(PODER) || TRIM(ORGAO) FROM DESDIS WHERE FICHA = :ficha", {{"ficha", pessoal.numero}})
            .value(0);
    ASSERT_GT(poderEOrgao.size(), 2);
    for (const FichaDoAnexo11& ficha : CarregaAnexo11(execucao, Agrupamento::PorPoderEOrgao))
        EXPECT_EQ(ficha.org, poderEOrgao);
}

// The alterations of the year up to kind 5, summed as the annex of credits splits them.
Currency Alterado(test::Suite& suite, const QString& condicao, std::optional<int> entidade = {}) {
    return suite
        .Scalar("SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALD A JOIN CADDECRETO C ON C.DECRETO = A.DECRETO JOIN DESDIS "
                "D ON D.FICHA = A.FICHA WHERE D.FICHA > 0 AND A.DTLAN BETWEEN '2020-01-01' AND '2020-12-31' AND " +
                condicao + (entidade ? QString(" AND D.EMPRESA = %1").arg(*entidade) : QString()))
        .Money();
}

TEST_F(DespesaDoBalanco, CreditosAdicionaisPorAtoLegal) {
    const std::vector<AnexoLido> anexos = Gera(std::nullopt, {"09"});
    ASSERT_GE(anexos.size(), 4u) << "the demo's decrees are acts of their own";
    Currency superavit, excesso, suplementado, anulado, operacao;
    QStringList atos;
    for (size_t i = 0; i < anexos.size(); ++i) {
        const AnexoLido& ato = anexos[i];
        EXPECT_EQ(ato.numero, QString::number(900001 + i));
        EXPECT_TRUE(ato.informacaoAdicional.startsWith("Lei nº:")) << ato.informacaoAdicional.toStdString();
        atos << ato.informacaoAdicional;
        for (const QStringList& linha : ato.linhas) {
            ASSERT_EQ(linha.size(), 16);
            EXPECT_EQ(linha[7].size(), 2) << "the source is written with two digits";
            const auto v = [&](int celula) { return Dinheiro(linha[celula]); };
            EXPECT_EQ(v(15), v(8) + v(9) + v(10) + v(11) - v(12) + v(13));
            superavit += v(9);
            excesso += v(10);
            suplementado += v(11);
            anulado += v(12);
            operacao += v(13);
        }
    }
    QStringList ordenados = atos;
    std::ranges::sort(ordenados);
    EXPECT_EQ(atos, ordenados);
    EXPECT_EQ(superavit, Alterado(*this, "A.IE IN (3, 5)"));
    EXPECT_EQ(excesso, Alterado(*this, "A.IE = 2"));
    EXPECT_EQ(suplementado, Alterado(*this, "A.IE = 1 AND A.VALOR > 0"));
    EXPECT_EQ(anulado, -Alterado(*this, "A.IE = 1 AND A.VALOR < 0"));
    EXPECT_EQ(operacao, Alterado(*this, "A.IE = 4"));
    EXPECT_EQ(suplementado, anulado) << "the annulments balance the supplements";
    EXPECT_TRUE(superavit.IsPositive() && excesso.IsPositive() && operacao.IsPositive());

    // A fresh consolidated document has nothing to report: a decree without law takes the budget law's.
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    EXPECT_TRUE(BG_XML_09_Validar(execucao, "BG_XML_09_0000.XML"));
    EXPECT_TRUE(memo.isEmpty()) << memo.join('\n').toStdString();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMS_XML_009 WHERE EMPRESA = 0").Int(),
              LOAD_XML_DB(Dm().Conexao(), "BG_XML_09_0000.XML")->RowCount());
}

class CreditosAdicionais : public test::EmptyBooksTest {
protected:
    CreditosAdicionais() : books_(Db()) { messages.AnswerEveryQuestion(true); }

    void Decreto(int decreto, const QString& lei, std::optional<QDate> dataDaLei, QDate publicacao) {
        Insert("CADDECRETO (DECRETO, DECRETONUM, LEI, DTLEI, DATAPUB, DTLAN)",
               {{decreto, QString::number(decreto), lei.isNull() ? Value() : Value(lei),
                 dataDaLei ? Value(*dataDaLei) : Value(), publicacao, publicacao}});
    }
    void Movimento(int decreto, int ficha, Currency valor, int ie, QDate dia = test::Day(10, 4)) {
        Insert("DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE)", {{++nlanc_, ficha, decreto, dia, valor, ie}});
    }
    bool Calcula() {
        motor_.emplace(Dm(), so09_);
        // The consolidated balance: the prefecture's list holds no credits.
        motor_->chaves = *ChavesDaEntidade(Dm(), std::nullopt);
        motor_->CarregarAnexos();
        return motor_->GerarXML(painel_, progress);
    }
    std::vector<AnexoLido> Escritos() { return LeAnexos(motor_->GerarXMLBG(painel_, progress).value_or("")); }

    demo::Books books_;
    const std::vector<DefinicaoDoAnexo> so09_{*AnexoPorNumero(Anexos(), u"09")};
    int nlanc_ = 9000;
    PainelGravado painel_;
    std::optional<MotorDoBalanco> motor_;
};

TEST_F(CreditosAdicionais, AcumulaPorAtoClassificacaoEFonte) {
    const demo::FichaDespesa pessoal = books_.Despesa(1, "3.1.90.11");
    const demo::FichaDespesa outraUnidade = demo::AbrirFicha(books_, pessoal, pessoal.catec, demo::Credito::Ordinario);
    Execute("UPDATE DESDIS SET CODLO = '099999' WHERE FICHA = :ficha", {{"ficha", outraUnidade.numero}});
    const demo::FichaDespesa excesso = books_.Despesa(1, "3.3.90.39");
    const demo::FichaDespesa semFonte = books_.Despesa(1, "3.3.90.30");
    Execute("UPDATE DESDIS SET FONCODIGO = '05' WHERE FICHA = :ficha", {{"ficha", excesso.numero}});
    Execute("UPDATE DESDIS SET FONCODIGO = NULL WHERE FICHA = :ficha", {{"ficha", semFonte.numero}});
    const Currency dotacao =
        Scalar("SELECT DOTAC FROM DESDIS WHERE FICHA = :ficha", {{"ficha", pessoal.numero}}).Money();

    Decreto(11, "2001", test::Day(1, 4), test::Day(3, 4));
    Movimento(11, pessoal.numero, 300_brl, 1);
    Movimento(11, outraUnidade.numero, 200_brl, 1);
    Movimento(11, semFonte.numero, -300_brl, 1);
    // Without law: the budget law's number and date. A law number of ten digits makes a key too long for its column.
    Decreto(12, {}, std::nullopt, test::Day(5, 4));
    Movimento(12, excesso.numero, 1'000_brl, 2);
    Movimento(12, excesso.numero, -150_brl, 2);
    Decreto(13, "1234567890", test::Day(6, 4), test::Day(8, 4));
    Movimento(13, pessoal.numero, 40_brl, 4);
    Movimento(13, pessoal.numero, 60_brl, 3);
    Movimento(13, pessoal.numero, 7_brl, 5);
    Movimento(13, pessoal.numero, 90_brl, 8);
    // The classes of credit at each end of their sources and just outside, on the year's first and last days; the
    // day before, the day after and kind 6 are not of this annex.
    Decreto(14, "2001", test::Day(1, 4), test::Day(3, 4));
    std::map<int, int> fichaDaFonte;
    for (const int fonte : {4, 8, 9, 10, 11, 12}) {
        fichaDaFonte[fonte] = demo::AbrirFicha(books_, excesso, excesso.catec, demo::Credito::Ordinario).numero;
        Execute("UPDATE DESDIS SET FONCODIGO = :fonte WHERE FICHA = :ficha",
                {{"fonte", QString::number(fonte).rightJustified(2, u'0')}, {"ficha", fichaDaFonte[fonte]}});
        Movimento(14, fichaDaFonte[fonte], Currency::FromInteger(fonte), 2,
                  fonte % 2 == 0 ? test::Day(1, 1) : test::Day(31, 12));
    }
    Movimento(14, fichaDaFonte[8], 1'000_brl, 2, test::Day(31, 12, 2019));
    Movimento(14, fichaDaFonte[8], 2'000_brl, 2, test::Day(1, 1, 2021));
    Movimento(14, fichaDaFonte[8], 3'000_brl, 6);

    ASSERT_TRUE(Calcula()) << messages.Shown().join('\n').toStdString();
    EXPECT_THAT(Lines("SELECT FONTERECURSO, CLASSIFICACAOCRED, VLRINCISO2EXCESSO FROM TCEMS_XML_009 "
                      "WHERE EMPRESA = 0 AND DECRETO = '14' ORDER BY CAST(FONTERECURSO AS INTEGER)"),
                testing::ElementsAre("4|I|4", "8|II|8", "9|I|9", "10|I|10", "11|III|11", "12|I|12"));
    const QStringList linhas = Lines(
        "SELECT CHAVE, LEI, DECRETO, UNIDADEORC, FONTERECURSO, CLASSIFICACAOCRED, CAST(VLRDOTACAOINICIAL AS "
        "NUMERIC(15,2)), VLRINCISO1SUPERAVIT, VLRINCISO2EXCESSO, VLRINCISO3SUPL, VLRINCISO3ANULA, VLRINCISO4SUPL, "
        "CAST(VLRDOTACAOFINAL AS NUMERIC(15,2)) FROM TCEMS_XML_009 WHERE EMPRESA = 0 AND DECRETO <> '14' "
        "ORDER BY DECRETO, ELEMENTO");
    const QString leiDoOrcamento = Scalar("SELECT LEI FROM PARAMORC").Text();
    ASSERT_EQ(linhas.size(), 4) << linhas.join('\n').toStdString();
    const auto campos = [&](int linha) { return linhas[linha].split('|'); };
    const auto valor = [&](int linha, int campo) { return Dinheiro(campos(linha)[campo].replace(',', '.')); };
    // The two units share the first one's line and its appropriation; a sheet without source is source 0.
    EXPECT_EQ(campos(0).mid(1, 5), (QStringList{"2001", "11", pessoal.unidade.codlo, "0", "I"}));
    EXPECT_EQ(valor(0, 6), dotacao);
    EXPECT_EQ(valor(0, 9), 500_brl);
    EXPECT_EQ(valor(0, 12), dotacao + 500_brl);
    EXPECT_EQ(campos(1).mid(4, 2), (QStringList{"0", "I"}));
    EXPECT_EQ(valor(1, 10), 300_brl) << "an annulment, as a positive amount";
    EXPECT_EQ(valor(1, 12), valor(1, 6) - 300_brl);
    EXPECT_EQ(campos(2).mid(1, 1), QStringList{leiDoOrcamento});
    EXPECT_EQ(campos(2).mid(4, 2), (QStringList{"5", "II"}));
    EXPECT_EQ(valor(2, 8), 850_brl);
    // The long law number: its key is the digest; the reallocation (kind 8) is not a credit of this annex.
    EXPECT_EQ(campos(3)[0].size(), 64);
    EXPECT_FALSE(campos(3)[0].startsWith("1")) << "kept as its digest";
    EXPECT_EQ(valor(3, 6), dotacao + 300_brl) << "the appropriation before the decree";
    EXPECT_EQ(valor(3, 7), 67_brl);
    EXPECT_EQ(valor(3, 11), 40_brl);
    EXPECT_EQ(valor(3, 12), dotacao + 300_brl + 107_brl);

    // One anexo per act, in order of their texts; the source with two digits.
    const std::vector<AnexoLido> anexos = Escritos();
    ASSERT_EQ(anexos.size(), 4u);
    EXPECT_EQ(anexos[0].numero, "900001");
    EXPECT_EQ(anexos[3].numero, "900004");
    EXPECT_EQ(anexos[0].informacaoAdicional, "Lei nº:1234567890@Data de Publicação da Lei:06/04/2020@Decreto nº: "
                                             "13@Data de Publicação do Decreto:08/04/2020");
    QStringList fontesEClasses;
    for (const AnexoLido& ato : anexos) {
        for (const QStringList& linha : ato.linhas)
            fontesEClasses << linha[7] + '|' + linha[14];
    }
    fontesEClasses.sort();
    EXPECT_THAT(fontesEClasses, testing::ElementsAre("00|I", "00|I", "00|I", "04|I", "05|II", "08|II", "09|I", "10|I",
                                                     "11|III", "12|I"));
}

TEST_F(CreditosAdicionais, LeiZeroOuSemDataEhApontada) {
    const demo::FichaDespesa ficha = books_.Despesa(1, "3.1.90.11");
    Execute("UPDATE PARAMORC SET DTLEI = NULL");
    Decreto(21, "0", test::Day(1, 4), test::Day(3, 4));
    Movimento(21, ficha.numero, 10_brl, 3);
    Decreto(22, "77", std::nullopt, test::Day(3, 4));
    Movimento(22, ficha.numero, 10_brl, 3);
    ASSERT_TRUE(Calcula());
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    EXPECT_FALSE(BG_XML_09_Validar(execucao, "BG_XML_09_0000.XML"));
    EXPECT_EQ(memo.filter("Número da lei ou Data de Publicação da Lei não foram informados").size(), 2);
    EXPECT_EQ(memo.filter(QRegularExpression("^Demonstrativo de Abertura de Créditos Adicionais : 2[12] - Unidade "
                                             "Orçamentária : "))
                  .size(),
              2);
    // The engine runs the check among its validations.
    motor_->ValidarDadosXML(painel_, progress);
    EXPECT_THAT(motor_->xmlInvalido, testing::Contains("BG_XML_09_0000.XML"));
}

// A refused row leaves the table and the document as they were; a year without alterations clears both.
TEST_F(CreditosAdicionais, NadaSePerdeEmUmaFalha) {
    const demo::FichaDespesa ficha = books_.Despesa(1, "3.1.90.11");
    Decreto(31, "900", test::Day(1, 4), test::Day(3, 4));
    Movimento(31, ficha.numero, 10_brl, 3);
    ASSERT_TRUE(Calcula());
    const QStringList antes = Lines("SELECT CHAVE, VLRINCISO1SUPERAVIT FROM TCEMS_XML_009 ORDER BY CHAVE");
    ASSERT_EQ(antes.size(), 1);

    Movimento(31, ficha.numero, 5_brl, 3);
    Execute("UPDATE DESDIS SET CODLO = '12345678' WHERE FICHA = :ficha", {{"ficha", ficha.numero}});
    EXPECT_FALSE(Calcula());
    EXPECT_EQ(messages.Shown(MessageKind::Error).filter("Ocorreu um problema no procedimento Cria_Xml09.").size(), 1);
    EXPECT_EQ(Lines("SELECT CHAVE, VLRINCISO1SUPERAVIT FROM TCEMS_XML_009 ORDER BY CHAVE"), antes);
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_09_0000.XML"));

    // A table whose rows cannot be deleted: its own warning, then false, and nothing changed.
    Execute("UPDATE DESDIS SET CODLO = '1' WHERE FICHA = :ficha", {{"ficha", ficha.numero}});
    Execute("CREATE EXCEPTION GUARDADO 'Linhas guardadas'");
    Execute("CREATE TRIGGER GUARDA FOR TCEMS_XML_009 BEFORE DELETE AS BEGIN EXCEPTION GUARDADO; END");
    EXPECT_FALSE(Calcula());
    EXPECT_THAT(messages.Shown(MessageKind::Warning),
                testing::Contains(test::HasText("Falha no procedimento Gera_XMLAnexo09 \n")));
    EXPECT_EQ(Lines("SELECT CHAVE, VLRINCISO1SUPERAVIT FROM TCEMS_XML_009 ORDER BY CHAVE"), antes);
    EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_09_0000.XML"));
    Execute("DROP TRIGGER GUARDA");

    // Printed from the table.
    QStringList memo;
    Execucao execucao(Dm(), progress, motor_->chaves, memo);
    ImprimirXML09(execucao);
    ASSERT_FALSE(printed.documents.empty());
    EXPECT_THAT(test::AmountsWith(printed.Last(), "Totais do Decreto:"), testing::Contains(10_brl));

    Execute("DELETE FROM DESALD");
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMS_XML_009").Int(), 0);
    EXPECT_FALSE(XML_DB_EXISTE(Dm().Conexao(), "BG_XML_09_0000.XML"));
    EXPECT_TRUE(Escritos().empty());
    ImprimirXML09(execucao);
    EXPECT_FALSE(test::Prints(printed.Last(), "Totais do Decreto:")) << "a blank report";
    EXPECT_TRUE(test::Prints(printed.Last(), "Demonstrativo de Abertura de Créditos Adicionais"));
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

namespace general_balance {
namespace {

// Money as DOUBLE PRECISION, codes as padded CHAR and no index but the keys give the same annexes.
TEST(DespesaEmOutroEsquema, DaOsMesmosAnexos) {
    const auto anexos = [](test::Books livros, std::optional<QString> entidade) {
        test::Suite suite(livros);
        suite.messages.AnswerEveryQuestion(true);
        const std::vector<DefinicaoDoAnexo> tabela{*AnexoPorNumero(Anexos(), u"04"), *AnexoPorNumero(Anexos(), u"08"),
                                                   *AnexoPorNumero(Anexos(), u"09")};
        MotorDoBalanco motor(suite.Dm(), tabela);
        motor.chaves = *ChavesDaEntidade(suite.Dm(), entidade);
        motor.CarregarAnexos();
        PainelGravado painel;
        EXPECT_TRUE(motor.GerarXML(painel, suite.progress));
        std::vector<QStringList> lidos;
        for (const AnexoLido& anexo : LeAnexos(motor.GerarXMLBG(painel, suite.progress).value_or(QByteArray()))) {
            lidos.push_back({anexo.numero, anexo.informacaoAdicional});
            for (const QStringList& linha : anexo.linhas)
                lidos.push_back(linha);
        }
        return lidos;
    };
    for (const std::optional<QString>& entidade : {std::optional<QString>(), std::optional<QString>("2")}) {
        const std::vector<QStringList> inferido = anexos(test::Books::Small, entidade);
        EXPECT_GT(inferido.size(), 20u);
        EXPECT_EQ(anexos(test::Books::SmallCoarse, entidade), inferido);
    }
}

} // namespace
} // namespace general_balance
