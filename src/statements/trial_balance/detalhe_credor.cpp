#include "statements/trial_balance/detalhe_credor.h"

#include "core/entities.h"
#include "platform/values/windows1252.h"
#include "statements/trial_balance/calculo.h"

#include <map>
#include <tuple>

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

// How the print has always named what a row of the ledger is of, which depends on the state and the year.
struct Nomeacao {
    int tagDoCredor;
    bool ba;
    bool bancoDoLancamento; // the bank account as the entry gives it, not as its register does
};

Nomeacao NomeacaoDe(const TDM& dm) {
    const int ano = dm.Exercicio();
    const bool ba = dm.EstadoEh("BA");
    const bool doLancamento = dm.EstadoEh("PE") || dm.EstadoEh("RR") || dm.EstadoEh("PB") || dm.EstadoEh("SP") ||
                              (dm.EstadoEh("PI") && ano == 2016);
    return {ba && ano >= 2016 ? 6 : 3, ba, doLancamento && !ba};
}

// The parts of the names, each read for the tags that use it and null for the rest, so that rows of one name stay
// one group. Codes are joined after they are read, where CHAR has lost its padding.
struct Parte {
    const char* coluna;
    const char* expressao;
    const char* tags; // %1 is the creditor's tag
};

// clang-format off
constexpr Parte kPartes[] = {
    {"F_NOME",          "F.NOME",                                  "%1, 22, 23, 25"},
    {"CREDOR_CODIF",    "COALESCE(C.CODIF, F.CODIF)",              "%1"},
    {"CREDOR_TIPO",     "COALESCE(C.FORN_TIPO, F.AUDESP_TIPO)",    "%1"},
    {"CREDOR_IDENT",    "COALESCE(C.FORN_IDENT, F.AUDESP_NUMERO)", "%1"},
    {"C_FORN_TIPO",     "C.FORN_TIPO",                             "22, 23, 25"},
    {"C_FORN_IDENT",    "C.FORN_IDENT",                            "22, 23, 25"},
    {"C_BALCO",         "C.BALCO",                                 "%1, 2"},
    {"C_UG",            "C.UG",                                    "2"},
    {"C_BANCO",         "C.BANCO",                                 "2"},
    {"C_AGENCIA",       "C.AGENCIA",                               "2"},
    {"C_DVAGENCIA",     "C.DVAGENCIA",                             "2"},
    {"C_CONTA_XML",     "C.CONTA_XML",                             "2"},
    {"C_DVCONTA_XML",   "C.DVCONTA_XML",                           "2"},
    {"D_BANCO",         "D.BANCO",                                 "2"},
    {"D_AGENCIA",       "D.AGENCIA",                               "2"},
    {"D_CONTAC",        "D.CONTAC",                                "2"},
    {"D_NOME_COMPLETO", "D.NOME_COMPLETO",                         "2"},
    {"D_RECUR",         "D.RECUR",                                 "2"},
    {"D_SEQUENCIAL",    "D.SEQUENCIAL",                            "2"},
    {"NUMCONV",         "C.NUMCONV",                               "22, 23"},
    {"ANO_CONV",        "C.ANO_CONV",                              "22, 23"},
    {"DATA_XML",        "C.DATA_XML",                              "22, 23"},
    {"NUMCONTRATO",     "C.NUMCONTRATO",                           "25"},
    {"ANO_CONTRATO",    "C.ANO_CONTRATO",                          "25"},
    {"CODRE",           "C.CODRE",                                 "4"},
    {"NOMRE",           "(SELECT FIRST 1 NOMRE FROM RECTAB "
                        "WHERE SUBSTRING(REPLACE(RECTAB.CODRE, '.', '') FROM 1 FOR 8) = C.CODRE ORDER BY RECTAB.CODRE)", "4"},
    {"X_BALCO_TCE",     "X.BALCO_TCE",                             "99"},
    {"X_EMPRESA",       "X.EMPRESA",                               "99"},
    {"X_EXTRA",         "X.EXTRA",                                 "99"},
    {"X_DESCRICAO",     "X.DESCRICAO",                             "99"},
};
// clang-format on

QString ColunasDasPartes(const Nomeacao& nomeacao) {
    QStringList colunas;
    for (const Parte& parte : kPartes) {
        const QString tags = QString(parte.tags).replace("%1", QString::number(nomeacao.tagDoCredor));
        colunas << QString("IIF(C.TAG IN (%1), %2, NULL) AS %3").arg(tags, parte.expressao, parte.coluna);
    }
    return colunas.join(", ");
}

QString NomesDasPartes() {
    QStringList nomes;
    for (const Parte& parte : kPartes)
        nomes << parte.coluna;
    return nomes.join(", ");
}

using Texto = std::optional<QString>;

// As SQL's TRIM: the blanks at both ends.
Texto Apara(Texto texto) {
    if (texto) {
        while (texto->startsWith(u' '))
            texto->remove(0, 1);
        while (texto->endsWith(u' '))
            texto->chop(1);
    }
    return texto;
}

// As SQL's ||: null when one of them is.
Texto Junta(std::initializer_list<Texto> partes) {
    QString junto;
    for (const Texto& parte : partes) {
        if (!parte)
            return std::nullopt;
        junto += *parte;
    }
    return junto;
}

// The last six of the digits after six zeros.
Texto Seis(const Texto& digitos) {
    return digitos ? Texto(("000000" + *digitos).right(6)) : std::nullopt;
}

Texto Credor(const db::Row& row, const Nomeacao& nomeacao) {
    const auto parte = [&](const char* coluna) { return row.OptionalText(coluna); };
    const Texto tipo = Junta({" TP:", Apara(parte("CREDOR_TIPO")), " ", Apara(parte("CREDOR_IDENT"))});
    if (nomeacao.tagDoCredor == 6)
        return Junta({Apara(parte("C_BALCO")), Seis(parte("CREDOR_CODIF")), "  ", parte("F_NOME"), tipo});
    return Junta({parte("F_NOME"), " COD:", parte("CREDOR_CODIF"), tipo});
}

Texto Banco(const db::Row& row, const Nomeacao& nomeacao) {
    const auto parte = [&](const char* coluna) { return row.OptionalText(coluna); };
    if (nomeacao.ba) {
        const Texto conta = Junta({parte("C_UG"), parte("D_SEQUENCIAL").value_or("0")});
        return Junta({Apara(parte("C_BALCO")), Seis(conta), "  ", parte("D_NOME_COMPLETO"), " BANCO:", parte("D_BANCO"),
                      " AG:", Apara(parte("D_AGENCIA")), " CONTA:", Apara(parte("D_CONTAC"))});
    }
    if (nomeacao.bancoDoLancamento) {
        return Junta({"BANCO:", Apara(parte("C_BANCO")), " AG:", Apara(parte("C_AGENCIA")), "-",
                      Apara(parte("C_DVAGENCIA")).value_or(""), " CONTA:", Apara(parte("C_CONTA_XML")), "-",
                      Apara(parte("C_DVCONTA_XML")).value_or("")});
    }
    const Texto titular = parte("D_NOME_COMPLETO") ? parte("D_NOME_COMPLETO") : parte("D_RECUR");
    return Junta({"BANCO:", parte("D_BANCO").value_or(""), " AG:", Apara(parte("D_AGENCIA")).value_or(""),
                  " CONTA:", Apara(parte("D_CONTAC")).value_or(""), " (", titular, ")"});
}

Texto Extra(const db::Row& row, const Nomeacao& nomeacao) {
    const auto parte = [&](const char* coluna) { return row.OptionalText(coluna); };
    if (nomeacao.ba) {
        return Junta({Apara(parte("X_BALCO_TCE")), Seis(Junta({parte("X_EMPRESA"), parte("X_EXTRA")})), "  ",
                      parte("X_DESCRICAO")});
    }
    return Junta({parte("X_EXTRA"), " ", parte("X_DESCRICAO")});
}

// What the row is of; null when its tag has no name, or a part of its name is missing.
Texto Corrente(const db::Row& row, const Nomeacao& nomeacao) {
    const auto parte = [&](const char* coluna) { return row.OptionalText(coluna); };
    const Texto fornecedor = Junta(
        {" CREDOR/FORNEC:", Apara(parte("C_FORN_TIPO")), " ", Apara(parte("C_FORN_IDENT")), " ", parte("F_NOME")});
    const int tag = row.Int("TAG");
    if (tag == nomeacao.tagDoCredor)
        return Credor(row, nomeacao);
    switch (tag) {
    case 2: return Banco(row, nomeacao);
    case 22:
    case 23: {
        // A date joined to a text in SQL reads as 2020-03-05.
        const Texto data = row.IsNull("DATA_XML") ? std::nullopt : Texto(row.Date("DATA_XML").toString("yyyy-MM-dd"));
        return Junta({"CONVENIO:", Apara(parte("NUMCONV")), " ", parte("ANO_CONV"), " DATA:", data, fornecedor});
    }
    case 25: return Junta({"CONTRATO:", Apara(parte("NUMCONTRATO")), " ", parte("ANO_CONTRATO"), fornecedor});
    case 4: return Junta({Apara(parte("CODRE")), "  ", parte("NOMRE")});
    case 99: return Extra(row, nomeacao);
    default: return std::nullopt;
    }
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
    const Nomeacao nomeacao = NomeacaoDe(dm);
    const db::Sql consulta(QString(R"(
        SELECT BALCO, UG, ISF, TAG, %4, SUM(INICIAL) AS INICIAL, SUM(DEBITO) AS DEBITO, SUM(CREDITO) AS CREDITO
        FROM (SELECT C.BALCO, %1 AS UG, COALESCE(C.ISF, P.IDENTIFICADOR_SUP_FINAN, '-') AS ISF, C.TAG, %2,
                     IIF(C.DATAE < :a, C.DEBIT - C.CREDI, 0) AS INICIAL,
                     IIF(C.DATAE < :a, 0, C.DEBIT) AS DEBITO, IIF(C.DATAE < :a, 0, C.CREDI) AS CREDITO
              FROM CONDIA_TCE C
              INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
              INNER JOIN BALANCETE_DETALHA B ON B.BALCO = P.BALCO
              LEFT JOIN DESFOR F ON F.AUDESP_TIPO = C.FORN_TIPO AND F.AUDESP_NUMERO = C.FORN_IDENT
              %3
              LEFT JOIN EXTRA X ON X.EMPRESA = C.UG AND X.EXTRA = C.FICHA_DES
              WHERE :tags AND C.DATAE <= :b AND C.IE <= :tipo AND :entidades AND :conta)
        GROUP BY BALCO, UG, ISF, TAG, %4)")
                               .arg(ug, ColunasDasPartes(nomeacao), JuncaoDoBanco(dm), NomesDasPartes()),
                           {{"a", janela->a},
                            {"b", janela->b},
                            {"tipo", janela->tipoMaximo},
                            {"tags", db::In("C.TAG", std::vector<int>{2, 3, 4, 6, 22, 23, 25, 99})},
                            {"entidades", entidades},
                            {"conta", daConta}});
    // Ordered as the database orders texts, by their bytes in Windows-1252.
    using Chave = std::tuple<QString, int, QByteArray, QString>;
    std::map<Chave, LinhaDoDetalhe> porCorrente;
    for (const db::Row& row : dm.Conexao().Query(consulta)) {
        const Texto corrente = Corrente(row, nomeacao);
        if (!corrente)
            continue;
        const Chave chave{row.Text("BALCO"), row.Int("UG"), ToWindows1252(*corrente), row.Text("ISF")};
        LinhaDoDetalhe& linha = porCorrente
                                    .try_emplace(chave, LinhaDoDetalhe{.balco = row.Text("BALCO"),
                                                                       .ug = row.Int("UG"),
                                                                       .isf = row.Text("ISF"),
                                                                       .corrente = *corrente})
                                    .first->second;
        linha.saldoInicial += row.Money("INICIAL");
        linha.debito += row.Money("DEBITO");
        linha.credito += row.Money("CREDITO");
    }
    std::vector<LinhaDoDetalhe> linhas;
    for (auto& [_, linha] : porCorrente) {
        linha.saldoFinal = linha.saldoInicial + linha.debito - linha.credito;
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

std::vector<LinhaDoDetalhe> DetalheDaLinha(const std::vector<LinhaDoDetalhe>& detalhe, const QString& balco, int ug) {
    std::vector<LinhaDoDetalhe> daLinha;
    std::ranges::copy_if(detalhe, std::back_inserter(daLinha),
                         [&](const LinhaDoDetalhe& linha) { return linha.balco == balco && linha.ug == ug; });
    return daLinha;
}

} // namespace statements
