#include "statements/trial_balance/detalhe_credor.h"

#include "core/entities.h"
#include "statements/trial_balance/calculo.h"

namespace statements {
namespace {

struct Janela {
    QDate a; // The opening is what comes before it.
    QDate b; // The last day counted.
    int tipoMaximo;
};

// Kept as the print has always had them: the closing periods move the day after the closing, and period 15 reads
// the entity's own choice on the closing entries.
std::optional<Janela> JanelaDoDetalhe(TDM& dm, const PedidoDeDetalhe& pedido) {
    const int exercicio = dm.Exercicio();
    if (pedido.mes < kEncerramento) {
        const Limites limites = LimitesDoMes(pedido.mes, exercicio);
        return Janela{limites.movimento.desde, limites.movimento.ate, 31};
    }
    const std::optional<QDate> encerramento =
        DataDeEncerramento(dm.Conexao(), exercicio, Escopo::Entidades, pedido.entidade);
    if (!encerramento) {
        dm.Mensagem(pedido.mes == kEncerramento
                        ? "Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível calcular o "
                          "balancete!"
                        : "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o "
                          "balancete!",
                    MessageKind::Information);
        return std::nullopt;
    }
    const QDate seguinte = encerramento->addDays(1);
    switch (pedido.mes) {
    case kEncerramento: return Janela{seguinte, seguinte, 31};
    case kFinalizacao: return Janela{seguinte, seguinte, 33};
    default: break;
    }
    const bool houveEncerramento = dm.Conexao().Exists("SELECT 1 FROM CONDIA_TCE WHERE IE = 34", {});
    const bool comEncerramento =
        !houveEncerramento || ParametroDoMes(dm.Conexao(), pedido.entidade, kAcumulado, "MES15") == "34";
    return Janela{QDate(exercicio, 1, 2), seguinte, comEncerramento ? 34 : 32};
}

QString Corrente(const TDM& dm) {
    const int ano = dm.Exercicio();
    const bool ba = dm.EstadoEh("BA");
    const QString credor =
        ba && ano >= 2016
            ? "CAST(TRIM(C.BALCO) || RIGHT('000000' || COALESCE(C.CODIF, F.CODIF), 6) || '  ' || F.NOME || ' TP:' || "
              "TRIM(COALESCE(C.FORN_TIPO, F.AUDESP_TIPO)) || ' ' || TRIM(COALESCE(C.FORN_IDENT, F.AUDESP_NUMERO)) "
              "AS VARCHAR(500))"
            : "CAST(F.NOME || ' COD:' || COALESCE(C.CODIF, F.CODIF) || ' TP:' || "
              "TRIM(COALESCE(C.FORN_TIPO, F.AUDESP_TIPO)) || ' ' || TRIM(COALESCE(C.FORN_IDENT, F.AUDESP_NUMERO)) "
              "AS VARCHAR(500))";
    QString banco =
        "CAST('BANCO:' || COALESCE(CAST(D.BANCO AS VARCHAR(10)), '') || ' AG:' || COALESCE(TRIM(D.AGENCIA), '') || "
        "' CONTA:' || COALESCE(TRIM(D.CONTAC), '') || ' (' || COALESCE(D.NOME_COMPLETO, D.RECUR) || ')' "
        "AS VARCHAR(500))";
    if (dm.EstadoEh("PE") || dm.EstadoEh("RR") || dm.EstadoEh("PB") || dm.EstadoEh("SP") ||
        (dm.EstadoEh("PI") && ano == 2016))
        banco = "CAST('BANCO:' || TRIM(C.BANCO) || ' AG:' || TRIM(C.AGENCIA) || '-' || "
                "COALESCE(TRIM(C.DVAGENCIA), '') || ' CONTA:' || TRIM(C.CONTA_XML) || '-' || "
                "COALESCE(TRIM(C.DVCONTA_XML), '') AS VARCHAR(500))";
    if (ba)
        banco = "CAST(TRIM(C.BALCO) || RIGHT('000000' || CAST(C.UG AS VARCHAR(3)) || "
                "CAST(COALESCE(D.SEQUENCIAL, 0) AS VARCHAR(4)), 6) || '  ' || D.NOME_COMPLETO || ' BANCO:' || "
                "D.BANCO || ' AG:' || TRIM(D.AGENCIA) || ' CONTA:' || TRIM(D.CONTAC) AS VARCHAR(500))";
    const QString extra = ba ? "CAST(TRIM(X.BALCO_TCE) || RIGHT('000000' || CAST(X.EMPRESA AS VARCHAR(5)) || "
                               "CAST(X.EXTRA AS VARCHAR(5)), 6) || '  ' || X.DESCRICAO AS VARCHAR(500))"
                             : "CAST(X.EXTRA || ' ' || X.DESCRICAO AS VARCHAR(500))";
    const int tagDoCredor = ba && ano >= 2016 ? 6 : 3;
    return QString(R"(CASE
        WHEN C.TAG = %1 THEN %2
        WHEN C.TAG = 2 THEN %3
        WHEN C.TAG IN (22, 23) THEN CAST('CONVENIO:' || TRIM(C.NUMCONV) || ' ' || C.ANO_CONV || ' DATA:' ||
                                          C.DATA_XML || ' CREDOR/FORNEC:' || TRIM(C.FORN_TIPO) || ' ' ||
                                          TRIM(C.FORN_IDENT) || ' ' || F.NOME AS VARCHAR(500))
        WHEN C.TAG = 25 THEN CAST('CONTRATO:' || TRIM(C.NUMCONTRATO) || ' ' || C.ANO_CONTRATO || ' CREDOR/FORNEC:' ||
                                  TRIM(C.FORN_TIPO) || ' ' || TRIM(C.FORN_IDENT) || ' ' || F.NOME AS VARCHAR(500))
        WHEN C.TAG = 4 THEN CAST(TRIM(C.CODRE) || '  ' || (SELECT FIRST 1 NOMRE FROM RECTAB
                                                      WHERE SUBSTRING(REPLACE(RECTAB.CODRE, '.', '') FROM 1 FOR 8) = C.CODRE)
                                 AS VARCHAR(500))
        WHEN C.TAG = 99 THEN %4
        END)")
        .arg(tagDoCredor)
        .arg(credor, banco, extra);
}

QString JuncaoDoBanco(const TDM& dm) {
    if (dm.EstadoEh("PI") && dm.Exercicio() >= 2017)
        return "LEFT JOIN DESCON D ON D.CONTA = COALESCE(C.CONTA, TRIM(C.CONTA_XML) || TRIM(C.DVCONTA_XML), "
               "TRIM(C.CONTA_XML) || '-' || TRIM(C.DVCONTA_XML), TRIM(C.CONTA_XML) || '.' || TRIM(C.DVCONTA_XML))";
    return "LEFT JOIN DESCON D ON D.CONTA = C.CONTA";
}

db::Condition Entidades(TDM& dm, const PedidoDeDetalhe& pedido) {
    switch (pedido.escopo) {
    case Escopo::Entidade:
        if (pedido.mesmoCodigo)
            return DoMesmoCodigo("C.UG", pedido.mesmoCodigo->codigo);
        return db::Condition("C.UG = :ug", {{"ug", pedido.entidade}});
    case Escopo::Entidades: break;
    case Escopo::Consolidado: {
        if (!pedido.grupo)
            break;
        const ::Entidades membros = ::Entidades::Grupo(dm.Conexao(), *pedido.grupo);
        if (!membros.Membros().empty())
            return membros.Condicao("C.UG");
        dm.Mensagem(
            "Nenhuma Empresa foi Encontrada Nesse Grupo! Entre no módulo contas, cadastros auxiliares, Grupo de "
            "Entidades e Crie um Grupo com as entidades que desejar. Por exemplo: Um grupo com o nome "
            "Administração Direta, e insira nesse grupo somente as entidades pertencentes a Administração "
            "Direta!",
            MessageKind::Information);
        break;
    }
    }
    return {};
}

} // namespace

std::optional<std::vector<LinhaDoDetalhe>> CarregaSqlCredor(TDM& dm, const PedidoDeDetalhe& pedido) {
    const std::optional<Janela> janela = JanelaDoDetalhe(dm, pedido);
    if (!janela)
        return std::nullopt;
    if (!pedido.filtrarDetalhe)
        return std::vector<LinhaDoDetalhe>();
    const db::Condition entidades = Entidades(dm, pedido);
    const db::Condition daConta = pedido.prefixoDaConta.isEmpty() ? db::Condition()
                                                                  : db::Condition("C.BALCO STARTING WITH :prefixo",
                                                                                  {{"prefixo", pedido.prefixoDaConta}});
    const QString ug = pedido.escopo == Escopo::Consolidado ? "0"
                       : pedido.mesmoCodigo && pedido.escopo == Escopo::Entidade
                           ? QString::number(pedido.mesmoCodigo->entidadeDoCliente)
                           : "C.UG";
    const db::Sql consulta(QString(R"(
        SELECT BALCO, UG, ISF, CORRENTE, SUM(INICIAL) AS INICIAL, SUM(DEBITO) AS DEBITO, SUM(CREDITO) AS CREDITO
        FROM (SELECT C.BALCO, %1 AS UG, COALESCE(C.ISF, P.IDENTIFICADOR_SUP_FINAN, '-') AS ISF, %2 AS CORRENTE,
                     IIF(C.DATAE < :a, C.DEBIT - C.CREDI, 0) AS INICIAL,
                     IIF(C.DATAE < :a, 0, C.DEBIT) AS DEBITO, IIF(C.DATAE < :a, 0, C.CREDI) AS CREDITO
              FROM CONDIA_TCE C
              INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
              INNER JOIN BALANCETE_DETALHA B ON B.BALCO = P.BALCO
              LEFT JOIN DESFOR F ON F.AUDESP_TIPO = C.FORN_TIPO AND F.AUDESP_NUMERO = C.FORN_IDENT
              %3
              LEFT JOIN EXTRA X ON X.EMPRESA = C.UG AND X.EXTRA = C.FICHA_DES
              WHERE :tags AND C.DATAE <= :b AND C.IE <= :tipo AND :entidades AND :conta)
        WHERE CORRENTE IS NOT NULL
        GROUP BY BALCO, UG, ISF, CORRENTE
        ORDER BY BALCO, UG, CORRENTE, ISF)")
                               .arg(ug, Corrente(dm), JuncaoDoBanco(dm)),
                           {{"a", janela->a},
                            {"b", janela->b},
                            {"tipo", janela->tipoMaximo},
                            {"tags", db::In("C.TAG", std::vector<int>{2, 3, 4, 6, 22, 23, 25, 99})},
                            {"entidades", entidades},
                            {"conta", daConta}});
    return dm.Conexao().Load(consulta, [](const db::Row& row) {
        const Currency inicial = row.Money("INICIAL");
        const Currency debito = row.Money("DEBITO");
        const Currency credito = row.Money("CREDITO");
        return LinhaDoDetalhe{.balco = row.Text("BALCO"),
                              .ug = row.Int("UG"),
                              .isf = row.Text("ISF"),
                              .corrente = row.Text("CORRENTE"),
                              .saldoInicial = inicial,
                              .debito = debito,
                              .credito = credito,
                              .saldoFinal = inicial + debito - credito};
    });
}

std::vector<LinhaDoDetalhe> DetalheDaLinha(const std::vector<LinhaDoDetalhe>& detalhe, const QString& balco, int ug) {
    std::vector<LinhaDoDetalhe> daLinha;
    std::ranges::copy_if(detalhe, std::back_inserter(daLinha),
                         [&](const LinhaDoDetalhe& linha) { return linha.balco == balco && linha.ug == ug; });
    return daLinha;
}

} // namespace statements
