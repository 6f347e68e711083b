// Annexes 10 (the budget margin) and 11 (the budget balance): their lines against plain sums of the books and against
// each other, the retyping of 10, their failures, their prints, and the court's rules that check them.
#include "core/document_store.h"
#include "general_balance/anexos/anexo_10.h"
#include "general_balance/anexos/anexo_11.h"
#include "general_balance/anexos/categorias_economicas.h"
#include "general_balance/dados.h"
#include "general_balance/execucao.h"
#include "general_balance/motor.h"
#include "general_balance/painel.h"
#include "general_balance/regras/regras.h"
#include "general_balance/tela/conferencia.h"
#include "platform/values/number_text.h"
#include "tests/general_balance/arquivo_lido.h"
#include "tests/support/pages.h"
#include "tests/support/printing.h"
#include "tests/support/suite.h"

#include <gmock/gmock.h>

#include <set>

namespace general_balance {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The cells of an annex as the file carries them, by line number, and how many each group's lines hold.
struct AnexoEscrito {
    std::map<int, std::vector<Currency>> linhas;
    std::map<int, std::set<size_t>> celulasPorGrupo;
};

std::map<int, AnexoEscrito> LeArquivo(const QByteArray& xml) {
    std::map<int, AnexoEscrito> anexos;
    const ArquivoLido arquivo = LeArquivoAnual(xml);
    for (const ArquivoLido::Anexo& anexo : arquivo.anexos) {
        AnexoEscrito& escrito = anexos[anexo.numero.toInt()];
        for (const ArquivoLido::Grupo& grupo : anexo.grupos)
            for (const ArquivoLido::Linha& linha : grupo.linhas) {
                std::vector<Currency>& valores = escrito.linhas[linha.numero.toInt()];
                for (const Currency& valor : linha.Valores())
                    valores.push_back(valor);
                escrito.celulasPorGrupo[grupo.numero.toInt()].insert(valores.size());
            }
    }
    return anexos;
}

class OrcamentoDoBalanco : public test::SmallBooksTest {
protected:
    OrcamentoDoBalanco() { messages.AnswerEveryQuestion(true); }

    Execucao& NovaExecucao(const std::optional<QString>& entidade) {
        chaves_ = *ChavesDaEntidade(Dm(), entidade);
        execucao_.emplace(Dm(), progress, chaves_, memo);
        return *execucao_;
    }

    Table Documento(const QString& nome) { return LOAD_XML_DB(Dm().Conexao(), nome).value_or(Table()); }

    static Currency Celula(const Table& documento, int linha, int coluna, const char* campoDaLinha = "LINHA_NUMERO") {
        const Row* encontrada = documento.Find({{campoDaLinha, linha}});
        EXPECT_TRUE(encontrada) << linha;
        return encontrada ? encontrada->Money(coluna ? QString("LINHA_VALOR%1").arg(coluna) : QString("VALOR"))
                          : Currency();
    }

    // Committed, liquidated or paid by 31 December, of the budget's own sheets.
    Currency Executado(const QString& fonte, const QString& data, std::optional<int> entidade) {
        QString sql = "SELECT COALESCE(SUM(X.VALOR), 0) FROM (" + fonte +
                      ") X JOIN DESPES E ON E.PKEMP = X.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA "
                      "WHERE D.EXTRA IS DISTINCT FROM 'S' AND X." +
                      data + " <= '2020-12-31'";
        if (entidade)
            sql += QString(" AND D.EMPRESA = %1").arg(*entidade);
        return Scalar(sql).Money();
    }

    QStringList memo;

private:
    ChavesDoBalanco chaves_;
    std::optional<Execucao> execucao_;
};

TEST_F(OrcamentoDoBalanco, Anexo11LancaOsQuadrosNasLinhasEFechaComOsLivros) {
    for (const std::optional<int> entidade : {std::optional<int>(), std::optional<int>(1)}) {
        const QString codigo = entidade ? QString("0001") : QString("0000");
        Execucao& execucao = NovaExecucao(entidade ? std::optional(codigo) : std::nullopt);
        const QString arquivo = "BG_XML_11_" + codigo + ".XML";
        ASSERT_TRUE(Cria_Xml11(execucao, arquivo)) << messages.Shown().join('\n').toStdString();
        const Table documento = Documento(arquivo);
        ASSERT_EQ(documento.RowCount(), 117);
        EXPECT_EQ(documento[0].Int("ENTIDADE"), entidade.value_or(0));
        EXPECT_EQ(documento[0].Int("ANEXO_NUMERO"), 12);
        const auto v = [&](int linha, int coluna) { return Celula(documento, linha, coluna); };

        const Currency empenhado = Executado("SELECT PKEMP, VADEM AS VALOR, DATAE FROM DESPES", "DATAE", entidade);
        ASSERT_TRUE(empenhado.IsPositive());
        EXPECT_EQ(v(96, 3), empenhado) << codigo.toStdString();
        EXPECT_EQ(v(96, 4), Executado("SELECT PKEMP, VADEM AS VALOR, DATAE FROM VIEWLIQ", "DATAE", entidade));
        EXPECT_EQ(v(96, 5), Executado("SELECT PKEMP, VAPAG AS VALOR, DTPAG FROM VIEWVAPAG", "DTPAG", entidade));
        EXPECT_EQ(v(96, 2) - v(96, 3), v(96, 6));
        EXPECT_EQ(v(74, 4), v(74, 3) - v(74, 2));
        for (int linha : {61, 62})
            for (int coluna = 1; coluna <= 6; ++coluna)
                EXPECT_TRUE(v(linha, coluna).IsZero());
        // The payables' balances leave the liquidated out.
        EXPECT_EQ(v(108, 6), v(108, 1) + v(108, 2) - v(108, 4) - v(108, 5));
        EXPECT_EQ(v(117, 5), v(117, 1) + v(117, 2) - v(117, 3) - v(117, 4));
        EXPECT_TRUE(v(117, 6).IsZero());
        // Accents and commas do not reach the stored texts.
        const QString texto14 = documento.Find({{"LINHA_NUMERO", 14}})->Text("LINHA_DESCRICAO");
        EXPECT_TRUE(texto14.startsWith("Delegacao de Servicos Publicos Mediante Concessao")) << texto14.toStdString();
        EXPECT_FALSE(texto14.contains(u','));

        // Both payables tables under one name: the processed ones stay.
        const Table restos = Documento("TPCASP_RESTOS_APAGAR_" + codigo + ".XML");
        const Row* total = restos.Find({{"ORDEM", 20}});
        ASSERT_TRUE(total);
        EXPECT_EQ(total->Money("PAGOS"), v(117, 3));
        EXPECT_TRUE(XML_DB_EXISTE(Dm().Conexao(), "RREO_ANX1_DESPESA_" + codigo + ".XML"));

        // The rules that the annex must pass alone.
        memo.clear();
        const auto nome = [&](const char* anexo) { return QString("BG_XML_%1_%2.XML").arg(anexo, codigo); };
        BG_XML_11_Validar(execucao, arquivo, nome("07"), nome("70"), nome("12"), nome("20"), nome("21"));
        for (const char* chave : {"A11L73C3 ", "A11L74C4 ", "A11L96C6 ", "A11L97C3 ", "A11L117C5 "})
            EXPECT_THAT(memo.join('\n').toStdString(), Not(HasSubstr(std::string("Chave : @") + chave))) << chave;
    }
}

TEST_F(OrcamentoDoBalanco, OsRestosDoAnexo11ConferemComOsTotaisDoAnexo20DaEntidade) {
    Execucao& execucao = NovaExecucao(std::nullopt);
    ASSERT_TRUE(Cria_Xml11(execucao, "BG_XML_11_0000.XML"));
    const Currency pagos = Celula(Documento("BG_XML_11_0000.XML"), 108, 4);
    ASSERT_TRUE(pagos.IsPositive());
    const auto verifica = [&](Currency segundaLinha) {
        Table pagosNoAnexo20({{"ENTIDADE", FieldType::Integer},
                              {"LINHA_RPNPROC", FieldType::Money},
                              {"LINHA_RPPROC", FieldType::Money}});
        pagosNoAnexo20.Append({{"ENTIDADE", 0}, {"LINHA_RPNPROC", pagos - 1_brl}});
        pagosNoAnexo20.Append({{"ENTIDADE", 0}, {"LINHA_RPNPROC", segundaLinha}});
        pagosNoAnexo20.Append({{"ENTIDADE", 1}, {"LINHA_RPNPROC", 1000_brl}});
        SAVE_XML_DB(Dm().Conexao(), pagosNoAnexo20, "BG_XML_20_0000.XML");
        memo.clear();
        BG_XML_11_Validar(execucao, "BG_XML_11_0000.XML", "BG_XML_07_0000.XML", "BG_XML_70_0000.XML",
                          "BG_XML_12_0000.XML", "BG_XML_20_0000.XML", "BG_XML_21_0000.XML");
        return memo.join('\n');
    };
    EXPECT_FALSE(verifica(1_brl).contains("Chave : @A11L108C4 "));
    const QString achado = verifica(2_brl);
    EXPECT_TRUE(achado.contains("Chave : @A11L108C4 "));
    EXPECT_TRUE(achado.contains("XML 20 - Valor total Restos á pagar Não Processados\rA20G1C9 : " +
                                FormatNumber(pagos + 1_brl, "#,##0.00")))
        << achado.toStdString();
}

TEST_F(OrcamentoDoBalanco, NoArquivoOsAnexos10E11ConferemComOs02E07) {
    std::vector<DefinicaoDoAnexo> tabela;
    for (const char* numero : {"02", "07", "10", "11"})
        tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
    MotorDoBalanco motor(Dm(), tabela);
    motor.chaves = *ChavesDaEntidade(Dm(), std::nullopt);
    motor.CarregarAnexos();
    PainelGravado painel;
    ASSERT_TRUE(motor.GerarXML(painel, progress)) << messages.Shown().join('\n').toStdString();
    const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
    ASSERT_TRUE(xml);
    std::map<int, AnexoEscrito> anexos = LeArquivo(*xml);

    const AnexoEscrito& a11 = anexos[11];
    EXPECT_EQ(a11.linhas.size(), 117u);
    EXPECT_EQ(a11.celulasPorGrupo, (std::map<int, std::set<size_t>>{{1, {4}}, {2, {6}}, {3, {6}}, {4, {5}}}));
    EXPECT_EQ(a11.linhas.at(72)[2], anexos[7].linhas.at(3490)[1]);
    EXPECT_EQ(a11.linhas.at(73)[2], anexos[2].linhas.at(28)[0]);
    // Both take the year's commitments of the budget's own sheets, and so the same surplus.
    EXPECT_EQ(a11.linhas.at(97)[2], anexos[2].linhas.at(54)[0]);

    const AnexoEscrito& a10 = anexos[10];
    EXPECT_EQ(a10.celulasPorGrupo, (std::map<int, std::set<size_t>>{{1, {1}}, {2, {2}}}));
    const auto l10 = [&](int linha) { return a10.linhas.at(linha)[0]; };
    EXPECT_EQ(l10(11), l10(1) - l10(6));
    EXPECT_EQ(l10(17), l10(11));
    EXPECT_EQ(l10(18), l10(16) - l10(17));
    EXPECT_EQ(l10(12), Scalar("SELECT SUM(DOTAC) FROM DESORC").Money());
    // The demo's voted budget is its appropriations, so the margin's forecast is the budget balance's.
    ASSERT_EQ(Scalar("SELECT SUM(DOTAC) FROM DESORC").Money(), Scalar("SELECT SUM(DOTAC) FROM DESDIS").Money());
    EXPECT_EQ(l10(12), a11.linhas.at(96)[0] + a11.linhas.at(99)[0]);

    // With annex 07 beside it, its total agrees with the budget balance's.
    memo.clear();
    Execucao execucao(Dm(), progress, motor.chaves, memo);
    BG_XML_11_Validar(execucao, "BG_XML_11_0000.XML", "BG_XML_07_0000.XML", "BG_XML_70_0000.XML", "BG_XML_12_0000.XML",
                      "BG_XML_20_0000.XML", "BG_XML_21_0000.XML");
    EXPECT_THAT(memo.join('\n').toStdString(), Not(HasSubstr("Chave : @A11L72C3 ")));
    EXPECT_THAT(memo.join('\n').toStdString(), Not(HasSubstr("Chave : @A11L72C1 ")));

    // The conference tab shows the stored lines, filtered by the four groups.
    const tela::DocumentoDaConferencia conferencia =
        tela::CarregaConferencia(Dm().Conexao(), tela::Telas(), "11", AnexoPorNumero(Anexos(), u"11")->legenda, "0000");
    ASSERT_TRUE(conferencia.linhas);
    EXPECT_EQ(conferencia.linhas->RowCount(), 117);
    EXPECT_EQ(conferencia.gruposDoFiltro.size(), 4);
}

// Annex 02 (Lei 4.320's annex 1) and annex 11 (its annex 12, the budget balance) on the same books, for all entities
// and for each of two: the expense of each group is the year's commitments of the budget's own sheets, as counted
// here from the commitments; the revenue of each group, less the deductions of the revenue that it reduces, is the
// budget balance's revenue collected on its line.
TEST_F(OrcamentoDoBalanco, OsAnexos02E11ConcordamLinhaALinha) {
    for (const std::optional<QString>& entidade :
         {std::optional<QString>(), std::optional<QString>("0001"), std::optional<QString>("0003")}) {
        const std::string qual = entidade.value_or("0000").toStdString();
        std::vector<DefinicaoDoAnexo> tabela;
        for (const char* numero : {"02", "11"})
            tabela.push_back(*AnexoPorNumero(Anexos(), QString::fromLatin1(numero)));
        MotorDoBalanco motor(Dm(), tabela);
        motor.chaves = *ChavesDaEntidade(Dm(), entidade);
        motor.CarregarAnexos();
        PainelGravado painel;
        ASSERT_TRUE(motor.GerarXML(painel, progress)) << qual;
        const std::optional<QByteArray> xml = motor.GerarXMLBG(painel, progress);
        ASSERT_TRUE(xml) << qual;
        std::map<int, AnexoEscrito> anexos = LeArquivo(*xml);
        const auto a02 = [&](int linha) { return anexos[2].linhas.at(linha).at(0); };
        const auto a11 = [&](std::initializer_list<int> linhas) {
            Currency soma;
            for (int linha : linhas)
                soma += anexos[11].linhas.at(linha).at(2);
            return soma;
        };

        const QString daEntidade = entidade ? QString(" AND D.EMPRESA = %1").arg(entidade->toInt()) : QString();
        const auto empenhado = [&](const char* natureza) {
            return Scalar("SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                          "WHERE D.EXTRA = 'N' AND E.CATEC LIKE :natureza" +
                              daEntidade,
                          {{"natureza", QString(natureza)}})
                .Money();
        };
        struct Despesa {
            int linha02;
            std::initializer_list<int> linhas11;
            const char* natureza;
        };
        for (const Despesa& despesa :
             {Despesa{35, {80}, "3.1%"}, Despesa{36, {81}, "3.2%"}, Despesa{37, {82}, "3.3%"},
              Despesa{45, {84}, "4.4%"}, Despesa{46, {85}, "4.5%"}, Despesa{47, {86, 89}, "4.6%"}}) {
            EXPECT_EQ(a02(despesa.linha02), empenhado(despesa.natureza)) << qual << " " << despesa.linha02;
            EXPECT_EQ(a02(despesa.linha02), a11(despesa.linhas11)) << qual << " " << despesa.linha02;
        }
        EXPECT_FALSE(a02(35).IsZero()) << qual;
        EXPECT_EQ(a02(41), a11({79})) << qual;
        EXPECT_EQ(a02(51), a11({83, 89})) << qual;
        EXPECT_EQ(a02(54), a11({97})) << qual;

        const Anexo1 anexo1 = CarregaAnexo1(NovaExecucao(entidade));
        struct Receita {
            int linha02;
            std::initializer_list<const char*> demais; // the intra-budget twin and the deductions
            int linha11;
        };
        // The budget balance's lines hold the intra-budget revenue too, which annex 02 keeps on lines of its own.
        for (const Receita& receita :
             {Receita{2, {"71", "91"}, 2}, Receita{3, {"72", "92"}, 6}, Receita{4, {"73", "93"}, 11},
              Receita{7, {"76"}, 21}, Receita{8, {"77", "95", "97"}, 27}, Receita{9, {"79"}, 36},
              Receita{18, {"81"}, 42}, Receita{19, {"82"}, 45}, Receita{21, {"84"}, 50}}) {
            Currency liquida = a02(receita.linha02);
            for (const char* grupo : receita.demais)
                liquida += anexo1.Receita(grupo);
            EXPECT_EQ(liquida, a11({receita.linha11})) << qual << " " << receita.linha02;
        }
        EXPECT_EQ(a02(14), a11({1})) << qual;
        EXPECT_EQ(a02(25), a11({41})) << qual;
    }
}

TEST_F(OrcamentoDoBalanco, Anexo11NaoGuardaNadaQuandoODemonstrativoOuOArmazemFalham) {
    // The statement is computed once in a run, whoever asks for it.
    const db::Counters& contagem = Dm().Conexao().Counts();
    Execucao& execucao = NovaExecucao(std::nullopt);
    const qint64 antes = contagem.queries;
    ASSERT_TRUE(Cria_Xml11(execucao, "BG_XML_11_0000.XML"));
    const qint64 primeira = contagem.queries - antes;
    ASSERT_TRUE(Cria_Xml11(execucao, "BG_XML_11_0000.XML"));
    EXPECT_LT(contagem.queries - antes - primeira, primeira / 2) << primeira;
    const Table anterior = Documento("BG_XML_11_0000.XML");
    const Table copiaAnterior = Documento("RREO_ANX1_RECEITA_0000.XML");

    // A statement without result: it says why, and nothing is stored or printed.
    Execute("ALTER TABLE DESALD DROP REAB_SALDO");
    Execute("UPDATE DESPES SET VADEM = VADEM + 1");
    Execucao& semResultado = NovaExecucao(std::nullopt);
    EXPECT_FALSE(Cria_Xml11(semResultado, "BG_XML_11_0000.XML"));
    EXPECT_THAT(messages.Shown(MessageKind::Warning), Contains(test::HasText("O seguinte erro ocorreu. Erro: ")));
    const size_t impressos = printed.documents.size();
    ImprimirXML11(semResultado);
    EXPECT_EQ(printed.documents.size(), impressos);
    EXPECT_EQ(Documento("BG_XML_11_0000.XML").RowCount(), anterior.RowCount());
    EXPECT_EQ(Celula(Documento("BG_XML_11_0000.XML"), 96, 3), Celula(anterior, 96, 3));
    EXPECT_EQ(Documento("RREO_ANX1_RECEITA_0000.XML").RowCount(), copiaAnterior.RowCount());
    Execute("ALTER TABLE DESALD ADD REAB_SALDO VARCHAR(1)");

    // A store that refuses the last copy: the same message as ever, then false, and the annex as it was.
    Execute("CREATE EXCEPTION RECUSADO 'Documento recusado'");
    Execute("CREATE TRIGGER RECUSA FOR XMLFORFILES BEFORE INSERT OR UPDATE AS BEGIN "
            "IF (NEW.NOMEARQUIVO STARTING WITH 'TPCASP') THEN EXCEPTION RECUSADO; END");
    EXPECT_FALSE(Cria_Xml11(NovaExecucao(std::nullopt), "BG_XML_11_0000.XML"));
    EXPECT_THAT(messages.Shown(MessageKind::Error),
                Contains(test::HasText("Ocorreu um problema no procedimento Gera_XMLAnexo12.")));
    EXPECT_EQ(Celula(Documento("BG_XML_11_0000.XML"), 96, 3), Celula(anterior, 96, 3));
}

// A case of its own on a copy of the books: six sheets of known kinds and their changes, and a voted budget of
// 1,000,000 with a margin of 20 %.
class MargemOrcamentaria : public OrcamentoDoBalanco {
protected:
    void SetUp() override {
        OrcamentoDoBalanco::SetUp();
        Execute("DELETE FROM DESALD");
        Execute("DELETE FROM DESORC");
        Execute("UPDATE PARAMORC SET PERCE = 20");
        const QStringList fichas = Lines("SELECT FIRST 6 FICHA FROM DESDIS ORDER BY FICHA");
        ASSERT_EQ(fichas.size(), 6);
        // Budgeted, extraordinary, personnel, court orders, special, debts.
        const char* const tipos[][4] = {{"1000", "OR", "3", "39"}, {"0", "EX", "4", "52"}, {"500", "OR", "1", "11"},
                                        {"800", "OR", "4", "91"},  {"0", "ES", "3", "71"}, {"300", "OR", "4", "71"}};
        for (int i = 0; i < 6; ++i) {
            ficha_[i] = fichas[i].toInt();
            Execute("UPDATE DESDIS SET DOTAC = :dotac, CREDITO = :credito, GRUPO = :grupo, ELEMENTO = :elemento "
                    "WHERE FICHA = :ficha",
                    {{"dotac", QString(tipos[i][0]).toInt()},
                     {"credito", tipos[i][1]},
                     {"grupo", tipos[i][2]},
                     {"elemento", tipos[i][3]},
                     {"ficha", ficha_[i]}});
        }
        const QDate marco(2020, 3, 1);
        Insert("DESALD (NLANC, FICHA, IE, VALOR, DTLAN, EXCECAO)",
               {{1, ficha_[0], 3, 100, marco, "N"},
                {2, ficha_[0], 2, 50, marco, "N"},
                {3, ficha_[1], 2, 50, marco, "N"}, // The same 50 as the line before, counted on its own.
                {4, ficha_[0], 1, 70, marco, "N"},
                {5, ficha_[0], 1, -70, marco, "N"},
                {6, ficha_[4], 4, 30, marco, "N"},
                {7, ficha_[0], 3, 999, QDate(2019, 12, 31), "N"},
                {8, ficha_[2], 2, 40, marco, "S"},
                {9, ficha_[3], 3, 25, marco, "S"},
                {10, ficha_[5], 2, 15, marco, "S"},
                // The year's first and last days, a surplus of kind 5 among them; the day after and kind 6 are out.
                {11, ficha_[0], 5, 20, QDate(2020, 1, 1), "N"},
                {12, ficha_[0], 2, 8, QDate(2020, 12, 31), "N"},
                {13, ficha_[0], 3, 500, QDate(2021, 1, 1), "N"},
                {14, ficha_[0], 6, 60, marco, "N"}});
        Insert("DESORC (FICHA, DOTAC, ESFERA)",
               {{1, 700000, 10}, {2, 100000, Value()}, {3, 150000, 20}, {4, 50000, 30}, {5, 7, 40}});
    }

    std::array<int, 6> ficha_{};
};

TEST_F(MargemOrcamentaria, CalculaAsLinhasDosCreditosEDaPrevisao) {
    ASSERT_TRUE(Cria_Xml10(NovaExecucao(std::nullopt), "BG_XML_10_0000.XML"));
    const Table documento = Documento("BG_XML_10_0000.XML");
    ASSERT_EQ(documento.RowCount(), 18);
    std::vector<std::string> obtidas;
    for (const Row& linha : documento)
        obtidas.push_back(QString("%1|%2|%3")
                              .arg(linha.Int("LINHA"))
                              .arg(FormatNumber(linha.Money("VALOR"), "0.00"))
                              .arg(FormatNumber(linha.Real("PERCENTUAL"), "0.0000"))
                              .toStdString());
    // 2: 100 and 20 (kind 5) of the budgeted sheet, 25 excluded but still a credit. 3: 50 and 8 of the budgeted
    // sheet, 50 of the extraordinary one, 40 and 15 excluded but still credits. 4: the positive annulment only. 7 to
    // 9: personnel, debts (71), court orders (91); 10: the extraordinary credit again.
    EXPECT_THAT(obtidas,
                testing::ElementsAre("1|408,00|0,0000", "2|145,00|0,0000", "3|163,00|0,0000", "4|70,00|0,0000",
                                     "5|30,00|0,0000", "6|130,00|0,0000", "7|40,00|0,0000", "8|15,00|0,0000",
                                     "9|25,00|0,0000", "10|50,00|0,0000", "11|278,00|0,0000", "12|1000000,00|100,0000",
                                     "13|800000,00|80,0000", "14|150000,00|15,0000", "15|50000,00|5,0000",
                                     "16|200001,40|20,0001", "17|278,00|0,0278", "18|199723,40|19,9723"));
    EXPECT_EQ(documento.Find({{"LINHA", 2}})->Text("DESCRICAO"), "    Inciso I Superavit Financeiro");
    EXPECT_EQ(documento.Find({{"LINHA", 1}})->Text("FILTRO"), "SOMA");

    // No query looks at the entity: another's annex has the same figures under its own code.
    ASSERT_TRUE(Cria_Xml10(NovaExecucao(QString("0001")), "BG_XML_10_0001.XML"));
    const Table daEntidade = Documento("BG_XML_10_0001.XML");
    ASSERT_EQ(daEntidade.RowCount(), 18);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(daEntidade[i].Int("ENTIDADE"), 1);
        EXPECT_EQ(daEntidade[i].Money("VALOR"), documento[i].Money("VALOR"));
    }
}

// The authorised margin is an amount in cents: 12,35 % of 1.000.007,00 is 123.500,8645, which the annex keeps as
// 123.500,86, so that line 18 is in cents too; their shares are of the forecast of line 12, 1.000.000,00.
TEST_F(MargemOrcamentaria, AMargemAutorizadaSaiEmCentavos) {
    Execute("UPDATE PARAMORC SET PERCE = 12.35");
    ASSERT_TRUE(Cria_Xml10(NovaExecucao(std::nullopt), "BG_XML_10_0000.XML"));
    const Table documento = Documento("BG_XML_10_0000.XML");
    std::vector<std::string> obtidas;
    for (const int linha : {16, 18}) {
        const Row& valores = *documento.Find({{"LINHA", linha}});
        obtidas.push_back(QString("%1|%2|%3")
                              .arg(linha)
                              .arg(FormatNumber(valores.Money("VALOR"), "0.0000"))
                              .arg(FormatNumber(valores.Real("PERCENTUAL"), "0.0000"))
                              .toStdString());
    }
    EXPECT_THAT(obtidas, testing::ElementsAre("16|123500,8600|12,3501", "18|123222,8600|12,3223"));
}

TEST_F(MargemOrcamentaria, SemCreditosNemPrevisaoTudoEhZeroENadaVaiAoArquivo) {
    Execute("DELETE FROM DESALD");
    Execute("DELETE FROM DESORC");
    Execucao& execucao = NovaExecucao(std::nullopt);
    ASSERT_TRUE(Cria_Xml10(execucao, "BG_XML_10_0000.XML"));
    Documentos documentos;
    documentos.tabelas.push_back(Documento("BG_XML_10_0000.XML"));
    ASSERT_EQ(documentos.Primeiro()->RowCount(), 18);
    for (const Row& linha : *documentos.Primeiro()) {
        EXPECT_TRUE(linha.Money("VALOR").IsZero()) << linha.Int("LINHA");
        EXPECT_EQ(linha.Real("PERCENTUAL"), 0.0) << linha.Int("LINHA");
    }
    EXPECT_FALSE(AnexoPorNumero(Anexos(), u"10")->ganchos.escreve(execucao, documentos));
}

TEST_F(MargemOrcamentaria, ARedigitacaoRecalculaOsTotaisEASegundaLinhaDeBaseZeroDaZero) {
    Execucao& execucao = NovaExecucao(std::nullopt);
    ASSERT_TRUE(Cria_Xml10(execucao, "BG_XML_10_0000.XML"));
    Table linhas = Documento("BG_XML_10_0000.XML");
    linhas.Find({{"LINHA", 2}})->Set("VALOR", 1000_brl);
    linhas.Find({{"LINHA", 16}})->Set("VALOR", 300000_brl);
    linhas.Find({{"LINHA", 17}})->Set("VALOR", 5_brl);
    Calcular_ColunasXML10(linhas);
    const auto v = [&](int linha) { return Celula(linhas, linha, 0, "LINHA"); };
    EXPECT_EQ(v(1), 1263_brl);
    EXPECT_EQ(v(11), v(1) - v(6));
    EXPECT_EQ(v(17), v(11));
    EXPECT_EQ(v(16), 300000_brl);
    EXPECT_EQ(v(18), 300000_brl - 1133_brl);
    EXPECT_DOUBLE_EQ(linhas.Find({{"LINHA", 18}})->Real("PERCENTUAL"), 29.8867);

    // Saved, it passes its own rules, and those against annex 09 when the credits agree.
    SAVE_XML_DB(Dm().Conexao(), linhas, "BG_XML_10_0000.XML");
    Insert("TCEMS_XML_009 (CHAVE, EMPRESA, EXERCICIO, LEI, DECRETO, UNIDADEORC, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
           "ELEMENTO, FONTERECURSO, CLASSIFICACAOCRED, VLRINCISO1SUPERAVIT, VLRINCISO2EXCESSO, VLRINCISO3ANULA, "
           "VLRINCISO4SUPL)",
           {{"A", 0, "2020", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", 600.5, 163, 70, 30},
            {"B", 0, "2020", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", 399.5, 0, 0, 0},
            {"C", 1, "2020", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", 1, 0, 0, 0}});
    EXPECT_TRUE(BG_XML_10_Validar(execucao, "BG_XML_10_0000.XML")) << memo.join('\n').toStdString();
    EXPECT_TRUE(memo.isEmpty());

    Execute("UPDATE TCEMS_XML_009 SET VLRINCISO1SUPERAVIT = 0 WHERE CHAVE = 'B'");
    EXPECT_FALSE(BG_XML_10_Validar(execucao, "BG_XML_10_0000.XML"));
    ASSERT_EQ(memo.size(), 5);
    EXPECT_TRUE(memo[3].startsWith("O valor do \"Inciso I Superávit Financeiro\" (linha 2 coluna 1)"));
    EXPECT_TRUE(memo[3].endsWith(" \rChave : @A10L2C1 \rValidação : ($V == @A9G1C9) \r    Inciso I Superavit "
                                 "Financeiro\rA10L2C1 : 1.000,00\rAbertura de Créditos Art. 43 - Inc.I Superávit "
                                 "Financeiro.\rA9G1C9 : 600,50"))
        << memo[3].toStdString();

    // Without the forecast every share is 0; without the document there is nothing to check.
    for (int linha : {13, 14, 15})
        linhas.Find({{"LINHA", linha}})->Set("VALOR", Currency());
    Calcular_ColunasXML10(linhas);
    for (const Row& linha : linhas)
        EXPECT_EQ(linha.Real("PERCENTUAL"), 0.0) << linha.Int("LINHA");
    XML_DB_DELETE(Dm().Conexao(), "BG_XML_10_0000.XML");
    EXPECT_TRUE(BG_XML_10_Validar(execucao, "BG_XML_10_0000.XML"));
}

TEST_F(MargemOrcamentaria, AImpressaoMostraOGuardadoOuNada) {
    Execucao& execucao = NovaExecucao(std::nullopt);
    ImprimirXML10(execucao);
    EXPECT_FALSE(test::Prints(printed.Last(), "CREDITOS SUPLEMENTARES"));
    ASSERT_TRUE(Cria_Xml10(execucao, "BG_XML_10_0000.XML"));
    ImprimirXML10(execucao);
    EXPECT_EQ(test::LineWith(printed.Last(), "CREDITOS SUPLEMENTARES"), "CREDITOS SUPLEMENTARES|408,00|0,00");
    EXPECT_EQ(test::LineWith(printed.Last(), "MARGEM ORCAMENTARIA AUTORIZADA"),
              "MARGEM ORCAMENTARIA AUTORIZADA|200.001,40|20,00");

    // A failure of the step keeps the earlier document.
    Execute("ALTER TABLE DESALD DROP EXCECAO");
    EXPECT_FALSE(Cria_Xml10(execucao, "BG_XML_10_0000.XML"));
    EXPECT_THAT(messages.Shown(MessageKind::Error),
                Contains(test::HasText("Ocorreu um problema no procedimento Gera_XMLAnexo29\n")));
    EXPECT_EQ(Celula(Documento("BG_XML_10_0000.XML"), 1, 0, "LINHA"), 408_brl);
}

// The same books with money as DOUBLE PRECISION, codes as padded CHAR and no index give the same annexes.
QStringList LinhasDosAnexos10E11(test::Suite& livros) {
    const ChavesDoBalanco chaves = *ChavesDaEntidade(livros.Dm(), std::nullopt);
    QStringList memo;
    Execucao execucao(livros.Dm(), livros.progress, chaves, memo);
    EXPECT_TRUE(Cria_Xml10(execucao, "BG_XML_10_0000.XML"));
    EXPECT_TRUE(Cria_Xml11(execucao, "BG_XML_11_0000.XML"));
    QStringList textos;
    for (const char* nome : {"BG_XML_10_0000.XML", "BG_XML_11_0000.XML"}) {
        const Table documento = LOAD_XML_DB(livros.Dm().Conexao(), nome).value_or(Table());
        for (const Row& linha : documento) {
            QStringList campos;
            for (const Field& campo : documento.Fields())
                campos << linha.Text(campo.name);
            textos << campos.join(u'|');
        }
    }
    return textos;
}

TEST(OrcamentoEmOutroEsquema, DaOsMesmosAnexos) {
    test::Suite inferido(test::Books::Small);
    test::Suite grosso(test::Books::SmallCoarse);
    const QStringList esperadas = LinhasDosAnexos10E11(inferido);
    EXPECT_EQ(esperadas.size(), 18 + 117);
    EXPECT_THAT(LinhasDosAnexos10E11(grosso), testing::ElementsAreArray(esperadas));
}

// The rules alone, on sheets made by hand.
regras::Celulas Folha(std::initializer_list<std::pair<const char*, double>> valores) {
    regras::Celulas celulas;
    for (const auto& [chave, valor] : valores)
        celulas.Define(chave, {Currency::FromDouble(valor), QString("Linha de ") + chave});
    return celulas;
}

QStringList Chaves(const QStringList& achados) {
    QStringList chaves;
    for (const QString& achado : achados)
        chaves << achado.section("Chave : @", 1).section(' ', 0, 0);
    return chaves;
}

TEST(RegrasDeConsistencia, LeemAsCelulasComoOTribunalEDizemPorQue) {
    const regras::Celulas industrial = Folha({{"A11L20C3", 10}, {"A7L267C2", 10.0001}});
    const QStringList achados = regras::Verifica(11, industrial, false);
    ASSERT_THAT(Chaves(achados), Contains("A11L20C3"));
    EXPECT_EQ(achados[static_cast<int>(Chaves(achados).indexOf("A11L20C3"))],
              "A \"Receita Industrial\" \"Realizada\" (linha 20 coluna 3) do Anexo 12 - Balanço Orçamentário deve ser "
              "igual à \"Receita Industrial\" \"Arrecadada\" (linha 267 \rcoluna 2 do XML nº 7) informado no Anexo 10 "
              "- Comparativo da Receita (XML nº 07). \rChave : @A11L20C3 \rValidação : $V == @A7L267C2 \r"
              "Linha de A11L20C3\rA11L20C3: 10,00\rLinha de A7L267C2\rA7L267C2 : 10,00");

    // Deficit and surplus: the difference where it is positive, else zero.
    struct Caso {
        double receita, despesa, deficit, superavit;
        QStringList falham;
    };
    for (const Caso& caso :
         {Caso{100, 150, 50, 0, {}}, Caso{150, 100, 0, 50, {}}, Caso{100, 150, 0, 50, {"A11L73C3", "A11L97C3"}}}) {
        const QStringList chaves = Chaves(regras::Verifica(11,
                                                           Folha({{"A11L72C3", caso.receita},
                                                                  {"A11L96C3", caso.despesa},
                                                                  {"A11L73C3", caso.deficit},
                                                                  {"A11L97C3", caso.superavit},
                                                                  {"A11L96C2", caso.despesa}}),
                                                           false));
        for (const char* chave : {"A11L73C3", "A11L97C3"})
            EXPECT_EQ(chaves.contains(chave), caso.falham.contains(chave)) << chave << " " << caso.receita;
    }

    // The committed against annexes 12 and 70 only for the consolidated balance.
    const regras::Celulas empenhado = Folha({{"A11L96C3", 5}, {"A11L96C2", 5}, {"A11L97C3", 0}, {"A11L73C3", 5}});
    EXPECT_THAT(Chaves(regras::Verifica(11, empenhado, true)), Contains("A11L96C3"));
    EXPECT_THAT(Chaves(regras::Verifica(11, empenhado, false)), Not(Contains("A11L96C3")));

    // Payables paid and cancelled only when positive; the court's balance of the unprocessed subtracts the
    // liquidated, and its message has no blank before the key.
    const QStringList restos = regras::Verifica(
        11, Folha({{"A11L108C4", -3}, {"A11L108C1", 100}, {"A11L108C2", 50}, {"A11L108C3", 80}, {"A11L108C6", 85}}),
        false);
    EXPECT_THAT(Chaves(restos), Not(Contains("A11L108C4")));
    ASSERT_THAT(Chaves(restos), Contains("A11L108C6"));
    EXPECT_THAT(restos.filter("A11L108C6").first().toStdString(), HasSubstr("(coluna 5).\rChave : @A11L108C6 \r"));
}

} // namespace
} // namespace general_balance
