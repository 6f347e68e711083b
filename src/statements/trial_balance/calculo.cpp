#include "statements/trial_balance/calculo.h"

#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/values/dates.h"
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

db::Sql Lancamentos(const Alcance& alcance, const Limites& limites) {
    const db::Condition daEntidade = alcance.Entidades();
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

// Each group of entries counts on its account and on every heading above it.
Balancete Apura(db::Connection& livros, const Plano& plano, const Alcance& alcance, const Limites& limites) {
    Balancete balancete;
    const std::optional<int> unica = alcance.UnicaEntidade();
    for (const db::Row& row : livros.Query(Lancamentos(alcance, limites))) {
        const auto conta = plano.contas.find(row.Text("BALCO"));
        if (conta == plano.contas.end())
            continue;
        const int ug = unica.value_or(row.Int("UG"));
        const std::optional<QString> isfDoLancamento = row.OptionalText("ISF");
        const bool abertura = row.Int("FASE") == 0;
        const Currency debitos = row.Money("DEBITOS");
        const Currency creditos = row.Money("CREDITOS");
        for (const QString& codigo : conta->second.niveis) {
            const auto nivel = plano.contas.find(codigo);
            if (nivel == plano.contas.end())
                continue;
            QString isf = nivel->second.sintetica ? kSemIndicador
                                                  : isfDoLancamento.value_or(conta->second.isf.value_or(QString()));
            if (isf.trimmed().isEmpty())
                isf = kSemIndicador;
            Saldos& saldos = balancete[{codigo, ug, isf}];
            if (abertura) {
                saldos.inicial += debitos - creditos;
            } else {
                saldos.debitos += debitos;
                saldos.creditos += creditos;
            }
        }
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

} // namespace

bool CalculaBalancete(TDM& dm, Progress& progress, PedidoDeBalancete pedido) {
    db::Connection& livros = dm.Conexao();
    const int exercicio = dm.Exercicio();
    progress.Begin("Calculando o balancete");
    const Plano plano = LePlano(livros);
    if (plano.semNiveis) {
        dm.Mensagem("É necessário atualizar o plano de contas! Entre no módulo de prestação de contas Audesp, no menu "
                    "plano de contas, opção atualizar plano, e efetue a atualização! ",
                    MessageKind::Information);
        return false;
    }
    if (pedido.escopo == Escopo::Consolidado && !EntidadesCalculadas(dm, pedido.mes))
        return false;

    const Alcance alcance{
        pedido.escopo, pedido.entidade,
        pedido.mesmoCodigoAudesp ? VerificaMesmoCodigoAudesp(dm, pedido.entidade, pedido.escopo) : std::nullopt};
    Limites limites = LimitesDoMes(std::min(pedido.mes, 12), exercicio);
    if (pedido.mes >= kEncerramento) {
        const std::optional<QDate> encerramento =
            DataDeEncerramento(livros, exercicio, pedido.escopo, alcance.UnicaEntidade().value_or(0));
        if (!encerramento) {
            ApagaPeriodo(livros, pedido.mes, alcance);
            dm.Mensagem(SemEncerramento(pedido.mes), MessageKind::Information);
            return false;
        }
        if (pedido.mes == kAcumulado && !pedido.comEncerramento)
            pedido.comEncerramento = PerguntaSeComEncerramento(dm);
        limites = LimitesDoEncerramento(pedido.mes, exercicio, *encerramento, pedido.comEncerramento.value_or(false));
    }
    if (pedido.mes == kAcumulado)
        CriaTabelaDeParametros(livros);

    progress.ThrowIfCancelled();
    const Balancete balancete = Apura(livros, plano, alcance, limites);
    progress.ThrowIfCancelled();

    db::Transaction transacao(livros);
    ApagaPeriodo(livros, pedido.mes, alcance);
    Grava(livros, pedido.mes, balancete);
    if (pedido.mes == kAcumulado) {
        const QString valor = *pedido.comEncerramento ? "34" : "32";
        for (const int entidade : EntidadesDoParametro(alcance, balancete))
            GravaParametroDoMes(livros, entidade, kAcumulado, "MES15", valor);
    }
    transacao.Commit();
    return true;
}

bool CalculaBalanceteConsolidado(TDM& dm, Progress& progress) {
    PedidoDeBalancete pedido{.mes = kAcumulado, .escopo = Escopo::Entidades};
    const std::optional<QDate> encerramento = DataDeEncerramento(dm.Conexao(), dm.Exercicio(), pedido.escopo, 0);
    if (encerramento)
        pedido.comEncerramento = PerguntaSeComEncerramento(dm);
    if (!CalculaBalancete(dm, progress, pedido))
        return false;
    pedido.escopo = Escopo::Consolidado;
    return CalculaBalancete(dm, progress, pedido);
}

std::optional<QString> ParametroDoMes(db::Connection& livros, int entidade, int mes, const QString& parametro) {
    if (!livros.HasTable(kTabelaDeParametros))
        return std::nullopt;
    const Value valor = livros.Scalar(
        "SELECT FIRST 1 VALOR FROM CONPLA_TCE_MES_CONFIG WHERE UG = :ug AND MES = :mes AND PARAMETRO = :parametro",
        {{"ug", entidade}, {"mes", mes}, {"parametro", parametro}});
    return valor.IsNull() ? std::nullopt : std::optional(valor.Text());
}

} // namespace statements
