// The run's shared ledger fetches the entries bare and derives on this side what a ledger's own read has the server
// compute: each movement cut from it must be the one that the own read gives, on entries at every edge of its days,
// kinds and codes.

#include "statements/ledger/razao.h"

#include "statements/trial_balance/calculo.h"
#include "statements/trial_balance/periodo.h"
#include "statements/trial_balance/regras/caso.h"
#include "tests/statements/ledger/livros.h"

namespace statements {
namespace {

QString Texto(const std::optional<int>& numero) {
    return numero ? QString::number(*numero) : "<nulo>";
}

// Every field that a detail fills, one text to a movement.
QStringList Movimentos(const Razao& razao) {
    QStringList linhas;
    for (const Movimento* m : razao.Movimentos({.contas = {"%"}, .exigePlano = false})) {
        linhas << QStringList{m->conta,
                              Texto(m->tipo),
                              m->isf,
                              QString::number(static_cast<int>(m->dia)),
                              QString::number(m->debitos.ToScaled(2)),
                              QString::number(m->creditos.ToScaled(2)),
                              QString::number(m->empresa),
                              Texto(m->concessor),
                              Texto(m->recebedor),
                              m->ajusteDePerda ? "ajuste" : "-",
                              m->fonte.grupo,
                              m->fonte.codigo,
                              m->fonte.vinculo,
                              m->fonte.detalhe,
                              m->fonte.nacional,
                              m->catec.Texto(),
                              m->codre.Texto()}
                      .join(u'|');
    }
    return linhas;
}

const std::vector<Detalhe> kTodosMenosCredor{Detalhe::Entidade, Detalhe::Orgaos,   Detalhe::AjusteDePerda,
                                             Detalhe::Fonte,    Detalhe::FonteSTN, Detalhe::Classificacao};

class RazaoCompartilhadoTest : public test::LivrosTest {
protected:
    void SetUp() override {
        LivrosTest::SetUp();
        const int ano = exercicio;
        // The days on each edge of the period: the year before, its first day, the day after, its last day and the
        // day after it, and no day at all.
        for (const QDate dia : {test::Day(31, 12, ano - 1), test::Day(1, 1, ano), test::Day(2, 1, ano),
                                test::Day(31, 12, ano), test::Day(1, 1, ano + 1)})
            Lanca("111110100", 10, {{"DATAE", dia}, {"IE", 1}});
        Lanca("111110100", 1000, {{"DATAE", Value()}});
        // Loss adjustments: only kind 32 with the event itself, its trailing blanks aside, and one on an account
        // that nobody asks for.
        Lanca("121110100", -7, {{"IE", 32}, {"EVENTO", "AJ_PERDA"}});
        Lanca("121110100", -11, {{"IE", 32}, {"EVENTO", "AJ_PERDA   "}});
        Lanca("121110100", -13, {{"IE", 32}, {"EVENTO", " AJ_PERDA"}});
        Lanca("121110100", -17, {{"IE", 33}, {"EVENTO", "AJ_PERDA"}});
        Lanca("121110100", -19, {{"IE", 32}, {"EVENTO", "AJ_PERD"}});
        Lanca("999110100", -23, {{"IE", 32}, {"EVENTO", "AJ_PERDA"}});
        // Codes longer than the first digits kept, exactly as long, shorter, empty and null.
        for (const Value& catec :
             {Value("3.3.90.39.00"), Value("3.3.90.30"), Value("3.3.90"), Value("3.3."), Value(""), Value()})
            Lanca("622130400", 100, {{"CDCATEC", catec}});
        for (const Value& codre : {Value("1.1.1.2"), Value("1.2"), Value("11"), Value("1"), Value()})
            Lanca("621200000", -100, {{"CODRE", codre}});
        // No kind, no entity, no indicator and each detail of its own.
        Lanca("711110100", 5, {{"IE", Value()}});
        Lanca("711110100", 6, {{"UG", Value()}});
        Lanca("711110100", 8, {{"UG", 2}, {"ISF", "P"}, {"ORGAOCONCESSOR", 3}, {"ORGAORECEBEDOR", 4}});
        Lanca("711110100", 9, {{"FONGRUPO", "1"}, {"FONCODIGO", "500"}, {"VINGRUPO", "000"}, {"FONRO", 12}});
        Lanca("711110100", 12, {{"FONTE_STN", "1500000"}});
    }

    Contexto NoContexto(const Entidades& entidades, RazaoCompartilhado* razao) {
        return {{.dm = Dm(), .progress = progress, .razao = razao},
                entidades,
                {test::Day(1, 1, exercicio), test::Day(31, 12, exercicio)}};
    }
};

TEST_F(RazaoCompartilhadoTest, CutsTheMovementsThatAReadOfItsOwnGives) {
    const QStringList contas{"1%", "62%", "7%"};
    for (const Entidades& entidades : {Entidades::Todas(), Entidades::Uma(1), Entidades::Uma(2)}) {
        for (const std::vector<Detalhe>& detalhes :
             {std::vector<Detalhe>{}, kTodosMenosCredor, std::vector{Detalhe::AjusteDePerda, Detalhe::Classificacao}}) {
            RazaoCompartilhado compartilhado;
            const Razao proprio(NoContexto(entidades, nullptr), contas, detalhes);
            const Razao cortado(NoContexto(entidades, &compartilhado), contas, detalhes);
            EXPECT_EQ(Movimentos(cortado), Movimentos(proprio)) << entidades.Codigo() << ' ' << detalhes.size();
        }
    }

    // By hand: entity 1's cash, from the year before to the last day; the two adjustments of kind 32 with the event.
    RazaoCompartilhado compartilhado;
    const Razao razao(NoContexto(Entidades::Uma(1), &compartilhado), {"111%"}, kTodosMenosCredor);
    EXPECT_EQ(razao.Total({.contas = {"111%"}, .medida = SaldoDevedor, .exigePlano = false}),
              Currency::FromInteger(40));
    const Razao ajustes(NoContexto(Entidades::Todas(), &compartilhado), {"111%"}, {Detalhe::AjusteDePerda});
    EXPECT_EQ(ajustes.Total({.contas = {"%"},
                             .medida = Creditos,
                             .exigePlano = false,
                             .condicao = [](const Movimento& m) { return m.ajusteDePerda; }}),
              Currency::FromInteger(7 + 11 + 23));
    // The codes' first digits: "3.3.90" of the three that begin so.
    const Razao codigos(NoContexto(Entidades::Todas(), &compartilhado), {"6221304%"}, {Detalhe::Classificacao});
    EXPECT_EQ(codigos.Total({.contas = {"%"},
                             .medida = Debitos,
                             .exigePlano = false,
                             .condicao = [](const Movimento& m) { return m.catec.Texto() == u"3.3.90"; }}),
              Currency::FromInteger(300));
}

// A read started ahead, on a connection of its own, is the one a statement would have made on first use, with as
// many queries; one started for other days is dropped when a statement asks for the year, which is then read.
TEST_F(RazaoCompartilhadoTest, AReadStartedAheadIsTheOneReadOnFirstUse) {
    const QStringList contas{"1%", "62%", "7%"};
    const Period ano{test::Day(1, 1, exercicio), test::Day(31, 12, exercicio)};
    db::Connection& livros = Dm().Conexao();
    const auto consultas = [&] { return livros.Counts().queries.load(); };
    qint64 antes = consultas();
    RazaoCompartilhado noPrimeiroUso;
    const Razao lido(NoContexto(Entidades::Todas(), &noPrimeiroUso), contas, kTodosMenosCredor);
    const qint64 doPrimeiroUso = consultas() - antes;
    const auto meses = [&](const RazaoCompartilhado& razao) {
        QStringList linhas;
        const std::vector<RazaoCompartilhado::Soma> somas = razao.MesesJaLidos(livros, ano).value();
        for (const RazaoCompartilhado::Soma& soma : somas)
            linhas << QString("%1|%2|%3")
                          .arg(soma.chave.back().Int())
                          .arg(soma.debitos.ToScaled(2))
                          .arg(soma.creditos.ToScaled(2));
        return linhas;
    };

    for (const Period& antecipado : {ano, Period{ano.first, test::Day(30, 6, exercicio)}}) {
        RazaoCompartilhado adiantado;
        antes = consultas();
        adiantado.Antecipa(livros, antecipado, progress.StopToken());
        const Razao tomado(NoContexto(Entidades::Todas(), &adiantado), contas, kTodosMenosCredor);
        EXPECT_EQ(Movimentos(tomado), Movimentos(lido)) << antecipado.last.toString();
        EXPECT_EQ(meses(adiantado), meses(noPrimeiroUso)) << antecipado.last.toString();
        if (antecipado == ano) {
            EXPECT_EQ(consultas() - antes, doPrimeiroUso);
        }
    }
    // By hand: entity 1's cash of the shared read, 10 on each of four days to the last.
    EXPECT_EQ(lido.Total({.contas = {"111%"},
                          .medida = SaldoDevedor,
                          .exigePlano = false,
                          .condicao = [](const Movimento& m) { return m.empresa == 1; }}),
              Currency::FromInteger(40));
}

// The entries are read in four ranges of their key side by side, by the shared read and by a read of its own of every
// entity, and a group that lies in several of them, its texts differing in their trailing blanks only, is summed
// once; when no index leads with the key, they are read whole.
TEST_F(RazaoCompartilhadoTest, ReadsTheEntriesInPartsAsOneReadWould) {
    // With keys from 1 to 2,147,483,647 the parts begin at 536,870,912, 1,073,741,824 and 1,610,612,736; the fixture's
    // keys, from 1,000,000,000, lie in the second part. An entry on each side of each cut, its texts differing in
    // their trailing blanks only.
    for (const int sequencia :
         {1, 536'870'911, 536'870'912, 1'073'741'823, 1'073'741'824, 1'610'612'735, 1'610'612'736, 2'147'483'647})
        Lanca("113110100", 10,
              {{"SEQUENCIA", sequencia}, {"UG", 3}, {"FONCODIGO", sequencia % 2 == 0 ? "500" : "500  "}});
    // Entity 3's closing: the first of its days in the last part, its final one's last day in the first.
    Lanca("237110100", 1, {{"SEQUENCIA", 2}, {"UG", 3}, {"IE", 34}, {"DATAE", test::Day(28, 12, exercicio)}});
    Lanca("237110100", 1, {{"SEQUENCIA", 536'870'913}, {"UG", 3}, {"IE", 33}, {"DATAE", test::Day(20, 12, exercicio)}});
    Lanca("237110100", 1,
          {{"SEQUENCIA", 1'610'612'737}, {"UG", 3}, {"IE", 34}, {"DATAE", test::Day(5, 12, exercicio)}});
    // Entity 4's: one of no day, in a part after one of a day.
    Lanca("237110100", 1, {{"SEQUENCIA", 3}, {"UG", 4}, {"IE", 33}, {"DATAE", test::Day(20, 12, exercicio)}});
    Lanca("237110100", 1, {{"SEQUENCIA", 1'073'741'825}, {"UG", 4}, {"IE", 33}, {"DATAE", Value()}});
    // The cash flow's codes and the fixed assets, each group in two parts.
    for (const int sequencia : {4, 1'610'612'738}) {
        Lanca("111110100", 7, {{"SEQUENCIA", sequencia}, {"UG", 3}, {"IE", 1}, {"DATAE", test::Day(1, 1, exercicio)}});
        Lanca("123110100", 9, {{"SEQUENCIA", sequencia + 1}, {"UG", 3}});
    }

    const QStringList contas{"1%", "2%", "62%", "7%"};
    db::Connection& livros = Dm().Conexao();
    const Period ano{test::Day(1, 1, exercicio), test::Day(31, 12, exercicio)};
    const auto lido = [&](qint64 consultas) {
        RazaoCompartilhado compartilhado;
        const qint64 antes = livros.Counts().queries;
        const Razao cortado(NoContexto(Entidades::Todas(), &compartilhado), contas, kTodosMenosCredor);
        EXPECT_EQ(livros.Counts().queries - antes, consultas);
        // A read of its own, of every entity, goes by the same parts.
        const qint64 antesDoProprio = livros.Counts().queries;
        const Razao proprio(NoContexto(Entidades::Todas(), nullptr), contas, kTodosMenosCredor);
        EXPECT_EQ(livros.Counts().queries - antesDoProprio, consultas);
        EXPECT_EQ(Movimentos(cortado), Movimentos(proprio));
        // Entity 3's eight entries of 113 are one group.
        const Selecao do113{.contas = {"113%"}, .exigePlano = false};
        EXPECT_EQ(cortado.Movimentos(do113).size(), 1U);
        EXPECT_EQ(proprio.Movimentos(do113).size(), 1U);
        EXPECT_EQ(proprio.Total({.contas = {"113%"}, .medida = SaldoDevedor, .exigePlano = false}),
                  Currency::FromInteger(80));
        const auto deEntidade = [](int ug) { return [ug](std::optional<int> e) { return e == ug; }; };
        QStringList lidos{QString::number(cortado
                                              .Total({.contas = {"113%"},
                                                      .medida = SaldoDevedor,
                                                      .exigePlano = false,
                                                      .condicao = [](const Movimento& m) { return m.empresa == 3; }})
                                              .value_or(Currency())
                                              .ToScaled(2)),
                          compartilhado.EncerramentoJaLido(livros, deEntidade(3)).value().value_or(QDate()).toString(),
                          compartilhado.EncerramentoJaLido(livros, deEntidade(4)).value().value_or(QDate()).toString(),
                          compartilhado.FinalizacaoJaLida(livros, 3).value().value_or(QDate()).toString()};
        // A group may come in more than one sum.
        for (const auto& somas :
             {compartilhado.MesesJaLidos(livros, ano).value(), compartilhado.CodigosJaLidos(livros, ano).value(),
              compartilhado.ImobilizadoJaLido(livros).value()}) {
            std::map<QString, std::pair<qint64, qint64>> grupos;
            for (const RazaoCompartilhado::Soma& soma : somas) {
                QStringList chave;
                for (const Value& valor : soma.chave)
                    chave << (valor.IsNull() ? QString("<nulo>") : TrimDireita(valor.Text()));
                auto& [debitos, creditos] = grupos[chave.join(u'|')];
                debitos += soma.debitos.ToScaled(2);
                creditos += soma.creditos.ToScaled(2);
            }
            for (const auto& [chave, valores] : grupos)
                lidos << QString("%1|%2|%3").arg(chave).arg(valores.first).arg(valores.second);
        }
        return lidos;
    };
    // The chart, the key's range, and a read of each part.
    const QStringList emPartes = lido(6);
    // By hand: 80 of entity 3's one group, 5 and 28 December its closing's days, none of entity 4's.
    EXPECT_EQ(emPartes.mid(0, 4), (QStringList{"8000", test::Day(5, 12, exercicio).toString(), QString(),
                                               test::Day(28, 12, exercicio).toString()}));

    const Value chave = Scalar("SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS "
                               "WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
    livros.Execute(db::Sql("ALTER TABLE CONDIA_TCE DROP CONSTRAINT ") + db::Sql::Name(chave.Text().trimmed()));
    EXPECT_EQ(lido(3), emPartes);
}

// The day of the final closing as MAX(DATAE) of kind 34 gives it: of any day, also after the period's end, of one
// entity or of all, entries of no entity included only in the latter.
TEST_F(RazaoCompartilhadoTest, GivesTheDayOfTheFinalClosingAsTheBooksHoldIt) {
    RazaoCompartilhado compartilhado;
    EXPECT_EQ(compartilhado.FinalizacaoJaLida(Dm().Conexao(), std::nullopt), std::nullopt);
    const auto lido = [&](std::optional<int> entidade) {
        RazaoCompartilhado razao;
        const Razao primeiro(NoContexto(Entidades::Todas(), &razao), {"1%"});
        return razao.FinalizacaoJaLida(Dm().Conexao(), entidade).value();
    };
    EXPECT_EQ(lido(std::nullopt), std::nullopt);

    Lanca("237110100", 1, {{"IE", 34}, {"UG", 1}, {"DATAE", test::Day(30, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 1}, {"DATAE", test::Day(29, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 2}, {"DATAE", test::Day(31, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 33}, {"UG", 3}, {"DATAE", test::Day(31, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 3}, {"DATAE", Value()}});
    const auto maximo = [&](const QString& condicao) {
        const Value dia = Scalar("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE IE = 34 AND " + condicao);
        return dia.IsNull() ? std::nullopt : std::optional(dia.Date());
    };
    EXPECT_EQ(lido(1), test::Day(30, 12, exercicio));
    EXPECT_EQ(lido(1), maximo("UG = 1"));
    EXPECT_EQ(lido(2), maximo("UG = 2"));
    EXPECT_EQ(lido(3), std::nullopt);
    EXPECT_EQ(lido(std::nullopt), test::Day(31, 12, exercicio));
    Lanca("237110100", 1, {{"IE", 34}, {"UG", Value()}, {"DATAE", test::Day(2, 1, exercicio + 1)}});
    EXPECT_EQ(lido(std::nullopt), test::Day(2, 1, exercicio + 1));
    EXPECT_EQ(lido(std::nullopt), maximo("1 = 1"));
    EXPECT_EQ(lido(2), test::Day(31, 12, exercicio));

    // The trial balance takes it from there, without a query of its own.
    const Razao primeiro(NoContexto(Entidades::Todas(), &compartilhado), {"1%"});
    const qint64 antes = Dm().Conexao().Counts().queries;
    EXPECT_EQ(DataDeEncerramento(Dm().Conexao(), exercicio, Escopo::Entidade, 1, &compartilhado),
              test::Day(30, 12, exercicio));
    EXPECT_EQ(DataDeEncerramento(Dm().Conexao(), exercicio, Escopo::Entidades, 0, &compartilhado),
              test::Day(2, 1, exercicio + 1));
    EXPECT_EQ(Dm().Conexao().Counts().queries, antes);
}

// The first day of the closing's entries as the checks' sort of kinds 33 and 34 by day finds it: of any day, an entry
// without a day first, for each way the checks choose the entities.
TEST_F(RazaoCompartilhadoTest, GivesTheFirstDayOfTheClosingAsTheSortByDayFindsIt) {
    {
        RazaoCompartilhado compartilhado;
        EXPECT_EQ(compartilhado.EncerramentoJaLido(Dm().Conexao(), [](std::optional<int>) { return true; }),
                  std::nullopt);
    }
    // Besides the fixture's entry of kind 33 of entity 1 on 10 March.
    Lanca("237110100", 1, {{"IE", 32}, {"UG", 1}, {"DATAE", test::Day(1, 1, exercicio)}});
    Lanca("237110100", 1, {{"IE", 35}, {"UG", 1}, {"DATAE", test::Day(1, 1, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 1}, {"DATAE", test::Day(31, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 2}, {"DATAE", test::Day(1, 1, exercicio + 1)}});
    Lanca("237110100", 1, {{"IE", 33}, {"UG", 2}, {"DATAE", test::Day(31, 10, exercicio)}});
    Lanca("237110100", 1, {{"IE", 33}, {"UG", 3}, {"DATAE", test::Day(15, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 3}, {"DATAE", test::Day(1, 12, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 4}, {"DATAE", test::Day(1, 2, exercicio)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", Value()}, {"DATAE", test::Day(31, 12, exercicio - 1)}});
    Lanca("237110100", 1, {{"IE", 34}, {"UG", 0}, {"DATAE", test::Day(30, 9, exercicio)}});

    using regras::FiltroDeEntidade;
    // Each month by hand, 13 where the sort finds none or no day, and as the checks' own read finds it.
    const auto confere = [&](const std::vector<std::pair<FiltroDeEntidade, int>>& filtros) {
        RazaoCompartilhado compartilhado;
        const Razao primeiro(NoContexto(Entidades::Todas(), &compartilhado), {"1%"});
        for (const auto& [filtro, esperado] : filtros) {
            const Value mes = Dm().Conexao().Scalar(
                "SELECT FIRST 1 EXTRACT(MONTH FROM A.DATAE) FROM CONDIA_TCE A WHERE A.IE IN (33, 34) AND :entidade "
                "ORDER BY A.DATAE",
                {{"entidade", filtro.Em("A.UG")}});
            const std::optional<QDate> dia =
                compartilhado.EncerramentoJaLido(Dm().Conexao(), *filtro.Escolha()).value();
            const int lido = dia ? dia->month() : 13;
            EXPECT_EQ(lido, mes.IsNull() ? 13 : mes.Int()) << static_cast<int>(filtro.tipo) << ' ' << filtro.entidade;
            EXPECT_EQ(lido, esperado) << static_cast<int>(filtro.tipo) << ' ' << filtro.entidade;
        }
    };
    confere({{{}, 12},
             {FiltroDeEntidade::Igual(1), 3},
             {FiltroDeEntidade::Igual(2), 10},
             {FiltroDeEntidade::Igual(3), 12},
             {FiltroDeEntidade::Igual(4), 2},
             {FiltroDeEntidade::Igual(5), 13},
             {FiltroDeEntidade::Igual(0), 9},
             {FiltroDeEntidade::Diferente(0), 2},
             {FiltroDeEntidade::Diferente(4), 3}});
    Lanca("237110100", 1, {{"IE", 33}, {"UG", 4}, {"DATAE", Value()}});
    confere({{{}, 13},
             {FiltroDeEntidade::Igual(1), 3},
             {FiltroDeEntidade::Igual(4), 13},
             {FiltroDeEntidade::Diferente(0), 13},
             {FiltroDeEntidade::Diferente(4), 3}});
    // The court's code is told by the books' table of entities: the checks read it themselves.
    EXPECT_FALSE(FiltroDeEntidade::DoCodigoAudesp(1).Escolha());
}

QStringList Saldos(const std::vector<SaldoApurado>& saldos) {
    QStringList linhas;
    for (const SaldoApurado& s : saldos)
        linhas << QStringList{QString::number(s.ug),
                              s.balco,
                              s.isf,
                              QString::number(s.inicial.ToScaled(2)),
                              QString::number(s.debitos.ToScaled(2)),
                              QString::number(s.creditos.ToScaled(2))}
                      .join(u'|');
    return linhas;
}

// A month of the trial balance as its own read of the ledger sums it: entries on each edge of the month's days and of
// the year's, of the year's kinds and the closing's, of each entity and of none, with and without an indicator, and of
// no sum.
TEST_F(RazaoCompartilhadoTest, CutsAMonthAsItsOwnReadSumsIt) {
    const int ano = exercicio;
    int valor = 1;
    for (const QDate dia :
         {test::Day(31, 12, 1899), test::Day(1, 1, 1900), test::Day(31, 12, ano - 1), test::Day(1, 1, ano),
          test::Day(2, 1, ano), test::Day(31, 1, ano), test::Day(1, 2, ano),
          test::Day(QDate(ano, 2, 1).daysInMonth(), 2, ano), test::Day(1, 3, ano), test::Day(30, 11, ano),
          test::Day(1, 12, ano), test::Day(31, 12, ano), test::Day(1, 1, ano + 1)}) {
        for (const int ie : {1, 31, 32, 34})
            Lanca("113110100", valor++, {{"DATAE", dia}, {"IE", ie}});
        Lanca("113110100", -valor++, {{"DATAE", dia}, {"UG", 2}, {"ISF", "P"}});
        Lanca("113110100", valor++, {{"DATAE", dia}, {"UG", Value()}});
        Lanca("113110100", valor++, {{"DATAE", dia}, {"UG", 0}, {"ISF", "F"}});
    }
    Lanca("113110100", 0, {{"DATAE", test::Day(15, 1, ano)}, {"UG", 3}});

    RazaoCompartilhado compartilhado;
    const Razao primeiro(NoContexto(Entidades::Todas(), &compartilhado), {"1%"});
    using regras::FiltroDeEntidade;
    const auto apurado = [&](int mes, const FiltroDeEntidade& filtro, bool doRazao) {
        const auto escolha = filtro.Escolha();
        return Saldos(ApuraMes(Dm().Conexao(), ano, mes, filtro.Em("UG"), doRazao ? &compartilhado : nullptr,
                               doRazao ? &*escolha : nullptr));
    };
    for (const int mes : {1, 2, 3, 6, 11, 12}) {
        for (const FiltroDeEntidade& filtro :
             {FiltroDeEntidade(), FiltroDeEntidade::Igual(1), FiltroDeEntidade::Igual(2), FiltroDeEntidade::Igual(3),
              FiltroDeEntidade::Igual(0), FiltroDeEntidade::Diferente(0)}) {
            const QStringList proprio = apurado(mes, filtro, false);
            EXPECT_FALSE(proprio.isEmpty());
            EXPECT_EQ(apurado(mes, filtro, true), proprio)
                << mes << ' ' << static_cast<int>(filtro.tipo) << ' ' << filtro.entidade;
        }
    }

    // By hand, December of entity 2: its credits from 1900 to 30 November open it, those of December move it.
    const int abertura = 12 + 19 + 26 + 33 + 40 + 47 + 54 + 61 + 68;
    EXPECT_TRUE(apurado(12, FiltroDeEntidade::Igual(2), true)
                    .contains(QString("2|113110100|P|%1|0|%2").arg(-abertura * 100).arg((75 + 82) * 100)));
    // The cut reads the chart alone.
    const qint64 antes = Dm().Conexao().Counts().queries;
    apurado(12, FiltroDeEntidade(), true);
    EXPECT_EQ(Dm().Conexao().Counts().queries, antes + 1);
}

// The fixed assets' groups as annex 34's own read of the ledger makes them: entries of any day or none, with a kind,
// on the accounts 123 alone, of each entity and none, by their event without its blanks at either end.
TEST_F(RazaoCompartilhadoTest, GroupsTheFixedAssetsAsTheirOwnReadDoes) {
    const int ano = exercicio;
    int valor = 1;
    for (const Value& dia : {Value(test::Day(31, 12, ano - 1)), Value(test::Day(1, 1, ano)),
                             Value(test::Day(31, 12, ano)), Value(test::Day(1, 1, ano + 1)), Value()}) {
        for (const Value& ie : {Value(0), Value(1), Value(2), Value(34), Value()})
            Lanca("123110100", valor++, {{"DATAE", dia}, {"IE", ie}});
        for (const Value& evento :
             {Value("AQUISICAO"), Value(" AQUISICAO  "), Value("AQUISICAO  "), Value(""), Value("  "), Value()})
            Lanca("123810100", -valor++, {{"DATAE", dia}, {"EVENTO", evento}});
        for (const Value& ug : {Value(2), Value(0), Value()})
            Lanca("123110100", valor++, {{"DATAE", dia}, {"UG", ug}});
        Lanca("124110100", valor++, {{"DATAE", dia}});
        Lanca("112310100", valor++, {{"DATAE", dia}});
    }

    RazaoCompartilhado compartilhado;
    EXPECT_EQ(compartilhado.ImobilizadoJaLido(Dm().Conexao()), std::nullopt);
    const Razao primeiro(NoContexto(Entidades::Todas(), &compartilhado), {"1%"});
    const auto texto = [](const Value& valor) { return valor.IsNull() ? QString("<nulo>") : valor.Text(); };
    QStringList lidos;
    const std::vector<RazaoCompartilhado::Soma> somas = compartilhado.ImobilizadoJaLido(Dm().Conexao()).value();
    for (const RazaoCompartilhado::Soma& soma : somas)
        lidos << QStringList{texto(soma.chave[0]),
                             texto(soma.chave[1]),
                             texto(soma.chave[2]),
                             texto(soma.chave[3]),
                             QString::number(soma.debitos.ToScaled(2)),
                             QString::number(soma.creditos.ToScaled(2))}
                     .join(u'|');
    QStringList proprios;
    for (const db::Row& row : Dm().Conexao().Query(R"(
            SELECT UG, BALCO, IIF(IE <= 1, 1, 0) AS ABERTURA, TRIM(EVENTO) AS EVENTO, SUM(DEBIT) AS DEBITO,
                   SUM(CREDI) AS CREDITO
            FROM CONDIA_TCE WHERE BALCO STARTING WITH '123' AND IE IS NOT NULL
            GROUP BY 1, 2, 3, 4)"))
        proprios << QStringList{texto(row["UG"]),
                                texto(row["BALCO"]),
                                texto(row["ABERTURA"]),
                                texto(row["EVENTO"]),
                                QString::number(row.Money("DEBITO").ToScaled(2)),
                                QString::number(row.Money("CREDITO").ToScaled(2))}
                        .join(u'|');
    lidos.sort();
    proprios.sort();
    EXPECT_EQ(lidos, proprios);
    // By hand: the openings of entity 1 on 123110100, of kinds 0 and 1 on every day and none.
    EXPECT_TRUE(lidos.contains(
        QString("1|123110100|1|<nulo>|%1|0").arg((1 + 2 + 17 + 18 + 33 + 34 + 49 + 50 + 65 + 66) * 100)));
}

} // namespace
} // namespace statements
