#include "statements/trial_balance/vista.h"

#include "core/entities.h"
#include "core/util/text.h"

#include <map>

namespace statements {
namespace {

constexpr char kColunas[] = R"(A.MES, A.UG, A.BALCO, A.ISF, A.SALDO_INICIAL, A.CREDI, A.DEBIT, A.SALDO_FINAL,
                               B.GRUPO, B.TIPO, B.D_C, B.TITCO, B.ESPECIFIC)";

LinhaDoBalancete LeLinha(const db::Row& row) {
    return {.mes = row.Int("MES"),
            .ug = row.Int("UG"),
            .balco = row.Text("BALCO"),
            .isf = row.OptionalText("ISF").value_or("-"),
            .saldoInicial = row.Money("SALDO_INICIAL"),
            .credito = row.Money("CREDI"),
            .debito = row.Money("DEBIT"),
            .saldoFinal = row.Money("SALDO_FINAL"),
            .grupo = row.Text("GRUPO"),
            .tipo = row.Text("TIPO"),
            .dc = row.Text("D_C"),
            .titulo = row.Text("TITCO"),
            .especific = row.Text("ESPECIFIC")};
}

db::Sql ConsultaDasLinhas(int mes, const db::Condition& entidades) {
    return {QString(R"(
        SELECT %1
        FROM CONPLA_TCE_MES A
        INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO
        WHERE A.MES = :mes AND :entidades
        ORDER BY A.BALCO, A.UG, A.ISF)")
                .arg(kColunas),
            {{"mes", mes}, {"entidades", entidades}}};
}

// Period -1 is a closing loaded from a delivered file. It stands in for an opening that was never computed.
std::optional<int> MesDaEntidade(TDM& dm, int mes, const db::Condition& daEntidade) {
    if (mes != kAbertura)
        return mes;
    db::Connection& livros = dm.Conexao();
    const auto existe = [&](int periodo) {
        return livros.Exists("SELECT 1 FROM CONPLA_TCE_MES A WHERE A.MES = :mes AND :entidade",
                             {{"mes", periodo}, {"entidade", daEntidade}});
    };
    if (!existe(-1))
        return mes;
    if (!existe(kAbertura))
        return -1;
    if (dm.Exercicio() >= 2010)
        return kAbertura;
    const std::optional<bool> abertura =
        dm.Pergunta({.text = "Visualizar a <Abertura atual> ou <XML carregado contendo o encerramento> ",
                     .title = "BALANCETE",
                     .cancel = "&Cancelar"},
                    "&Abertura", "&XML");
    if (!abertura)
        return std::nullopt;
    return *abertura ? kAbertura : -1;
}

// Every entity's own rows, and under entity 0 their sums per account and indicator.
std::vector<LinhaDoBalancete> ComSomas(std::vector<LinhaDoBalancete> linhas) {
    std::map<std::pair<QString, QString>, LinhaDoBalancete> somas;
    for (const LinhaDoBalancete& linha : linhas) {
        auto [soma, nova] = somas.try_emplace({linha.balco, linha.isf}, linha);
        if (nova) {
            soma->second.ug = 0;
            continue;
        }
        soma->second.saldoInicial += linha.saldoInicial;
        soma->second.credito += linha.credito;
        soma->second.debito += linha.debito;
        soma->second.saldoFinal += linha.saldoFinal;
    }
    std::vector<LinhaDoBalancete> todas;
    todas.reserve(linhas.size() + somas.size());
    for (auto& [chave, soma] : somas)
        todas.push_back(std::move(soma));
    std::ranges::move(linhas, std::back_inserter(todas));
    std::ranges::stable_sort(todas, [](const LinhaDoBalancete& a, const LinhaDoBalancete& b) {
        return std::tie(a.balco, a.ug) < std::tie(b.balco, b.ug);
    });
    return todas;
}

TotaisDoMes Totais(const std::vector<LinhaDoBalancete>& linhas) {
    TotaisDoMes totais;
    for (const LinhaDoBalancete& linha : linhas) {
        if (linha.tipo != u"A")
            continue;
        totais.saldoInicial += linha.saldoInicial;
        totais.credito += linha.credito;
        totais.debito += linha.debito;
        totais.saldoFinal += linha.saldoFinal;
    }
    return totais;
}

std::vector<EntidadeDaLegenda> Legenda(db::Connection& livros, int mes, const db::Condition& entidades) {
    return livros.Load(R"(
        SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E
        WHERE EXISTS (SELECT 1 FROM CONPLA_TCE_MES A WHERE A.UG = E.EMPRESA AND A.MES = :mes AND :entidades)
        ORDER BY E.EMPRESA)",
                       {{"mes", mes}, {"entidades", entidades}}, [](const db::Row& row) {
                           return EntidadeDaLegenda{("00" + row.Text("EMPRESA")).right(2), row.Text("NOME")};
                       });
}

db::Condition DoGrupo(TDM& dm, const std::optional<int>& grupo) {
    if (!grupo)
        return {};
    const Entidades membros = Entidades::Grupo(dm.Conexao(), *grupo);
    if (!membros.Membros().empty())
        return membros.Condicao("A.UG");
    dm.Mensagem("Nenhuma Empresa foi Encontrada Nesse Grupo! Entre no módulo contas, cadastros auxiliares, Grupo de "
                "Entidades e Crie um Grupo com as entidades que desejar. Por exemplo: Um grupo com o nome "
                "Administração Direta, e insira nesse grupo somente as entidades pertencentes a Administração Direta!",
                MessageKind::Information);
    return {};
}

} // namespace

QString LinhaDoBalancete::CC() const {
    return especific.isEmpty() ? QString() : '(' + SoNumeros(especific) + ')';
}

Partes Divide(Currency saldo) {
    if (saldo.IsPositive())
        return {saldo, {}};
    return {{}, saldo};
}

std::optional<VistaDoBalancete> Visualizar(TDM& dm, Progress& progress, const PedidoDeVista& pedido,
                                           QStringList& relatorio, RegistroDeErros& erros) {
    db::Connection& livros = dm.Conexao();
    progress.ThrowIfCancelled();
    VistaDoBalancete vista{.mes = pedido.mes, .escopo = pedido.escopo};
    db::Sql consulta = "";
    if (pedido.escopo == Escopo::Entidade) {
        const db::Condition daEntidade = pedido.mesmoCodigo ? DoMesmoCodigo("A.UG", pedido.mesmoCodigo->codigo)
                                                            : db::Condition("A.UG = :ug", {{"ug", pedido.entidade}});
        const std::optional<int> mes = MesDaEntidade(dm, pedido.mes, daEntidade);
        if (!mes)
            return std::nullopt;
        consulta = ConsultaDasLinhas(*mes, daEntidade);
        vista.linhas = livros.Load(consulta, LeLinha);
        vista.totais = Totais(vista.linhas);
    } else {
        const db::Condition entidades = db::Condition("A.UG <> 0") && DoGrupo(dm, pedido.grupo);
        consulta = ConsultaDasLinhas(pedido.mes, entidades);
        std::vector<LinhaDoBalancete> dasEntidades = livros.Load(consulta, LeLinha);
        vista.totais = Totais(dasEntidades);
        vista.linhas = ComSomas(std::move(dasEntidades));
        vista.legenda = Legenda(livros, pedido.mes, entidades);
    }

    if (vista.linhas.empty()) {
        // Kept without a marker: an empty period does not block a delivery.
        relatorio << "Nada foi encontrado para o mês escolhido! \r" + consulta.Text();
        return vista;
    }
    Inconsistencias(dm,
                    {.entidade = pedido.entidade,
                     .painelEntidadeVisivel = pedido.painelEntidadeVisivel,
                     .mes = pedido.mes,
                     .tipo = static_cast<int>(pedido.escopo),
                     .analiseOrigemExtra = pedido.analiseOrigemExtra,
                     .razao = pedido.razao},
                    vista.totais, relatorio, erros);
    return vista;
}

} // namespace statements
