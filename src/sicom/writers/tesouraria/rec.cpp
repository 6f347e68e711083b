// REC: per organ, unit and rubric, the updated forecast and what was collected in the month and up to it, then the
// month's collection by bank account and by source of funds.

#include "sicom/writers/escritores.h"
#include "sicom/writers/tesouraria/receitas_do_mes.h"

namespace sicom {
namespace {

const Verificacao kFichaSemUnidade{"M.REC.0001", "Unidade Orçamentária da Receita Inválida",
                                   "Unidade da Receita não pode ser vazia. Ficha: %1",
                                   "Entre no Módulo Contas > Menu Receita > 3 - Fichas da Receita e efetue o acerto"};
const Verificacao kUnidadeDaConta{
    "M.REC.0002", "Unidade Orçamentária da Receita Inválida",
    "Unidade da Receita diferente da Unidade da Conta Bancária para o lançamento de Receita %1",
    "Entre no Módulo Contas > Menu Receita > 1 - Lancamento e efetue o acerto"};

constexpr char kFichas[] = R"(
    SELECT Y.FICHA, Y.EMPRESA, Y.EXTRA, Y.CODRE, Y.TOTOR, Y.CODLOREC, C.CODAUDESP AS ORGAO, D.CODAUDESP AS UNIDADE,
           D.CODLO AS COM_UNIDADE, E.CODRE AS COM_CODIGO, F.CODRE AS COM_ORIGEM, F.NOMRE AS ESPECIFICACAO,
           SUBSTRING(COALESCE(E.COD_TCE, E.CODRE_ORIGEM) FROM 1 FOR 11) AS RUBRICA
    FROM RECDIS Y
    JOIN TABEMPRESA C ON C.EMPRESA = Y.EMPRESA
    LEFT JOIN TABUNIDADE D ON D.CODLO = Y.CODLOREC
    LEFT JOIN RECTAB E ON E.CODRE = Y.CODRE
    LEFT JOIN RECTAB F ON F.CODRE = E.CODRE_ORIGEM
    ORDER BY Y.FICHA)";

constexpr char kAlteracoes[] = R"(
    SELECT FICHA, SUM(VALOR) AS VALOR FROM RECALP WHERE EXTRACT(MONTH FROM DTLAN) <= :mes GROUP BY FICHA)";

constexpr char kArrecadacoes[] = R"(
    SELECT FICHA, FICHADEDUZ,
           SUM(CASE WHEN EXTRACT(MONTH FROM DTLAN) = :mes AND VAREC > 0 THEN VAREC ELSE 0 END) AS ENTRADAS,
           SUM(CASE WHEN EXTRACT(MONTH FROM DTLAN) = :mes AND VAREC < 0 THEN VAREC ELSE 0 END) AS SAIDAS,
           SUM(VAREC) AS ACUMULADO
    FROM RECEIT
    WHERE EXTRACT(MONTH FROM DTLAN) <= :mes
    GROUP BY FICHA, FICHADEDUZ)";

// The deduction forecasts, with the name of the revenue that each is deducted from.
constexpr char kDeducoes[] = R"(
    SELECT R.FICHA, R.CODRE_REF, R.VALOR, SUBSTRING(R.COD_TCE FROM 1 FOR 12) AS RUBRICA, E.CODRE AS COM_CODIGO,
           E.NOMRE AS ESPECIFICACAO
    FROM RECORC_DEDUCOES R
    LEFT JOIN RECTAB E ON E.CODRE = SUBSTRING(R.COD_TCE FROM 2 FOR 11) || '.00'
    ORDER BY R.FICHA, R.CODRE_REF)";

constexpr char kUnidadesDasContas[] = R"(
    SELECT A.NLANC
    FROM RECEIT A
    JOIN RECDIS B ON B.FICHA = A.FICHA
    JOIN DESCON C ON C.CONTA = A.CONTA
    WHERE C.CODLOCC <> B.CODLOREC AND B.EMPRESA = :entidade AND A.VAREC <> 0 AND EXTRACT(MONTH FROM A.DTLAN) = :mes
    ORDER BY A.NLANC)";

struct Ficha {
    int numero = 0;
    int empresa = 0;
    bool extra = false;
    QString codre;
    Currency totor;
    bool semUnidade = false;
    bool completa = false; // Has its unit, its revenue code and the code's origin.
    ChaveDaRubrica chave;  // Of its own revenue.
    QString especificacao;
    Value orgao;
    Value unidade;
};

// What a sheet took in the month, positive and negative, and up to it.
struct Arrecadado {
    Currency entradas;
    Currency saidas;
    Currency acumulado;
};

struct Totais {
    Currency previsto;
    Currency mes;
    Currency acumulado;
};

struct Rubrica {
    ChaveDaRubrica chave;
    QString especificacao;
    Totais totais;
};

bool Casa(const ChaveDaRubrica& chave) {
    return !chave.orgao.IsNull() && !chave.unidade.IsNull() && !chave.rubrica.isNull();
}

std::vector<Ficha> CarregaFichas(Remessa& remessa) {
    return remessa.Carrega(kFichas, [](const db::Row& row) {
        Ficha ficha{.numero = row.Int("FICHA"),
                    .empresa = row.Int("EMPRESA"),
                    .extra = row.Text("EXTRA") == "S",
                    .codre = row.Text("CODRE"),
                    .totor = row.Money("TOTOR"),
                    .semUnidade = row.IsNull("CODLOREC"),
                    .completa = !row.IsNull("COM_UNIDADE") && !row.IsNull("COM_CODIGO") && !row.IsNull("COM_ORIGEM"),
                    .especificacao = row.Text("ESPECIFICACAO"),
                    .orgao = row["ORGAO"],
                    .unidade = row["UNIDADE"]};
        ficha.chave = {ficha.orgao, ficha.unidade, row.OptionalText("RUBRICA").value_or(QString())};
        if (ficha.unidade.IsNull() || row.IsNull("COM_UNIDADE"))
            ficha.chave.unidade = Value();
        return ficha;
    });
}

void Verifica(Remessa& remessa, Arquivo& arquivo, const std::vector<Ficha>& fichas) {
    for (const Ficha& ficha : fichas) {
        if (ficha.semUnidade && !ficha.extra && ficha.empresa == remessa.entidade)
            arquivo.RegistraErro(kFichaSemUnidade, {QString::number(ficha.numero)});
    }
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kUnidadesDasContas)))
        arquivo.RegistraErro(kUnidadeDaConta, {row.Text("NLANC")});
}

class Previsao {
public:
    explicit Previsao(Remessa& remessa) : fichas_(CarregaFichas(remessa)) {
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kAlteracoes)))
            alteracoes_[row.Int("FICHA")] = row.Money("VALOR");
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kArrecadacoes))) {
            Arrecadado& arrecadado = arrecadado_[{row.Int("FICHA"), row["FICHADEDUZ"]}];
            arrecadado = {row.Money("ENTRADAS"), row.Money("SAIDAS"), row.Money("ACUMULADO")};
        }
        SomaReceitas();
        SomaDeducoes(remessa);
    }

    const std::vector<Ficha>& Fichas() const { return fichas_; }

    // Ordered by organ, unit and rubric.
    std::vector<Rubrica> Rubricas(const Remessa& remessa) const {
        std::map<std::pair<ChaveDaRubrica, QString>, Currency> previstas;
        for (const Ficha& ficha : fichas_) {
            if (ficha.empresa == remessa.entidade && !ficha.extra && !ficha.codre.startsWith(u'9') && ficha.completa)
                previstas[{ficha.chave, ficha.especificacao}] += ficha.totor;
        }
        std::vector<Rubrica> rubricas;
        for (const auto& [chave, totor] : previstas) {
            const Totais totais = Busca(porReceita_, chave.first);
            rubricas.push_back({chave.first, chave.second, {totor + totais.previsto, totais.mes, totais.acumulado}});
        }
        for (const auto& [chave, valor] : deducoesPrevistas_) {
            const Totais totais = Busca(porDeducao_, chave.first);
            rubricas.push_back({chave.first, chave.second, {valor - totais.previsto, -totais.mes, -totais.acumulado}});
        }
        std::ranges::sort(rubricas, [](const Rubrica& a, const Rubrica& b) {
            return std::tie(a.chave, a.especificacao) < std::tie(b.chave, b.especificacao);
        });
        return rubricas;
    }

private:
    static Totais Busca(const std::map<ChaveDaRubrica, Totais>& totais, const ChaveDaRubrica& chave) {
        const auto achado = totais.find(chave);
        return Casa(chave) && achado != totais.end() ? achado->second : Totais();
    }

    Currency AlteradoAte(int ficha) const {
        const auto achada = alteracoes_.find(ficha);
        return achada == alteracoes_.end() ? Currency() : achada->second;
    }

    // A revenue's forecast changes count on every sheet of its rubric that has a forecast; its collections on all.
    void SomaReceitas() {
        for (const auto& [chave, arrecadado] : arrecadado_) {
            const Ficha* ficha = PorNumero(chave.first);
            if (ficha && Casa(ficha->chave)) {
                porReceita_[ficha->chave].mes += arrecadado.entradas;
                porReceita_[ficha->chave].acumulado += arrecadado.acumulado;
            }
        }
        for (const Ficha& ficha : fichas_) {
            if (!ficha.totor.IsZero() && Casa(ficha.chave))
                porReceita_[ficha.chave].previsto += AlteradoAte(ficha.numero);
        }
    }

    // A deduction is filed under the court code of its forecast, on the deduction sheets of the entity.
    void SomaDeducoes(Remessa& remessa) {
        std::multimap<QString, const Ficha*> porCodigo;
        for (const Ficha& ficha : fichas_)
            porCodigo.emplace(ficha.codre, &ficha);
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kDeducoes))) {
            const QString rubrica = row.Text("RUBRICA");
            const auto [primeira, fim] = porCodigo.equal_range(row.Text("CODRE_REF"));
            for (auto it = primeira; it != fim; ++it) {
                const Ficha& ficha = *it->second;
                const ChaveDaRubrica chave{ficha.orgao, ficha.chave.unidade, rubrica};
                if (Casa(chave)) {
                    Totais& totais = porDeducao_[chave];
                    totais.previsto += AlteradoAte(ficha.numero);
                    const auto arrecadado = arrecadado_.find({ficha.numero, row["FICHA"]});
                    if (arrecadado != arrecadado_.end()) {
                        totais.mes += arrecadado->second.saidas;
                        totais.acumulado += arrecadado->second.acumulado;
                    }
                }
                if (row.Text("CODRE_REF").startsWith(u'9') && !row.IsNull("COM_CODIGO") && !ficha.extra &&
                    ficha.empresa == remessa.entidade && !ficha.chave.unidade.IsNull())
                    deducoesPrevistas_[{chave, row.Text("ESPECIFICACAO")}] -= row.Money("VALOR");
            }
        }
    }

    const Ficha* PorNumero(int numero) const {
        const auto achada = std::ranges::lower_bound(fichas_, numero, {}, &Ficha::numero);
        return achada != fichas_.end() && achada->numero == numero ? &*achada : nullptr;
    }

    std::vector<Ficha> fichas_;
    std::map<int, Currency> alteracoes_;
    std::map<std::pair<int, Value>, Arrecadado> arrecadado_;
    std::map<ChaveDaRubrica, Totais> porReceita_;
    std::map<ChaveDaRubrica, Totais> porDeducao_;
    std::map<std::pair<ChaveDaRubrica, QString>, Currency> deducoesPrevistas_;
};

} // namespace

void GeraREC(Remessa& remessa, Arquivo& arquivo) {
    const Previsao previsao(remessa);
    Verifica(remessa, arquivo, previsao.Fichas());
    const auto& arrecadadas = remessa.Compartilhado<ReceitasDoMes>().Arrecadadas();

    // A rubric with nothing collected in the month is left out, whatever it collected before.
    for (const Rubrica& rubrica : previsao.Rubricas(remessa)) {
        if (rubrica.totais.mes.IsZero())
            continue;
        arquivo.EscreveLinha(10, {rubrica.chave.Campos(), S(97, rubrica.especificacao), V(13, rubrica.totais.previsto),
                                  V(13, rubrica.totais.mes), V(13, rubrica.totais.acumulado)});
        if (const auto achada = arrecadadas.find(rubrica.chave); achada != arrecadadas.end())
            EscreveContasDaRubrica(arquivo, rubrica.chave, achada->second, 101, 95);
    }
}

} // namespace sicom
