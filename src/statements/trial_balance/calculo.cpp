#include "statements/trial_balance/calculo.h"

#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/values/dates.h"
#include "statements/ledger/razao.h"
#include "statements/trial_balance/mesmo_codigo.h"

#include <map>
#include <set>

namespace statements {
namespace {

constexpr char kSemIndicador[] = "-";

struct ContaDoPlano {
    bool sintetica = false;
    std::optional<QString> isf;
    // Itself and its headings, each once: an account may be its own heading at several levels.
    std::vector<QString> niveis;
};

struct Plano {
    std::map<QString, ContaDoPlano> contas;
    bool semNiveis = false; // Some account lacks N1.
};

Plano LePlano(db::Connection& livros) {
    Plano plano;
    for (const db::Row& row :
         livros.Query("SELECT BALCO, TIPO, IDENTIFICADOR_SUP_FINAN, N1, N2, N3, N4, N5, N6, N7 FROM CONPLA_TCE")) {
        ContaDoPlano conta{.sintetica = row.Text("TIPO") == u"S", .isf = row.OptionalText("IDENTIFICADOR_SUP_FINAN")};
        plano.semNiveis |= row.IsNull("N1");
        std::set<QString> niveis;
        for (const char* nivel : {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "BALCO"}) {
            if (const std::optional<QString> codigo = row.OptionalText(nivel); codigo && niveis.insert(*codigo).second)
                conta.niveis.push_back(*codigo);
        }
        plano.contas.emplace(row.Text("BALCO"), std::move(conta));
    }
    return plano;
}

struct Chave {
    QString balco;
    int ug;
    QString isf;
    friend std::weak_ordering operator<=>(const Chave&, const Chave&) = default;
};

struct Saldos {
    Currency inicial;
    Currency debitos;
    Currency creditos;
};

using Balancete = std::map<Chave, Saldos>;

// Whose entries a computation reads and whose rows it replaces.
struct Alcance {
    Escopo escopo;
    int entidade;
    std::optional<MesmoCodigoAudesp> mesmoCodigo;

    db::Condition Entidades() const {
        if (escopo != Escopo::Entidade)
            return {};
        if (mesmoCodigo)
            return DoMesmoCodigo("UG", mesmoCodigo->codigo);
        return db::Condition("UG = :entidade", {{"entidade", entidade}});
    }
    // The entity of the rows, or of entity 0 when there is none.
    std::optional<int> UnicaEntidade() const {
        if (escopo == Escopo::Consolidado)
            return 0;
        if (mesmoCodigo)
            return mesmoCodigo->entidadeDoCliente;
        if (escopo == Escopo::Entidade)
            return entidade;
        return std::nullopt;
    }
};

db::Sql Lancamentos(const db::Condition& daEntidade, const Limites& limites) {
    return {R"(
        SELECT BALCO, UG, ISF, FASE, SUM(DEBIT) AS DEBITOS, SUM(CREDI) AS CREDITOS
        FROM (SELECT BALCO, UG, ISF, DEBIT, CREDI, IIF(:abertura, 0, 1) AS FASE
              FROM CONDIA_TCE
              WHERE :entidade AND (:abertura OR :movimento))
        GROUP BY BALCO, UG, ISF, FASE)",
            {{"abertura", limites.abertura.Condicao()},
             {"movimento", limites.movimento.Condicao()},
             {"entidade", daEntidade}}};
}

// A group of entries of one account, entity and indicator, in the opening or in the movement.
struct Grupo {
    QString balco;
    int ug = 0;
    std::optional<QString> isf;
    bool abertura = false;
    Currency debitos;
    Currency creditos;
};

// Each group of entries counts on its account and on every heading above it.
void Soma(const Plano& plano, std::optional<int> unica, const Grupo& grupo, Balancete& balancete) {
    const auto conta = plano.contas.find(grupo.balco);
    if (conta == plano.contas.end())
        return;
    const int ug = unica.value_or(grupo.ug);
    for (const QString& codigo : conta->second.niveis) {
        const auto nivel = plano.contas.find(codigo);
        if (nivel == plano.contas.end())
            continue;
        QString isf =
            nivel->second.sintetica ? kSemIndicador : grupo.isf.value_or(conta->second.isf.value_or(QString()));
        if (isf.trimmed().isEmpty())
            isf = kSemIndicador;
        Saldos& saldos = balancete[{codigo, ug, isf}];
        if (grupo.abertura) {
            saldos.inicial += grupo.debitos - grupo.creditos;
        } else {
            saldos.debitos += grupo.debitos;
            saldos.creditos += grupo.creditos;
        }
    }
}

// The entries of `entidades`, each under its own entity or `unica`.
Balancete Apura(db::Connection& livros, const Plano& plano, const db::Condition& entidades, std::optional<int> unica,
                const Limites& limites) {
    Balancete balancete;
    for (const db::Row& row : livros.Query(Lancamentos(entidades, limites)))
        Soma(plano, unica,
             {row.Text("BALCO"), row.Int("UG"), row.OptionalText("ISF"), row.Int("FASE") == 0, row.Money("DEBITOS"),
              row.Money("CREDITOS")},
             balancete);
    return balancete;
}

// The run's ledger holds every entity's entries up to 31 December by day: before 1 January (0), on it (1) and after
// it (2). A range of days is cut from it when it takes whole ones: up to 1 January, or 2 January to 31 December.
std::optional<std::pair<int, int>> DiasDoRazao(const Faixa& faixa, int exercicio) {
    const QDate primeiro(exercicio, 1, 1);
    if (faixa.ate == primeiro && faixa.desde < primeiro)
        return std::pair(0, 1);
    if (faixa.desde == primeiro.addDays(1) && faixa.ate == QDate(exercicio, 12, 31))
        return std::pair(2, 2);
    return std::nullopt;
}

bool NaFaixa(const Faixa& faixa, std::pair<int, int> dias, int dia, int tipo) {
    return dias.first <= dia && dia <= dias.second && faixa.tipoMinimo <= tipo && tipo <= faixa.tipoMaximo;
}

// The same sums cut from the run's ledger, when it holds them; nothing when the books, entities or days differ.
std::optional<Balancete> ApuraDoRazao(const RazaoCompartilhado* razao, db::Connection& livros, int exercicio,
                                      const Plano& plano, const Alcance& alcance, const Limites& limites) {
    const auto abertura = DiasDoRazao(limites.abertura, exercicio);
    const auto movimento = DiasDoRazao(limites.movimento, exercicio);
    if (!razao || !abertura || !movimento || alcance.mesmoCodigo)
        return std::nullopt;
    const auto somas =
        razao->SomasJaLidas(livros, ::Entidades::Todas(), {QDate(exercicio, 1, 1), QDate(exercicio, 12, 31)},
                            {"BALCO", "UG", "ISF", "IE", "DIA"});
    if (!somas)
        return std::nullopt;
    Balancete balancete;
    const std::optional<int> unica = alcance.UnicaEntidade();
    for (const RazaoCompartilhado::Soma& soma : *somas) {
        const Value& tipo = soma.chave[3];
        if (soma.chave[0].IsNull() || tipo.IsNull() ||
            (alcance.escopo == Escopo::Entidade && (soma.chave[1].IsNull() || soma.chave[1].Int() != alcance.entidade)))
            continue;
        const int dia = soma.chave[4].Int();
        const bool naAbertura = NaFaixa(limites.abertura, *abertura, dia, tipo.Int());
        if (!naAbertura && !NaFaixa(limites.movimento, *movimento, dia, tipo.Int()))
            continue;
        const Value& isf = soma.chave[2];
        Soma(plano, unica,
             {soma.chave[0].Text(), soma.chave[1].Int(), isf.OptionalText(), naAbertura, soma.debitos, soma.creditos},
             balancete);
    }
    return balancete;
}

// A month's sums cut from the run's ledger by its ranges of days (see RazaoCompartilhado::MesesJaLidos), when each
// lies wholly inside or outside each of the month's ranges; nothing when the books or days differ, or a range of the
// ledger is cut by the month's.
std::optional<Balancete> ApuraMesDoRazao(const RazaoCompartilhado& razao, db::Connection& livros, int exercicio,
                                         const Plano& plano, const std::function<bool(std::optional<int>)>& entidades,
                                         const Limites& limites) {
    const auto somas = razao.MesesJaLidos(livros, {QDate(exercicio, 1, 1), QDate(exercicio, 12, 31)});
    if (!somas)
        return std::nullopt;
    // Whether each range of days of the ledger lies inside the opening and inside the movement.
    std::vector<std::pair<bool, bool>> dentro;
    for (std::size_t faixa = 0; faixa < RazaoCompartilhado::kFaixas; ++faixa) {
        const auto [inicio, fim] = RazaoCompartilhado::DiasDaFaixa(faixa, exercicio);
        const auto contem = [&](const Faixa& dias) -> std::optional<bool> {
            if (fim < dias.desde || inicio > dias.ate)
                return false;
            if (dias.desde <= inicio && fim <= dias.ate)
                return true;
            return std::nullopt;
        };
        const auto abertura = contem(limites.abertura);
        const auto movimento = contem(limites.movimento);
        if (!abertura || !movimento)
            return std::nullopt;
        dentro.emplace_back(*abertura, *movimento);
    }
    const auto doTipo = [](const Faixa& dias, int tipo) { return dias.tipoMinimo <= tipo && tipo <= dias.tipoMaximo; };
    Balancete balancete;
    for (const RazaoCompartilhado::Soma& soma : *somas) {
        const Value& ug = soma.chave[1];
        if (soma.chave[0].IsNull() || !entidades(ug.OptionalInt()))
            continue;
        const int tipo = soma.chave[3].Int();
        const auto [naAbertura, noMovimento] = dentro[static_cast<std::size_t>(soma.chave[4].Int())];
        const bool abertura = naAbertura && doTipo(limites.abertura, tipo);
        if (!abertura && !(noMovimento && doTipo(limites.movimento, tipo)))
            continue;
        const Value& isf = soma.chave[2];
        Soma(plano, std::nullopt,
             {soma.chave[0].Text(), ug.Int(), isf.OptionalText(), abertura, soma.debitos, soma.creditos}, balancete);
    }
    return balancete;
}

db::Condition LinhasDoEscopo(const Alcance& alcance) {
    switch (alcance.escopo) {
    case Escopo::Entidade: return alcance.Entidades();
    case Escopo::Entidades: return db::Condition("UG <> 0");
    case Escopo::Consolidado: break;
    }
    return db::Condition("UG = 0");
}

void ApagaPeriodo(db::Connection& livros, int mes, const Alcance& alcance) {
    livros.Execute("DELETE FROM CONPLA_TCE_MES WHERE MES = :mes AND :escopo",
                   {{"mes", mes}, {"escopo", LinhasDoEscopo(alcance)}});
}

void Grava(db::Connection& livros, int mes, const Balancete& balancete) {
    db::Statement insere(livros, "INSERT INTO CONPLA_TCE_MES (MES, UG, BALCO, ISF, SALDO_INICIAL, DEBIT, CREDI, "
                                 "SALDO_FINAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& [chave, saldos] : balancete) {
        insere.Execute({mes, chave.ug, chave.balco, chave.isf, saldos.inicial, saldos.debitos, saldos.creditos,
                        saldos.inicial + saldos.debitos - saldos.creditos});
    }
}

constexpr char kTabelaDeParametros[] = "CONPLA_TCE_MES_CONFIG";

// The table is the suite's to keep but ours to create. DDL must be committed before the table takes rows.
void CriaTabelaDeParametros(db::Connection& livros) {
    if (!livros.HasTable(kTabelaDeParametros))
        livros.Execute("CREATE TABLE CONPLA_TCE_MES_CONFIG ( UG        INTEGER,  MES       INTEGER,  PARAMETRO "
                       "VARCHAR(80),  VALOR     VARCHAR(100) )");
}

void GravaParametroDoMes(db::Connection& livros, int entidade, int mes, const QString& parametro,
                         const QString& valor) {
    const db::Parameters chave{{"ug", entidade}, {"mes", mes}, {"parametro", parametro}, {"valor", valor}};
    if (livros.Execute("UPDATE CONPLA_TCE_MES_CONFIG SET VALOR = :valor "
                       "WHERE UG = :ug AND MES = :mes AND PARAMETRO = :parametro",
                       chave) == 0) {
        livros.Execute("INSERT INTO CONPLA_TCE_MES_CONFIG (UG, MES, PARAMETRO, VALOR) "
                       "VALUES (:ug, :mes, :parametro, :valor)",
                       chave);
    }
}

// The consolidated sums are only right when every entity that still existed was computed before.
bool EntidadesCalculadas(TDM& dm, int mes) {
    const QDate fim = FimDoPeriodo(mes, dm.Exercicio());
    QString faltam;
    for (const db::Row& row : dm.Conexao().Query(R"(
            SELECT EMPRESA, NOME FROM TABEMPRESA
            WHERE EMPRESA NOT IN (SELECT DISTINCT UG FROM CONPLA_TCE_MES WHERE MES = :mes)
              AND (DATA_EXT IS NULL OR DATA_EXT >= :fim)
            ORDER BY EMPRESA)",
                                                 {{"mes", mes}, {"fim", fim}}))
        faltam += '\n' + row.Text("EMPRESA") + '-' + row.Text("NOME");
    if (faltam.isEmpty())
        return true;
    return dm.PerguntaOuCancela(
        {.text = "As seguintes entidades não tiveram seus balancetes do mês " + QString::number(mes) +
                 " calculados individualmente para poder apurar o balancete consolidado corretamente!" + faltam +
                 "\n Deseja continuar mesmo assim?",
         .title = "Atenção"});
}

QString SemEncerramento(int mes) {
    switch (mes) {
    case kEncerramento:
        return "Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível calcular o balancete!";
    case kFinalizacao:
        return "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete!";
    default:
        return "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete "
               "acumulado! Finalize o diário na data que deseja tirar o relatório acumulado até a data informada!";
    }
}

bool PerguntaSeComEncerramento(TDM& dm) {
    return dm.PerguntaOuCancela(
        {.text = "Considerar os lançamentos de encerramento no relatório ?", .title = "Atenção"});
}

// The entities whose rows the period's parameter speaks for.
std::set<int> EntidadesDoParametro(const Alcance& alcance, const Balancete& balancete) {
    if (const std::optional<int> unica = alcance.UnicaEntidade())
        return {*unica};
    std::set<int> entidades;
    for (const auto& [chave, saldos] : balancete)
        entidades.insert(chave.ug);
    return entidades;
}

// The period's balance, stored in place of the scope's old rows, with the parameter of period 15.
void Guarda(db::Connection& livros, const PedidoDeBalancete& pedido, const Alcance& alcance,
            const Balancete& balancete) {
    db::Transaction transacao(livros);
    ApagaPeriodo(livros, pedido.mes, alcance);
    Grava(livros, pedido.mes, balancete);
    if (pedido.mes == kAcumulado) {
        const QString valor = *pedido.comEncerramento ? "34" : "32";
        for (const int entidade : EntidadesDoParametro(alcance, balancete))
            GravaParametroDoMes(livros, entidade, kAcumulado, "MES15", valor);
    }
    transacao.Commit();
}

// The balance of every entity apart as one of entity 0: what the consolidated read would sum.
Balancete Consolida(const Balancete& dasEntidades) {
    Balancete consolidado;
    for (const auto& [chave, saldos] : dasEntidades) {
        Saldos& soma = consolidado[{chave.balco, 0, chave.isf}];
        soma.inicial += saldos.inicial;
        soma.debitos += saldos.debitos;
        soma.creditos += saldos.creditos;
    }
    return consolidado;
}

// Computes and stores the period, and answers what it stored; nothing when it stopped, after saying why. The closing
// day of the scope is looked up when the caller has not.
std::optional<Balancete> Calcula(TDM& dm, Progress& progress, PedidoDeBalancete pedido,
                                 std::optional<std::optional<QDate>> encerramentoSabido) {
    db::Connection& livros = dm.Conexao();
    const int exercicio = dm.Exercicio();
    progress.Begin("Calculando o balancete");
    const auto plano = LePlano(livros);
    if (plano.semNiveis) {
        dm.Mensagem("É necessário atualizar o plano de contas! Entre no módulo de prestação de contas Audesp, no menu "
                    "plano de contas, opção atualizar plano, e efetue a atualização! ",
                    MessageKind::Information);
        return std::nullopt;
    }
    if (pedido.escopo == Escopo::Consolidado && !EntidadesCalculadas(dm, pedido.mes))
        return std::nullopt;

    const Alcance alcance{
        pedido.escopo, pedido.entidade,
        pedido.mesmoCodigoAudesp ? VerificaMesmoCodigoAudesp(dm, pedido.entidade, pedido.escopo) : std::nullopt};
    Limites limites = LimitesDoMes(std::min(pedido.mes, 12), exercicio);
    if (pedido.mes >= kEncerramento) {
        const std::optional<QDate> encerramento =
            encerramentoSabido ? *encerramentoSabido
                               : DataDeEncerramento(livros, exercicio, pedido.escopo,
                                                    alcance.UnicaEntidade().value_or(0), pedido.razao);
        if (!encerramento) {
            ApagaPeriodo(livros, pedido.mes, alcance);
            dm.Mensagem(SemEncerramento(pedido.mes), MessageKind::Information);
            return std::nullopt;
        }
        if (pedido.mes == kAcumulado && !pedido.comEncerramento)
            pedido.comEncerramento = PerguntaSeComEncerramento(dm);
        limites = LimitesDoEncerramento(pedido.mes, exercicio, *encerramento, pedido.comEncerramento.value_or(false));
    }
    if (pedido.mes == kAcumulado)
        CriaTabelaDeParametros(livros);

    progress.ThrowIfCancelled();
    std::optional<Balancete> doRazao = ApuraDoRazao(pedido.razao, livros, exercicio, plano, alcance, limites);
    Balancete balancete =
        doRazao ? std::move(*doRazao) : Apura(livros, plano, alcance.Entidades(), alcance.UnicaEntidade(), limites);
    progress.ThrowIfCancelled();
    Guarda(livros, pedido, alcance, balancete);
    return balancete;
}

} // namespace

bool CalculaBalancete(TDM& dm, Progress& progress, PedidoDeBalancete pedido) {
    return Calcula(dm, progress, pedido, std::nullopt).has_value();
}

// Every entity and the consolidated one read the same entries up to the same closing day, so the consolidated rows
// are summed from the entities' rather than read again.
bool CalculaBalanceteConsolidado(TDM& dm, Progress& progress, const RazaoCompartilhado* razao) {
    PedidoDeBalancete pedido{.mes = kAcumulado, .escopo = Escopo::Entidades, .razao = razao};
    const std::optional<QDate> encerramento = DataDeEncerramento(dm.Conexao(), dm.Exercicio(), pedido.escopo, 0, razao);
    if (encerramento)
        pedido.comEncerramento = PerguntaSeComEncerramento(dm);
    const std::optional<Balancete> dasEntidades = Calcula(dm, progress, pedido, encerramento);
    if (!dasEntidades)
        return false;
    pedido.escopo = Escopo::Consolidado;
    progress.Begin("Calculando o balancete");
    if (!EntidadesCalculadas(dm, pedido.mes))
        return false;
    progress.ThrowIfCancelled();
    Guarda(dm.Conexao(), pedido, {Escopo::Consolidado, 0, std::nullopt}, Consolida(*dasEntidades));
    return true;
}

std::vector<SaldoApurado> ApuraMes(db::Connection& livros, int exercicio, int mes, const db::Condition& entidades,
                                   const RazaoCompartilhado* razao,
                                   const std::function<bool(std::optional<int>)>* escolha) {
    const auto plano = LePlano(livros);
    const Limites limites = LimitesDoMes(mes, exercicio);
    std::optional<Balancete> balancete =
        razao && escolha ? ApuraMesDoRazao(*razao, livros, exercicio, plano, *escolha, limites) : std::nullopt;
    if (!balancete)
        balancete = Apura(livros, plano, entidades, std::nullopt, limites);
    std::vector<SaldoApurado> saldos;
    for (const auto& [chave, saldo] : *balancete)
        saldos.push_back({chave.ug, chave.balco, chave.isf, saldo.inicial, saldo.debitos, saldo.creditos});
    return saldos;
}

std::optional<QString> ParametroDoMes(db::Connection& livros, int entidade, int mes, const QString& parametro) {
    if (!livros.HasTable(kTabelaDeParametros))
        return std::nullopt;
    return livros
        .Scalar(
            "SELECT FIRST 1 VALOR FROM CONPLA_TCE_MES_CONFIG WHERE UG = :ug AND MES = :mes AND PARAMETRO = :parametro",
            {{"ug", entidade}, {"mes", mes}, {"parametro", parametro}})
        .OptionalText();
}

} // namespace statements
