#include "sicom/settings/configuracoes/extras.h"

#include "core/audit_log.h"
#include "core/classification.h"
#include "core/configuration.h"
#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "sicom/settings/configuracoes/paginas.h"

#include <map>

namespace sicom {
namespace {

struct Retencao {
    const char* conta;
    int subtipo;
};

constexpr Retencao kRetencoes[] = {{"218810101", 2}, {"218810102", 1}, {"218810104", 3}, {"218810108", 4}};

QString TresDigitos(int numero) {
    return QString("%1").arg(numero, 3, 10, QChar('0'));
}

// The highest subtype that each entity gives its accounts of a group, as the database holds them now. Kept up to date
// as the pass writes, so the database is read once.
class Subtipos {
public:
    explicit Subtipos(db::Connection& conexao) {
        for (const db::Row& linha : conexao.Query(R"(
                SELECT EMPRESA, SUBSTRING(BALCO_TCE FROM 1 FOR 4) AS GRUPO, MAX(COALESCE(SUBTIPO_TCE, 0)) AS TP
                FROM EXTRA
                WHERE BALCO_TCE LIKE '2188%' OR BALCO_TCE LIKE '1138%'
                GROUP BY 1, 2
                ORDER BY 1, 2)",
                                                  {}))
            maiores_[{linha.Int("EMPRESA"), linha.Text("GRUPO")}] = linha.Int("TP");
    }

    // The entity's next one; with none, `semNenhum`.
    int Proximo(int empresa, const QString& grupo, int semNenhum) const {
        const auto maior = maiores_.find({empresa, grupo});
        return maior == maiores_.end() ? semNenhum : maior->second + 1;
    }

    void Usado(int empresa, const QString& grupo, int subtipo) {
        int& maior = maiores_[{empresa, grupo}];
        maior = std::max(maior, subtipo);
    }

private:
    std::map<std::pair<int, QString>, int> maiores_;
};

} // namespace

bool ConfiguraAutomatico(Classificacao& extras, const std::vector<int>& linhas) {
    Subtipos subtipos(extras.Dm().Conexao());
    std::map<QString, int> desdobramentos; // of each withholding account, across entities
    for (const int linha : linhas) {
        const Row& conta = extras.Linhas().Rows()[linha];
        if (Preenchido(conta, "TIPO_TCE") || Preenchido(conta, "SUBTIPO_TCE") || Preenchido(conta, "SEQ_TCE"))
            continue;
        const QString balco = conta.Text("BALCO_TCE").trimmed();
        const int empresa = conta.Int("EMPRESA");
        const QString grupo = balco.left(4);
        NamedValues tipos;
        if (grupo == u"2188") {
            const auto retencao = std::ranges::find_if(kRetencoes, [&](const Retencao& r) { return balco == r.conta; });
            if (retencao != std::end(kRetencoes)) {
                tipos = {{"TIPO_TCE", 1},
                         {"SUBTIPO_TCE", retencao->subtipo},
                         {"SEQ_TCE", TresDigitos(++desdobramentos[balco])}};
            } else {
                const int subtipo = std::max(subtipos.Proximo(empresa, grupo, 5), 5);
                tipos = {{"TIPO_TCE", 1}, {"SUBTIPO_TCE", subtipo}, {"SEQ_TCE", "000"}};
            }
        } else if (grupo == u"1138") {
            tipos = {{"TIPO_TCE", 3}, {"SUBTIPO_TCE", subtipos.Proximo(empresa, grupo, 1)}, {"SEQ_TCE", "000"}};
        } else if (balco.startsWith(u"1149")) {
            tipos = {{"TIPO_TCE", 3}};
        } else {
            continue;
        }
        // A type that the checks refuse was never the user's: the account keeps none.
        try {
            if (!extras.Classifica(linha, tipos))
                return false;
        } catch (const CampoRecusado&) {
            extras.Linhas().Undo(linha);
            throw;
        }
        if (tipos.size() > 1)
            subtipos.Usado(empresa, grupo, tipos[1].value.Int());
    }
    return true;
}

ImportacaoDeExtras::ImportacaoDeExtras(TDM& dm) : dm_(dm) {
    linhas_.Reset(LoadTable(dm_.Conexao().Query(
        "SELECT CAST('N' AS CHAR(1)) AS IMPORTA, A.EMPRESA, A.EXTRA, A.DESCRICAO, A.SEQ_TCE, A.TIPO_TCE, "
        "A.SUBTIPO_TCE, A.EXTRA_ANT, A.BALCO_TCE FROM EXTRA A WHERE " +
            ExtrasUsadas() + " ORDER BY A.EXTRA, A.EMPRESA",
        {})));
    // The mark is drawn, not written.
    linhas_.SetColumns({{.field = "IMPORTA", .caption = "Importar", .text = [](const Row&) { return QString(); }},
                        {"EXTRA", "Ficha Extra"},
                        {"DESCRICAO", "Descrição"},
                        {"TIPO_TCE", "Tipo Lançamento"},
                        {"SUBTIPO_TCE", "SubTipo"},
                        {"SEQ_TCE", "Desd. Subtipo"}});
}

void ImportacaoDeExtras::Alterna(int linha) {
    linhas_.Set(linha, "IMPORTA", linhas_.Rows()[linha].Text("IMPORTA") == u"S" ? "N" : "S");
}

void ImportacaoDeExtras::MarcaTodos(bool marca) {
    for (int linha = 0; linha < linhas_.Rows().RowCount(); ++linha)
        linhas_.Set(linha, "IMPORTA", marca ? "S" : "N");
}

int ImportacaoDeExtras::Importa() {
    const std::unique_ptr<db::Connection> anterior = dm_.AbreConexaoAnoAnterior(dm_.Config().Ano() - 1);
    if (!anterior)
        return 0;
    std::map<std::pair<int, int>, NamedValues> doAnoAnterior;
    for (const db::Row& conta :
         anterior->Query("SELECT A.* FROM EXTRA A WHERE " + ExtrasUsadas() + " ORDER BY A.EMPRESA, A.EXTRA", {})) {
        doAnoAnterior[{conta.Int("EMPRESA"), conta.Int("EXTRA")}] = {
            {"TIPO_TCE", conta["TIPO_TCE"]}, {"SUBTIPO_TCE", conta["SUBTIPO_TCE"]}, {"SEQ_TCE", conta["SEQ_TCE"]}};
    }
    int importadas = 0;
    for (int linha = 0; linha < linhas_.Rows().RowCount(); ++linha) {
        const Row& conta = linhas_.Rows()[linha];
        if (conta.Text("IMPORTA") != u"S" || conta.IsNull("EXTRA_ANT"))
            continue;
        const auto antiga = doAnoAnterior.find({conta.Int("EMPRESA"), conta.Int("EXTRA_ANT")});
        if (antiga == doAnoAnterior.end())
            continue;
        linhas_.Set(linha, antiga->second);
        ++importadas;
    }
    return importadas;
}

void ImportacaoDeExtras::Confirma() {
    linhas_.Save(dm_.Conexao(), {.table = "EXTRA",
                                 .key = {"EMPRESA", "EXTRA"},
                                 .readOnly = {"IMPORTA"},
                                 .afterRow = Tce_Log(dm_, "EXTRA", {"EMPRESA", "EXTRA"})});
}

} // namespace sicom
