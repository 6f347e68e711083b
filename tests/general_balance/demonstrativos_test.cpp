// The statement annexes 12, 13, 14, 17 and 14b on the demo books: the annual file, read back by an independent parser,
// must carry each statement whole, and the statements must agree with one another as the accounts say they do.
#include "general_balance/anexos/demonstrativos.h"

#include "core/document_store.h"
#include "core/util/text.h"
#include "general_balance/anexos/anexo_11.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/tela/impressao_da_lista.h"
#include "general_balance/tela/telas.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/general_balance/digitados.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <QRegularExpression>

#include <map>

namespace general_balance {
namespace {

using testing::ElementsAre;
using testing::Not;

struct LinhaEscrita {
    QString descricao;
    std::vector<Currency> valores;
};
// Annex number -> group number -> lines, as written.
using Escrito = std::map<int, std::map<int, std::vector<LinhaEscrita>>>;

Escrito LeArquivo(const QByteArray& xml) {
    Escrito escrito;
    const ArquivoLido arquivo = LeArquivoAnual(xml);
    for (const ArquivoLido::Anexo& anexo : arquivo.anexos)
        for (const ArquivoLido::Grupo& grupo : anexo.grupos)
            for (const ArquivoLido::Linha& linha : grupo.linhas) {
                LinhaEscrita& lida = escrito[anexo.numero.toInt()][grupo.numero.toInt()].emplace_back();
                for (const ArquivoLido::Celula& celula : linha.celulas)
                    if (celula.nome == u"descricao")
                        lida.descricao = celula.texto;
                lida.valores = linha.Valores(Currency::FromCents(-1));
            }
    return escrito;
}

std::vector<Currency> Soma(const std::vector<LinhaEscrita>& linhas) {
    std::vector<Currency> soma;
    for (const LinhaEscrita& linha : linhas) {
        soma.resize(std::max(soma.size(), linha.valores.size()));
        for (std::size_t coluna = 0; coluna < linha.valores.size(); ++coluna)
            soma[coluna] += linha.valores[coluna];
    }
    return soma;
}

std::vector<Currency> Soma(const std::map<int, std::vector<LinhaEscrita>>& grupos, int de, int ate) {
    std::vector<LinhaEscrita> linhas;
    for (int grupo = de; grupo <= ate; ++grupo)
        if (grupos.contains(grupo))
            linhas.insert(linhas.end(), grupos.at(grupo).begin(), grupos.at(grupo).end());
    return Soma(linhas);
}

const LinhaEscrita& Linha(const std::vector<LinhaEscrita>& linhas, const QString& descricao) {
    const auto linha =
        std::find_if(linhas.begin(), linhas.end(), [&](const LinhaEscrita& l) { return l.descricao == descricao; });
    if (linha == linhas.end())
        throw std::runtime_error("no line " + descricao.toStdString());
    return *linha;
}

// The amounts of a printed statement by the name that stands before them, read line by line; amounts before any name
// on their line go under "". A name cut short at the line's end stands as printed.
std::vector<LinhaEscrita> LinhasImpressas(const report::Document& documento) {
    static const QRegularExpression kValor(R"(^-?\d{1,3}(\.\d{3})*,\d\d$)");
    std::vector<LinhaEscrita> linhas;
    for (const QString& linha : test::BodyLines(documento)) {
        bool nova = true;
        for (const QString& celula : linha.split(u'|')) {
            if (!kValor.match(celula).hasMatch()) {
                linhas.push_back({celula, {}});
                nova = false;
                continue;
            }
            if (nova)
                linhas.push_back({QString(), {}});
            nova = false;
            linhas.back().valores.push_back(ParseMoney(celula).value());
        }
    }
    std::erase_if(linhas, [](const LinhaEscrita& linha) { return linha.valores.empty(); });
    return linhas;
}

// The shared fixture of the annexes' runs, for the consolidated balance unless told otherwise.
class AnexosDosDemonstrativos : public AnexosDigitados {
protected:
    // Stage 1 and the annual file of the statement annexes.
    QByteArray Gera(std::optional<QString> entidade) {
        MotorDoBalanco& motor = Motor({"12", "13", "14", "14b", "17"}, entidade);
        EXPECT_TRUE(motor.GerarXML(painel, progress));
        const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
        EXPECT_TRUE(xml);
        return xml.value_or(QByteArray());
    }

    PainelGravado painel;
};

TEST_F(AnexosDosDemonstrativos, OsDemonstrativosConcordamEntreSiNoConsolidadoENaPrefeitura) {
    for (const std::optional<QString>& entidade : {std::optional<QString>(), std::optional<QString>("0001")}) {
        SCOPED_TRACE(entidade.value_or("consolidado").toStdString());
        const QByteArray xml = Gera(entidade);
        Escrito escrito = LeArquivo(xml);
        ASSERT_TRUE(escrito.contains(12) && escrito.contains(13) && escrito.contains(14) && escrito.contains(17));

        // The financial balance balances, its budget revenue is quadro B's balance, and the cash it leaves is the
        // cash flow's final cash.
        const auto& balancoFinanceiro = escrito[12];
        EXPECT_TRUE(balancoFinanceiro.contains(11));
        EXPECT_EQ(Soma(balancoFinanceiro, 1, 5), Soma(balancoFinanceiro, 6, 10));
        EXPECT_TRUE(Soma(balancoFinanceiro, 1, 1)[0].IsPositive());
        EXPECT_EQ(Soma(balancoFinanceiro, 1, 1)[0], Soma(balancoFinanceiro, 11, 11)[2]);
        for (const LinhaEscrita& linha : balancoFinanceiro.at(11))
            EXPECT_EQ(linha.valores.size(), 6U);
        for (const LinhaEscrita& linha : balancoFinanceiro.at(1))
            EXPECT_EQ(linha.valores.size(), 2U);
        const auto& fluxo = escrito[17];
        EXPECT_EQ(Soma(balancoFinanceiro, 10, 10)[0],
                  Linha(fluxo.at(1), "(=)CAIXA E EQUIVALENTE DE CAIXA FINAL").valores[0]);
        EXPECT_EQ(Soma(balancoFinanceiro, 5, 5)[0],
                  Linha(fluxo.at(1), "CAIXA E EQUIVALENTE DE CAIXA INICIAL").valores[0]);

        // The balance sheet balances, and quadro D's surplus is quadro B's financial assets less liabilities, in
        // both years.
        const auto& patrimonial = escrito[13];
        EXPECT_EQ(Soma(patrimonial, 1, 1), Soma(patrimonial, 2, 2));
        const auto financeiro = [&](int coluna) {
            return Linha(patrimonial.at(3), "ATIVO FINANCEIRO").valores[coluna] -
                   Linha(patrimonial.at(3), "PASSIVO FINANCEIRO").valores[coluna];
        };
        EXPECT_EQ(Soma(patrimonial, 5, 5), (std::vector<Currency>{financeiro(0), financeiro(1)}));
        // Each year in its own column: the cash at the year's end and at the end of the year before, from each
        // year's entries.
        const auto caixa = [&](int ano) {
            return Db(ano)
                .Scalar("SELECT SUM(DEBIT - CREDI) FROM CONDIA_TCE WHERE BALCO LIKE '1111101%'" +
                            QString(entidade ? " AND UG = 1" : ""),
                        {})
                .Money();
        };
        ASSERT_NE(caixa(demo::kOpenYear), caixa(demo::kClosedYear));
        EXPECT_EQ(Linha(patrimonial.at(1), "Caixa").valores,
                  (std::vector<Currency>{caixa(demo::kOpenYear), caixa(demo::kClosedYear)}));

        // The year's result in the changes of net assets is the change of the equity in the balance sheet.
        const Table documento = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_13_" + entidade.value_or("0000") + ".XML");
        Currency equidade;
        for (const Row& linha : documento)
            if (linha.Int("GRUPO_NUMERO") == 2 && linha.Text("LINHA_CODIGO").startsWith("23"))
                equidade += linha.Money("LINHA_VALOR1") - linha.Money("LINHA_VALOR2");
        ASSERT_FALSE(equidade.IsZero());
        const auto& variacoes = escrito[14].at(1);
        const auto resultado = std::find_if(variacoes.begin(), variacoes.end(), [](const LinhaEscrita& linha) {
            return linha.descricao.startsWith("RESULTADO PATRIMONIAL");
        });
        ASSERT_NE(resultado, variacoes.end());
        EXPECT_EQ(resultado->descricao.contains("DEFICIT") ? -resultado->valores[0] : resultado->valores[0], equidade);
    }
}

// On paper each figure of the financial balance stands on the line of the file that carries it, the council's own
// share and the closed year's figure of it too; no statement prints an amount under no name.
TEST_F(AnexosDosDemonstrativos, CadaValorImpressoTemNomeEOsDo12SaoOsDoArquivo) {
    for (const std::optional<QString>& entidade : {std::optional<QString>("0002"), std::optional<QString>()}) {
        SCOPED_TRACE(entidade.value_or("consolidado").toStdString());
        const Escrito escrito = LeArquivo(Gera(entidade));
        printed.documents.clear();
        ImprimirXML12(Balanco(entidade));
        ASSERT_FALSE(printed.documents.empty());
        const std::vector<LinhaEscrita> impressas = LinhasImpressas(printed.documents.front());
        ASSERT_TRUE(escrito.contains(12));
        for (int grupo = 1; grupo <= 10; ++grupo) {
            if (!escrito.at(12).contains(grupo))
                continue;
            for (const LinhaEscrita& linha : escrito.at(12).at(grupo)) {
                SCOPED_TRACE(linha.descricao.toStdString());
                EXPECT_TRUE(std::ranges::any_of(impressas, [&](const LinhaEscrita& impressa) {
                    return !impressa.descricao.isEmpty() &&
                           linha.descricao.startsWith(RemoveAcentos(impressa.descricao)) &&
                           impressa.valores == linha.valores;
                }));
            }
        }
        if (entidade) {
            const LinhaEscrita& duodecimo = Linha(escrito.at(12).at(2), "REPASSE DUODECIMO CAMARA MUNICIPAL");
            EXPECT_TRUE(duodecimo.valores.at(0).IsPositive() && duodecimo.valores.at(1).IsPositive());
        }

        printed.documents.clear();
        for (void (*imprime)(Execucao&) : {ImprimirXML11, ImprimirXML12, ImprimirXML13, ImprimirXML14, ImprimirXML17})
            imprime(Balanco(entidade));
        ASSERT_GE(printed.documents.size(), 6U);
        for (const report::Document& documento : printed.documents) {
            for (const LinhaEscrita& impressa : LinhasImpressas(documento))
                EXPECT_FALSE(impressa.descricao.isEmpty())
                    << test::PageLines(documento).value(0).toStdString() << ": " << impressa.valores.size();
        }
    }
}

TEST_F(AnexosDosDemonstrativos, UmaImpressaoAposAGeracaoNaoLeDeNovoORazaoQueElaLeu) {
    const qint64 razao = Scalar("SELECT COUNT(*) FROM CONDIA_TCE").Int();
    const db::Counters& contagem = Dm().Conexao().Counts();
    // The rows that the print of annex 12 read, and what it printed.
    const auto imprime = [&](MotorDoBalanco& motor) {
        const qint64 antes = contagem.rows;
        QStringList memo;
        Execucao execucao = motor.ExecucaoDaImpressao(progress, memo);
        EXPECT_FALSE(
            tela::ImprimeDaLista(execucao, tela::Telas(), "BG_XML_12_" + motor.chaves.entidadePadrao + ".XML"));
        return std::pair(contagem.rows - antes, test::BodyLines(printed.Last()));
    };
    MotorDoBalanco& motor = Motor({"12"}, std::nullopt);
    const auto [sozinha, texto] = imprime(motor);
    EXPECT_GE(sozinha, razao);
    ASSERT_TRUE(motor.GerarXML(painel, progress));
    const auto [aposAGeracao, mesmoTexto] = imprime(motor);
    EXPECT_LT(aposAGeracao, razao);
    EXPECT_EQ(mesmoTexto, texto);
    // Another entity's print reads for itself.
    motor.chaves = *ChavesDaEntidade(Dm(), "0001");
    EXPECT_GE(imprime(motor).first, razao);
}

TEST_F(AnexosDosDemonstrativos, CadaLinhaDosQuadrosUmaVezEUmSegundoCalculoDaOMesmoArquivo) {
    const QByteArray primeiro = Gera(std::nullopt);
    Execucao& execucao = Balanco(std::nullopt);
    const statements::BalancoPatrimonial& balanco = execucao.BalancoPatrimonial();
    const Escrito escrito = LeArquivo(primeiro);
    const auto linhas = [&](int anexo, int de, int ate) {
        std::size_t total = 0;
        for (int grupo = de; grupo <= ate; ++grupo)
            total += escrito.at(anexo).contains(grupo) ? escrito.at(anexo).at(grupo).size() : 0;
        return static_cast<int>(total);
    };
    const statements::BalancoFinanceiro& financeiro =
        execucao.BalancoFinanceiro(statements::FormaDasTransferencias::DoDemonstrativo);
    EXPECT_EQ(linhas(12, 1, 5), financeiro.ingressos.RowCount());
    EXPECT_EQ(linhas(12, 6, 10), financeiro.dispendios.RowCount());
    EXPECT_EQ(linhas(12, 11, 11), execucao.BalancoPorFonte().RowCount());
    EXPECT_EQ(escrito.at(13).at(1).size(), static_cast<std::size_t>(balanco.ativo.RowCount()));
    EXPECT_EQ(escrito.at(13).at(2).size(), static_cast<std::size_t>(balanco.passivo.RowCount()));
    EXPECT_EQ(escrito.at(13).at(3).size(), 5U);
    EXPECT_EQ(escrito.at(13).at(4).size(),
              static_cast<std::size_t>(balanco.atosAtivos.RowCount() + balanco.atosPassivos.RowCount()));
    EXPECT_EQ(escrito.at(13).at(5).size(), static_cast<std::size_t>(balanco.destinacao->RowCount()));
    const statements::VariacoesPatrimoniais& variacoes = execucao.VariacoesPatrimoniais();
    EXPECT_EQ(escrito.at(14).at(1).size(),
              static_cast<std::size_t>(variacoes.aumentativas.RowCount() + variacoes.diminutivas.RowCount() +
                                       variacoes.qualitativas.RowCount()));
    // From 2019 the cash flow prints no quadro of revenues: the three others follow the main statement.
    EXPECT_EQ(escrito.at(17).size(), 4U);
    EXPECT_EQ(escrito.at(17).at(3).size(),
              static_cast<std::size_t>(execucao.FluxoDeCaixa()->complementares[2].RowCount()));

    EXPECT_EQ(Gera(std::nullopt), primeiro);
}

TEST_F(AnexosDosDemonstrativos, OAnteriorDoQuadroBVemDasLinhasDigitadasDaEntidade) {
    const QString fonte = Scalar("SELECT FIRST 1 FONCODIGO FROM FONCODIGO ORDER BY FONCODIGO").Text();
    Insert("BGMS_XML12_ANEXO (CODIGO, EMPRESA, EXERCICIO, FONCODIGO, VALOR_RECEITA, VALOR_DEDUCAO)",
           {{1, 1, 2019, fonte, Currency::FromCents(100000), Currency::FromCents(2500)},
            {2, 1, 2019, fonte, Currency::FromCents(50000), Currency()},
            {3, 2, 2019, fonte, Currency::FromCents(999900), Currency()},
            {4, 1, 2019, "9999", Currency::FromCents(70000), Currency::FromCents(1000)}});
    const Escrito escrito = LeArquivo(Gera("0001"));
    const auto& quadroB = escrito.at(12).at(11);
    // The prefecture's two rows of the source, summed; a typed source that the year did not move gets its line.
    const QString nome = RemoveAcentos(
        Scalar("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = :f", {{"f", fonte}}).Text().toUpper());
    const LinhaEscrita& daFonte = Linha(quadroB, nome);
    EXPECT_EQ(std::vector(daFonte.valores.begin() + 3, daFonte.valores.end()),
              (std::vector{Currency::FromCents(150000), Currency::FromCents(2500), Currency::FromCents(147500)}));
    const LinhaEscrita& semMovimento = Linha(quadroB, "FONTE 9999");
    EXPECT_EQ(semMovimento.valores, (std::vector{Currency(), Currency(), Currency(), Currency::FromCents(70000),
                                                 Currency::FromCents(1000), Currency::FromCents(69000)}));
    // Every other source has no typed figures, so nothing of the year before.
    for (const LinhaEscrita& linha : quadroB)
        if (linha.descricao != nome && linha.descricao != "FONTE 9999") {
            EXPECT_TRUE(linha.valores[3].IsZero() && linha.valores[4].IsZero()) << linha.descricao.toStdString();
        }
}

TEST_F(AnexosDosDemonstrativos, PagamentosSemRateioParamOFluxoSemOutraMensagemEGuardamODocumento) {
    Table anterior({{"ENTIDADE", FieldType::Integer}});
    anterior.Append({{"ENTIDADE", 0}});
    SAVE_XML_DB(Dm().Conexao(), anterior, "BG_XML_17_0000.XML");
    Insert("ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR)",
           {{999001, 77, 1, test::Day(15, 6), "S", Currency::FromCents(12345)}});
    MotorDoBalanco& motor = Motor({"17"}, std::nullopt);
    EXPECT_FALSE(motor.GerarXML(painel, progress));
    EXPECT_EQ(painel.Procura("BG_XML_17_0000.XML")->situacao, Situacao::Erro);
    EXPECT_THAT(messages.Asked(), ElementsAre(test::HasText("pagamentos sem especificação do empenho")));
    EXPECT_EQ(LOAD_XML_DB(Dm().Conexao(), "BG_XML_17_0000.XML")->Fields().Count(), 1);
    EXPECT_THAT(messages.Shown(), Not(testing::Contains(test::HasText("Ocorreu um problema"))));

    const std::size_t impressos = printed.documents.size();
    ImprimirXML17(Balanco(std::nullopt));
    EXPECT_EQ(printed.documents.size(), impressos);
}

TEST_F(AnexosDosDemonstrativos, OsValidadoresPedemOsDadosDoExercicioAnterior) {
    struct Caso {
        bool (*valida)(Execucao&, const QString&);
        const char* balanco;
    };
    for (const Caso& caso : {Caso{BG_XML_12_Validar, "ANEXO 13"}, Caso{BG_XML_14_Validar, "ANEXO 15"},
                             Caso{BG_XML_17_Validar, "ANEXO 18"}}) {
        SCOPED_TRACE(caso.balanco);
        Execute("DELETE FROM BALANCOANTERIOR WHERE BALANCO = :b", {{"b", QString(caso.balanco)}});
        memo_.clear();
        Execucao& execucao = Balanco("0001");
        EXPECT_FALSE(caso.valida(execucao, "BG_XML_12_0001.XML"));
        EXPECT_EQ(memo_.count(LinhaDeSeparacao()), 2);
        EXPECT_THAT(memo_, testing::Contains(test::HasText(caso.balanco)));

        Insert("BALANCOANTERIOR (EMPRESA, EXERCICIO, BALANCO, CONTABIL, VALOR, TOTALIZADOR)",
               {{1, 2019, caso.balanco, "X_TESTE", 1.0, "N"}});
        memo_.clear();
        EXPECT_TRUE(caso.valida(Balanco("0001"), "BG_XML_12_0001.XML"));
        EXPECT_TRUE(memo_.isEmpty());
        EXPECT_FALSE(caso.valida(Balanco("0002"), "BG_XML_12_0002.XML"));
        Execute("DELETE FROM BALANCOANTERIOR WHERE CONTABIL = 'X_TESTE'");
    }
}

TEST_F(AnexosDosDemonstrativos, O14bImprimeOQuadroDDoDocumentoDo13) {
    ImprimirXML14b(Balanco(std::nullopt));
    EXPECT_TRUE(printed.documents.empty());
    EXPECT_THAT(messages.Shown(), testing::Contains(test::HasText("Gere primeiro o XML 13")));

    ASSERT_TRUE(Motor({"13"}, std::nullopt).GerarXML(painel, progress));
    Currency saldo;
    const Table documento = *LOAD_XML_DB(Dm().Conexao(), "BG_XML_13_0000.XML");
    for (const Row& linha : documento)
        if (linha.Int("GRUPO_NUMERO") == 5)
            saldo += linha.Money("LINHA_VALOR1");
    ASSERT_TRUE(saldo.IsPositive());
    ImprimirXML14b(Balanco(std::nullopt));
    EXPECT_TRUE(test::Prints(printed.Last(), "QUADRO DO SUPERÁVIT/DÉFICIT FINANCEIRO"));
    EXPECT_EQ(test::AmountsWith(printed.Last(), "TOTAL").at(0), saldo);
}

} // namespace
} // namespace general_balance
