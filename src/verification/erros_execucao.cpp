// The budget execution error list: commitments, revenues, payment orders and sheets that the court or the ledger would
// refuse, each kind under its heading. On the way it moves commitments carried from the previous year to the budget
// line that continues their extra-budget account, until that has once succeeded.
#include "core/dm.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "verification/codigos.h"
#include "verification/verificacoes_cadastro.h"

#include <map>

namespace verification {
namespace {

const QString kErroDosExtras = "*** ERRO ao efetuar a conferência dos empenhos extras ***";

// The repair's marker in CADCLI.CORR_EXTRA.
const QString kReparando = "V";
const QString kReparado = "C";

struct Ano {
    QDate inicio;
    QDate fim;
};

// One entity, or every one when the object was made for none.
db::Condition DaEntidade(const QString& empresa, const char* coluna) {
    if (empresa.isEmpty())
        return {};
    return db::Condition(db::Sql::Name(coluna) + " = " + db::Sql::Bound(LeInteiro(empresa.trimmed())));
}

void AcrescentaCabecalho(QStringList& lista, bool& primeira, std::initializer_list<const char*> cabecalho) {
    if (!primeira)
        return;
    for (const char* linha : cabecalho)
        lista << linha;
    primeira = false;
}

void APagarNegativo(db::Connection& conexao, const Ano& ano, const QString& empresa, QStringList& lista) {
    const db::Sql sql(R"(
        SELECT PKEMP, EMPRESA, NEMPG, SUM(APAGAR) APAGAR, SUM(PROCESSADO) PROCESSADO, SUM(NPROCESSADO) NPROCESSADO
        FROM CALCULA_APAGAR(:fim) A
        INNER JOIN DESDIS ON DESDIS.FICHA = A.FICHA
        WHERE (DESDIS.EXTRA = 'N' OR (DESDIS.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%')) AND :entidade
        GROUP BY PKEMP, EMPRESA, NEMPG
        HAVING SUM(APAGAR) < 0 OR SUM(PROCESSADO) < 0 OR SUM(NPROCESSADO) < 0
        ORDER BY EMPRESA, NEMPG, PKEMP)",
                      {{"fim", ano.fim}, {"entidade", DaEntidade(empresa, "DESDIS.EMPRESA")}});
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(sql)) {
        AcrescentaCabecalho(lista, primeira,
                            {"Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do "
                             "empenho e verifique a possível solução!"});
        lista << "EMPENHO:" + linha.Text("NEMPG") + " A PAGAR:" + FormatMoney(linha.Money("APAGAR")) +
                     " A PAGAR PROCESSADO:" + FormatMoney(linha.Money("PROCESSADO")) +
                     " A PAGAR NÃO PROCESSADO: " + FormatMoney(linha.Money("NPROCESSADO"));
    }
}

// The commitments' situation at the year's end, of budget lines and of extra lines of carried commitments.
constexpr const char kSituacao[] = R"(
    FROM CALCULA_SITUACAO(:fim) A
    INNER JOIN DESPES E ON E.PKEMP = A.PKEMP
    INNER JOIN DESDIS D ON D.FICHA = A.FICHA
    WHERE (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO LIKE '3211%')) AND :entidade)";

void ProcessadoNegativo(db::Connection& conexao, const Ano& ano, const QString& empresa, QStringList& lista) {
    const db::Sql sql(QString(R"(
        SELECT D.EMPRESA, E.NEMPG, A.PKEMP, SUM(A.VALIQ) - SUM(A.VAPAG) PROCESSADO %1
        GROUP BY A.PKEMP, D.EMPRESA, E.NEMPG
        HAVING CAST(SUM(A.VALIQ) - SUM(A.VAPAG) AS NUMERIC(14,2)) < 0
        ORDER BY D.EMPRESA, E.NEMPG, A.PKEMP)")
                          .arg(kSituacao),
                      {{"fim", ano.fim}, {"entidade", DaEntidade(empresa, "D.EMPRESA")}});
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(sql)) {
        AcrescentaCabecalho(lista, primeira,
                            {"Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a "
                             "situação do empenho e verifique a possível solução!"});
        lista << "ENTIDADE:" + linha.Text("EMPRESA") + "->   EMPENHO:" + linha.Text("NEMPG") +
                     "     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:" + FormatMoney(linha.Money("PROCESSADO"));
    }
}

void LiquidadoAcimaDoEmpenhado(db::Connection& conexao, const Ano& ano, const QString& empresa, QStringList& lista) {
    const db::Sql sql(QString(R"(
        SELECT D.EMPRESA, E.NEMPG, E.TPEM, A.PKEMP, SUM(A.VADEM) AS EMPENHADO, SUM(A.VALIQ) AS LIQUIDADO %1
        GROUP BY A.PKEMP, E.TPEM, D.EMPRESA, E.NEMPG
        HAVING CAST(SUM(A.VADEM) - SUM(A.VALIQ) AS NUMERIC(14,2)) < 0
        ORDER BY D.EMPRESA, E.NEMPG, E.TPEM, A.PKEMP)")
                          .arg(kSituacao),
                      {{"fim", ano.fim}, {"entidade", DaEntidade(empresa, "D.EMPRESA")}});
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(sql)) {
        AcrescentaCabecalho(lista, primeira,
                            {"Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes "
                             "empenhos! Tire a situação do empenho e verifique a possível solução!"});
        lista << "ENTIDADE:" + linha.Text("EMPRESA") + "->   EMPENHO:" + StrZero(linha.Int64("NEMPG"), 6) + "/" +
                     linha.Text("TPEM") + "\r     EMPENHADO:" + FormatMoney(linha.Money("EMPENHADO")) +
                     "\r     LIQUIDADO:" + FormatMoney(linha.Money("LIQUIDADO")) + "\r\r";
    }
}

void ReceitasForaDoExercicio(db::Connection& conexao, const Ano& ano, QStringList& lista) {
    const db::Sql sql("SELECT NLANC, FICHA, DTLAN FROM RECEIT WHERE DTLAN < :inicio OR DTLAN > :fim ORDER BY NLANC",
                      {{"inicio", ano.inicio}, {"fim", ano.fim}});
    for (const db::Row& linha : conexao.Query(sql))
        lista << "Receita Numero " + linha.Text("NLANC") + " no dia " + FormatDate(linha.Date("DTLAN")) +
                     "! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a receita!";
}

void EmpenhosForaDoExercicio(db::Connection& conexao, const Ano& ano, QStringList& lista) {
    const db::Sql sql(R"(
        SELECT DESPES.NEMPG, DESPES.TPEM, DESPES.DATAE, DESPES.VADEM
        FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
        WHERE DESDIS.EXTRA = 'N' AND (DESPES.DATAE < :inicio OR DESPES.DATAE > :fim)
        ORDER BY DESPES.NEMPG, DESPES.PKEMP)",
                      {{"inicio", ano.inicio}, {"fim", ano.fim}});
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(sql)) {
        AcrescentaCabecalho(lista, primeira,
                            {"", "ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!",
                             "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do "
                             "empenho!"});
        lista << "Empenho Numero " + linha.Text("NEMPG") + "-" + linha.Text("TPEM") + " no valor de " +
                     FormatMoney(linha.Money("VADEM")) + " !";
    }
    if (!primeira)
        lista << "";
}

void ExtraEmFichaOrcamentaria(db::Connection& conexao, QStringList& lista) {
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(R"(
            SELECT A.NEMPG, B.EMPRESA FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA
            WHERE B.EXTRA = 'N' AND A.TPEM = 'EX' ORDER BY B.FICHA, A.NEMPG, A.PKEMP)")) {
        AcrescentaCabecalho(lista, primeira,
                            {"Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do "
                             "Empenho Extra-Orçamentário!!! ",
                             "Entre na tela de empenho e efetue a alteração ou reincorpore!!! "});
        lista << "Empenho n.º " + linha.Text("NEMPG") + " - Entidade: " + linha.Text("EMPRESA");
    }
}

void OrdensSemEmpenhos(db::Connection& conexao, QStringList& lista) {
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(R"(
            SELECT A.ORDPGSEQ, A.EMPRESA FROM ORDPAG A
            WHERE A.COMP = 'S' AND NOT EXISTS (SELECT B.ORDPG FROM SUBORD B WHERE B.ORDPG = A.ORDPG)
            ORDER BY A.ORDPG)")) {
        AcrescentaCabecalho(lista, primeira,
                            {"As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ",
                             "Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! "});
        lista << "Ordem de Pagamento n.º " + linha.Text("ORDPGSEQ") + " - Entidade: " + linha.Text("EMPRESA");
    }
}

void VariacaoDivergente(db::Connection& conexao, QStringList& lista) {
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(R"(
            SELECT A.FICHA, B.CODRE, C.NOMRE, A.EMPRESA
            FROM RECDIS A INNER JOIN RECORC B ON B.FICHA = A.FICHA INNER JOIN RECTAB C ON C.CODRE = A.CODRE
            WHERE COALESCE(A.CONTR_VARIACAO, '0') <> COALESCE(B.CONTR_VARIACAO, '0')
            ORDER BY A.FICHA)")) {
        AcrescentaCabecalho(lista, primeira,
                            {"As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento "
                             "com o Contas!!! "});
        lista << "Ficha n.º " + linha.Text("FICHA") + "-" + linha.Text("CODRE") +
                     " --- Entidade: " + linha.Text("EMPRESA");
    }
}

void CategoriaExcluida(db::Connection& conexao, const QString& empresa, QStringList& lista) {
    const db::Sql sql(R"(
        SELECT A.NEMPG, A.FICHA, A.CATEC FROM DESPES A
        INNER JOIN TABCATEC B ON B.CATEGORIA = A.CATEGORIA AND B.GRUPO = A.GRUPO AND B.MODALIDADE = A.MODALIDADE
            AND B.ELEMENTO = A.ELEMENTO AND B.DESDOBRO = A.DESDOBRO
        INNER JOIN DESDIS C ON C.FICHA = A.FICHA
        WHERE COALESCE(B.EXCLUIDO, 'N') = 'S' AND :entidade
        ORDER BY A.NEMPG, A.PKEMP)",
                      {{"entidade", DaEntidade(empresa, "C.EMPRESA")}});
    bool primeira = true;
    for (const db::Row& linha : conexao.Query(sql)) {
        AcrescentaCabecalho(lista, primeira,
                            {"Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! "});
        lista << "Empenho n.º " + linha.Text("NEMPG") + "- Ficha: " + linha.Text("FICHA") +
                     " --- Categoria: " + linha.Text("CATEC");
    }
}

// A commitment of the previous year that is still open on an extra-budget line.
struct EmpenhoAnterior {
    int empresa;
    int extra;
};

// Commitments carried from the previous year follow its extra-budget account to the budget line that now continues
// that account, within their own entity. Returns whether some moved.
bool MoveEmpenhosCarregados(db::Connection& conexao, db::Connection& anterior) {
    std::map<qint64, EmpenhoAnterior> anteriores;
    for (const db::Row& linha : anterior.Query(R"(
            SELECT A.PKEMP, B.EMPRESA, C.EXTRA AS FICHA FROM DESPES A
            INNER JOIN DESDIS B ON B.FICHA = A.FICHA
            INNER JOIN EXTRA C ON C.EMPRESA = B.EMPRESA AND C.EXTRA = B.FICHA_EXTRA
            WHERE B.EXTRA = 'S' AND SUBSTRING(B.BALCO FROM 1 FOR 4) NOT IN ('3237', '3211') AND A.VADEM > 0
              AND CAST(A.VADEM AS NUMERIC(14,2)) - (CAST(A.VAPAG AS NUMERIC(14,2)) + CAST(A.ANULA AS NUMERIC(14,2))) <> 0)"))
        anteriores[linha.Int64("PKEMP")] = {linha.Int("EMPRESA"), linha.Int("FICHA")};

    std::map<std::pair<int, int>, int> continuacoes; // (entity, previous extra account) to today's budget line
    for (const db::Row& linha : conexao.Query(R"(
            SELECT A.FICHA, A.EMPRESA, B.EXTRA_ANT FROM DESDIS A
            INNER JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA
            WHERE B.EXTRA_ANT IS NOT NULL ORDER BY A.FICHA)"))
        continuacoes.try_emplace({linha.Int("EMPRESA"), linha.Int("EXTRA_ANT")}, linha.Int("FICHA"));

    struct Carregado {
        qint64 pkemp;
        qint64 pkempe;
        int ficha;
    };
    const std::vector<Carregado> carregados = conexao.Load(
        "SELECT PKEMP, PKEMPE, FICHA FROM DESPES WHERE PKEMPE IS NOT NULL ORDER BY PKEMP", [](const db::Row& r) {
            return Carregado{r.Int64("PKEMP"), r.Int64("PKEMPE"), r.Int("FICHA")};
        });
    bool moveu = false;
    for (const Carregado& empenho : carregados) {
        const auto origem = anteriores.find(empenho.pkempe);
        if (origem == anteriores.end())
            continue;
        const auto destino = continuacoes.find({origem->second.empresa, origem->second.extra});
        if (destino == continuacoes.end() || destino->second == empenho.ficha)
            continue;
        conexao.Execute("UPDATE DESPES SET FICHA = :ficha WHERE PKEMP = :pkemp",
                        {{"ficha", destino->second}, {"pkemp", empenho.pkemp}});
        moveu = true;
    }
    return moveu;
}

void MarcaConferencia(db::Connection& conexao, const QString& marca) {
    conexao.Execute("UPDATE CADCLI SET CORR_EXTRA = :marca", {{"marca", marca.isEmpty() ? Value() : Value(marca)}});
}

// The repair runs until it has once moved something; its marker is read from the books at each call, and written in
// its own transaction, so that a failure or a lost process leaves the commitments and the marker as they were.
void ConfereEmpenhosExtras(const TVerificacoesCadastro& cadastro, QStringList& lista) {
    db::Connection& conexao = cadastro.Conexao();
    const QString marca = conexao.Scalar("SELECT FIRST 1 CORR_EXTRA FROM CADCLI").Text().trimmed();
    if (marca == kReparado || marca == kReparando)
        return;
    try {
        std::unique_ptr<db::Connection> anterior = cadastro.AbreConexaoAnoAnterior();
        bool moveu = false;
        if (anterior) {
            db::Transaction transacao(conexao);
            MarcaConferencia(conexao, kReparando);
            moveu = MoveEmpenhosCarregados(conexao, *anterior);
            if (moveu) {
                MarcaConferencia(conexao, kReparado);
                transacao.Commit();
            }
        }
        if (!moveu)
            MarcaConferencia(conexao, {});
    } catch (const Error&) {
        try {
            MarcaConferencia(conexao, {});
        } catch (const Error&) {
            // The books are out of reach; the marker was never committed, so it stands as it was.
        }
        lista << kErroDosExtras;
    }
}

// RR: sheets whose source attributes differ between the accounts and the budget module.
constexpr const char kAtributosDivergentes[] = R"(
    SELECT 'RECEITA' AS TIPO, A.FICHA,
        IIF(A.FONINDUSO <> B.FONINDUSO, 'S', 'N') AS FONINDUSO_DIFERENTE,
        IIF(A.FONCODIGO <> B.FONCODIGO, 'S', 'N') AS FONCODIGO_DIFERENTE,
        IIF(A.FONGRUPO <> B.FONGRUPO, 'S', 'N') AS FONGRUPO_DIFERENTE,
        IIF(A.FONRO <> B.FONRO, 'S', 'N') AS FONRO_DIFERENTE,
        IIF(A.VINGRUPO <> B.VINGRUPO, 'S', 'N') AS VINGRUPO_DIFERENTE,
        IIF(A.VINCODIGO <> B.VINCODIGO, 'S', 'N') AS VINCODIGO_DIFERENTE
    FROM RECDIS A INNER JOIN RECORC B ON B.FICHA = A.FICHA
    WHERE A.FONINDUSO <> B.FONINDUSO OR A.FONCODIGO <> B.FONCODIGO OR A.FONGRUPO <> B.FONGRUPO
       OR A.FONRO <> B.FONRO OR A.VINGRUPO <> B.VINGRUPO OR A.VINCODIGO <> B.VINCODIGO
    UNION ALL
    SELECT 'DESPESA' AS TIPO, A.FICHA,
        IIF(A.FONINDUSO <> B.FONINDUSO, 'S', 'N'),
        IIF(A.FONCODIGO <> B.FONCODIGO, 'S', 'N'),
        IIF(A.FONGRUPO <> B.FONGRUPO, 'S', 'N'),
        IIF(A.FONRO <> B.FONRO, 'S', 'N'),
        IIF(A.VINGRUPO <> B.VINGRUPO, 'S', 'N'),
        IIF(A.VINCODIGO <> B.VINCODIGO, 'S', 'N')
    FROM DESDIS A INNER JOIN DESORC B ON B.FICHA = A.FICHA
    WHERE A.FONINDUSO <> B.FONINDUSO OR A.FONCODIGO <> B.FONCODIGO OR A.FONGRUPO <> B.FONGRUPO
       OR A.FONRO <> B.FONRO OR A.VINGRUPO <> B.VINGRUPO OR A.VINCODIGO <> B.VINCODIGO
    ORDER BY 1, 2)";

struct Fragmento {
    const char* coluna;
    const char* texto;
};

constexpr Fragmento kFragmentos[] = {
    {"FONINDUSO_DIFERENTE", " \"Identificador de Uso\" da Fonte de Recurso (IDUSO),"},
    {"FONCODIGO_DIFERENTE", " \"Código\" da Fonte de Recurso,"},
    {"FONGRUPO_DIFERENTE", " \"Grupo\" da Fonte de Recurso,"},
    {"FONRO_DIFERENTE", " \"Detalhamento\" da Fonte de Recurso (FONRO),"},
    {"VINGRUPO_DIFERENTE", " \"Grupo\" do Código de Aplicação,"},
    {"VINCODIGO_DIFERENTE", " \"Código\" do Código de Aplicação."},
};

void AtributosDivergentes(db::Connection& conexao, QStringList& lista) {
    std::map<QString, QStringList> porTipo;
    for (const db::Row& linha : conexao.Query(kAtributosDivergentes)) {
        QString texto = "Ficha " + linha.Text("FICHA") + ":";
        for (const Fragmento& fragmento : kFragmentos) {
            if (linha.Text(fragmento.coluna).trimmed() == u"S")
                texto += fragmento.texto;
        }
        if (texto.endsWith(u','))
            texto.back() = u'.';
        porTipo[linha.Text("TIPO")] << texto;
    }
    const std::pair<const char*, const char*> tipos[] = {
        {"DESPESA", "As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no módulo "
                    "orçamento:"},
        {"RECEITA", "As seguintes Fichas da Receita estão com informações divergentes no módulo contas e no módulo "
                    "orçamento:"},
    };
    for (const auto& [tipo, cabecalho] : tipos) {
        const QStringList& linhas = porTipo[tipo];
        if (linhas.isEmpty())
            continue;
        if (!lista.isEmpty())
            lista << "";
        lista << cabecalho << linhas;
    }
}

} // namespace

QStringList TVerificacoesCadastro::VERIFICACOES_COM_ERRO() const {
    QStringList lista;
    db::Connection& conexao = Conexao();
    const int exercicio = Exercicio();
    const Ano ano{QDate(exercicio, 1, 1), QDate(exercicio, 12, 31)};
    APagarNegativo(conexao, ano, empresa_, lista);
    ProcessadoNegativo(conexao, ano, empresa_, lista);
    LiquidadoAcimaDoEmpenhado(conexao, ano, empresa_, lista);
    ReceitasForaDoExercicio(conexao, ano, lista);
    EmpenhosForaDoExercicio(conexao, ano, lista);
    if (!lista.isEmpty())
        lista << ""
              << ""
              << "";
    ExtraEmFichaOrcamentaria(conexao, lista);
    OrdensSemEmpenhos(conexao, lista);
    if (pcasp_ == u"S")
        VariacaoDivergente(conexao, lista);
    if (uf_ == u"SP" && mexer_ == u"2020")
        CategoriaExcluida(conexao, empresa_, lista);
    if (exercicio >= 2012)
        ConfereEmpenhosExtras(*this, lista);
    if (uf_ == u"RR" && exercicio >= 2018)
        AtributosDivergentes(conexao, lista);
    return lista;
}

} // namespace verification
