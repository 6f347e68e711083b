// The books that the fiscal reports of one run share: one reader for the same books and day, the revenue changes of
// the whole year and those up to the day, the ledger taken from the statements' read when that covers it, the cash
// book by day joined to the accounts' parts, and the commitments, liquidations and payments read whole and joined in
// memory as the reports' own queries join them.
#include "core/util/text.h"
#include "fiscal_reports/readers/despesa_mensal.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rreo4/anexo4.h"
#include "fiscal_reports/rreo8/leituras.h"
#include "platform/db/connection.h"
#include "statements/floating_debt/empenhos_a_pagar.h"
#include "statements/frame/contexto.h"
#include "statements/ledger/razao.h"
#include "statements/previous_year/balanco_anterior.h"
#include "tests/support/suite.h"

namespace fiscal_reports {
namespace {

using test::Day;

class EstanteTest : public test::SmallBooksTest {};

// By account, kind, source and entity, as the reports' masks tell the entries apart.
std::map<QString, std::pair<Currency, Currency>> Somas(const std::vector<MovimentoContabil>& razao) {
    std::map<QString, std::pair<Currency, Currency>> somas;
    for (const MovimentoContabil& movimento : razao) {
        const QString chave =
            QStringList{movimento.balco.Texto(), QString::number(movimento.ie.value_or(-1)),
                        movimento.origem.fonte.Texto(), QString::number(movimento.origem.tipoEntidade.value_or(-1)),
                        movimento.origem.entidadeCadastrada ? "1" : "0"}
                .join(u'|');
        somas[chave].first += movimento.debito;
        somas[chave].second += movimento.credito;
    }
    return somas;
}

Currency Total(const std::vector<MovimentoDeReceita>& movimentos) {
    Currency total;
    for (const MovimentoDeReceita& movimento : movimentos)
        total += movimento.valor;
    return total;
}

TEST_F(EstanteTest, UmLeitorPorLivrosEDia) {
    Estante estante;
    Livros& dezembro = estante.Do(Dm().Conexao(), Day(31, 12));
    EXPECT_EQ(&estante.Do(Dm().Conexao(), Day(31, 12)), &dezembro);
    EXPECT_NE(&estante.Do(Dm().Conexao(), Day(30, 6)), &dezembro);
    EXPECT_NE(&estante.Do(*Dm().ConexaoAnt(), Day(31, 12, demo::kOpenYear - 1)), &dezembro);
}

// RGF annex 1 reads the monthly revenue without the forecast changes; annex 3, computed after it on the same shelf,
// then finds them read too, in the one read that both keep.
TEST_F(EstanteTest, AReceitaMensalGanhaAsAlteracoesNaMesmaLeitura) {
    Estante estante;
    const ReceitasMensais& semAlteracoes = estante.ReceitasMensaisDe(Dm().Conexao(), false);
    EXPECT_TRUE(semAlteracoes.alteracoes.empty());
    const ReceitasMensais& comAlteracoes = estante.ReceitasMensaisDe(Dm().Conexao(), true);
    EXPECT_EQ(&comAlteracoes, &semAlteracoes);
    const auto total = [](const std::vector<MovimentoMensal>& movimentos) {
        Currency soma;
        for (const MovimentoMensal& movimento : movimentos)
            soma += movimento.valor;
        return soma;
    };
    const Currency alteracoes =
        Scalar("SELECT SUM(VALOR) FROM RECALP WHERE FICHA IS NOT NULL AND DTLAN IS NOT NULL").Money();
    ASSERT_NE(alteracoes, Currency());
    EXPECT_EQ(total(comAlteracoes.alteracoes), alteracoes);
    EXPECT_EQ(total(comAlteracoes.arrecadacoes),
              Scalar("SELECT SUM(VAREC) FROM RECEIT WHERE FICHA IS NOT NULL AND DTLAN IS NOT NULL").Money());
    EXPECT_NE(&estante.ReceitasMensaisDe(*Dm().ConexaoAnt(), false), &comAlteracoes);
}

// Annex 4 counts every forecast change; annexes 8 and 12 those dated up to the period end.
TEST_F(EstanteTest, AlteracoesDaReceitaDoAnoEAteOFim) {
    // The day before the last change, and another change on that day.
    const QDate fim = Scalar("SELECT MAX(DTLAN) FROM RECALP WHERE FICHA IS NOT NULL").Date().addDays(-1);
    Execute("UPDATE RECALP SET DTLAN = :fim WHERE DTLAN = (SELECT MIN(DTLAN) FROM RECALP WHERE FICHA IS NOT NULL)",
            {{"fim", fim}});
    Livros livros(Dm().Conexao(), fim);
    const Receitas& receitas = livros.LeReceitas();
    const Currency todas = Scalar("SELECT SUM(VALOR) FROM RECALP WHERE FICHA IS NOT NULL").Money();
    const Currency ateOFim =
        Scalar("SELECT SUM(VALOR) FROM RECALP WHERE FICHA IS NOT NULL AND DTLAN <= :fim", {{"fim", fim}}).Money();
    ASSERT_NE(todas, ateOFim);
    EXPECT_EQ(Total(receitas.alteracoes), todas);
    EXPECT_EQ(Total(receitas.alteracoesAteOFim), ateOFim);
}

// Each read of the books takes the period's last day and leaves the day after out.
// Each read of the books, and of annex 8's own, takes the period's last day and leaves the day after out; annex 8's
// also take the year's first day and 31 March as their own ends.
TEST_F(EstanteTest, CadaLeituraVaiAteOUltimoDiaDoPeriodo) {
    const QDate fim = Day(30, 6);
    const QDate marco = Day(31, 3);
    const QDate inicio = Day(1, 1);
    const QDate marcoDe2021(2021, 3, 31); // the end of the use of 2020's FUNDEB surplus
    const QString deRestos = "PKEMP IN (SELECT E.PKEMP FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                             "WHERE D.BALCO LIKE '3211%')";
    // Two rows of each source, moved to a day and the day after it.
    const struct {
        const char* tabela;
        const char* data;
        const char* chave;
        QString escolha;
        QDate dia;
    } fontes[] = {
        {"RECEIT", "DTLAN", "NLANC", "VAREC > 0", fim},
        {"DESALD", "DTLAN", "NLANC", "VALOR > 0", fim},
        {"DESPES", "DATAE", "PKEMP", "VADEM > 0", fim},
        {"DESPES", "DATAE", "PKEMP", "VADEM > 0 AND " + deRestos, fim},
        {"DESPES", "DATAE", "PKEMP", "VADEM < 0 AND " + deRestos, fim},
        {"DESPES", "DATAE", "PKEMP", "VADEM > 0 AND " + deRestos, inicio},
        {"LIQUIDACAO", "DATAE", "PKEMP * 1000 + NUMSUB", "VADEM > 0", fim},
        {"LIQUIDACAO", "DATAE", "PKEMP * 1000 + NUMSUB", "VADEM > 0 AND " + deRestos, fim},
        {"RATEIO_PAGAMENTO", "DTLAN", "ID", "VALOR > 0", fim},
        {"RATEIO_PAGAMENTO", "DTLAN", "ID", "VALOR > 0 AND " + deRestos, fim},
        {"RATEIO_PAGAMENTO", "DTLAN", "ID", "VALOR > 0", marco},
        {"RATEIO_PAGAMENTO", "DTLAN", "ID", "VALOR > 0", marcoDe2021},
        {"CONDIA_TCE", "DATAE", "SEQUENCIA", "DEBIT > 0", fim},
    };
    for (const auto& fonte : fontes) {
        // Of neither day of any source, so that no row moves twice.
        const QStringList chaves = Lines(
            QString("SELECT FIRST 2 %1 FROM %2 WHERE %3 NOT IN (:a, :b, :c, :d, :e, :f, :g, :h) AND %3 < :fim AND %4 "
                    "ORDER BY %3 DESC, %1")
                .arg(fonte.chave, fonte.tabela, fonte.data, fonte.escolha),
            {{"a", inicio},
             {"b", inicio.addDays(1)},
             {"c", marco},
             {"d", marco.addDays(1)},
             {"e", fim},
             {"f", fim.addDays(1)},
             {"g", marcoDe2021},
             {"h", marcoDe2021.addDays(1)},
             {"fim", fim}});
        ASSERT_EQ(chaves.size(), 2) << fonte.tabela << " " << fonte.escolha.toStdString();
        for (const int i : {0, 1}) {
            Execute(QString("UPDATE %1 SET %2 = :dia WHERE %3 = :chave").arg(fonte.tabela, fonte.data, fonte.chave),
                    {{"dia", fonte.dia.addDays(i)}, {"chave", chaves[i].toLongLong()}});
        }
    }
    const auto ate = [&](const QString& sql, QDate dia) { return Scalar(sql, {{"dia", dia}}).Money(); };
    const auto conta = [&](const QString& sql, QDate dia) { return Scalar(sql, {{"dia", dia}}).Int(); };

    Livros livros(Dm().Conexao(), fim);
    EXPECT_EQ(Total(livros.LeReceitas().arrecadacoes),
              ate("SELECT SUM(VAREC) FROM RECEIT WHERE FICHA IS NOT NULL AND DTLAN <= :dia", fim));
    // On a shelf the month's last day cuts the monthly revenue instead, with the same sheets and receipts.
    Estante estante;
    const Receitas& daEstante = estante.Do(Dm().Conexao(), fim).LeReceitas();
    EXPECT_EQ(Total(daEstante.arrecadacoes), Total(livros.LeReceitas().arrecadacoes));
    ASSERT_EQ(daEstante.fichas.size(), livros.LeReceitas().fichas.size());
    for (const auto& [numero, ficha] : livros.LeReceitas().fichas) {
        const FichaDeReceita& outra = daEstante.fichas.at(numero);
        EXPECT_EQ(std::tuple(outra.codre.Texto(), outra.orcamentaria, outra.origem.fonte.Texto(),
                             outra.origem.tipoEntidade, outra.origem.entidadeCadastrada, outra.previsto),
                  std::tuple(ficha.codre.Texto(), ficha.orcamentaria, ficha.origem.fonte.Texto(),
                             ficha.origem.tipoEntidade, ficha.origem.entidadeCadastrada, ficha.previsto))
            << numero;
    }
    // Alone, and on a run's shelf that reads the commitments, liquidations and payments whole.
    Estante daExecucao({}, nullptr, true);
    for (Livros* emUso : {&livros, &daExecucao.Do(Dm().Conexao(), fim)}) {
        SCOPED_TRACE(emUso == &livros ? "sozinhos" : "na estante");
        Livros& lidos = *emUso;
        Currency alteracoes;
        for (const auto& [numero, ficha] : lidos.LeDespesas().fichas)
            alteracoes += ficha.alteracoes;
        EXPECT_EQ(
            alteracoes,
            ate("SELECT SUM(A.VALOR) FROM DESALD A JOIN DESDIS D ON D.FICHA = A.FICHA WHERE A.DTLAN <= :dia", fim));
        Currency empenhado, liquidado, pago;
        int empenhos = 0;
        for (const ExecucaoDeDespesa& execucao : lidos.LeDespesas().execucao) {
            empenhos += execucao.empenhos;
            empenhado += execucao.empenhado;
            liquidado += execucao.liquidado;
            pago += execucao.pago;
        }
        const QString deEmpenhos = " JOIN DESPES E ON E.PKEMP = M.PKEMP WHERE E.FICHA IS NOT NULL AND M.";
        EXPECT_EQ(empenhos, conta("SELECT COUNT(*) FROM DESPES WHERE FICHA IS NOT NULL AND DATAE <= :dia", fim));
        EXPECT_EQ(empenhado, ate("SELECT SUM(VADEM) FROM DESPES WHERE FICHA IS NOT NULL AND DATAE <= :dia", fim));
        EXPECT_EQ(liquidado, ate("SELECT SUM(M.VADEM) FROM VIEWLIQ M" + deEmpenhos + "DATAE <= :dia", fim));
        EXPECT_EQ(pago, ate("SELECT SUM(M.VALOR) FROM RATEIO_PAGAMENTO M" + deEmpenhos + "DTLAN <= :dia", fim));
        Currency debitos;
        for (const MovimentoContabil& movimento : lidos.LeRazao())
            debitos += movimento.debito;
        EXPECT_EQ(debitos, ate("SELECT SUM(DEBIT) FROM CONDIA_TCE WHERE DATAE <= :dia", fim));

        rreo8::Leituras doAnexo8(lidos);
        Currency pagoAteOFim, pagoAteMarco, pagoAteMarcoDe2021, pagoDepois;
        for (const rreo8::PagamentoPorConta& pagamento : doAnexo8.Pagamentos()) {
            pagoAteOFim += pagamento.ateOFim;
            pagoAteMarco += pagamento.ateMarco;
            pagoAteMarcoDe2021 += pagamento.ateMarcoDe2021;
            pagoDepois += pagamento.aposMarcoDe2021;
        }
        EXPECT_EQ(pagoAteOFim, ate("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE DTLAN <= :dia", fim));
        EXPECT_EQ(pagoAteMarco, ate("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE DTLAN <= :dia", marco));
        EXPECT_EQ(pagoAteMarcoDe2021, ate("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE DTLAN <= :dia", marcoDe2021));
        EXPECT_EQ(pagoDepois, ate("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE DTLAN > :dia", marcoDe2021));
        rreo8::EmpenhoDeRestos restos{};
        for (const rreo8::EmpenhoDeRestos& empenho : doAnexo8.Restos()) {
            restos.empenhos += empenho.empenhos;
            restos.empenhado += empenho.empenhado;
            restos.cancelado += empenho.cancelado;
            restos.noInicio += empenho.noInicio;
            restos.pago += empenho.pago;
            restos.liquidado += empenho.liquidado;
        }
        const QString empenhosDeRestos = "FROM DESPES WHERE " + deRestos + " AND DATAE <= :dia";
        EXPECT_EQ(restos.empenhos, conta("SELECT COUNT(*) " + empenhosDeRestos, fim));
        EXPECT_EQ(restos.empenhado, ate("SELECT SUM(VADEM) " + empenhosDeRestos, fim));
        EXPECT_EQ(restos.cancelado, ate("SELECT SUM(VADEM) " + empenhosDeRestos + " AND VADEM < 0", fim));
        EXPECT_EQ(restos.noInicio, ate("SELECT SUM(VADEM) " + empenhosDeRestos, inicio));
        EXPECT_EQ(restos.pago,
                  ate("SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO WHERE " + deRestos + " AND DTLAN <= :dia", fim));
        EXPECT_EQ(restos.liquidado,
                  ate("SELECT SUM(VADEM) FROM VIEWLIQ WHERE " + deRestos + " AND DATAE <= :dia", fim));
    }
}

QString Campos(std::initializer_list<QString> campos) {
    return QStringList(campos).join(u'|');
}

// Of a group's texts that differ only in trailing blanks the server keeps either.
QString Campo(const Codigo& codigo) {
    return codigo.Valor() ? TrimDireita(*codigo.Valor()) : "<null>";
}

QString Campo(std::optional<int> numero) {
    return numero ? QString::number(*numero) : "<null>";
}

QString Campo(Currency valor) {
    return QString::number(valor.ToScaled(Currency::kDecimals));
}

// Each group's fields and amounts, sorted: the readers' order is no part of what they give.
template <typename T, typename Texto>
QStringList Grupos(const std::vector<T>& grupos, Texto texto) {
    QStringList linhas;
    for (const T& grupo : grupos)
        linhas << texto(grupo);
    linhas.sort();
    return linhas;
}

QStringList Execucao(Livros& livros) {
    return Grupos(livros.LeDespesas().execucao, [](const ExecucaoDeDespesa& e) {
        return Campos({QString::number(e.ficha), Campo(e.catecStn), Campo(e.catec), Campo(e.tpem),
                       e.reforcaRd ? "RD" : "-", Campo(e.anoRef), QString::number(e.empenhos), Campo(e.empenhado),
                       Campo(e.liquidado), Campo(e.pago)});
    });
}

QStringList DoAnexo8(Livros& livros) {
    rreo8::Leituras leituras(livros);
    return Grupos(leituras.Pagamentos(),
                  [](const rreo8::PagamentoPorConta& p) {
                      return Campos({"P", p.conta, Campo(p.contad), Campo(p.extra), p.comFicha ? "F" : "-",
                                     p.deRestos ? "R" : "-", p.comOrdem ? "O" : "-", Campo(p.ateOFim),
                                     Campo(p.ateMarco), Campo(p.ateMarcoDe2021), Campo(p.aposMarcoDe2021)});
                  }) +
           Grupos(leituras.Restos(),
                  [](const rreo8::EmpenhoDeRestos& r) {
                      return Campos({"R", QString::number(r.ficha), Campo(r.fonte), Campo(r.tipoMsc), Campo(r.cfpro),
                                     Campo(r.programa), QString::number(r.empenhos), Campo(r.empenhado),
                                     Campo(r.cancelado), Campo(r.noInicio), Campo(r.pago), Campo(r.liquidado)});
                  }) +
           Grupos(leituras.Extras(), [](const rreo8::MovimentoExtra& x) {
               return Campos({"X", Campo(x.balcoTce), Campo(x.tipoDaConta), Campo(x.fonteDaConta),
                              Campo(x.fonteDoBanco), Campo(x.pago), Campo(x.recebido)});
           });
}

QStringList Fatos(const std::vector<FatoMensal>& fatos) {
    return Grupos(fatos, [](const FatoMensal& f) {
        return Campos({QString::number(f.ano),
                       QString::number(f.mes),
                       Campo(f.catec),
                       Campo(f.elemento),
                       Campo(f.fonteDoEmpenho),
                       Campo(f.fonteDaFicha),
                       f.extra,
                       QString::number(f.empresa),
                       Campo(f.tipoDaEmpresa),
                       f.apuracao ? f.apuracao->toString(Qt::ISODate) : "<null>",
                       Campo(f.fonCodigoDaFicha),
                       Campo(f.fonroDaFicha),
                       Campo(f.vinculoDaFicha),
                       Campo(f.vinculoDoEmpenho),
                       Campo(f.catecOuAnterior),
                       Campo(f.comSubdesdobro),
                       Campo(f.comSubdesdobroOuAnterior),
                       Campo(f.codTceDaUnidade),
                       f.aberto ? "A" : "-",
                       QString::number(f.mesDoEmpenho),
                       Campo(f.valor)});
    });
}

// What a run's shelf sums from the whole commitments, liquidations and payments is, group by group, what each
// report's own queries give: the expense's execution of RREO 4, 8 and 12, RREO 8's payments by bank detail, restos and
// extra-budget movements, and RGF 1's personnel expense by month; and the reports store the same rows. The books get
// what the joins must treat as SQL does: a reinforcement of an 'RD' commitment, payments without a commitment or of
// one that DESPES lacks, an undated commitment, an account and a unit code with a trailing blank, and a liquidation
// of a personnel commitment whose unit is that code.
TEST_F(EstanteTest, ADespesaLidaInteiraDaOQueAsConsultasDeCadaRelatorioDao) {
    Execute("UPDATE DESPES SET TPEM = 'RD' WHERE PKEMP = (SELECT MIN(PKEMPA) FROM DESPES WHERE FICHA IS NOT NULL)");
    ASSERT_GT(Scalar("SELECT COUNT(*) FROM DESPES E JOIN DESPES R ON R.PKEMP = E.PKEMPA AND R.TPEM = 'RD'").Int(), 0);
    Execute("UPDATE RATEIO_PAGAMENTO SET PKEMP = NULL WHERE ID = (SELECT MIN(ID) FROM RATEIO_PAGAMENTO)");
    Execute("UPDATE RATEIO_PAGAMENTO SET PKEMP = -7 WHERE ID = (SELECT MAX(ID) FROM RATEIO_PAGAMENTO)");
    Execute("UPDATE DESPES SET DATAE = NULL WHERE PKEMP = (SELECT MAX(PKEMP) FROM DESPES WHERE FICHA IS NOT NULL)");
    // Codes that the server's GROUP BY takes for one: a sheet's personnel commitments of one shorter code, half of
    // them with a trailing blank.
    const int ficha = Scalar("SELECT FIRST 1 FICHA FROM DESPES WHERE CATEC LIKE '3.1%' GROUP BY FICHA, CATEC "
                             "HAVING COUNT(*) > 1 ORDER BY FICHA")
                          .Int();
    Execute("UPDATE DESPES SET CATEC = SUBSTRING(CATEC FROM 1 FOR 9) WHERE FICHA = :ficha", {{"ficha", ficha}});
    Execute("UPDATE DESPES SET CATEC = CATEC || ' ' WHERE FICHA = :ficha AND MOD(PKEMP, 2) = 0", {{"ficha", ficha}});
    ASSERT_EQ(Scalar("SELECT COUNT(DISTINCT CATEC || '|') FROM DESPES WHERE FICHA = :ficha", {{"ficha", ficha}}).Int(),
              2);
    Execute("UPDATE RATEIO_PAGAMENTO SET CONTA = TRIM(CONTA) || ' ' WHERE ID = (SELECT MAX(ID) FROM RATEIO_PAGAMENTO "
            "WHERE CHAR_LENGTH(TRIM(CONTA)) < 12 AND PKEMP IN (SELECT E.PKEMP FROM DESPES E JOIN DESDIS D "
            "ON D.FICHA = E.FICHA WHERE D.FICHA_EXTRA IS NOT NULL))");
    const int pessoal = Scalar("SELECT FIRST 1 L.PKEMP FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                               "WHERE E.CATEC LIKE '3.1%' ORDER BY L.PKEMP")
                            .Int();
    const QString unidade = Scalar("SELECT FIRST 1 CODLO FROM TABUNIDADE WHERE CODLO IS NOT NULL AND "
                                   "CHAR_LENGTH(CODLO) < 8 ORDER BY CODLO")
                                .Text();
    ASSERT_FALSE(unidade.isEmpty());
    Execute("UPDATE DESPES SET CODLO_ANT = :codlo WHERE PKEMP = :pkemp",
            {{"codlo", unidade + " "}, {"pkemp", pessoal}});

    for (const QDate dia : {Day(30, 6), Day(31, 12)}) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        Livros sozinhos(Dm().Conexao(), dia);
        Estante daExecucao({}, nullptr, true);
        Livros& naEstante = daExecucao.Do(Dm().Conexao(), dia);
        ASSERT_NE(naEstante.Movimentos(), nullptr);
        const QStringList execucao = Execucao(sozinhos);
        ASSERT_FALSE(execucao.isEmpty());
        EXPECT_EQ(Execucao(naEstante), execucao);
        const QStringList doAnexo8 = DoAnexo8(sozinhos);
        ASSERT_TRUE(std::ranges::any_of(doAnexo8, [](const QString& linha) { return linha.startsWith("X|"); }));
        EXPECT_EQ(DoAnexo8(naEstante), doAnexo8);
    }
    const DespesaMensal sozinha = DespesaMensal::Le(Dm().Conexao());
    ASSERT_FALSE(sozinha.liquidacoes.empty());
    Estante daExecucao({}, nullptr, true);
    const DespesaMensal naEstante = DespesaMensal::Le(Dm().Conexao(), {}, daExecucao.MovimentosDe(Dm().Conexao()));
    EXPECT_EQ(Fatos(naEstante.empenhos), Fatos(sozinha.empenhos));
    EXPECT_EQ(Fatos(naEstante.liquidacoes), Fatos(sozinha.liquidacoes));

    // RREO 4 over both years' books and RGF 1 of December, alone and on a run's shelf.
    const auto anexo4 = [&](Estante* estante) {
        Execute("DELETE FROM ANEXO_RREO_04");
        rreo4::TDM_RREO_ANEXO4 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(),
                                      {.inicio = Day(1, 1), .fim = Day(31, 12), .bimestre = 6}, progress);
        if (estante)
            modulo.LeDaEstante(*estante);
        EXPECT_TRUE(modulo.CALCULA_ANEXO4(false, false)) << messages.Shown().join('\n').toStdString();
        return Lines("SELECT * FROM ANEXO_RREO_04 ORDER BY TIPO_PLANO, TIPO_RELATORIO, CODIGO");
    };
    const auto rgf1 = [&](Estante* estante) {
        Execute("DELETE FROM ANEXO_RGF_01");
        Execute("DELETE FROM ANEXO_RREO_03");
        rgf1::TDM_RGF_ANEXO1 modulo(Dm(), Dm().Conexao(), Dm().ConexaoAnt(), {.mes = 12}, progress);
        if (estante)
            modulo.LeDaEstante(*estante);
        EXPECT_TRUE(modulo.CALCULA_ANEXO_RGF1(false, false)) << messages.Shown().join('\n').toStdString();
        return Lines("SELECT * FROM ANEXO_RGF_01 ORDER BY TIPO_RELATORIO, CODIGO");
    };
    const QStringList anexo4Sozinho = anexo4(nullptr);
    const QStringList rgf1Sozinho = rgf1(nullptr);
    ASSERT_FALSE(anexo4Sozinho.isEmpty());
    ASSERT_FALSE(rgf1Sozinho.isEmpty());
    Estante daRodada({}, nullptr, true);
    EXPECT_EQ(anexo4(&daRodada), anexo4Sozinho);
    EXPECT_EQ(rgf1(&daRodada), rgf1Sozinho);
}

TEST_F(EstanteTest, RazaoDosDemonstrativosServeQuandoCobreTodasAsEntidadesAteODia) {
    statements::RazaoCompartilhado compartilhado;
    const statements::Ambiente ambiente{.dm = Dm(), .progress = progress, .razao = &compartilhado};
    // A statement of every entity up to 31 December makes the shared read.
    const statements::Razao deUmDemonstrativo(statements::MontaContexto(ambiente, {.data = Day(31, 12)}), {"1%"});

    const std::vector<MovimentoContabil> lido = Livros(Dm().Conexao(), Day(31, 12)).LeRazao();
    ASSERT_FALSE(lido.empty());
    Livros emprestados(Dm().Conexao(), Day(31, 12), {&compartilhado});
    emprestados.LeReceitas(); // the entities, read apart
    const qint64 consultas = Dm().Conexao().Counts().queries;
    EXPECT_EQ(Somas(emprestados.LeRazao()), Somas(lido));
    EXPECT_EQ(Dm().Conexao().Counts().queries, consultas);

    // Another day is read from the books.
    Livros deJunho(Dm().Conexao(), Day(30, 6), {&compartilhado});
    EXPECT_EQ(Somas(deJunho.LeRazao()), Somas(Livros(Dm().Conexao(), Day(30, 6)).LeRazao()));
    EXPECT_GT(Dm().Conexao().Counts().queries, consultas);
}

// The closed year's ledger that a run reads once gives the previous-year store the same rows as its own read, and RREO
// annex 4's books of the closed year the same sums. An entry of the year's last day counts; one dated after it, left
// in the closed books, does not.
TEST_F(EstanteTest, RazaoDoAnoAnteriorServeAoArmazemEAosLivrosDoAnexo4) {
    db::Connection& fechado = *Dm().ConexaoAnt();
    const QDate fimDoFechado(demo::kClosedYear, 12, 31);
    const QString conta =
        fechado.Scalar("SELECT FIRST 1 BALCO FROM CONDIA_TCE WHERE BALCO STARTING WITH '111' AND UG = 1").Text();
    ASSERT_FALSE(conta.isEmpty());
    for (const auto& [dia, valor] : {std::pair(fimDoFechado, 10_brl), std::pair(fimDoFechado.addDays(1), 1000_brl)})
        fechado.Execute("INSERT INTO CONDIA_TCE (DATAE, BALCO, UG, IE, DEBIT, CREDI) "
                        "VALUES (:dia, :conta, 1, 4, 0, :valor)",
                        {{"dia", dia}, {"conta", conta}, {"valor", valor}});
    const auto guardadas = [&](statements::RazaoCompartilhado* compartilhado) {
        statements::TDmBalancoAnterior armazem(Dm(), progress);
        armazem.conexaoDoFechado = compartilhado ? &fechado : nullptr;
        armazem.razaoDoFechado = compartilhado;
        armazem.CalcularDados({.balanco = statements::kAnexo13, .exercicioAnterior = demo::kClosedYear}, true);
        return Lines("SELECT EMPRESA, CONTABIL, VALOR FROM BALANCOANTERIOR ORDER BY EMPRESA, CONTABIL");
    };
    const QStringList proprias = guardadas(nullptr);
    ASSERT_FALSE(proprias.isEmpty());
    statements::RazaoCompartilhado compartilhado;
    EXPECT_EQ(guardadas(&compartilhado), proprias);
    ASSERT_TRUE(compartilhado.SomasJaLidas(fechado, Entidades::Todas(), {QDate(demo::kClosedYear, 1, 1), fimDoFechado},
                                           {"BALCO"}));

    // The open year's ledger comes first on the run's shelf, and serves other books.
    statements::RazaoCompartilhado doAberto;
    Livros emprestados(fechado, fimDoFechado, {&doAberto, &compartilhado});
    EXPECT_EQ(Somas(emprestados.LeRazao()), Somas(Livros(fechado, fimDoFechado).LeRazao()));
}

// What is left to pay by sheet and commitment, as the run's floating debt reads it, is what the books' own read sums,
// on the year's first and last days, with a commitment planted without a sheet.
TEST_F(EstanteTest, OQueFaltaPagarDaDividaFlutuanteServeAosLivros) {
    const auto grupos = [](const std::vector<APagar>& aPagar) {
        std::map<QString, std::tuple<Currency, Currency, Currency>> somas;
        for (const APagar& empenho : aPagar) {
            const QString chave = QStringList{empenho.extra.Texto(),   empenho.fonte.Texto(),
                                              empenho.tipoMsc.Texto(), empenho.cfpro.Texto(),
                                              empenho.fundo.Texto(),   empenho.fonteDoEmpenho.Texto(),
                                              empenho.catec.Texto(),   QString::number(empenho.ano.value_or(-1))}
                                      .join(u'|');
            auto& [aPagarNoGrupo, naoProcessado, processado] = somas[chave];
            aPagarNoGrupo += empenho.aPagar;
            naoProcessado += empenho.naoProcessado;
            processado += empenho.processado;
        }
        return somas;
    };
    const int semFicha = Scalar("SELECT MIN(PKEMP) FROM CALCULA_APAGAR(:dia)", {{"dia", Day(31, 12)}}).Int();
    Execute("UPDATE DESPES SET FICHA = NULL WHERE PKEMP = :pkemp", {{"pkemp", semFicha}});
    statements::EmpenhosAPagar aPagar;
    for (const QDate dia : {Day(1, 1), Day(31, 12)}) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        const std::vector<APagar> proprios = Livros(Dm().Conexao(), dia).LeAPagar(dia);
        ASSERT_FALSE(proprios.empty());
        EXPECT_EQ(grupos(Livros(Dm().Conexao(), dia, {}, &aPagar).LeAPagar(dia)), grupos(proprios));
    }
}

// Accounts T1 and T2 of DESCON; parts 9011 and 9012 of T1, 9021 of T2, 9091 of an account that DESCON lacks and 9031
// without entries. The cash book has, besides the parts' days, entries that join no part: of a part unknown to C1, of
// C1's part under C2, and without account or part.
class CaixaTest : public test::EmptyBooksTest {
protected:
    CaixaTest() {
        Insert("DESCON (CONTA, EMPRESA)", {{"T1", 1}, {"T2", 2}});
        Insert("DESCON_DETALHE (CONTA, CONTAD, FONTE_STN, TIPO_MSC, FONGRUPO, FONCODIGO, VINGRUPO)",
               {{"T1", 9011, "1.500.0000", "SD", "1", "500", "000"},
                {"T1", 9012, "1.211.0000", std::nullopt, std::nullopt, "211", "000"},
                {"T2", 9021, "1.600.0000", "N", "1", "600", "000"},
                {"T9", 9091, "1.500.0000", "SD", "1", "500", "000"},
                {"T3", 9031, "1.500.0000", "SD", "1", "500", "000"}});
        Insert("ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT)",
               {{"T1", 9011, Day(1, 1), 1000_brl, 0_brl},
                {"T1", 9011, Day(15, 3), 300_brl, 0_brl},
                {"T1", 9011, Day(15, 3), 0_brl, 100_brl},
                {"T1", 9011, Day(31, 12), 0_brl, 100_brl},
                {"T1", 9011, QDate(demo::kOpenYear + 1, 1, 2), 70_brl, 0_brl},
                {"T1", 9011, std::nullopt, 5_brl, 0_brl},
                {"T1 ", 9012, Day(30, 6), 40_brl, 0_brl}, // SQL compares without the trailing blank
                {"T9", 9091, Day(31, 12), 20_brl, 0_brl},
                {"T1", 9099, Day(1, 3), 999_brl, 0_brl},
                {"T2", 9011, Day(1, 3), 13_brl, 0_brl},
                {std::nullopt, 9011, Day(1, 3), 7_brl, 0_brl},
                {"T1", std::nullopt, Day(1, 3), 8_brl, 0_brl}});
    }
};

TEST_F(CaixaTest, CadaParteSomaOsSeusDiasAteCadaDia) {
    Livros livros(Dm().Conexao(), Day(31, 12));
    std::map<int, const ParteDaConta*> partes;
    for (const ParteDaConta& parte : livros.LePartesDasContas())
        partes[parte.contad] = &parte;
    for (const int contad : {9011, 9012, 9021, 9031, 9091})
        ASSERT_TRUE(partes.contains(contad)) << contad;
    EXPECT_FALSE(partes.contains(9099));

    struct Caso {
        int contad;
        QDate dia;
        Currency saldo;
    };
    const QDate seguinte(demo::kOpenYear + 1, 12, 31);
    for (const Caso& caso :
         {Caso{9011, Day(31, 12, demo::kOpenYear - 1), 0_brl}, Caso{9011, Day(1, 1), 1000_brl},
          Caso{9011, Day(14, 3), 1000_brl}, Caso{9011, Day(15, 3), 1200_brl}, Caso{9011, Day(30, 12), 1200_brl},
          Caso{9011, Day(31, 12), 1100_brl}, Caso{9011, seguinte, 1170_brl}, // the undated entry counts on no day
          Caso{9012, Day(29, 6), 0_brl}, Caso{9012, Day(30, 6), 40_brl}, Caso{9021, seguinte, 0_brl},
          Caso{9091, Day(31, 12), 20_brl}, Caso{9031, seguinte, 0_brl}}) {
        SCOPED_TRACE(testing::Message() << caso.contad << " " << caso.dia.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(partes.at(caso.contad)->Ate(caso.dia), caso.saldo);
    }
    // Which parts some day joins, undated ones included, and where DESCON has their account.
    EXPECT_EQ(partes.at(9011)->dias.size(), 5u);
    EXPECT_EQ(partes.at(9012)->dias.size(), 1u);
    EXPECT_TRUE(partes.at(9021)->dias.empty());
    EXPECT_TRUE(partes.at(9031)->dias.empty());
    EXPECT_TRUE(partes.at(9011)->naDescon);
    EXPECT_EQ(partes.at(9021)->empresaDaConta, 2);
    EXPECT_FALSE(partes.at(9091)->naDescon);
    EXPECT_EQ(partes.at(9091)->empresaDaConta, std::nullopt);
    EXPECT_EQ(partes.at(9011)->fundo.Texto(), "1500000");
    EXPECT_FALSE(partes.at(9012)->fundo.Like({"%"}));

    // The cash book itself keeps every entry, by day: the two of 15 March as one, the undated one, and those without
    // account or part.
    const auto dia = [&](std::optional<QString> conta, std::optional<int> contad, QDate data) {
        std::vector<Currency> saldos;
        for (const CaixaDoDia& lido : livros.LeCaixa()) {
            if (lido.conta == conta && lido.contad == contad && lido.dia == data)
                saldos.push_back(lido.saldo);
        }
        return saldos;
    };
    EXPECT_EQ(dia("T1", 9011, Day(15, 3)), std::vector{200_brl});
    EXPECT_EQ(dia("T1", 9011, QDate()), std::vector{5_brl});
    EXPECT_EQ(dia(std::nullopt, 9011, Day(1, 3)), std::vector{7_brl});
    EXPECT_EQ(dia("T1", std::nullopt, Day(1, 3)), std::vector{8_brl});
    EXPECT_EQ(dia("T1 ", 9012, Day(30, 6)), std::vector{40_brl});
}

// RREO 8's bank details at its three days.
TEST_F(CaixaTest, OsDetalhesDoAnexo8SaoOsSaldosDeCadaParteEmCadaDia) {
    using Saldos = std::map<int, std::array<Currency, 3>>;
    const auto saldos = [](const std::vector<rreo8::DetalheBancario>& detalhes) {
        Saldos porContad;
        for (const rreo8::DetalheBancario& detalhe : detalhes)
            if (detalhe.contad >= 9000)
                porContad[detalhe.contad] = {detalhe.noInicio, detalhe.emDezembro, detalhe.noFim};
        return porContad;
    };
    // The period end of the fifth bimester.
    const Saldos esperados{
        {9011, {1000_brl, 1100_brl, 1200_brl}}, {9012, {0_brl, 40_brl, 40_brl}}, {9091, {0_brl, 20_brl, 0_brl}}};
    Livros livros(Dm().Conexao(), Day(31, 10));
    rreo8::Leituras leituras(livros);
    EXPECT_EQ(saldos(leituras.Detalhes()), esperados);
    for (const rreo8::DetalheBancario& detalhe : leituras.Detalhes()) {
        if (detalhe.contad == 9011) {
            EXPECT_EQ(detalhe.conta, "T1");
            EXPECT_EQ(detalhe.fonte.Texto(), "1.500.0000");
            EXPECT_EQ(detalhe.tipoMsc.Texto(), "SD");
            EXPECT_EQ(detalhe.fundo.Texto(), "1500000");
        }
    }
}

} // namespace
} // namespace fiscal_reports
