#include "statements/cash_flow/classificacao.h"

#include "core/diary_lock.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

#include <algorithm>

namespace statements {
namespace {

constexpr auto kNaoIncorporadas = R"(
    SELECT EMPRESA FROM TABEMPRESA
    WHERE COALESCE(INCORPORADO, 'N') = 'N' AND COALESCE(INCORPORADO_DETALHADO, 'N') = 'N')";

struct TravaDoDiario {
    int empresa;
    QDate data;
};

// For a group as for all: every entity whose books are not locked before the period's end.
std::vector<TravaDoDiario> MontaListaEmpresas(const Contexto& contexto) {
    const db::Condition empresas =
        contexto.entidades.GetTipo() == Entidades::Tipo::Uma
            ? contexto.entidades.Condicao("EMPRESA")
            : db::Condition("COALESCE(INCORPORADO, 'N') <> 'S' AND (TRAVA >= :fim OR TRAVA IS NULL)",
                            {{"fim", contexto.periodo.last}});
    return contexto.livros.Load("SELECT EMPRESA, TRAVADIARIO FROM TABEMPRESA WHERE :empresas ORDER BY EMPRESA",
                                {{"empresas", empresas}}, [](const db::Row& row) {
                                    return TravaDoDiario{row.Int("EMPRESA"), row.Date("TRAVADIARIO")};
                                });
}

struct Empenho {
    int empresa;
    QString ano;
    QString numero;

    friend std::weak_ordering operator<=>(const Empenho&, const Empenho&) = default;
};

struct Classificacao {
    Value catec;
    Value funcao;
    Value subfuncao;
};

constexpr auto kDosRestos = R"(
    SELECT F.EMPRESA, E.ANO_RESTO AS ANO, E.NEMPG, E.CATEC_ANT AS CATEC,
           SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3) AS SUBFUNCAO
    FROM DESPES E
    JOIN DESDIS F ON F.FICHA = E.FICHA
    WHERE E.ANO_RESTO IS NOT NULL AND E.NEMPG IS NOT NULL
    ORDER BY E.PKEMP)";

constexpr auto kDasEmissoesEmSP = R"(
    SELECT EMPRESA, ANO, NEMPG, FUNCAO, SUBFUNCAO, CATEC AS CATEC_SEM_PONTOS
    FROM ADP_CCR_EMISSAOEMPENHO)";

// SP's table of commitments keeps the nature without its dots: 33903900 is 3.3.90.39.00.
Value Natureza(const db::Row& row) {
    if (row.Has("CATEC"))
        return row["CATEC"];
    if (row.IsNull("CATEC_SEM_PONTOS"))
        return {};
    const QString codigo = row.Text("CATEC_SEM_PONTOS");
    return QStringList{codigo.mid(0, 1), codigo.mid(1, 1), codigo.mid(2, 2), codigo.mid(4, 2), codigo.mid(6, 2)}.join(
        u'.');
}

// Of several rows with one number, the first counts.
std::map<Empenho, Classificacao> LeClassificacoes(db::Connection& livros, const char* sql) {
    std::map<Empenho, Classificacao> classificacoes;
    for (const db::Row& row : livros.Query(sql)) {
        classificacoes.try_emplace({row.Int("EMPRESA"), row.Text("ANO"), row.Text("NEMPG")},
                                   Classificacao{Natureza(row), row["FUNCAO"], row["SUBFUNCAO"]});
    }
    return classificacoes;
}

// A cancelled connection refuses every further command, so only a rollback is sure to bring the locks back.
template <typename Completa>
void SobTravasLevantadas(const Contexto& contexto, Completa completa) {
    db::Transaction transacao(contexto.livros);
    const std::vector<TravaDoDiario> travas = MontaListaEmpresas(contexto);
    for (const TravaDoDiario& trava : travas)
        DestravaEntidade(contexto.livros, Trava::Diario, trava.empresa);
    completa(travas);
    for (const TravaDoDiario& trava : travas)
        RestauraTravaEntidade(contexto.livros, Trava::Diario, trava.empresa, trava.data);
    transacao.Commit();
}

} // namespace

ClassificacaoDosPagamentos::ClassificacaoDosPagamentos(const Contexto& contexto)
    : contexto_(contexto), pelasFichas_(contexto.dm.EstadoEh("RO")) {
    if (pelasFichas_)
        return;
    pelasEmissoes_ = contexto.dm.VerificaTCE_SP() && contexto.livros.Exists("SELECT 1 FROM ADP_CCR_EMISSAOEMPENHO");
    naoIncorporadas_ = contexto.livros.Load(kNaoIncorporadas, [](const db::Row& row) { return row.Int("EMPRESA"); });
}

// The entities come as a list of values, since the pass cannot group by a column that holds a subquery. Each entity
// with each account is a term of its own, so that the ledger's index on UG and BALCO finds the rows without a pass:
// the index serves no term that joins two accounts. Only the context's entities have terms, so that no condition on
// UG beside them keeps the server from using it.
db::Condition ClassificacaoDosPagamentos::SemCodigos() const {
    const Entidades& entidades = contexto_.entidades;
    db::Condition dasContas = db::Condition::Never();
    for (const int empresa : naoIncorporadas_) {
        if (!entidades.Consolidado() && !std::ranges::binary_search(entidades.Membros(), empresa))
            continue;
        for (const char* conta : {"UG = :ug AND BALCO STARTING WITH '6314'", "UG = :ug AND BALCO STARTING WITH '6322'"})
            dasContas |= db::Condition(conta, {{"ug", empresa}});
    }
    return db::Condition(pelasEmissoes_ ? "CDCATEC IS NULL" : "CDCATEC IS NULL OR CDFUNCAO IS NULL") && dasContas;
}

// SP compares the document with the commitment as numbers, the other states as texts.
bool ClassificacaoDosPagamentos::CompletaPelosEmpenhos(const std::vector<PagamentoSemCodigos>& pagamentos) const {
    if (pagamentos.empty())
        return false;
    bool completou = false;
    SobTravasLevantadas(contexto_, [&](const std::vector<TravaDoDiario>&) {
        const auto classificacoes = LeClassificacoes(contexto_.livros, pelasEmissoes_ ? kDasEmissoesEmSP : kDosRestos);
        db::Statement completa(contexto_.livros, R"(
            UPDATE CONDIA_TCE
            SET CDCATEC = COALESCE(?, CDCATEC), CDFUNCAO = COALESCE(?, CDFUNCAO), CDSUBFUNCAO = COALESCE(?, CDSUBFUNCAO)
            WHERE SEQUENCIA = ?)");
        const bool comoNumero = contexto_.dm.VerificaTCE_SP();
        for (const PagamentoSemCodigos& pagamento : pagamentos) {
            contexto_.progress.ThrowIfCancelled();
            const QString numero = comoNumero ? QString::number(pagamento.numero.toInt()) : pagamento.numero;
            if (const auto achada = classificacoes.find({pagamento.empresa, pagamento.ano, numero});
                achada != classificacoes.end()) {
                const auto& [catec, funcao, subfuncao] = achada->second;
                completa.Execute({catec, funcao, subfuncao, pagamento.sequencia});
                completou = true;
            }
        }
    });
    return completou;
}

void ClassificacaoDosPagamentos::CompletaPelasFichas() const {
    SobTravasLevantadas(contexto_, [this](const std::vector<TravaDoDiario>& destravadas) {
        db::Condition entidades =
            contexto_.entidades.Condicao("UG") && db::Condition("UG IN (" + db::Sql(kNaoIncorporadas) + ")");
        if (!destravadas.empty()) {
            const auto empresas = destravadas | std::views::transform(&TravaDoDiario::empresa);
            entidades &= db::In("UG", empresas);
        }
        contexto_.livros.Execute(
            R"(
            UPDATE CONDIA_TCE A
            SET CDFUNCAO = (SELECT FUNCAO :ficha),
                CDSUBFUNCAO = COALESCE((SELECT SUBFUNCAO :ficha), CDSUBFUNCAO),
                CDPROGRAMA = COALESCE((SELECT PROGRAMA :ficha), CDPROGRAMA),
                CDPROJATIV = COALESCE((SELECT PROJATIV :ficha), CDPROJATIV)
            WHERE (BALCO LIKE '6221303%' OR BALCO LIKE '6221304%') AND EVENTO = '3.R.009.2' AND CDFUNCAO IS NULL
              AND :entidades)",
            {{"ficha", db::Sql("FROM DESDIS F WHERE F.FICHA = A.FICHA_DES AND F.EXTRA = 'N'")},
             {"entidades", entidades}});
    });
}

} // namespace statements
